// The constellation start panel's demo.
#include "games/puzzles/constellations/MainMenuAN.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/Media.h"
#include "games/puzzles/constellations/ConstellationRules.h"
#include "services/ui/CommanCanvas.h"

namespace kq {

// The rectangle's width becomes the line's length and its height, the thickness, is kept. The
// factor turns radians into degrees: a difference of (3, 4) gives a width of 5 and an angle of
// about 53.13.
void MainMenuAN::SetLine(RectTransform* line, Vector2 a, Vector2 b) {
    if (!line) return;
    const Vector2 d = b - a;
    line->set_anchoredPosition(a);
    line->set_sizeDelta({std::sqrt(d.x * d.x + d.y * d.y), line->sizeDelta().y});
    line->set_localEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
}

RectTransform* MainMenuAN::Star(const std::string& name) const {
    for (const auto& s : numList)
        if (RectTransform* r = s.get(); r && r->gameObject()->name == name) return r;
    return nullptr;
}

void MainMenuAN::HideLines() {
    for (auto& l : lines)
        if (RectTransform* r = l.get()) r->gameObject()->SetActive(false);
}

void MainMenuAN::Start() {
    HideLines();
    indCorrectS = 0;
    DrawPattern();
    // The start position has to be stored before the first flight, because MoveMetereo puts the
    // meteor back there each time.
    if (RectTransform* m = metereos.get()) initialPos = m->anchoredPosition();
    MoveMetereo();
}

// Draws one line, and its completion callback starts the next. If a line, a star or a solution
// entry is missing, it returns without a tween and the chain ends there.
void MainMenuAN::DrawPattern() {
    if (indCorrectS >= int(lines.size()) || indCorrectS >= int(solution.size())) return;
    RectTransform* line = lines[std::size_t(indCorrectS)].get();
    const auto [from, to] = constellations::LineStars(solution[std::size_t(indCorrectS)]);
    RectTransform* a = Star(from);
    RectTransform* b = Star(to);
    if (!line || !a || !b) return;
    line->gameObject()->SetActive(true);
    PlayStarSound();
    const Vector2 pa = a->anchoredPosition(), pb = b->anchoredPosition();
    // Shrinks the line to zero length at its first star, so the full length left from the previous
    // round does not show before the tween's first step.
    SetLine(line, pa, pa);
    Ref<RectTransform> ref(line);
    // The callbacks hold references and check them on each use, since the panel or a line may be
    // gone by the time they run.
    Ref<MainMenuAN> self(this);
    Tweens::Float(
        0, 1, 1.0f,
        [ref, pa, pb](float t) {
            if (RectTransform* r = ref.get()) SetLine(r, pa, pa + (pb - pa) * t);
        },
        line)
        ->SetEase(Ease::Linear)
        ->OnComplete([self] {
            MainMenuAN* d = self.get();
            if (!d) return;
            d->indCorrectS += 1;
            if (d->indCorrectS >= int(d->lines.size())) {
                d->indCorrectS = 0;
                d->HideLines();
                // The drawing starts over a second after its last line.
                Tweens::Float(
                    0, 1, 1.0f, [](float) {}, d->gameObject())
                    ->OnComplete([self] {
                        if (MainMenuAN* e = self.get()) e->DrawPattern();
                    });
                return;
            }
            d->DrawPattern();
        });
}

// The flight takes 5 s while the timer started with it runs 13 s, so the meteor rests at its
// target for 8 s before the next flight.
void MainMenuAN::MoveMetereo() {
    RectTransform* m = metereos.get();
    RectTransform* target = metereosTarget.get();
    if (!m || !target) return;
    m->set_anchoredPosition(initialPos);
    UITweens::AnchorPos(m, target->anchoredPosition(), 5.0f)->SetEase(Ease::Linear);
    Ref<MainMenuAN> self(this);
    Tweens::Float(
        0, 1, 13.0f, [](float) {}, gameObject())
        ->OnComplete([self] {
            if (MainMenuAN* d = self.get()) d->MoveMetereo();
        });
}

// The demo's tweens run on three kinds of object, and each is stopped separately: the waiting
// timers on this object, the flight on the meteor and the growth on each line. Left running, their
// callbacks would start the next line or flight.
void MainMenuAN::ClickOnPlay() {
    Tweens::Kill(gameObject());
    if (RectTransform* m = metereos.get()) Tweens::Kill(m);
    for (auto& l : lines)
        if (RectTransform* r = l.get()) Tweens::Kill(r);
    HideLines();
}

// Called once for each line the demo draws. Without a shared canvas or a loading screen there is
// nothing to wait for, and the sound plays.
void MainMenuAN::PlayStarSound() {
    // Silent while the shared loading screen still covers the panel.
    if (CommanCanvas* c = CommanCanvas::Instance.get())
        if (GameObject* loading = c->loadingScreen.get(); loading && loading->activeInHierarchy())
            return;
    Media::PlaySound(gameObject(), nullptr, 0.3f, "star");
}

}  // namespace kq
