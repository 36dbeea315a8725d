// Dragging of one sliding-blocks block.
#include "games/puzzles/sliding_blocks/BlockMovement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/GameInput.h"
#include "games/puzzles/sliding_blocks/GameControllerUM.h"

namespace kq {

namespace {

// The distance is squared, so 1e-10 means within 0.00001 units: rounding noise passes, a move of
// one cell does not.
bool Near(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

// Reads the sprite, so the renderer must have it before this component is added; SetPuzzle does so
// through InstantiateBlock.
void BlockMovement::Awake() {
    // A box that fits the sprite, for the touch test.
    auto* box = gameObject()->AddComponent<BoxCollider2D>();
    if (auto* r = gameObject()->GetComponent<SpriteRenderer>(); r && r->sprite) {
        const Vector2 size = r->sprite->size();
        box->set_size(size);
        // Moves the box from the pivot to the sprite's middle: pivot (0, 1) and size 2 x 1 give
        // (1, -0.5).
        box->set_offset(
            {(0.5f - r->sprite->pivot.x) * size.x, (0.5f - r->sprite->pivot.y) * size.y});
    }
    box->set_isTrigger(true);
}

void BlockMovement::OnEnable() {
    SwipeStart = false;
    // Each enabled block hears each swipe, and the hit test in On_SwipeStart picks the one that
    // reacts. The callbacks hold a Ref, so a late one does nothing once the block is gone.
    Ref<BlockMovement> self(this);
    auto bind = [self](void (BlockMovement::*fn)(const Gesture&)) {
        return [self, fn](const Gesture& g) {
            if (BlockMovement* b = self.get()) (b->*fn)(g);
        };
    };
    tokens_[0] = SwipeGesture::OnSwipeStart(bind(&BlockMovement::On_SwipeStart));
    tokens_[1] = SwipeGesture::OnSwipe(bind(&BlockMovement::On_Swipe));
    tokens_[2] = SwipeGesture::OnSwipeEnd(bind(&BlockMovement::On_SwipeEnd));
}

void BlockMovement::OnDisable() {
    for (int& t : tokens_) {
        SwipeGesture::Unsubscribe(t);
        t = 0;
    }
}

Vector3 BlockMovement::GetTouchPoint(Vector2 screen) const {
    Camera* cam = Camera::main();
    if (!cam) return {};
    Vector3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return p;
}

void BlockMovement::On_SwipeStart(const Gesture& gesture) {
    GameControllerUM* c = GameControllerUM::Instance();
    if (!c) return;
    if (c->gameStateUM != GameStateUM::Running && c->gameStateUM != GameStateUM::Tutorial) return;
    // Nothing moves while paused or frozen, nor once the play has ended.
    if (Time::timeScale <= 0.5f || !GameInput::Open()) return;
    // The touch went down on this block (where the finger pressed, before the swipe threshold).
    Physics2D::SyncTransforms();
    const Vector3 at = GetTouchPoint(gesture.startPosition);
    Collider2D* hit = Physics2D::OverlapPoint({at.x, at.y});
    if (!hit || hit->gameObject() != gameObject()) return;
    // During a hint only the hinted block can be dragged, so the other blocks stay where the
    // solution expects them.
    if (c->HintMode && !isthiscurrHintObj) return;
    if (c->gameStateUM == GameStateUM::Tutorial) {
        c->ResetHintArrow();
        c->ResetHint();
    }
    SwipeStart = true;
    currPos = transform()->position();
    // From where the finger went down: the block then stays under it, the swipe threshold
    // included.
    startMousePos = {at.x, at.y};
    // A block at x 1.0 pressed at 1.4 gives -0.4, so a touch at 2.0 puts it at 1.6.
    diffX = currPos.x - startMousePos.x;
    diffY = currPos.y - startMousePos.y;
    if (thisBlock.IsHorizontal()) {
        c->LeftRightMax(currPos, thisblockId, [this](float l, float r) {
            Left = l;
            Right = r;
        });
        // Block 0 in column 1 with three free cells gives 1 + 3 = 4: the exit is open. This is
        // worked out before the drop changes the board.
        exitOpen = thisblockId == 0 && thisBlock._col + c->GameBoard.RightMax(0) >= 4;
        Debug::Log("Right --------->" + std::to_string(Right) + "< - thisblockId ->" +
                   std::to_string(thisblockId));
    } else {
        c->UpDownMax(currPos, thisblockId, [this](float u, float d) {
            Up = u;
            Down = d;
        });
        exitOpen = false;
    }
}

void BlockMovement::On_Swipe(const Gesture& gesture) {
    if (!SwipeStart || LerpStart) return;
    Vector3 p = transform()->position();
    const Vector3 touch = GetTouchPoint(gesture.position);
    if (thisBlock.IsHorizontal()) {
        if (gesture.swipe != SwipeType::Left && gesture.swipe != SwipeType::Right) return;
        p.x = std::clamp(touch.x + diffX, Left, Right);
    } else {
        if (gesture.swipe != SwipeType::Up && gesture.swipe != SwipeType::Down) return;
        p.y = std::clamp(touch.y + diffY, Down, Up);
    }
    transform()->set_position(p);
}

void BlockMovement::On_SwipeEnd(const Gesture& gesture) {
    if (!SwipeStart || LerpStart) return;
    GameControllerUM* c = GameControllerUM::Instance();
    if (!c) return;
    // Holds off further swipe events until MoveComplete clears it.
    LerpStart = true;
    previousBlock = thisBlock;
    const Vector3 p = transform()->position();
    // Rows grow downward while world y grows upward, hence the negative cell size for a vertical
    // block.
    const int n = thisBlock.IsHorizontal()
                      ? sliding::SnapCell(thisBlock._col, p.x - currPos.x, c->boxSize)
                      : sliding::SnapCell(thisBlock._row, p.y - currPos.y, -c->boxSize);
    thisBlock = c->GameBoard.AddNewValue(thisblockId, n);
    swipeEndPos = c->GetBlockPosition(thisBlock);
    MoveBlock(gesture.swipe == SwipeType::Right);
}

void BlockMovement::MoveBlock(bool right) {
    GameControllerUM* c = GameControllerUM::Instance();
    // With the exit open, a swipe to the right clears the puzzle wherever block 0 was let go. No
    // undo entry is made, and LerpStart stays set, so block 0 follows no further swipes while it
    // leaves.
    if (thisblockId == 0 && right && exitOpen && c) {
        c->AttemptClear();
        return;
    }
    Ref<BlockMovement> self(this);
    Tweens::Move(transform(), swipeEndPos, 0.06f)
        ->SetEase(Ease::Linear)
        ->SetTarget(transform())
        ->OnComplete([self] {
            if (BlockMovement* b = self.get()) b->MoveComplete();
        });
}

void BlockMovement::MoveComplete() {
    LerpStart = false;
    GameControllerUM* c = GameControllerUM::Instance();
    if (!c) return;
    // Back on its starting cell the block has not moved, so no undo entry is made. In the tutorial
    // the start of the swipe removed the hint, so it is asked for again.
    if (Near(transform()->position(), currPos)) {
        if (c->gameStateUM == GameStateUM::Tutorial) c->SetHintForTutorial();
    } else {
        c->BlockPlaced(thisblockId, previousBlock);
        if (c->HintMode && isthiscurrHintObj) {
            Debug::Log("HERE ");
            GameObject* marker = c->hintObj.get();
            // The marker stands on the target cell, so reaching it ends this step. A block that
            // stops short stays hinted, and in play SetHint aims it at the same target from its
            // new cell.
            if (marker && Near(transform()->position(), marker->transform()->position())) {
                isthiscurrHintObj = false;
                c->SetCurrMove();
            }
            if (c->gameStateUM == GameStateUM::Tutorial)
                c->SetHintForTutorial();
            else
                c->SetHint();
        }
    }
    SwipeStart = false;
}

// Saves the resting place first, because ClickToHint sends the block back to it. The slide from x
// = -8 takes 0.05 s a unit, so all blocks move equally fast: one ending at x = -2 takes 6 x 0.05 =
// 0.3 s.
void BlockMovement::SetPosition(int) {
    oriPos = transform()->position();
    const float x0 = oriPos.x;
    transform()->set_position({-8.0f, oriPos.y, oriPos.z});
    Tweens::MoveX(transform(), x0, (x0 + 8.0f) * 0.05f)->SetTarget(transform());
}

void BlockMovement::SetOriginalPos() {
    transform()->set_position(oriPos);
}

}  // namespace kq
