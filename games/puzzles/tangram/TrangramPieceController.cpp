/*
 * Moves one piece under the finger and decides from its trigger contacts whether it lies in place.
 * TouchDown, Drag and Release set the position, and the physics callbacks then keep two contact
 * flags and write this piece's entry in the game controller's shared correctPieces. Only the piece
 * touched last reacts to its contacts, so thisPieceIndex must be unique and within that table.
 * Once more than six pieces are correct, touches no longer move anything.
 */
#include "games/puzzles/tangram/TrangramPieceController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CountDownScript.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/tangram/SevenSkillsGameController.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {
using Play = SevenSkillsGameController;

void ShowObject(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}
}  // namespace

// Collects the rings and the start pose. Child 0 of a piece is its ring, and child 0 of the parent
// is skipped, so entry i of movingCircles belongs to the parent's child i + 1.
void TrangramPieceController::Awake() {
    Transform* self = transform();
    if (self->childCount() > 0) {
        movingCircle = self->GetChild(0)->gameObject();
        movingCircle->SetActive(false);
    }
    if (Transform* parent = TransPiecesParent.get())
        for (int i = 0; i < tangram::kPieces && i + 1 < parent->childCount(); ++i) {
            Transform* piece = parent->GetChild(i + 1);
            if (piece->childCount() > 0)
                movingCircles[std::size_t(i)] = piece->GetChild(0)->gameObject();
        }
    // The start pose is taken once, before OnEnable puts the piece back to it; taking it again
    // later would store a dragged position.
    if (iniPosBool) {
        iniPos = self->localPosition();
        iniRotation = self->localEulerAngles();
        iniPosBool = false;
    }
    _spriteRenderer = gameObject()->GetComponent<Image>();
    body_ = gameObject()->GetComponent<Rigidbody2D>();
}

void TrangramPieceController::Start() {
    bg_enter_exit_Bool = true;
    mutual_enter_exit_Bool = true;
    stayBool = false;
    if (Play* c = Play::instance()) SetColour(c->selectedColor);
}

void TrangramPieceController::OnEnable() {
    // A piece enabled again during a pause keeps its position, turn and contact flags.
    if (!Play::pauseBool) {
        transform()->set_localPosition(iniPos);
        transform()->set_localEulerAngles(iniRotation);
        // A fresh start: nothing touched, nothing in place.
        bg_enter_exit_Bool = true;
        mutual_enter_exit_Bool = true;
        stayBool = false;
        if (Play* c = Play::instance()) SetColour(c->selectedColor);
    }
    // Lifts the freeze that Release may have put on the body.
    if (Rigidbody2D* b = body_.get()) b->set_constraints(RigidbodyConstraints2D::None);
}

void TrangramPieceController::SetColour(Color c) {
    if (Image* i = _spriteRenderer.get()) i->color = c;
}

void TrangramPieceController::TouchDown(Vector2 at) {
    // More than 6 correct means all seven pieces lie in place, which locks the board; touches also
    // do nothing until the countdown has finished.
    if (Play::totalCorrectPieces > 6 || !CountDownScript::countDownFinished) return;
    const Vector3 p = transform()->localPosition();
    // Keeps the grabbed spot under the finger. A piece at (100, 50) touched at (90, 60) gets
    // offset (10, -10), so a drag to (120, 80) puts it at (130, 70).
    offset = {p.x - at.x, p.y - at.y, 0};
    for (const Ref<GameObject>& ring : movingCircles) ShowObject(ring, false);
    ShowObject(movingCircle, true);
    transitBool = true;
    Play::currentTranPieceNum = thisPieceIndex;
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        k->PlaySound(touchSound, 0.15f, "touch");
}

void TrangramPieceController::Drag(Vector2 at) {
    if (Play::totalCorrectPieces > 6 || !CountDownScript::countDownFinished) return;
    transform()->set_localPosition({at.x + offset.x, at.y + offset.y, 0});
    // The colour changes on the first move after a touch, not on each drag event.
    if (transitBool) {
        if (Play* c = Play::instance()) SetColour(c->transitColor);
        transitBool = false;
    }
}

void TrangramPieceController::Release(Vector2 at) {
    if (!CountDownScript::countDownFinished) return;
    // Brings the piece to the release point before snapping, as the last drag event may have been
    // elsewhere. Drag clears transitBool, so the flag is set again only afterwards.
    Drag(at);
    Play::currentPieceIndex = thisPieceIndex;
    transitBool = true;
    if (Play::totalCorrectPieces <= 6) {
        const Vector3 p = transform()->localPosition();
        // Both coordinates are snapped apart from each other, and truePos keeps the result.
        truePos = {tangram::Snap(p.x, gridSize), tangram::Snap(p.y, gridSize), 0};
        transform()->set_localPosition(truePos);
    } else if (Rigidbody2D* b = body_.get()) {
        // With the puzzle solved, the piece is not snapped but held still until OnEnable.
        b->set_constraints(RigidbodyConstraints2D::FreezeAll);
    }
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        k->PlaySound(positionSound, 0.15f, "position");
}

// Gates the trigger callbacks. When two pieces touch, both may get a callback, but only the one
// moved last is judged and recoloured.
bool TrangramPieceController::TouchedLast() const {
    return thisPieceIndex == Play::currentTranPieceNum;
}

// Runs again on each stay callback while the piece lies in place, so what it does must bear
// repeating. The entry is written before the controller is asked to count.
void TrangramPieceController::InPlace() {
    Play::correctPieces[std::size_t(thisPieceIndex)] = 1;
    Play* c = Play::instance();
    if (c) c->TotalCorrectPieceCount();
    if (c) SetColour(c->selectedColor);
    ShowObject(movingCircle, false);
    if (hintBool && GamePlayUIController::tutorialBool && c) {
        ShowObject(handAnimObj, false);
        ShowObject(c->circleObj, false);
        if (Text* t = c->guideText.get()) t->set_text("");
    }
}

void TrangramPieceController::OutOfPlace() {
    Play::correctPieces[std::size_t(thisPieceIndex)] = 0;
    Play* c = Play::instance();
    if (c) c->TotalCorrectPieceCount();
    // stayBool still holds the state of the previous stay check here. The first failed check after
    // being in place therefore only clears the entry; the next one brings back the moving colour
    // and the ring.
    if (!stayBool && TouchedLast()) {
        if (c) SetColour(c->transitColor);
        ShowObject(movingCircle, true);
    }
}

void TrangramPieceController::OnTriggerEnter2D(Collider2D* other) {
    if (!TouchedLast() || !other) return;
    const std::string& tag = other->gameObject()->tag;
    // Either contact rules out being in place, whatever the piece lies on, so the entry is cleared
    // at once without waiting for a stay callback.
    if (tag == "be") {
        bg_enter_exit_Bool = false;
        OutOfPlace();
    } else if (tag == "ne") {
        mutual_enter_exit_Bool = false;
        OutOfPlace();
    }
    if (!hintBool || !GamePlayUIController::tutorialBool) return;
    Play* c = Play::instance();
    if (!c) return;
    if (tag == "1") {
        ShowObject(c->handAnimObj[0], false);
        hint1Done = true;
        // The hand moves on to the second hint area unless the piece is on that one already.
        if (!hint2Done) ShowObject(c->handAnimObj[1], true);
        ShowObject(c->circleObj, true);
        if (Text* t = c->guideText.get()) {
            std::string line;
            if (GamesTranslationManager::game_Translation)
                line =
                    GamesTranslationManager::game_Translation->games.gameInfo.tutorialstatment2_12;
            // Used when there is no translation or its line is empty.
            if (line.empty()) line = "Tap a piece, then the turn buttons to turn it.";
            t->set_text(line);
        }
        if (KivoScoringSystem* k = KivoScoringSystem::instance())
            StartCoroutine(k->TutorialGuideTextOff(c->guideText, 3.0f));
    } else if (tag == "2") {
        hint2Done = true;
        ShowObject(c->handAnimObj[1], false);
        if (!hint1Done) ShowObject(c->handAnimObj[0], true);
        ShowObject(c->circleObj, true);
    }
}

void TrangramPieceController::OnTriggerStay2D(Collider2D* other) {
    if (!TouchedLast() || !other) return;
    const std::string& tag = other->gameObject()->tag;
    // Sets the flag again on each callback: leaving one collider with this tag raises it, though
    // another may still touch the piece.
    if (tag == "ne") {
        mutual_enter_exit_Bool = false;
    } else if (tag == "be") {
        bg_enter_exit_Bool = false;
    } else if (tag == "fl") {
        // Contact with the "fl" area counts only while neither blocking flag is down. The flags
        // may come from callbacks of an earlier step, so the verdict can change on the next one.
        if (bg_enter_exit_Bool && mutual_enter_exit_Bool) {
            InPlace();
            stayBool = true;
        } else {
            OutOfPlace();
            stayBool = false;
        }
    }
}

void TrangramPieceController::OnTriggerExit2D(Collider2D* other) {
    if (!TouchedLast() || !other) return;
    const std::string& tag = other->gameObject()->tag;
    if (tag == "ne") {
        mutual_enter_exit_Bool = true;
    } else if (tag == "be") {
        bg_enter_exit_Bool = true;
    } else if (tag == "fl") {
        // After leaving "fl" no stay callback for it would clear the entry, so it is done here.
        Play::correctPieces[std::size_t(thisPieceIndex)] = 0;
        if (Play* c = Play::instance()) c->TotalCorrectPieceCount();
    }
    if (!hintBool || !GamePlayUIController::tutorialBool) return;
    Play* c = Play::instance();
    if (!c) return;
    if (tag == "1") {
        if (!hint1Done) ShowObject(c->handAnimObj[0], true);
        ShowObject(c->circleObj, false);
        // Cleared on leaving, so the flag tells whether the area is being touched; entering area
        // "2" afterwards shows the first hand again.
        hint1Done = false;
    } else if (tag == "2") {
        if (!hint2Done) ShowObject(c->handAnimObj[1], true);
        ShowObject(c->circleObj, false);
        hint2Done = false;
    }
}

}  // namespace kq
