// The canvas drawing of line renderers in camera world units.
#include "games/numbers/calculation_search/CanvasLine.h"

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace kq {

// Lets line renderers with world points be drawn inside the UI canvas. CreateCanvasLine builds the
// segment, DrawSegmentTo moves its end point, and DrawGraphic converts the resulting triangles to
// canvas positions on every draw. Both conversions go through the main camera, flatten z to 0 and
// return the point unchanged without a camera.
Vector3 UiToWorld(Vector3 p) {
    Camera* cam = Camera::main();
    if (!cam) return p;
    Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    w.z = 0;
    return w;
}

Vector3 WorldToUi(Vector3 w) {
    Camera* cam = Camera::main();
    if (!cam) return w;
    Vector3 s = cam->WorldToScreenPoint({w.x, w.y, 0});
    s.z = 0;
    return s;
}

void CanvasLine::DrawGraphic(DrawContext& dc, float alpha) {
    auto* line = gameObject()->GetComponent<LineRenderer>();
    // Fewer than two points make no segment.
    if (!line || line->positionCount() < 2) return;
    auto triangles = line->BuildTriangles();
    const Color tint = DrawColor(alpha);
    for (auto& v : triangles) {
        v.position = WorldToUi(v.position);
        // Multiplied, so the line's own colours survive under the graphic's tint and alpha.
        v.color = v.color * tint;
    }
    dc.DrawTriangles(triangles);
}

Tween* DrawSegmentTo(LineRenderer* line, Vector3 to, float seconds, std::function<void()> done) {
    // With no line, `done` is not run.
    if (!line) return nullptr;
    Ref<LineRenderer> ref(line);
    // Only point 1 is animated, from wherever it is now, so the caller places both points first.
    return Tweens::To<Vector3>([ref] { return ref ? ref->GetPosition(1) : Vector3{}; },
                               [ref](Vector3 p) {
                                   if (LineRenderer* r = ref.get()) r->SetPosition(1, p);
                               },
                               to, seconds, line)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true)
        ->OnComplete(std::move(done));
}

LineRenderer* CreateCanvasLine(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* line = go->AddComponent<LineRenderer>();
    line->set_enabled(false);  // drawn by the canvas, not by the world pass
    line->useWorldSpace = true;
    line->set_positionCount(2);
    go->AddComponent<CanvasLine>();
    return line;
}

}  // namespace kq
