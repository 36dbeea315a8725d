// The constellation game's line drawer.
#include "games/puzzles/constellations/AstronomyLineScript.h"

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/GameInput.h"
#include "games/puzzles/constellations/AstronomyManager.h"

namespace kq {

namespace {
// Lines lie above the sky and the stars' halo, below the stars' cores and the UI.
constexpr float kLineZ = 11;
}  // namespace

// Draws the player's path as a chain of two-point line objects, kept oldest first. Reaching a star
// pins the loose end of the current line there and opens another line, whose end Update drags with
// the pointer while the manager allows drawing. The removal methods drop the newest line or the
// whole chain and leave no line following the pointer until the next star.
LineRenderer* AstronomyLineScript::MakeLine(const std::string& name, Vector3 at, Color colour,
                                            float width) {
    GameObject* go = GameObject::Create(name);
    auto* r = go->AddComponent<LineRenderer>();
    r->useWorldSpace = false;
    r->set_positionCount(2);
    r->SetPosition(0, {at.x, at.y, kLineZ});
    r->SetPosition(1, {at.x, at.y, kLineZ});
    r->set_widths(width);
    r->set_colors(colour);
    r->numCapVertices = 50;
    r->sortingOrder = -1;
    return r;
}

void AstronomyLineScript::lineCreate(int, Vector3 pos) {
    // The first star has no line to pin. Touching stars A, B and C makes three lines: A to B, B to
    // C and a loose one from C.
    if (LineRenderer* l = line.get()) l->SetPosition(1, {pos.x, pos.y, kLineZ});
    LineRenderer* next = MakeLine("Line" + std::to_string(currLines), pos, lColor, lineWidth);
    lines.push_back(Ref<GameObject>(next->gameObject()));
    line = Ref<LineRenderer>(next);
}

void AstronomyLineScript::DestroySingleLine(int index) {
    if (lines.empty()) return;
    Debug::Log("DestroySingleLine " + std::to_string(index - 1));
    // Emptied so that Update stops moving the removed line and the next star pins nothing.
    line = {};
    if (GameObject* last = lines.back().get()) Destroy(last);
    lines.pop_back();
}

void AstronomyLineScript::DestroyAllLine() {
    Debug::Log("DestroyAllLine");
    for (auto& l : lines)
        if (GameObject* go = l.get()) Destroy(go);
    lines.clear();
    line = {};
}

void AstronomyLineScript::UndoLine(std::function<void()> callback) {
    // The callback runs even when there is nothing to shrink, because the manager reopens drawing
    // in it.
    if (lines.empty()) {
        if (callback) callback();
        return;
    }
    Ref<GameObject> last = lines.back();
    // Off the list before the tween starts, so that from now on the list holds just the lines that
    // stay.
    lines.pop_back();
    GameObject* go = last.get();
    LineRenderer* r = go ? go->GetComponent<LineRenderer>() : nullptr;
    if (!r) {
        if (callback) callback();
        return;
    }
    Ref<LineRenderer> ref(r);
    const Vector3 start = r->GetPosition(0);
    Tweens::To<Vector3>([ref] { return ref ? ref->GetPosition(1) : Vector3{}; },
                        [ref](Vector3 p) {
                            if (ref) ref->SetPosition(1, p);
                        },
                        start, 0.5f, go)
        ->SetEase(Ease::Linear)
        ->OnComplete([last, callback] {
            if (GameObject* g = last.get()) Destroy(g);
            if (callback) callback();
        });
}

void AstronomyLineScript::ChangeLastLineWidth(int count) {
    // The newest line is the loose one, so the last finished line is second from the end. A count
    // of 3 gives 0.07 + 2 * 0.02 = 0.11.
    if (lines.size() < 2) return;
    if (GameObject* go = lines[lines.size() - 2].get())
        if (auto* r = go->GetComponent<LineRenderer>())
            r->set_widths(lineWidth + float(count - 1) * 0.02f);
}

void AstronomyLineScript::SetAreaObj(Transform* fObj, Transform* lObj) {
    if (!fObj || !lObj) return;
    xMin = fObj->position().x;
    xMax = lObj->position().x;
    yMin = lObj->position().y;
    yMax = fObj->position().y;
}

void AstronomyLineScript::DestroyCompletedLine() {
    for (auto& l : Completedlines)
        if (GameObject* go = l.get()) Destroy(go);
    Completedlines.clear();
}

void AstronomyLineScript::Update() {
    AstronomyManager* m = AstronomyManager::Instance();
    LineRenderer* l = line.get();
    if (!m || !m->allowToDraw || !l || !GameInput::GetMouseButton(0)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    mousePos = cam->ScreenToWorldPoint(Input::mousePosition());
    l->SetPosition(1, {mousePos.x, mousePos.y, kLineZ});
}

}  // namespace kq
