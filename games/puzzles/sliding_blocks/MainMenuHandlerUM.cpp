// The sliding-blocks start-panel demo.
#include "games/puzzles/sliding_blocks/MainMenuHandlerUM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {

// Tweens one axis of a rectangle's anchored position, living with the rectangle.
Tween* AnchorTo(RectTransform* rt, bool x, float to, float duration) {
    // Both lambdas look the rectangle up through the Ref on each call, so one that is gone reads
    // as 0 and is not written to.
    Ref<RectTransform> ref(rt);
    return Tweens::To<float>(
        [ref, x] {
            RectTransform* r = ref.get();
            return r ? (x ? r->anchoredPosition().x : r->anchoredPosition().y) : 0.0f;
        },
        [ref, x](float v) {
            if (RectTransform* r = ref.get()) {
                // The whole position is read and written back, so the axis not being tweened keeps
                // its current value.
                Vector2 p = r->anchoredPosition();
                (x ? p.x : p.y) = v;
                r->set_anchoredPosition(p);
            }
        },
        to, duration, rt);
}

}  // namespace

void MainMenuHandlerUM::Start() {
    const bool rtl = GlobalScript::RightToLeft();
    if (RectTransform* b2 = block_2.get())
        b2->set_anchoredPosition({rtl ? -145.0f : 271.0f, b2->anchoredPosition().y});
    if (RectTransform* b3 = block_3.get())
        b3->set_anchoredPosition({rtl ? 0.0f : 127.0f, b3->anchoredPosition().y});
    // The start values of the two animated axes are stored for PlayAnimation, which puts the
    // blocks back there at the start of each cycle.
    if (RectTransform* b1 = block_1.get()) block_1_X = b1->anchoredPosition().x;
    if (RectTransform* b3 = block_3.get()) block_3_Y = b3->anchoredPosition().y;
    StartCoroutine(PlayAnimation());
}

Routine MainMenuHandlerUM::PlayAnimation() {
    co_await WaitForSecondsRealtime{1.0f};
    // The blocks are fetched after the wait because they may disappear during it. If either is
    // missing the demo ends here, since nothing else restarts it.
    RectTransform* b1 = block_1.get();
    RectTransform* b3 = block_3.get();
    if (!b1 || !b3) co_return;
    b1->set_anchoredPosition({block_1_X, b1->anchoredPosition().y});
    b3->set_anchoredPosition({b3->anchoredPosition().x, block_3_Y});
    Ref<MainMenuHandlerUM> self(this);
    Ref<RectTransform> right(b1);
    // The slides are chained: block_3 moves down first, and its completion starts block_1 moving
    // right. A cycle takes about 4 seconds: 1 waiting, 1 of delay and 1 for each slide.
    AnchorTo(b3, false, -690.0f, 1.0f)
        ->SetDelay(1.0f)
        ->SetEase(Ease::Linear)
        ->OnComplete([self, right] {
            RectTransform* r = right.get();
            if (!r || !self) return;
            AnchorTo(r, true, 580.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([self] {
                if (MainMenuHandlerUM* m = self.get()) {
                    m->PlaySound();
                    ++m->cycles;
                    // The coroutine does not await its tweens, so it has already finished by now
                    // and the next cycle needs a new one.
                    m->StartCoroutine(m->PlayAnimation());
                }
            });
        });
}

void MainMenuHandlerUM::PlaySound() {
    AudioClipPtr clip;
    // The check keeps an empty list from being indexed; the clip is then passed on null.
    if (!correctAnswerSound.empty())
        clip = correctAnswerSound[std::size_t(Random::Range(0, int(correctAnswerSound.size())))];
    Media::PlaySound(gameObject(), clip, 1.0f, "praise");
}

}  // namespace kq
