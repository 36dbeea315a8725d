// The canvas drawing of local-space line renderers.
#include "screens/menu/CalendarLine.h"

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace kq {

void CalendarLine::DrawGraphic(DrawContext& dc, float alpha) {
    auto* line = gameObject()->GetComponent<LineRenderer>();
    if (!line || line->positionCount() < 2) return;
    // The points go through the object's transform; the width is in the same local units.
    line->widthMultiplier = transform()->lossyScale().x;
    auto triangles = line->BuildTriangles();
    const Color tint = DrawColor(alpha);
    for (auto& v : triangles) v.color = v.color * tint;
    dc.DrawTriangles(triangles);
}

LineRenderer* CreateCalendarLine(const std::string& name, Transform* parent, float unit) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    go->transform()->set_localScale({unit, unit, 1});
    auto* line = go->AddComponent<LineRenderer>();
    line->set_enabled(false);  // drawn by the canvas, not by the world pass
    line->useWorldSpace = false;
    line->set_positionCount(2);
    go->AddComponent<CalendarLine>();
    return line;
}

}  // namespace kq
