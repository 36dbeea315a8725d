// The start panel's demo.
#include "games/numbers/calculation_search/MainMenuPlayBox.h"

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "games/numbers/calculation_search/CalculationSearchManager.h"
#include "games/numbers/calculation_search/CanvasLine.h"

namespace kq {

namespace {
// Loops a drawing animation over LineSList: DrawLine shows the segment at `ind` and grows it,
// SegmentDone advances `ind` and draws the next, and after the last one NextPass waits and begins
// again from 0. Each step starts the following one, so a DrawLine that returns early, for want of
// a renderer or two end points, ends the loop.
Vector3 WorldOf(const Ref<Transform>& t) {
    return t ? UiToWorld(t->position()) : Vector3{};
}
}  // namespace

void MainMenuPlayBox::Start() {
    if (CalculationSearchManager* m = CalculationSearchManager::Instance())
        lineColors = m->lineColors;
    DrawLine();
}

void MainMenuPlayBox::DrawLine() {
    if (size_t(ind) >= LineSList.size()) return;
    if (ind == 0) {
        passes += 1;
        // Clears the previous pass's drawing before its first segment is redrawn.
        for (size_t i = 0; i < LineSList.size() && i < 3; ++i)
            if (LineRenderer* l = LineSList[i].lineRenderer.get())
                l->gameObject()->SetActive(false);
    }
    Media::PlaySound(gameObject(), audioClipHighlight, 1.0f, "highlight");
    Lines& seg = LineSList[size_t(ind)];
    LineRenderer* l = seg.lineRenderer.get();
    if (!l || seg.posObj.size() < 2) return;
    const Vector3 from = WorldOf(seg.posObj[0]);
    l->SetPosition(0, from);
    // Both ends begin on the first cell, so the segment has no length at the start.
    l->SetPosition(1, from);
    l->materialColor = material;
    Color colour = Color::white();
    if (ind == 2 && LineSList.size() > 1 && LineSList[1].lineRenderer)
        colour = LineSList[1].lineRenderer->startColor;  // segments 1 and 2 are one equation
    else if (!lineColors.empty())
        colour = lineColors[size_t(Random::Range(0, int(lineColors.size())))];
    l->set_colors(colour);
    l->gameObject()->SetActive(true);
    const Vector3 to = WorldOf(seg.posObj[1]);
    // The callback may arrive after this component is destroyed; the Ref then gives null and the
    // loop ends.
    Ref<MainMenuPlayBox> self(this);
    DrawSegmentTo(l, to, 1.0f, [self] {
        if (MainMenuPlayBox* m = self.get()) m->SegmentDone();
    });
}

void MainMenuPlayBox::SegmentDone() {
    Media::PlaySound(gameObject(), audioClipHighlight, 1.0f, "highlight");
    segmentsDrawn += 1;
    ind += 1;
    // Hidden with its panel: the demo stops here.
    Transform* parent = transform()->parent();
    // `ind` has already moved on, and nothing here calls DrawLine again when the panel returns.
    if (parent && !parent->gameObject()->activeInHierarchy()) return;
    if (!gameObject()->activeInHierarchy()) return;
    if (size_t(ind) < LineSList.size()) {
        DrawLine();
        return;
    }
    ind = 0;
    StartCoroutine(NextPass());
}

Routine MainMenuPlayBox::NextPass() {
    // Real time, so the pause runs even with the time scale at 0.
    co_await WaitForSecondsRealtime{2.0f};
    DrawLine();
}

}  // namespace kq
