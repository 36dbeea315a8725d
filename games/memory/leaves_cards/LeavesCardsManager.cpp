// The leaves-cards game.
#include "games/memory/leaves_cards/LeavesCardsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/LifeIcons.h"
#include "framework/Timer.h"
#include "games/memory/leaves_cards/CardMove.h"
#include "games/memory/leaves_cards/LeavesOption.h"

namespace kq {

namespace {
// Runs the game as a loop of splash, deal and answers. StartGame hands LevelGenerate to the splash
// as its completion step, so it has to run before the first level can be built; EnableLoading then
// clears the stack and shows the splash. Each tap goes through ClickToResult to SetLeaves, whose
// delayed step puts the front card back with a new leaf or removes it, and the last answer leads
// through NextLevel to the splash again. totalLeaves, the answers still due, decides between these
// outcomes, and the buttons stay locked while a card is moving.
constexpr const char* kLevelKey = "curruntLevel_LC";  // spelled so on devices
// Equals the default shrink of SlotOf, so a card that moves up gets exactly the size of the place
// it takes: 365 + 45 = 410 for the new front card. Changing one without the other makes the sizes
// drift with each answer.
constexpr float kGrow = 45;
}  // namespace

// A device with nothing stored starts at level 1. The value is read from the store on each call,
// so a new level number counts from the next call on.
int LeavesCardsManager::currentLevel() const {
    return PlayerPrefs::GetInt(kLevelKey, 1);
}

void LeavesCardsManager::set_currentLevel(int level) {
    PlayerPrefs::SetInt(kLevelKey, level);
}

// Without a scoring system the play counts as still going on.
bool LeavesCardsManager::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return scorer && scorer->playEnded();
}

// Lives are filled here and not in LevelGenerate, which is why losses carry over from level to
// level.
void LeavesCardsManager::StartGame() {
    life = maxLife;
    ShowLifeIcons(lifeParent.get(), life);
    if (LevelLoadingLC* splash = levelLoadingLC.get()) {
        Ref<LeavesCardsManager> self(this);
        // The handler is in place before the splash is shown, and it goes through a Ref because
        // the manager may be gone when the splash ends.
        splash->CompleteAction = [self] {
            if (LeavesCardsManager* m = self.get()) m->LevelGenerate();
        };
    }
    EnableLoading();
}

void LeavesCardsManager::Restart() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

void LeavesCardsManager::JumpLevels() {
    if (PlayOver()) return;
    set_currentLevel(currentLevel() + 3);
    EnableLoading();
}

void LeavesCardsManager::EnableLoading() {
    // Cards returns a separate list, so removing children of the stack inside the loop does not
    // upset the walk.
    for (RectTransform* card : card_move::Cards(leavesTran.get())) card_move::Remove(card);
    if (LevelLoadingLC* splash = levelLoadingLC.get()) {
        // The number is set before the splash is switched on, so it is already right when the
        // splash becomes active.
        splash->LevelNum = currentLevel();
        splash->gameObject()->SetActive(true);
    }
}

void LeavesCardsManager::LevelGenerate() {
    // A splash that ends after the play (the clock can run out behind it) builds nothing.
    if (PlayOver()) return;
    // Level 10, for example, gives 80 s and 40 cards, which the timer gets as 1 min and 20 s.
    const leaves::LevelPlan plan = leaves::PlanLevel(currentLevel());
    if (Timer* t = timer.get()) {
        t->min = plan.min;
        t->sec = plan.sec;
    }
    totalLeaves = plan.cards;
    optionNo = plan.options;
    // Nothing of the last level's runs may leak into this one: a count of 0 makes the first draw
    // start a new run, and with runKind_ empty that run may be of any kind in play.
    _easyRandom.clear();
    _hardRandom.clear();
    sameLeaveCount = 0;
    leavesData.reset();
    runKind_.reset();
    totalLeaves = std::min(totalLeaves, leaves::kMostCards);
    finalLeaves.clear();
    // Both layouts share one button list, so everything is hidden first and then just the range of
    // this level's layout is shown.
    for (const Ref<Button>& b : allButtons)
        if (b) b->gameObject()->SetActive(false);
    for (const Ref<Image>& i : OptionImgs)
        if (i) i->gameObject()->SetActive(false);
    auto show = [](auto& list, size_t from, size_t to) {
        for (size_t k = from; k < to && k < list.size(); ++k)
            if (list[k]) list[k]->gameObject()->SetActive(true);
    };
    if (optionNo == 2) {
        show(allButtons, 0, 2);
        show(OptionImgs, 0, 2);
        for (size_t k = 0; k < 2 && k < leaves.size(); ++k) finalLeaves.push_back(leaves[k]);
    } else {
        show(allButtons, 2, allButtons.size());
        show(OptionImgs, 0, OptionImgs.size());
        finalLeaves = leaves;
    }
    // The order matters: pictures are placed only if already shown, and SetDataFirstTime gives
    // leaves to the cards GenerateLeaves has just made, drawing from the finalLeaves filled above.
    PlaceOptionImages();
    GenerateLeaves();
    SetDataFirstTime();
    SetButtonsInteractable(true);
    ++levelsBuilt;
}

void LeavesCardsManager::PlaceOptionImages() {
    // Each picture shown goes on the basket of its kind in the layout of this level.
    for (size_t k = 0; k < OptionImgs.size() && k < leaves.size(); ++k) {
        Image* image = OptionImgs[k].get();
        // Entry k of OptionImgs belongs to entry k of leaves. Hidden pictures are skipped, as are
        // hidden buttons below, since the other layout may hold a button of the same kind.
        if (!image || !image->gameObject()->activeSelf()) continue;
        for (const Ref<Button>& b : allButtons) {
            const LeavesOption* o = b ? b->gameObject()->GetComponent<LeavesOption>() : nullptr;
            if (!o || !b->gameObject()->activeSelf() ||
                o->leavesCardType != leaves[k].leavesCardType)
                continue;
            auto* basket = static_cast<RectTransform*>(b->transform());
            auto* rt = static_cast<RectTransform*>(image->transform());
            // The picture sits 8% of the basket's height above its position and is a square of
            // half its width: a basket 200 wide and 100 high gets a 100 by 100 picture raised by
            // 8.
            rt->set_anchoredPosition(basket->anchoredPosition() +
                                     Vector2(0, basket->sizeDelta().y * 0.08f));
            rt->set_sizeDelta(Vector2(1, 1) * (basket->sizeDelta().x * 0.5f));
            break;
        }
    }
}

void LeavesCardsManager::GenerateLeaves() {
    Transform* stack = leavesTran.get();
    if (!stack || !leaveTemplate) return;
    // With 15 cards to answer and room for 6, six are stacked; the other nine answers are met by
    // cards that come back with a new leaf.
    const int n = leaves::StackedCards(totalLeaves, maxLeaves);
    for (int i = 0; i < n; ++i) {
        GameObject* card = Object::Instantiate(leaveTemplate, stack);
        if (!card) continue;
        card->name = "LeafCard" + std::to_string(i);
        // Each new card goes behind the ones before it, so card 0 ends up as the last child, the
        // front card, and matches slot 0 of SlotOf.
        card->transform()->SetAsFirstSibling();
        if (auto* rt = dynamic_cast<RectTransform*>(card->transform())) {
            const leaves::StackSlot slot = leaves::SlotOf(i);
            rt->set_sizeDelta({slot.size, slot.size});
            rt->set_anchoredPosition({0, slot.y});
        }
    }
}

void LeavesCardsManager::SetDataFirstTime() {
    std::vector<RectTransform*> cards = card_move::Cards(leavesTran.get());
    // Cards lists the back card first, so the walk is reversed to deal the runs in the order the
    // player will meet them.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        const LeavesData data = GetLeavesData();
        if (Image* image = (*it)->gameObject()->GetComponent<Image>()) image->sprite = data._sprite;
        if (LeavesCard* card = card_move::CardOf(*it)) card->leavesCardType = data.leavesCardType;
    }
}

LeavesCardsManager::LeavesData LeavesCardsManager::GetLeavesData() {
    Debug::Log("sameLeaveCount =>" + std::to_string(sameLeaveCount));
    const bool longRuns = leaves::PlanLevel(currentLevel()).longRuns;
    std::vector<int> kinds;
    for (size_t k = 0; k < finalLeaves.size(); ++k) kinds.push_back(int(k));
    // The run state is copied into a Runs for NextLeaf and written back afterwards; without the
    // write-back each leaf would start from the same state. Kinds are indices into finalLeaves, so
    // runKind_ has meaning only for the current level.
    leaves::Runs runs{runKind_, sameLeaveCount, longRuns ? _easyRandom : _hardRandom};
    const std::optional<int> kind =
        leaves::NextLeaf(runs, longRuns ? easyRandom : hardRandom, kinds, draw);
    (longRuns ? _easyRandom : _hardRandom) = runs.bag;
    sameLeaveCount = runs.sameLeaveCount;
    runKind_ = runs.current;
    if (!kind) {
        Debug::LogError("leaves cards: no leaf kind is in play");
        return {};
    }
    leavesData = finalLeaves[size_t(*kind)];
    return *leavesData;
}

void LeavesCardsManager::SetButtonsInteractable(bool on) {
    for (const Ref<Button>& b : allButtons)
        if (b) b->set_interactable(on);
}

void LeavesCardsManager::ClickToResult(GameObject* option) {
    // Once the play is over (the last life, the clock) a tap is not an answer.
    if (!option || life <= 0 || PlayOver()) return;
    RectTransform* front = card_move::Front(leavesTran.get());
    LeavesCard* card = card_move::CardOf(front);
    if (!card) return;
    // Locked until the delayed step in SetLeaves, so a second tap cannot answer while this card is
    // leaving. After the last life or the last card that step does not unlock them.
    SetButtonsInteractable(false);
    const LeavesOption* chosen = option->GetComponent<LeavesOption>();
    // An option without a LeavesOption counts as a wrong answer.
    const bool correct = chosen && chosen->leavesCardType == card->leavesCardType;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (correct) {
        Debug::Log("<============ Correct ==============>");
        if (scorer) scorer->CorrectAnswer();
    } else {
        Debug::Log("<============ Wrong ==============>");
        if (scorer) scorer->WrongAnswer();
        card_move::ShowWrongMark(rightWrongTemplate, GamePlayPanel.get(), front, wrongImg);
        --life;
        SetLife();
    }
    // Right and wrong answers both use up a card, so a level of 15 cards takes 15 answers unless
    // the play ends first.
    --totalLeaves;
    if (life <= 0) {
        // The last life ends the play here, with its one report and the board; the card stays.
        if (scorer) scorer->EndPlay();
        return;
    }
    SetLeaves(correct, option);
    // The count was lowered above, so 0 means this was the level's last card. The next level waits
    // 0.25 s after a right answer and 1 s after a wrong one, to let the card leave.
    if (totalLeaves == 0) {
        Ref<LeavesCardsManager> self(this);
        Tweens::DelayedCall(
            card_move::EndDelay(correct),
            [self] {
                if (LeavesCardsManager* m = self.get()) m->NextLevel();
            },
            false, this);
    }
}

void LeavesCardsManager::SetLeaves(bool correct, GameObject* optionSelected) {
    const card_move::Begun move =
        card_move::Begin(leavesTran.get(), optionSelected, correct, this, otherChilds);
    RectTransform* front = move.front;
    if (!front) return;
    const card_move::Place back = move.back;
    Ref<LeavesCardsManager> self(this);
    Ref<RectTransform> f(front);
    Tweens::DelayedCall(
        card_move::BackAt(correct),
        [self, f, back] {
            LeavesCardsManager* m = self.get();
            if (!m) return;
            // totalLeaves no longer includes the card just answered. With 15 cards and 6 stacked,
            // the ninth answer leaves 6 and the card still comes back; the tenth leaves 5, so it
            // is removed and the stack shrinks to the 5 cards due.
            if (m->totalLeaves < m->maxLeaves) {
                card_move::Remove(f.get());
            } else if (RectTransform* card = f.get()) {
                // The place was noted before the advance, so the card fills the gap the old back
                // card left. Its new leaf is set in the same step and fades in already changed.
                card_move::MakeBackCard(card, back.position, back.size);
                const LeavesData data = m->GetLeavesData();
                if (Image* image = card->gameObject()->GetComponent<Image>())
                    image->sprite = data._sprite;
                if (LeavesCard* c = card_move::CardOf(card))
                    c->leavesCardType = data.leavesCardType;
            }
            if (m->totalLeaves > 0 && !m->PlayOver()) m->SetButtonsInteractable(true);
        },
        false, this);
    // The last card: the stack stays.
    if (totalLeaves > 0)
        card_move::AdvanceAfterAnswer(leavesTran.get(), front, correct, kGrow, this);
}

void LeavesCardsManager::SetLife() {
    // The icon at the new count goes, from the last to the first; there is none below 0.
    if (life < 0) return;
    // The life is taken off before this call, so the first mistake goes from 5 to 4 and removes
    // icon 4, the last of five.
    LoseLifeIcon(lifeParent.get(), life, lifeDestoryPS.get());
}

void LeavesCardsManager::NextLevel() {
    set_currentLevel(currentLevel() + 1);
    // A level finished in the last instant of the clock is kept; no new one starts after the end.
    if (PlayOver()) return;
    EnableLoading();
}

void LeavesCardsManager::Update() {
    // Time up with the clock still running: the end of play shows the board (the score board is
    // the game-over screen).
    Timer* t = timer.get();
    GameObject* over = GameOverScreen.get();
    // A minute count below 0 is the sign of time up. This is checked on every update, and PlayOver
    // keeps EndPlay from being called again once the play has ended.
    if (t && t->min < 0 && Timer::timerBool && !(over && over->activeSelf()) && !PlayOver())
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->EndPlay();
}

}  // namespace kq
