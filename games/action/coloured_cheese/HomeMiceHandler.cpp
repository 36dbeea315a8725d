// The start panel's demo mouse.
#include "games/action/coloured_cheese/HomeMiceHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/Media.h"

namespace kq {

namespace {
// Plays an endless demo in which the row of cheese moves and the mouse only changes height. Update
// turns the running pictures and looks for cheese under the mouse; Eat hides the cheese and starts
// Hop, which moves the mouse to its next lane or, at the fourth, starts HomeWalk. The end of that
// walk starts ResetDemo, which restores everything and calls StartRow again.
RectTransform* AsRect(Transform* t) {
    return dynamic_cast<RectTransform*>(t);
}
// The comparisons are strict, so rectangles that only share an edge do not overlap: 0 to 10 and 10
// to 20 do not touch.
bool Overlap(const RectTransform* a, const RectTransform* b) {
    const kq::Rect ra = RectTransformUtility::ScreenRect(a),
                   rb = RectTransformUtility::ScreenRect(b);
    return ra.x < rb.x + rb.width && rb.x < ra.x + ra.width && ra.y < rb.y + rb.height &&
           rb.y < ra.y + ra.height;
}
}  // namespace

void HomeMiceHandler::Start() {
    // ResetDemo writes this back as an anchored position, so it is read as one when the mouse is
    // on the canvas.
    miceOriginalPos = AsRect(transform()) ? Vector3(AsRect(transform())->anchoredPosition())
                                          : transform()->localPosition();
    StartRow();
}

void HomeMiceHandler::StartRow() {
    RectTransform* row = Cheeses.get();
    if (!row || !rightObj || !leftObj) return;
    Tweens::Kill(row);
    row->set_anchoredPosition({rightObj->anchoredPosition().x, row->anchoredPosition().y});
    // The row slides at constant speed to 10 units past the left marker, keeping its own height.
    UITweens::AnchorPosX(row, leftObj->anchoredPosition().x - 10, 8.0f)->SetEase(Ease::Linear);
}

void HomeMiceHandler::Update() {
    if (!runFrames.empty() && !walkingHome_) {
        frameTime_ += Time::deltaTime;
        // At most ten pictures a second; the empty check above keeps the modulo from dividing by
        // zero.
        if (frameTime_ >= 0.1f) {
            frameTime_ = 0;
            frame_ = (frame_ + 1) % runFrames.size();
            if (auto* image = GetComponent<Image>()) image->sprite = runFrames[frame_];
        }
    }
    RectTransform* me = AsRect(transform());
    RectTransform* row = Cheeses.get();
    if (!me || !row) return;
    for (Transform* c : row->children()) {
        GameObject* go = c->gameObject();
        // An eaten cheese is only hidden, so this test keeps it from being eaten again in the next
        // frame.
        if (!go->activeSelf() || !go->CompareTag("Cheese")) continue;
        if (RectTransform* r = AsRect(c); r && Overlap(me, r)) Eat(go);
    }
}

void HomeMiceHandler::Eat(GameObject* cheese) {
    TakeChees();
    if (auto* r = AsRect(cheese->transform())) {
        const kq::Rect at = RectTransformUtility::ScreenRect(r);
        Burst({at.x + at.width / 2, at.y + at.height / 2});
    }
    cheese->SetActive(false);
    StartCoroutine(Hop());
}

void HomeMiceHandler::TakeChees() {
    Media::PlaySound(gameObject(), eatSound, 0.3f, "demo eat");
}

// Throws seven crumbs out in a ring. They belong to the mouse's parent, so the mouse's own
// shrinking does not affect them.
void HomeMiceHandler::Burst(Vector2 screen) {
    RectTransform* parent = AsRect(transform()->parent());
    if (!parent) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen, local)) return;
    for (int i = 0; i < 7; ++i) {
        Image* crumb =
            ui::CreateImage(parent, "DemoCrumb", crumbColor, {18, 18}, local, crumbSprite);
        crumb->raycastTarget = false;
        // Splits the full circle into seven steps of about 51 degrees, starting to the right, each
        // crumb flying 70 units.
        const float a = 6.2832f * float(i) / 7.0f;
        const Vector2 d{70.0f * std::cos(a), 70.0f * std::sin(a)};
        UITweens::AnchorPos(crumb->rectTransform(), local + d, 0.4f)->SetEase(Ease::OutQuad);
        Ref<GameObject> c(crumb->gameObject());
        UITweens::Fade(crumb, 0.0f, 0.4f)->SetEase(Ease::Linear)->OnComplete([c] {
            // The crumb may already be gone with its panel when the fade ends, hence the check.
            if (c) Object::Destroy(c.get());
        });
    }
}

Routine HomeMiceHandler::Hop() {
    co_await WaitForSecondsRealtime{0.5f};
    totalMove += 1;
    if (totalMove >= 4) {
        HomeWalk();
        co_return;
    }
    // laneInd is the lane to go to next, not the present one. From 1, the first three cheeses lead
    // to lanes 1, 0 and 1, and the fourth leads home.
    if (RectTransform* me = AsRect(transform()); me && size_t(laneInd) < lanePos.size())
        UITweens::AnchorPosY(me, lanePos[size_t(laneInd)], 0.6f)->SetEase(Ease::Linear);
    laneInd = laneInd == 1 ? 0 : 1;
}

void HomeMiceHandler::HomeWalk() {
    loops += 1;
    walkingHome_ = true;
    if (RectTransform* row = Cheeses.get()) Tweens::Kill(row);
    RectTransform* me = AsRect(transform());
    RectTransform* h = home.get();
    if (!me || !h) return;
    UITweens::AnchorPos(me, h->anchoredPosition(), 0.8f)->SetEase(Ease::Linear);
    Ref<HomeMiceHandler> self(this);
    // The shrink waits 0.6 and takes 0.2 seconds, so it ends together with the 0.8 second walk.
    Tweens::Scale(me, 0.0f, 0.2f)->SetDelay(0.6f)->SetEase(Ease::Linear)->OnComplete([self] {
        if (HomeMiceHandler* d = self.get()) d->StartCoroutine(d->ResetDemo());
    });
}

Routine HomeMiceHandler::ResetDemo() {
    co_await WaitForSeconds{1.0f};
    if (RectTransform* row = Cheeses.get())
        for (Transform* c : row->children()) c->gameObject()->SetActive(true);
    laneInd = 1;
    totalMove = 0;
    walkingHome_ = false;
    if (RectTransform* me = AsRect(transform())) {
        // Stops any leftover tween before the mouse is placed, or it would pull the mouse away
        // again.
        Tweens::Kill(me);
        me->set_anchoredPosition({miceOriginalPos.x, miceOriginalPos.y});
        me->set_localScale(Vector3::one());
    }
    // The row jumps back to the right in the same step that shows its cheeses, so none is eaten at
    // the old place.
    StartRow();
}

}  // namespace kq
