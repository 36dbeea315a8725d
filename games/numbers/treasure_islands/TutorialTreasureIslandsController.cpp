// The tutorial's rounds, guides, submit and its end.
#include "games/numbers/treasure_islands/TutorialTreasureIslandsController.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/ScoreRules.h"
#include "games/numbers/treasure_islands/NumberMatch.h"
#include "games/numbers/treasure_islands/TreasureIslandLevels.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace {
// Gives null until the game texts have arrived, so each caller has to test the pointer before
// reading a field.
const GameInfo* Texts() {
    return GamesTranslationManager::game_Translation
               ? &GamesTranslationManager::game_Translation->games.gameInfo
               : nullptr;
}
std::string Or(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}
}  // namespace

// Starts the tutorial from a clean state each time the object is enabled. The scorer's
// tutorialGuideIndex is not reset here, so Generate picks up whatever round that index stands for.
void TutorialTreasureIslandsController::OnEnable() {
    GamePlayUIController::tutorialBool = true;
    if (GameObject* b = submitDummybutton.get()) b->SetActive(false);
    currentMultiplier = 1;
    retryIndex = 0;
    animTime = 0.07f;
    if (Text* t = trailText.get()) t->set_text("1");
    roundTotalMissedNum = 0;
    totalFoundNum = 0;
    // Generate, called through Next, sets levelCount to the tutorial step. The two assignments
    // below therefore have to follow this call, or levelCount would not be 1 when the tutorial
    // opens.
    Next();
    TreasureIslandLevels::gameLevelNumber = 1;
    levelCount = 1;
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        if (ApiHandler* api = ApiHandler::Instance()) k->unlock_level = api->totalUnlockedLevels;
}

// Clears what the last round left behind before a new one is dealt: the blocker goes off, the
// feedback index returns to -1, the tiles go home and the solution is hidden. Generate comes after
// that clearing, and the tiles and the row are shown only once it has laid out the new numbers.
void TutorialTreasureIslandsController::Next() {
    if (GameObject* b = submitDummybutton.get()) b->SetActive(false);
    tutorialCorrectAnswerColorIndex = -1;
    TilesHome();
    ShowKeys();
    HideSolution();
    retryIndex = 0;
    Generate();
    ShowTiles(true);
    ShowRow(true);
    if (Image* chest = animImage.get()) {
        // The last solved round plays through the chest's frames, so the first frame is put back
        // here. With no frames loaded the image keeps its sprite.
        if (!animSprite.empty()) chest->sprite = animSprite.front();
        chest->gameObject()->SetActive(true);
    }
    if (Animation* a = correctAnswerAnim.get()) {
        a->Stop();
        a->Play();
    }
}

void TutorialTreasureIslandsController::Generate() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    // The scorer's index counts solved rounds from 0, so 0, 1 and 2 give steps 1, 2 and 3. The
    // clamp keeps an index of 3, reached after the last round, on step 3, and a missing scorer
    // gives step 1.
    const int step = std::clamp((k ? k->tutorialGuideIndex : 0) + 1, 1, 3);
    levelCount = step;
    Ref<TutorialTreasureIslandsController> self(this);
    if (k)
        StartCoroutine(k->AnimPlay(gamePlayAnim, animClip, [self, step] {
            // The controller may be gone by the time the callback runs, hence the check on the
            // Ref. The callback also has to run after Generate has ended, because the last line
            // there switches the frame off again and FirstRoundGuide needs the tiles of the new
            // round.
            if (!self) return;
            if (step == 1)
                self->FirstRoundGuide();
            else if (const GameInfo* t = Texts())
                self->GuideText(Or(t->tutorialstatment1_9, ""), 2.0f);
        }));
    if (k) k->PlaySound(slideSound, 0.15f, "slide");
    const DrawInt draw = ProcessDrawInt();
    treasure::RoundSizes sizes = treasure::TutorialParameters(treasure::TutorialRowOf(step), draw);
    operation = treasure::TutorialOperation(step, draw);
    treasure::Sequence seq = treasure::BuildSequence(operation, 1, sizes, draw);
    LayOutRound(sizes, seq, draw);
    if (GameObject* frame = rectangleObj.get()) frame->SetActive(false);
}

// Puts the frame on the first tile that carries the first missing number. The loop stops at that
// tile, so if two tiles hold the same value only the earlier one is framed. If none matches, the
// frame stays hidden and the guide line is still shown.
void TutorialTreasureIslandsController::FirstRoundGuide() {
    for (int i = 0; i < currentTotalOptions; ++i) {
        NumberMatch* t = tiles[size_t(i)].get();
        GameObject* frame = rectangleObj.get();
        if (!t || !frame || t->value != missedNumbers[0]) continue;
        frame->transform()->set_position(t->transform()->position());
        frame->SetActive(true);
        break;
    }
    const GameInfo* t = Texts();
    GuideText(t ? t->tutorialstatment1_9 : "", 2.0f);
}

void TutorialTreasureIslandsController::GuideText(const std::string& text, float seconds) {
    Text* g = guideText.get();
    if (!g) return;
    // An empty text falls back to the English instruction, which is why callers can pass "" while
    // the texts are not there.
    const std::string line =
        Or(text, "Drag the numbers into the empty places to complete the sequence.");
    // A long line wraps: right to left it goes through the line fixer, first words on top.
    if (GlobalScript::RightToLeft() && text::ContainsRightToLeft(line))
        ArabicLineFixer::instance()->SetArabicText(g, line, 5);
    else
        g->set_text(line);
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        StartCoroutine(k->TutorialGuideTextOff(guideText, seconds));
}

// Judges the board once per submit and hands the rest to a coroutine. A solved round goes through
// SolvedSequence to RoundResult. A failed one goes to FailedSequence, which either reopens the
// submit or shows the solution.
void TutorialTreasureIslandsController::Submit() {
    if (!OpenSubmit()) return;  // a submit is being handled
    KivoScoringSystem* k = KivoScoringSystem::instance();
    totalFoundNum = MatchedTiles();
    const GameInfo* texts = Texts();
    if (Solved()) {
        if (k) k->basicScoreIncrement = treasure::RoundPoints(retryIndex);
        animTime = 0.07f;
        responseIndex = 1;
        // SolvedSequence reads tutorialGuideIndex only after its wait of half a second, so it sees
        // the value raised just below. On the third solved round the index goes from 2 to 3 and
        // the chest branch is taken.
        StartCoroutine(SolvedSequence());
        if (k) {
            k->tutorialGuideIndex += 1;
            k->CorrectAnswer();
            if (!k->correctAnswerSound.empty())
                k->PlaySound(k->correctAnswerSound[0], 0.15f, "praise");
        }
        GuideText(texts ? texts->correctCombinationText_9 : "", 1.5f);
    } else {
        LoseAttempt();
        // The blocker stays until the failed sequence has ended: a third submit within it would
        // take a marker that is not there.
        tutorialCorrectAnswerColorIndex = 0;
        // ApplyFeedback has to come after the index is set, as FeedbackIndex hands out that static
        // value: 0 for wrong, 1 for right, -1 for none.
        ApplyFeedback();
        if (k) k->PlaySound(k->wrongAnswerSound, 0.15f, "wrong");
        GuideText(texts ? texts->wrongCombinationText : "", 1.5f);
        StartCoroutine(FailedSequence());
    }
    Media::PlaySound(buttonAudioSource.get(), k ? k->buttonSound : nullptr, 0.15f, "submit");
    if (GameObject* frame = rectangleObj.get()) frame->SetActive(false);
    totalFoundNum = 0;
}

Routine TutorialTreasureIslandsController::SolvedSequence() {
    tutorialCorrectAnswerColorIndex = 1;
    ApplyFeedback();
    co_await WaitForSeconds{0.5f};
    KivoScoringSystem* k = KivoScoringSystem::instance();
    // An index above 2 means all three rounds are solved. Only then is the board hidden and the
    // chest animation played, with RoundResult started from its callback. Earlier rounds go to
    // RoundResult directly.
    if (k && k->tutorialGuideIndex > 2) {
        ShowRow(false);
        ShowTiles(false);
        Ref<TutorialTreasureIslandsController> self(this);
        StartCoroutine(k->SpriteAnimation(animImage, animSprite, animTime, 0.012f, [self] {
            if (self) self->StartCoroutine(self->RoundResult());
        }));
    } else {
        StartCoroutine(RoundResult());
    }
}

void TutorialTreasureIslandsController::TutorialLevelEnd() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    if (!k) return;
    // The tutorial is level 1 won once: its level end runs before the "at least 2", so that level
    // 1 against the stored 1 opens level 2 and the one report carries it. A failed round on the
    // way set the scorer's count back; the tutorial's end still is that level's end.
    const int before = PlayerPrefs::GetInt(gameLevelsKey, 0);
    if (before < 1) PlayerPrefs::SetInt(gameLevelsKey, 1);
    k->level = 1;
    // Takes the highest of the scorer's value, the stored value and 1, so replaying the tutorial
    // never lowers progress. With 3 in the scorer and 5 stored the result is 5.
    k->unlock_level = std::max({k->unlock_level, before, 1});
    k->levelDependentIndex = k->currentGameLevelIndex;
    k->LevelControl();
    // `before` was read ahead of the write of 1 and of LevelControl, so the rule is given both the
    // player's earlier level and the one stored now.
    const int stored = treasure::TutorialUnlocked(before, PlayerPrefs::GetInt(gameLevelsKey, 0));
    PlayerPrefs::SetInt(gameLevelsKey, stored);
    if (ApiHandler* api = ApiHandler::Instance())
        api->totalUnlockedLevels = std::max(api->totalUnlockedLevels, stored);
}

Routine TutorialTreasureIslandsController::RoundResult() {
    co_await WaitForSeconds{0.5f};
    // Generate used levelCount for the tutorial step. Here it gets the game level back, and the
    // last line of this routine passes that on to the scorer.
    levelCount = TreasureIslandLevels::gameLevelNumber;
    KivoScoringSystem* k = KivoScoringSystem::instance();
    if (k) {
        // The round label is written before the level control, because TutorialLevelEnd overwrites
        // levelDependentIndex.
        if (Text* t = trailText.get())
            t->set_text(std::to_string(treasure::RoundShown(k->levelDependentIndex)));
        if (k->tutorialGuideIndex > 2)
            TutorialLevelEnd();
        else
            k->LevelControl();
    }
    SubmitResponse();
    if (GameObject* panel = responseParent.get()) Media::PlayClip(panel, responseAnimClip);
    if (k) k->level = levelCount;
}

// Ends a round on one of two panels. After the third solved round it is the scorer's tutorial end
// panel, otherwise the solution, whose flag tells a solved round from one that ran out of
// attempts.
void TutorialTreasureIslandsController::SubmitResponse() {
    ShowTiles(false);
    ShowKeys();
    KivoScoringSystem* k = KivoScoringSystem::instance();
    if (k && k->tutorialGuideIndex > 2) {
        k->StartCoroutine(k->TutorialEndPanelShow(tutorialEndPanel, tutorialPlayPanel));
        return;
    }
    ShowSolution(responseIndex == 1);
}

Routine TutorialTreasureIslandsController::FailedSequence() {
    co_await WaitForSeconds{1.0f};
    TilesHome();
    tutorialCorrectAnswerColorIndex = -1;
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) k->WrongAnswer();
    responseIndex = 0;
    // At a retryIndex of 2 the attempts are used up and the solution is shown. The blocker is left
    // on in this branch, and Next takes it off when the following round is dealt. Below 2 the line
    // at the end opens the submit again for another try.
    if (retryIndex >= 2) {
        for (auto& row : responseObject)
            if (GameObject* r = row.get()) r->transform()->set_localScale(size1);
        if (Image* chest = animImage.get()) chest->gameObject()->SetActive(true);
        if (GameObject* panel = responseParent.get()) Media::PlayClip(panel, origionalPosAnimClip);
        SubmitResponse();
        retryIndex = 0;
        ShowKeys();
        co_return;
    }
    if (GameObject* b = submitDummybutton.get()) b->SetActive(false);
}

}  // namespace kq
