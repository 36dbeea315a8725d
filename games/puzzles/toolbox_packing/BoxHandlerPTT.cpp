// A toolbox on screen: taps, fold and verdict.
#include "games/puzzles/toolbox_packing/BoxHandlerPTT.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/AnswerMark.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/toolbox_packing/ElementHandlerPTT.h"
#include "games/puzzles/toolbox_packing/LevelHandlerPTT.h"
#include "games/puzzles/toolbox_packing/ToolboxRules.h"
#include "games/puzzles/toolbox_packing/TutorialPTT.h"

namespace kq {

namespace {

// Without a level handler, play counts as not being the tutorial.
bool Tutorial() {
    const LevelHandlerPTT* m = LevelHandlerPTT::Instance();
    return m && m->gameStatePTT == GameStatePTT::Tutorial;
}

// The end-of-play screen is up, or the play is over (the board comes 0.6 s later).
bool GameOver() {
    const LevelHandlerPTT* m = LevelHandlerPTT::Instance();
    if (m && m->gameOverScreen && m->gameOverScreen->activeInHierarchy()) return true;
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // The scorer's end of play is ignored in the tutorial, where only the screen counts.
    return !Tutorial() && scorer && scorer->playEnded();
}

// True for root itself too. It keeps a tap from reaching cells of another box at the same point.
bool IsBelow(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

}  // namespace

// Entries keep the child order, so position i is cell i, and a child without a handler gives a
// null entry that callers must test. A pack out of range gives an empty list.
std::vector<ElementHandlerPTT*> BoxHandlerPTT::CellsOf(int pack) const {
    std::vector<ElementHandlerPTT*> cells;
    if (pack < 0 || pack >= int(boxDatas.size())) return cells;
    if (Transform* e = boxDatas[std::size_t(pack)].elements.get())
        for (int i = 0; i < e->childCount(); ++i)
            cells.push_back(e->GetChild(i)->gameObject()->GetComponent<ElementHandlerPTT>());
    return cells;
}

ElementHandlerPTT* BoxHandlerPTT::CellAt(int pack, int index) const {
    const auto cells = CellsOf(pack);
    return index >= 0 && index < int(cells.size()) ? cells[std::size_t(index)] : nullptr;
}

// Falls back on the final entry when no pack is marked, which is -1 for a box without packs.
int BoxHandlerPTT::LastPackIndex() const {
    for (std::size_t p = 0; p < boxDatas.size(); ++p)
        if (boxDatas[p].lastPack) return int(p);
    return int(boxDatas.size()) - 1;
}

ElementHandlerPTT* BoxHandlerPTT::HelmetCell() const {
    for (int p = 0; p < int(boxDatas.size()); ++p)
        for (ElementHandlerPTT* c : CellsOf(p))
            if (c && c->helmet) return c;
    return nullptr;
}

// Called as the fold starts, so that a second tap can't start another Wait, which would advance
// the same count.
void BoxHandlerPTT::DisableTaps() {
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        c->set_enabled(false);
}

// Takes the box back to its unfolded, empty state. The fold is stopped first, so it can't start
// another turn or give a verdict while the packs are put back.
void BoxHandlerPTT::ResetData() {
    if (GameObject* mark = rightWrongTemplate.get()) Object::Destroy(mark);
    rightWrongTemplate = {};
    StopAllCoroutines();
    for (const BoxData& data : boxDatas) {
        if (Transform* pack = data.pack.get()) {
            // A turn still running would overwrite the start angle set next.
            Tweens::Kill(pack);
            pack->set_localEulerAngles(data.originalEulerVal);
        }
        Transform* elements = data.elements.get();
        if (!elements) continue;
        for (int i = 0; i < elements->childCount(); ++i) {
            Transform* cell = elements->GetChild(i);
            // Child 0 is the glow and stays. Tools and the helmet go, from the last down, so the
            // remaining indexes hold whenever the objects are really removed.
            for (int k = cell->childCount() - 1; k >= 1; --k)
                Object::Destroy(cell->GetChild(k)->gameObject());
            count = 0;
            if (auto* h = cell->gameObject()->GetComponent<ElementHandlerPTT>()) {
                h->placed = false;
                h->helmet = false;
                h->SetHighlight(0);
            }
        }
    }
    count = 0;
    helmet = {};
}

void BoxHandlerPTT::SetRotation() {
    // Without listed turns the box keeps the one it has. LayHelmet reads this turn, so it has to
    // be chosen before the helmet is laid.
    if (rotationAndScales.empty()) return;
    indexOfRotationScale = Random::Range(0, int(rotationAndScales.size()));
    transform()->set_localEulerAngles(
        rotationAndScales[std::size_t(indexOfRotationScale)].rotation);
}

// Cells are found through physics colliders, which need a world point. Without a canvas the screen
// position is used as it is.
void BoxHandlerPTT::OnPointerUp(PointerEventData& data) {
    Canvas* canvas = Canvas::RootOf(gameObject());
    const Vector3 world = canvas ? canvas->ScreenToWorld(data.position)
                                 : Vector3{data.position.x, data.position.y, 0};
    TapAt({world.x, world.y});
}

void BoxHandlerPTT::TapAt(Vector2 world) {
    const LevelHandlerPTT* m = LevelHandlerPTT::Instance();
    // A time scale under 0.5 is treated as a pause.
    if (!m || GameOver() || Time::timeScale < 0.5f) return;
    ElementHandlerPTT* hit = nullptr;
    // Several colliders may lie under the point; the first one that belongs to this box and has a
    // cell handler wins.
    for (Collider2D* c : Physics2D::OverlapPointAll(world))
        if (IsBelow(c->transform(), transform()))
            if ((hit = c->gameObject()->GetComponent<ElementHandlerPTT>())) break;
    if (!hit) return;
    if (Tutorial())
        if (TutorialPTT* t = TutorialPTT::Instance()) t->CheckTutorialStatus();
    // A tap on the helmet's cell confirms the answer and starts the fold; a tap on another cell
    // moves the helmet there.
    if (hit->helmet) {
        hit->FadeHighlight(0, 0.2f);
        DisableTaps();
        StartCoroutine(Wait());
        return;
    }
    MoveHelmetTo(hit);
}

void BoxHandlerPTT::MoveHelmetTo(ElementHandlerPTT* target) {
    Transform* h = helmet.get();
    if (!h) return;
    // Ends an unfinished move, so that two tweens don't pull the helmet towards different cells.
    Tweens::Kill(h);
    // The old cell is looked up before the target is marked; with two marked cells HelmetCell
    // could return the wrong one.
    if (ElementHandlerPTT* from = HelmetCell()) {
        from->FadeHighlight(0, 0.2f);
        from->helmet = false;
        from->placed = false;
    }
    // The tapped cell takes the helmet at once, so the box never lacks it while it moves.
    target->helmet = true;
    target->placed = true;
    // The helmet keeps its place on screen while changing parent, so it slides from where it is
    // seen to the new cell's centre, local zero.
    h->SetParent(target->transform(), true);
    // The cell may be gone when the move ends, so the callback holds a reference it can test, not
    // the bare pointer.
    Ref<ElementHandlerPTT> to(target);
    Tweens::LocalMove(h, Vector3{0, 0, 0}, 0.2f)->SetEase(Ease::Linear)->OnComplete([to] {
        ElementHandlerPTT* cell = to.get();
        if (!cell) return;
        cell->FadeHighlight(1, 0.2f);
        if (Tutorial())
            if (TutorialPTT* t = TutorialPTT::Instance()) t->CheckTutorialStatus();
    });
}

Routine BoxHandlerPTT::Wait() {
    while (true) {
        co_await WaitForSeconds{0.1f};
        if (GameOver()) co_return;
        // A pack that neither turns nor closes the box is passed over, so the fold goes on.
        while (count < int(boxDatas.size()) && !boxDatas[std::size_t(count)].needRotate &&
               !boxDatas[std::size_t(count)].lastPack)
            ++count;
        if (count >= int(boxDatas.size())) co_return;
        const BoxData p = boxDatas[std::size_t(count)];
        if (p.needRotate)
            if (Transform* pack = p.pack.get())
                Tweens::LocalRotate(pack, p.rotateEndValue, 0.2f)->SetEase(Ease::Linear);
        if (p.lastPack) {
            // The last pack closes the box, so the verdict is given here and the routine ends,
            // whatever packs follow.
            CheckResult();
            ++count;
            co_return;
        }
        ++count;
        co_await WaitForSeconds{0.2f};
    }
}

// Gathers the placed marks of every pack and has JudgeBox decide. The helmet counts through its
// own cell's mark, and neither the tools nor the angles are looked at. The verdict is then shown,
// scored and passed to the level handler.
void BoxHandlerPTT::CheckResult() {
    Debug::Log("CheckResult");
    LevelHandlerPTT* m = LevelHandlerPTT::Instance();
    const int last = LastPackIndex();
    toolbox::BoxFill state;
    for (int p = 0; p < int(boxDatas.size()); ++p) {
        std::vector<bool> placed;
        // A missing handler counts as an empty cell, which keeps the later cells at their own
        // index.
        for (ElementHandlerPTT* c : CellsOf(p)) placed.push_back(c && c->placed);
        state.placed.push_back(std::move(placed));
    }
    const bool right = toolbox::JudgeBox(state);
    ++verdicts;
    lastVerdict = right;

    if (m && m->rightWrongTemplate && last >= 0) {
        Transform* lastPack = boxDatas[std::size_t(last)].pack.get();
        const Vector3 at = lastPack ? lastPack->localPosition() : Vector3{};
        GameObject* mark = AnswerMark::Show(
            m->rightWrongTemplate, transform(), at, right ? m->right : m->wrong,
            {.space = AnswerMark::Space::Local, .shrinkAt = -1, .destroyAt = 1.5f});
        if (mark) {
            const Vector3 e = transform()->localEulerAngles();
            // The mark is a child of the box, so the box's turn is taken back to keep it upright:
            // a box at 90 gives the mark -90.
            mark->transform()->set_localEulerAngles({-e.x, -e.y, -e.z});
            // Kept so that ResetData can remove the mark before its 1.5 s are over.
            rightWrongTemplate = Ref<GameObject>(mark);
        }
    }
    // In the tutorial an answer only plays a sound. Otherwise it is scored, unless play has ended
    // by now.
    const bool tutorial = Tutorial();
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (right) {
        Debug::Log("Solved");
        if (tutorial) {
            if (TutorialPTT* t = TutorialPTT::Instance()) t->PlayCorrectSound();
        } else if (scorer && !scorer->playEnded()) {
            scorer->CorrectAnswer();
        }
    } else {
        Debug::Log("Wrong");
        if (tutorial) {
            if (TutorialPTT* t = TutorialPTT::Instance()) t->PlayWrongSound();
        } else if (scorer && !scorer->playEnded()) {
            scorer->WrongAnswer();
        }
    }
    // Comes after the mark and the score, as the handler moves on to a new box from here.
    if (m) m->NewBox(right);
}

}  // namespace kq
