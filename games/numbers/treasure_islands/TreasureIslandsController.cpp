// Submit, the solved and failed sequences, the level win and the next round.
#include "games/numbers/treasure_islands/TreasureIslandsController.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/ScoreRules.h"
#include "games/numbers/treasure_islands/NumberMatch.h"
#include "games/numbers/treasure_islands/TreasureIslandLevels.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SceneNames.h"

namespace kq {

namespace {
// Runs the rounds of a level, from laying out a sequence through judging a submit to the level's
// end. Enabling it resets the state and calls Next, which also starts the later rounds. Submit
// then branches into a coroutine for a solved or a failed answer, and these decide when the Next
// button appears or the same round can be tried again. They share retryIndex, responseIndex,
// correctAnswerBool and levelEndDone, so the order in which these are set and cleared matters. The
// level itself is read from the map's static gameLevelNumber.
bool InTraining() {
    ApiHandler* api = ApiHandler::Instance();
    return api && api->trainingBool;
}
// The unlocked count: the server's, or the stored one when the scene runs without a server.
int Unlocked(const std::string& key) {
    ApiHandler* api = ApiHandler::Instance();
    // With no server and nothing stored, the count is 1 rather than 0.
    return api ? api->totalUnlockedLevels : PlayerPrefs::GetInt(key, 1);
}
}  // namespace

void TreasureIslandsController::Awake() {
    TreasureRound::Awake();
    WriteTexts();
}

void TreasureIslandsController::WriteTexts() {
    const bool rtl = GlobalScript::RightToLeft();
    if (Text* t = roundText.get()) {
        std::string word = "Round";
        if (GamesTranslationManager::game_Translation &&
            !GamesTranslationManager::game_Translation->games.gameInfo.roundText_9.empty())
            word = GamesTranslationManager::game_Translation->games.gameInfo.roundText_9;
        t->set_text(word);
        t->alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    }
    // The counter is aligned to the opposite side from the label, so the two texts mirror each
    // other when the reading direction changes.
    if (Text* t = trailText.get())
        t->alignment = rtl ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    // The round label is read first, the counter after it: in a right-to-left language the label
    // takes the right-hand place.
    Text* label = roundText.get();
    Text* counter = trailText.get();
    if (label && counter && label->rectTransform() && counter->rectTransform()) {
        RectTransform* l = label->rectTransform();
        RectTransform* c = counter->rectTransform();
        const Vector2 lp = l->anchoredPosition(), cp = c->anchoredPosition();
        // Swaps only when the two stand in the wrong order, so calling this again does not undo
        // it. Left to right, a label at x 200 and a counter at 100 change places; after that the
        // test fails.
        if (rtl ? lp.x < cp.x : lp.x > cp.x) {
            l->set_anchoredPosition(cp);
            c->set_anchoredPosition(lp);
        }
    }
}

void TreasureIslandsController::OnEnable() {
    // Both flags must be cleared before Next is called below: in training, a leftover solved flag
    // would make it return early or load the menu instead of starting a round.
    correctAnswerBool = false;
    levelEndDone = false;
    if (GameObject* b = submitDummybutton.get()) b->SetActive(false);
    currentMultiplier = 1;
    // The generator has levels 1 … 14 only, and only unlocked ones are played.
    const int level =
        treasure::PlayedLevel(TreasureIslandLevels::gameLevelNumber, Unlocked(gameLevelsKey));
    // The limited level is written back because RandomNumberGeneration and RoundResult read the
    // static again.
    TreasureIslandLevels::gameLevelNumber = level;
    levelCount = level;
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
        k->level = level;
        k->unlock_level = Unlocked(gameLevelsKey);
    }
    retryIndex = 0;
    animTime = 0.07f;
    WriteCounter(1);
    roundTotalMissedNum = 0;
    totalFoundNum = 0;
    Next();
}

void TreasureIslandsController::ShowNext(bool shown) {
    if (GameObject* b = nextButton.get()) b->SetActive(shown);
}

// Ends the round on show and begins another, except after a won level in training, where it leaves
// for the games menu. The old solution is hidden and the attempts are reset before the new
// sequence is laid out.
void TreasureIslandsController::Next() {
    correctAnswerColorIndex = -1;
    TilesHome();
    if (correctAnswerBool && InTraining()) {
        // Only once the level end has run (unlock, training counter, upload): see Submit.
        if (!levelEndDone) return;
        Overlay::ShowLoading();
        SceneManager::LoadScene(kGamesMenuScene);
        return;
    }
    ShowNext(false);
    HideSolution();
    ShowKeys();
    retryIndex = 0;
    RandomNumberGeneration();
    ShowTiles(true);
    ShowRow(true);
    if (Image* chest = animImage.get()) {
        if (!animSprite.empty()) chest->sprite = animSprite.front();
        chest->gameObject()->SetActive(true);
    }
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
        k->PlaySound(k->buttonSound, 0.15f, "button");
        if (k->bonusText) k->bonusText->set_text("");
    }
    // The submit blocker comes down last, when the new round is already in place.
    if (GameObject* b = submitDummybutton.get()) b->SetActive(false);
}

void TreasureIslandsController::RandomNumberGeneration() {
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        StartCoroutine(k->AnimPlay(gamePlayAnim, animClip, nullptr));
    // The sound plays half a second later, so the callback holds a Ref and tests it in case this
    // object has gone by then.
    Ref<TreasureIslandsController> self(this);
    Invoke(
        [self] {
            if (KivoScoringSystem* k = KivoScoringSystem::instance())
                if (self) k->PlaySound(self->slideSound, 0.15f, "slide");
        },
        0.5f);
    const DrawInt draw = ProcessDrawInt();
    levelCount = std::clamp(TreasureIslandLevels::gameLevelNumber, 1, treasure::kLevels);
    treasure::RoundSizes sizes = treasure::LevelParameters(treasure::LevelRowOf(levelCount), draw);
    maxOperationNum = treasure::MaxOperationNum(levelCount);
    // The operation of the round before is passed in and replaced just afterwards, so each choice
    // can take the previous one into account.
    operation = treasure::ChooseOperation(levelCount, previousSequenceNum, draw);
    treasure::Sequence seq = treasure::BuildSequence(operation, levelCount, sizes, draw);
    previousSequenceNum = operation;
    LayOutRound(sizes, seq, draw);
}

void TreasureIslandsController::Submit() {
    if (!OpenSubmit()) return;  // a submit is being handled
    KivoScoringSystem* k = KivoScoringSystem::instance();
    totalFoundNum = MatchedTiles();
    // Every blank must hold exactly one tile with its number (a tile gone home counts nothing).
    if (Solved()) {
        // The points depend on retryIndex, so they are worked out here, before RoundResult sets it
        // back to 0, and before CorrectAnswer is called.
        if (k) k->basicScoreIncrement = treasure::RoundPoints(retryIndex);
        animTime = 0.07f;
        if (k) k->CorrectAnswer();
        // RoundResult reads this later: 1 shows the solution as solved.
        responseIndex = 1;
        StartCoroutine(SolvedSequence());
    } else {
        // The attempt is taken off before FailedSequence starts, because that coroutine reads
        // retryIndex to tell a retry from a lost round.
        LoseAttempt();
        // The feedback index is 0 for a wrong answer, 1 for a right one and -1 for none;
        // ApplyFeedback is called after it is set.
        correctAnswerColorIndex = 0;
        ApplyFeedback();
        StartCoroutine(FailedSequence());
    }
    Media::PlaySound(buttonAudioSource.get(), k ? k->buttonSound : nullptr, 0.15f, "submit");
}

Routine TreasureIslandsController::SolvedSequence() {
    correctAnswerColorIndex = 1;
    ApplyFeedback();
    co_await WaitForSeconds{0.5f};
    KivoScoringSystem* k = KivoScoringSystem::instance();
    // Equal indexes mean the level is complete. The chest animation then plays and starts
    // RoundResult when it finishes; otherwise RoundResult starts at once and Next is offered
    // straight away.
    if (k && k->levelDependentIndex == k->currentGameLevelIndex) {
        correctAnswerBool = true;
        ShowRow(false);
        ShowTiles(false);
        // Set before LevelControl runs, four seconds further on.
        k->level_performance = treasure::LevelPerformance(k->gameTimeSec, levelCount);
        Ref<TreasureIslandsController> self(this);
        StartCoroutine(k->SpriteAnimation(animImage, animSprite, animTime, 0.012f, [self] {
            if (self) self->StartCoroutine(self->RoundResult());
        }));
        // Next stays hidden until the level end has run (in training it then leads to the menu).
        ShowNext(false);
        co_await WaitForSeconds{4.0f};
        // Fetched again because the scoring object may have gone during the wait.
        k = KivoScoringSystem::instance();
        if (k) k->LevelControl();
        // Next refuses to leave a won training level until this is set, so it follows LevelControl
        // and comes before the button is shown. Outside training the button stays hidden here.
        levelEndDone = true;
        ShowTiles(false);
        if (InTraining()) ShowNext(true);
    } else {
        StartCoroutine(RoundResult());
        ShowNext(true);
    }
}

// Shared end of both solved paths: after half a second it updates the round counter, clears the
// attempt counts and shows the solution.
Routine TreasureIslandsController::RoundResult() {
    co_await WaitForSeconds{0.5f};
    levelCount = std::clamp(TreasureIslandLevels::gameLevelNumber, 1, treasure::kLevels);
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        WriteCounter(treasure::RoundShown(k->levelDependentIndex));
    totalFoundNum = 0;
    retryIndex = 0;
    ShowSolution(responseIndex == 1);
    if (GameObject* panel = responseParent.get()) Media::PlayClip(panel, responseAnimClip);
}

Routine TreasureIslandsController::FailedSequence() {
    co_await WaitForSeconds{0.15f};
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) k->WrongAnswer();
    // Together with the first wait, the wrong tiles keep their feedback for one second before they
    // go home.
    co_await WaitForSeconds{0.85f};
    TilesHome();
    correctAnswerColorIndex = -1;
    responseIndex = 0;
    // With retryIndex at 1 this block is skipped and the same round stays open; at 2 the round is
    // given up and its solution shown.
    if (retryIndex >= 2) {
        // The round is lost: the solution with its blanks; the blocker stays up until Next, so
        // that no submit counts against the put-away tiles.
        correctAnswerBool = false;
        if (Image* chest = animImage.get()) chest->gameObject()->SetActive(true);
        if (GameObject* panel = responseParent.get()) Media::PlayClip(panel, origionalPosAnimClip);
        totalFoundNum = 0;
        retryIndex = 0;
        ShowSolution(false);
        ShowNext(true);
        if (KivoScoringSystem* k = KivoScoringSystem::instance())
            WriteCounter(treasure::RoundShown(k->levelDependentIndex));
        co_return;
    }
    // A try is left, so the blocker is removed and the tiles, now home, can be placed and
    // submitted again.
    if (GameObject* b = submitDummybutton.get()) b->SetActive(false);
}

}  // namespace kq
