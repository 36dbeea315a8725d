// The traced segments.
#include "games/numbers/calculation_search/LineScript.h"

#include <algorithm>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/numbers/calculation_search/CalculationSearchManager.h"
#include "games/numbers/calculation_search/CanvasLine.h"

namespace kq {

// Draws the player's trace as a chain of segments: Update drags the free end of `line`, lineCreate
// pins that end on a cell, and NewSegment starts the next segment there. Open segments wait in
// `lines`; an equation's finished ones move to `Completedlines`, and each list has its own destroy
// method. Start copies the manager's colours; while that list is empty, lColor keeps its value.
void LineScript::Start() {
    if (CalculationSearchManager* m = CalculationSearchManager::Instance())
        lineColors = m->lineColors;
}

void LineScript::Update() {
    LineRenderer* l = line.get();
    if (!l || !Input::GetMouseButton(0)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 p = cam->ScreenToWorldPoint(Input::mousePosition());
    mousePos = {std::clamp(p.x, xMin, xMax), std::clamp(p.y, yMin, yMax), 0};
    // Point 0 stays on the cell where the segment began; only point 1 moves.
    l->SetPosition(1, mousePos);
}

void LineScript::lineCreate(int index, Vector3 position) {
    // Index 1 keeps the colour, so both segments of one equation match.
    if ((index == 0 || index == 2) && !lineColors.empty())
        lColor = lineColors[size_t(Random::Range(0, int(lineColors.size())))];
    if (index == 2) {
        for (auto& s : lines) Completedlines.push_back(s);
        lines.clear();
    }
    // At index 2 `line` still refers to a segment just moved to Completedlines, so its end is
    // fixed here before NewSegment replaces the reference.
    if (LineRenderer* l = line.get()) l->SetPosition(1, {position.x, position.y, 0});
    NewSegment(position);
}

void LineScript::NewSegment(Vector3 position) {
    Transform* parent = linesParent ? linesParent.get() : transform();
    LineRenderer* l = CreateCanvasLine("Line" + std::to_string(currLines), parent);
    l->materialColor = material;
    l->set_colors(lColor);
    l->set_widths(lineWidth);
    l->numCapVertices = 50;
    l->sortingOrder = lineSortingOrder++;
    const Vector3 at{position.x, position.y, 0};
    l->SetPosition(0, at);
    l->SetPosition(1, at);
    lines.push_back(Ref<GameObject>(l->gameObject()));
    line = Ref<LineRenderer>(l);
}

// The index counts from 1: with two segments, 2 erases lines[1] and lets lines[0] follow the
// finger again.
void LineScript::DestroySingleLine(int index) {
    if (lines.empty()) return;
    const int last = index - 1;
    if (last < 0 || size_t(last) >= lines.size()) return;
    if (GameObject* go = lines[size_t(last)].get()) Object::Destroy(go);
    lines.erase(lines.begin() + last);
    line = {};
    if (last - 1 >= 0 && size_t(last - 1) < lines.size())
        if (GameObject* go = lines[size_t(last - 1)].get())
            line = Ref<LineRenderer>(go->GetComponent<LineRenderer>());
}

void LineScript::DestroyAllLine() {
    for (auto& s : lines)
        if (GameObject* go = s.get()) Object::Destroy(go);
    lines.clear();
    line = {};
}

void LineScript::DestroyCompletedLine() {
    for (auto& s : Completedlines)
        if (GameObject* go = s.get()) Object::Destroy(go);
    Completedlines.clear();
}

}  // namespace kq
