// The fish game's manager: releases, answer checks, pops, misses and the tutorial's steps.
#include "games/numbers/fish_arithmetic/FishGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/numbers/fish_arithmetic/BaloonAnimation.h"
#include "games/numbers/fish_arithmetic/FishMovement.h"
#include "games/numbers/fish_arithmetic/RandomNumberAssignment.h"

namespace kq {

namespace {
// Moves a ring of balloon fish through release, answer and return. A release draws a problem and
// activates the next fish; a pop or a miss sends its fish back through FishRepositioning, which
// may ask for another release. AnswerChecking hands a snapshot of the slots on screen to
// fish::CheckAnswer, then plays out the pops it returns one by one. The static
// nextFishMovementIndex names the slot sent out last, so it has to advance before a problem is
// drawn. Two coroutines type the tutorial's answer and bring up its end panel.
bool Tutorial() {
    return GamePlayUIController::tutorialBool;
}
KivoScoringSystem* Scorer() {
    return KivoScoringSystem::instance();
}
}  // namespace

void FishGameManager::Awake() {
    _instance = this;
    levelBar = fish::LevelBar{};
    // Only the position comes from the scene; iniPos and the decrement keep LevelBar's defaults,
    // and the later reset of the bar works from those.
    if (GameObject* bar = levelControlBar.get())
        levelBar.position = bar->transform()->localPosition();
}

void FishGameManager::OnDestroy() {
    // A newer manager may already have taken over _instance in its Awake, so only the current
    // holder clears it.
    if (_instance.get() == this) _instance = nullptr;
}

void FishGameManager::Start() {
    currentAnswerIndex = 0;
    currentAnswer = 0;
    // The index is static and outlives the manager, so it must return to 0 before the first
    // problem is drawn for slot 0.
    nextFishMovementIndex = 0;
    if (RandomNumberAssignment* gen = randomNumberAssignment.get())
        gen->AthimaticCombinationDisplay();
}

bool FishGameManager::OnScreen(int slot) const {
    GameObject* f = fish[size_t(slot)].get();
    return f && f->activeSelf();
}

void FishGameManager::FishMovementIndexController() {
    // Requests made during the half-second wait of a release are dropped, not queued.
    if (crowdedFishBool) return;
    StartCoroutine(Release());
}

Routine FishGameManager::Release() {
    crowdedFishBool = true;
    co_await WaitForSeconds{0.5f};
    // Wraps from 17 to 0. The index moves first because the generator writes to the slot it names,
    // and the fish is activated last so that it appears with its new problem.
    nextFishMovementIndex = (nextFishMovementIndex + 1) % fish::kSlots;
    if (RandomNumberAssignment* gen = randomNumberAssignment.get())
        gen->AthimaticCombinationDisplay();
    if (GameObject* f = fish[size_t(nextFishMovementIndex)].get()) f->SetActive(true);
    crowdedFishBool = false;
}

void FishGameManager::FishRepositioning(int slot) {
    if (slot < 0 || slot >= fish::kSlots) return;
    if (GameObject* f = fish[size_t(slot)].get()) {
        f->transform()->set_localPosition(iniPos[size_t(slot)]);
        f->SetActive(false);
    }
    // The neighbour only decides whether a release is needed; Release itself picks the slot after
    // nextFishMovementIndex, which can be a different one.
    const int following = (slot + 1) % fish::kSlots;
    if (!OnScreen(following)) FishMovementIndexController();
    currentAnswerIndex = following;
}

void FishGameManager::AnswerChecking() {
    goldenBaloonbool = false;
    // CheckAnswer clears entries in this copy; the fish themselves are deactivated only when the
    // pops below are carried out.
    std::array<bool, fish::kSlots> onScreen{};
    for (int i = 0; i < fish::kSlots; ++i) onScreen[size_t(i)] = OnScreen(i);
    fish::CheckResult r = fish::CheckAnswer(onScreen, RandomNumberAssignment::fishGameResult,
                                            answerString, goldenBaloonIndex, Tutorial());
    // An empty or unreadable entry leaves answerInt at its previous value.
    if (auto v = fish::EntryValue(answerString)) answerInt = *v;
    KivoScoringSystem* scorer = Scorer();
    for (int k = 0; k < r.wrongComments; ++k)
        if (scorer) scorer->CommentDisplay(false, guideText.get());
    for (const fish::Pop& pop : r.pops) {
        currentAnswer = RandomNumberAssignment::fishGameResult[size_t(pop.slot)];
        currentAnswerIndex = pop.slot;
        if (pop.golden) {
            goldenBaloonbool = true;
            reversegoldIndex = r.reversegoldIndex;
            GoldenPop(pop.slot);
        } else {
            OrdinaryPop(pop.slot);
        }
    }
    if (r.praise && scorer) scorer->CommentDisplay(true, guideText.get());
}

// Reads the balloon's position, so it must run before FishRepositioning puts the fish back at its
// start.
void FishGameManager::Released(int slot, bool splash) {
    GameObject* f = fish[size_t(slot)].get();
    Vector3 at = f ? f->transform()->localPosition() : Vector3{};
    fish_x = at.x;
    fish_y = at.y;
    if (GameObject* swim = swimingFish[size_t(slot)].get()) {
        swim->SetActive(false);  // a fish still swimming from an earlier pop starts over
        swim->SetActive(true);
    }
    if (splash)
        if (GameObject* s = waterSplashGameObjects[size_t(slot)].get()) s->SetActive(true);
}

void FishGameManager::OrdinaryPop(int slot) {
    GameObject* f = fish[size_t(slot)].get();
    if (BaloonAnimation* anim = baloonAnimation.get())
        anim->BaloonExplosion(slot, f ? f->transform()->localPosition() : Vector3{});
    Released(slot, true);
    FishRepositioning(slot);
    KivoScoringSystem* scorer = Scorer();
    if (!Tutorial()) {
        // The bar steps from the count before this answer, so it moves before CorrectAnswer is
        // called.
        MoveLevelBar();
        if (scorer) scorer->CorrectAnswer();
        return;
    }
    if (!scorer) return;
    // The first tutorial pop only raises tutorialGuideIndex and plays the praise sound; a later
    // one finds it above 0 and starts the closing panel.
    if (scorer->tutorialGuideIndex > 0) {
        StartCoroutine(FinishTutorialPanel());
    } else {
        scorer->tutorialGuideIndex += 1;
        scorer->PlaySound(
            scorer->correctAnswerSound.empty() ? nullptr : scorer->correctAnswerSound[0], 0.15f,
            "praise");
    }
}

void FishGameManager::GoldenPop(int slot) {
    GameObject* f = fish[size_t(slot)].get();
    Vector3 at = f ? f->transform()->localPosition() : Vector3{};
    if (BaloonAnimation* anim = baloonAnimation.get()) {
        // Only the golden balloon itself bursts with the golden frames; the others swept up by the
        // chain use their ordinary explosion.
        if (slot == goldenBaloonIndex)
            anim->GoldenBaloonExplosionAnimation(slot, at);
        else
            anim->BaloonExplosion(slot, at);
    }
    Released(slot, false);
    FishRepositioning(slot);
    MoveLevelBar();
    if (KivoScoringSystem* scorer = Scorer()) scorer->CorrectAnswer();
}

void FishGameManager::MoveLevelBar() {
    KivoScoringSystem* scorer = Scorer();
    bool repositioned = false;
    levelControlIndex =
        fish::StepLevelBar(levelBar, scorer ? scorer->totalCorrectAnswers : 0, &repositioned);
    if (repositioned) Debug::Log("level bar repositioned");
    if (GameObject* bar = levelControlBar.get())
        bar->transform()->set_localPosition(levelBar.position);
}

void FishGameManager::WrongAnswer() {
    KivoScoringSystem* scorer = Scorer();
    if (!Tutorial() && scorer) {
        scorer->WrongAnswer();
        // Read after WrongAnswer has handled the miss. A negative index skips both the icon and
        // HealthBar; one past the icon list skips only the animation.
        const int index = scorer->healthIndex;
        if (index >= 0) {
            Ref<Image> icon = size_t(index) < healthbarAnimImage.size()
                                  ? healthbarAnimImage[size_t(index)]
                                  : Ref<Image>();
            if (icon && !fishHealthAnimSprite.empty())
                scorer->StartCoroutine(
                    scorer->SpriteAnimation(icon, fishHealthAnimSprite, 0.07f, 0, nullptr));
            scorer->HealthBar();
        }
    }
    // Relies on FishMovement having stored the missed fish's slot in currentFishNum before the
    // call.
    FishRepositioning(FishMovement::currentFishNum);
}

// Types the answer of each on-screen slot from 0 to 11, one character every 0.25 seconds, so 12
// goes in as 1, then 2. The self checks follow the waits because the manager may be destroyed
// meanwhile.
Routine FishGameManager::TutorialButtonAnim() {
    Ref<FishGameManager> self(this);
    for (int x = 0; x <= 11; ++x) {
        if (!self) co_return;
        if (!OnScreen(x)) continue;
        currentAnswer = RandomNumberAssignment::fishGameResult[size_t(x)];
        if (!Tutorial()) continue;
        answerInt = currentAnswer;
        answerString = std::to_string(answerInt);
        const std::string typed = answerString;
        for (char c : typed) {
            if (Text* entry = inputText.get()) entry->set_text(entry->text() + c);
            // The character gives the index of its key, '7' leading to 7; the test keeps anything
            // but a digit from indexing outside the array.
            if (c >= '0' && c <= '9')
                Media::PlayClip(keypadAnim[size_t(c - '0')].get(), "KeyPress");
            co_await WaitForSeconds{0.25f};
            if (!self) co_return;
        }
        co_await WaitForSeconds{0.25f};
        if (!self) co_return;
        // Enter is only animated here; the coroutine does not call AnswerChecking.
        Media::PlayClip(keypadAnim[10].get(), "KeyPress");
    }
}

Routine FishGameManager::FinishTutorialPanel() {
    Ref<FishGameManager> self(this);
    if (KivoScoringSystem* scorer = Scorer())
        scorer->PlaySound(
            scorer->correctAnswerSound.empty() ? nullptr : scorer->correctAnswerSound[0], 0.15f,
            "praise");
    // Holds the panel back until endTutorialBool is true; being static, the flag is not reset with
    // a new manager.
    co_await WaitUntil{[] { return endTutorialBool; }};
    if (!self) co_return;
    if (KivoScoringSystem* scorer = Scorer())
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(endTutorialPanel, playTutorialPanel));
}

}  // namespace kq
