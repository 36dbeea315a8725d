// The calculation-search tutorial.
#include "games/numbers/calculation_search/TutorialCalculationSearch.h"

#include <algorithm>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/calculation_search/BoardRules.h"
#include "games/numbers/calculation_search/CalculationSearchManager.h"
#include "games/numbers/calculation_search/CanvasLine.h"
#include "games/numbers/calculation_search/LineScript.h"
#include "games/numbers/calculation_search/NumController.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {

// Runs a guided round. Start hands the board and two callbacks to the manager, then a repeating
// coroutine moves the hand over the cells of one equation. A touch value of 1 stops the hand,
// other values restart it on an entry chosen from the manager's completed list, and reaching the
// needed count sets the finished flag and starts the delayed ending. handAnimCou holds the pass in
// progress and ind the entry it shows; LineDraw uses the same ind as its segment index, so the two
// can't run side by side.
std::string GameText(const std::string& key) {
    if (!GamesTranslationManager::game_Translation) return "";
    return GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
}

}  // namespace

// Right-to-left text has an extra piece that is joined to the sum word without a space, so any gap
// there has to come from the translations. With no translation loaded the result is a single
// space.
std::string TutorialCalculationSearch::InstructionLine(bool rtl) {
    const std::string find = GameText("find_two_numbers_closest_to_the_15");
    const std::string word = GameText("sum_operation_15");
    if (rtl) return find + " " + GameText("the_15") + word;
    return find + " " + word;
}

void TutorialCalculationSearch::Start() {
    rtl = GlobalScript::RightToLeft();
    if (Text* t = InstructionText.get()) t->set_text(InstructionLine(rtl));
    Ref<TutorialCalculationSearch> self(this);
    // Set before the board is handed over, so segments traced on it go under the tutorial's
    // parent. Without linesParent the script keeps the parent it has.
    if (CalculationSearchManager* m = CalculationSearchManager::Instance())
        if (LineScript* l = m->lineScript.get(); l && linesParent) l->linesParent = linesParent;
    if (CalculationSearchManager* m = CalculationSearchManager::Instance())
        m->SetDataForTuto(
            numList,
            [self](int counter) {
                if (TutorialCalculationSearch* t = self.get()) t->CombinationDone(counter);
            },
            [self](int downOrUp) {
                if (TutorialCalculationSearch* t = self.get()) t->TouchOnBoard(downOrUp);
            });
    // The key is built from the cells' object names in tracing order, and TouchOnBoard looks for
    // it in CompletedCombinations, so both must use the same format. Unless there are three cells
    // it stays empty.
    if (!handCombiList.empty()) {
        std::vector<std::string> names;
        for (const auto& p : handCombiList[0].posObjs)
            names.push_back(p ? p->gameObject()->name : std::string());
        if (names.size() == 3) _1stCombi = calc::JoinTriple(names[0], names[1], names[2]);
    }
    if (CalculationSearchManager* m = CalculationSearchManager::Instance())
        lineColors = m->lineColors;
    Debug::Log(" < ******************* Start ******************** > ");
    // The first wait in HandAnimation runs on scaled time and would never end at a scale of 0.
    Time::timeScale = 1.0f;
    StartHand(0);
}

// The old pass is stopped first, so two of them never pull the hand about at once.
void TutorialCalculationSearch::StartHand(int entry) {
    StopHand();
    handAnimCou = StartCoroutine(HandAnimation(entry));
}

void TutorialCalculationSearch::StopHand() {
    if (handAnimCou.valid()) StopCoroutine(handAnimCou);
    handAnimCou = {};
    // Stopping the coroutine doesn't end a move it has already started, so the tween is killed as
    // well.
    if (Transform* h = hand.get()) Tweens::Kill(h);
}

// One pass takes about three seconds: a pause, then a second for each of the two moves. It then
// starts itself again for the same entry. An entry outside the list, or one without three cells,
// ends the loop.
Routine TutorialCalculationSearch::HandAnimation(int entry) {
    ind = entry;
    if (Transform* h = hand.get()) Tweens::Kill(h);
    co_await WaitForSeconds{1.0f};
    if (size_t(ind) >= handCombiList.size()) co_return;
    const auto cells = handCombiList[size_t(ind)].posObjs;
    Transform* h = hand.get();
    if (!h || cells.size() < 3 || !cells[0] || !cells[1] || !cells[2]) co_return;
    // TouchOnBoard hides the hand, so each pass shows it again.
    h->gameObject()->SetActive(true);
    h->set_position(cells[0]->position());
    // The tween and the wait after it both ignore the time scale, which keeps them in step.
    Tweens::Move(h, cells[1]->position(), 1.0f)->SetUpdate(true);
    co_await WaitForSecondsRealtime{1.0f};
    if (!hand || !cells[2]) co_return;
    Tweens::Move(hand.get(), cells[2]->position(), 1.0f)->SetUpdate(true);
    co_await WaitForSecondsRealtime{1.0f};
    // The handle now refers to the new pass, so StopHand cancels the one that is running.
    handAnimCou = StartCoroutine(HandAnimation(ind));
}

void TutorialCalculationSearch::TouchOnBoard(int downOrUp) {
    Debug::Log("TouchOnBoard -> " + std::to_string(downOrUp));
    // After completion a late release must not bring the hand back while the ending waits.
    if (!gameObject()->activeInHierarchy() || comleted) return;
    if (downOrUp == 1) {
        StopHand();
        if (Transform* h = hand.get()) h->gameObject()->SetActive(false);
        return;
    }
    const CalculationSearchManager* m = CalculationSearchManager::Instance();
    const bool firstFound =
        m && std::find(m->CompletedCombinations.begin(), m->CompletedCombinations.end(),
                       _1stCombi) != m->CompletedCombinations.end();
    // Finding the second equation first still leaves entry 0 on show; entry 1 comes only once the
    // first is in the list.
    StartHand(firstFound ? 1 : 0);
}

void TutorialCalculationSearch::CombinationDone(int counter) {
    // The match is exact: with a need of 2, a report of 1 does nothing and a report of 2 ends the
    // round. comleted stops a repeated report from starting a second ending.
    if (counter != needTotalCombination || comleted) return;
    Debug::Log("TutorialCompleted");
    comleted = true;
    StopHand();
    if (Transform* h = hand.get()) h->gameObject()->SetActive(false);
    StartCoroutine(Ending(1.0f));
}

void TutorialCalculationSearch::TutorialCompleted() {
    StartCoroutine(Ending(0.0f));
}

Routine TutorialCalculationSearch::Ending(float wait) {
    co_await WaitForSecondsRealtime{wait};
    if (CalculationSearchManager* m = CalculationSearchManager::Instance()) m->TutorialComleted();
    // The panel coroutine is started on the scorer, so it belongs to that object and not to this
    // one.
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndObj, tutorialPlayObj));
}

// Draws segment ind and calls itself from the callback of each finished segment until the list
// runs out.
void TutorialCalculationSearch::LineDraw() {
    if (size_t(ind) >= LineSList.size()) return;
    if (ind == 0) {
        for (auto& s : LineSList)
            if (LineRenderer* l = s.lineRenderer.get()) l->gameObject()->SetActive(false);
        if (Transform* h = hand.get(); h && !LineSList[0].posObj.empty() && LineSList[0].posObj[0])
            h->set_position(LineSList[0].posObj[0]->position());
    }
    Lines& seg = LineSList[size_t(ind)];
    LineRenderer* l = seg.lineRenderer.get();
    if (!l || seg.posObj.size() < 2 || !seg.posObj[0] || !seg.posObj[1]) return;
    const Vector3 from = UiToWorld(seg.posObj[0]->position());
    const Vector3 to = UiToWorld(seg.posObj[1]->position());
    // Both ends begin at the start point, so the line has no length until DrawSegmentTo stretches
    // it.
    l->SetPosition(0, from);
    l->SetPosition(1, from);
    l->materialColor = material;
    l->set_colors(seg.color);
    l->gameObject()->SetActive(true);
    Transform* h = hand.get();
    // Segments 0 and 2 place the hand first; for the others it moves on from where it already is.
    if (ind == 2 && h) {
        Debug::Log("--------------------------------");
        h->set_position(seg.posObj[0]->position());
    }
    if (h) Tweens::Move(h, seg.posObj[1]->position(), 1.0f)->SetUpdate(true);
    Ref<TutorialCalculationSearch> self(this);
    DrawSegmentTo(l, to, 1.0f, [self] {
        TutorialCalculationSearch* t = self.get();
        if (!t) return;
        t->ind += 1;
        if (size_t(t->ind) >= t->LineSList.size()) {
            t->ind = 0;
            t->StartCoroutine(t->Ending(1.0f));
            return;
        }
        if (PlayerPrefs::GetInt("TutorialC", 0) != 0) return;
        // ind has already advanced, so segments run in pairs: 0 and 1 back to back, a second's
        // pause, then 2 and 3.
        if (t->ind % 2 == 1)
            t->LineDraw();
        else
            Tweens::DelayedCall(
                1.0f,
                [self] {
                    if (TutorialCalculationSearch* x = self.get()) x->LineDraw();
                },
                true, t);
    });
}

}  // namespace kq
