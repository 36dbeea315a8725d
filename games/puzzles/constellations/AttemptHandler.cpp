// One constellation attempt.
#include "games/puzzles/constellations/AttemptHandler.h"

#include <algorithm>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/GameInput.h"
#include "games/puzzles/constellations/AstronomyLineScript.h"
#include "games/puzzles/constellations/AstronomyManager.h"
#include "games/puzzles/constellations/StarHandlerAN.h"
#include "games/puzzles/constellations/TutorialAN.h"
#include "services/GamesTranslationManager.h"

namespace kq {

namespace {

// Plays one constellation: first the solution draws itself line by line, then the player repeats
// it. The demonstration runs from tween to tween and ends by asking the manager to open the input,
// after which Update turns strokes across the stars into named lines and has them judged after
// each one. The finished lines outlast a stroke while the selected stars belong to the current
// one, so a figure can be drawn in several strokes. Undo comes in two halves, before and after the
// manager's line shrinks.
void ShowSprite(GameObject* star, const SpritePtr& sprite) {
    if (!star) return;
    if (auto* r = star->GetComponent<SpriteRenderer>()) r->sprite = sprite;
}

void ShowAll(Transform* parent, const SpritePtr& sprite) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i)
        ShowSprite(parent->GetChild(i)->gameObject(), sprite);
}

std::string GameText(const std::string& key) {
    if (!GamesTranslationManager::game_Translation) return "";
    return GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
}

}  // namespace

GameObject* AttemptHandler::FindStar(const std::string& name) const {
    for (const auto& s : numList)
        if (GameObject* go = s.get(); go && go->name == name) return go;
    return nullptr;
}

void AttemptHandler::SetSetails() {
    constellationName = GameText(constellationNameKey);
    std::string details = GameText(constellationDetailsKey);
    // Line breaks in the translation become spaces, which leaves the wrapping to the label or the
    // line fixer.
    std::replace(details.begin(), details.end(), '\n', ' ');
    constellationDetails = details;
}

void AttemptHandler::SetData() {
    AstronomyManager* m = AstronomyManager::Instance();
    if (!m) return;
    // A right answer hides these stars, so a replayed attempt has to bring them back.
    if (Transform* o = otherStars.get()) o->gameObject()->SetActive(true);
    // Has to come before the stars are lit, since it can darken them and sets the demonstration
    // back to its first line.
    Resetdata();
    ShowAll(correctStars.get(), m->glowStar);
    DrawDemoLine();
}

void AttemptHandler::DrawDemoLine() {
    AstronomyManager* m = AstronomyManager::Instance();
    if (!m || indCorrectS >= int(solution.size())) return;
    const auto [from, to] = constellations::LineStars(solution[std::size_t(indCorrectS)]);
    GameObject* a = FindStar(from);
    GameObject* b = FindStar(to);
    if (!a || !b) return;
    const Vector3 pa = a->transform()->position(), pb = b->transform()->position();
    LineRenderer* l = AstronomyLineScript::MakeLine("Line", pa, lColor, lineWidth);
    // As a child of the attempt, a half-drawn line disappears when the attempt is switched off.
    l->transform()->SetParent(transform(), false);
    lines.push_back(Ref<GameObject>(l->gameObject()));
    line = Ref<LineRenderer>(l);
    // The star it heads for pulses while the line grows.
    Tweens::Kill(b->transform());
    // An earlier pulse may have stopped midway; from 1 the new one swings between 1 and 1.5.
    b->transform()->set_localScale({1, 1, 1});
    Tweens::Scale(b->transform(), 1.5f, 0.4f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    m->PlayStarSound();
    Ref<LineRenderer> ref(l);
    Ref<GameObject> star(b);
    Ref<AttemptHandler> self(this);
    // Real time: the demonstration goes on while the game is paused.
    Tweens::To<Vector3>([ref] { return ref ? ref->GetPosition(1) : Vector3{}; },
                        [ref](Vector3 p) {
                            if (ref) ref->SetPosition(1, p);
                        },
                        Vector3{pb.x, pb.y, 11}, 1.0f, l->gameObject())
        ->SetEase(Ease::Linear)
        ->SetUpdate(true)
        ->OnComplete([self, star] {
            if (AttemptHandler* h = self.get()) h->DemoLineArrived(star);
        });
}

void AttemptHandler::DemoLineArrived(Ref<GameObject> star) {
    if (GameObject* b = star.get()) {
        // The pulse loops without end, so it has to be killed and the size put back by hand.
        Tweens::Kill(b->transform());
        b->transform()->set_localScale({1, 1, 1});
    }
    // With three solution lines the indexes 0, 1 and 2 are drawn in turn; at 3 the demonstration
    // is over and gets cleared away.
    ++indCorrectS;
    if (indCorrectS < int(solution.size())) {
        DrawDemoLine();
        return;
    }
    for (auto& l : lines)
        if (GameObject* go = l.get()) Destroy(go);
    lines.clear();
    line = {};
    AstronomyManager* m = AstronomyManager::Instance();
    if (!m) return;
    m->SetAllowToDraw();
    // Without colour the figure's stars go dark again, so the player has to remember which ones
    // were lit.
    if (!m->withColor) ShowAll(correctStars.get(), m->withoutGlowStar);
    if (m->gameStateAN == GameStateAN::Tutorial)
        if (TutorialAN* t = TutorialAN::Instance()) t->CompleteStep();
}

void AttemptHandler::Resetdata() {
    AstronomyManager* m = AstronomyManager::Instance();
    if (m && !m->withColor) ShowAll(correctStars.get(), m->withoutGlowStar);
    if (m) ShowAll(otherStars.get(), m->withoutGlowStar);
    // Stops the pulse of a demonstration cut short, which would otherwise go on under the player's
    // drawing.
    for (auto& s : numList)
        if (GameObject* go = s.get()) {
            Tweens::Kill(go->transform());
            go->transform()->set_localScale({1, 1, 1});
        }
    for (auto& l : lines)
        if (GameObject* go = l.get()) Destroy(go);
    lines.clear();
    line = {};
    correct = false;
    indCorrectS = 0;
    selectedNum.clear();
    linesPair.clear();
}

void AttemptHandler::Update() {
    AstronomyManager* m = AstronomyManager::Instance();
    if (!m || !m->allowToDraw) {
        // A finger still down when drawing opens again does nothing until it is lifted and pressed
        // anew.
        searching = pressed = false;
        return;
    }
    Camera* cam = Camera::main();
    if (!cam) return;
    mousePos = cam->ScreenToWorldPoint(Input::mousePosition());
    if (GameInput::GetMouseButtonDown(0)) searching = pressed = true;
    if (GameInput::GetMouseButtonUp(0)) {
        pressed = false;
        Release();
        return;
    }
    if (!pressed) {
        Release();
        return;
    }
    if (!searching) return;
    std::vector<constellations::Star> stars;
    for (const auto& s : numList) {
        GameObject* go = s.get();
        // A missing star still takes its place in the list, far out of reach, so that the index of
        // a hit fits numList.
        const Vector3 p = go ? go->transform()->position() : Vector3{1e6f, 1e6f, 0};
        stars.push_back({go ? go->name : "", p.x, p.y});
    }
    const int hit = constellations::HitStar(stars, mousePos.x, mousePos.y);
    if (hit < 0) return;
    GameObject* star = numList[std::size_t(hit)].get();
    // A finger resting on a star would otherwise add a line from the star to itself in each frame.
    // Going back to an earlier star is allowed.
    if (!selectedNum.empty() && selectedNum.back().get() == star) return;
    // Read before SelectNum, which appends the new star.
    GameObject* previous = selectedNum.empty() ? nullptr : selectedNum.back().get();
    SelectNum(star);
    // The first star of a stroke makes no line; stars A, B and C give the two lines A to B and B
    // to C.
    if (selectedNum.size() >= 2 && previous) {
        linesPair.push_back(constellations::LineOf(previous->name, star->name));
        CheckResult();
    }
}

void AttemptHandler::Release() {
    // Update calls this in each frame without a press; clearing `searching` lets it act once per
    // stroke.
    if (!searching || selectedNum.empty()) return;
    searching = false;
    // Drops the loose line, so a stroke over three stars leaves two drawn lines and two entries in
    // linesPair. Undo needs these to match.
    if (AstronomyManager* m = AstronomyManager::Instance())
        if (AstronomyLineScript* ls = m->lineScript.get())
            ls->DestroySingleLine(int(linesPair.size()));
    for (auto& s : selectedNum)
        if (GameObject* go = s.get())
            if (auto* h = go->GetComponent<StarHandlerAN>()) h->clicked = false;
    selectedNum.clear();
}

void AttemptHandler::SelectNum(GameObject* star) {
    AstronomyManager* m = AstronomyManager::Instance();
    if (!m || !star) return;
    if (m->gameStateAN == GameStateAN::Tutorial)
        if (TutorialAN* t = TutorialAN::Instance()) t->SetHandActive(false);
    auto* h = star->GetComponent<StarHandlerAN>();
    // Called before the star is marked and appended, so the manager gets the number of stars
    // before it and whether it was clicked earlier.
    m->StarPassed(int(selectedNum.size()), star->transform()->position(), h && h->clicked);
    if (h) h->clicked = true;
    ShowSprite(star, m->glowStar);
    selectedNum.push_back(Ref<GameObject>(star));
}

void AttemptHandler::CheckResult() {
    const constellations::Judgement j = constellations::Judge(linesPair, solution);
    // The figure isn't decided yet, so the stroke goes on.
    if (j == constellations::Judgement::Pending) return;
    correct = j == constellations::Judgement::Correct;
    // Only the stars of the figure stay in view for a right answer; SetData shows the others
    // again.
    if (correct)
        if (Transform* o = otherStars.get()) o->gameObject()->SetActive(false);
    AstronomyManager* m = AstronomyManager::Instance();
    if (!m) return;
    if (m->gameStateAN == GameStateAN::Tutorial)
        m->Tutorialresult(correct, int(selectedNum.size()));
    else
        m->DeclareResult(correct, int(selectedNum.size()));
}

void AttemptHandler::UndoStart() {
    if (linesPair.empty()) return;
    _lastLinePair = linesPair.back();
    linesPair.pop_back();
    const auto [from, to] = constellations::LineStars(_lastLinePair);
    // The far star goes dark at once, but only if no remaining line uses it. With A to B and B to
    // C drawn, undoing the second darkens C here.
    if (!constellations::NameInLines(linesPair, to)) StarRule(to);
}

void AttemptHandler::UndoEnd() {
    const auto [from, to] = constellations::LineStars(_lastLinePair);
    // Once the line has shrunk, its start gets the same test: in that example B stays lit, because
    // A to B still holds it.
    if (!constellations::NameInLines(linesPair, from)) StarRule(from);
}

void AttemptHandler::StarRule(const std::string& name) {
    AstronomyManager* m = AstronomyManager::Instance();
    if (!m) return;
    if (!constellations::StarStaysLit(name, m->withColor))
        ShowSprite(FindStar(name), m->withoutGlowStar);
}

}  // namespace kq
