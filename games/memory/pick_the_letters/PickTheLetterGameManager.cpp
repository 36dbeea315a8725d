/*
 * Runs the play as a loop: the end of a splash or a completed board calls
 * GenerateLevelAccordingToDifficulty, which clears the old board, and TierLevels then plans the
 * next step and schedules BuildBoard. Taps come in through CheckAnswer, which counts found slots
 * against `_activeQuestionLetterText` and starts the loop again when they match. `_levelCompleted`
 * carries the result of one board into the plan for the next. The slot list and
 * `_correctAnswersCount` must be emptied together, since Update locks the tiles while they are
 * equal. Once the scorer reports the play ended, no further board is built.
 */
#include "games/memory/pick_the_letters/PickTheLetterGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/LifeIcons.h"
#include "framework/Timer.h"
#include "games/memory/pick_the_letters/LetterBoard.h"

namespace kq {

namespace {
constexpr const char* kTierKey = "LevelDifficulty";
constexpr const char* kLevelKey = "CurrentLevelNumber";
}  // namespace

PickTheLetterGameManager::PickTheLetterGameManager() {
    for (int i = 0; i < letters::kLetterCount; ++i) _letters.push_back(letters::Letter(i));
}

void PickTheLetterGameManager::Start() {
    for (const auto* list : {&_answerLetters, &_questionLetters})
        for (const Ref<GameObject>& go : *list)
            if (go) go->SetActive(false);
}

bool PickTheLetterGameManager::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return scorer && scorer->playEnded();
}

void PickTheLetterGameManager::StartGame() {
    if (Timer* t = timer.get()) {
        t->min = 1;
        t->sec = 30;
    }
    _currentDifficultyLevel = letters::TierFromStored(GetLevelDifficulty());
    Debug::Log(std::string("Current Difficulty Level is = ") +
               letters::TierName(_currentDifficultyLevel));
    _currentLevelNumber = PlayerPrefs::GetInt(kLevelKey, 1);
    Debug::Log("Current_Level_Number Pref = " + std::to_string(_currentLevelNumber));
    EnableLoading();
    if (LevelLoadingHandler* splash = _levelLoadingPickLetters.get()) {
        Ref<PickTheLetterGameManager> self(this);
        // The Ref is tested when the splash ends, so a manager that is gone by then is skipped.
        splash->CompleteAction = [self] {
            if (PickTheLetterGameManager* m = self.get()) m->GenerateLevelAccordingToDifficulty();
        };
    }
}

int PickTheLetterGameManager::GetLevelDifficulty() const {
    return PlayerPrefs::GetInt(kTierKey, 0);
}

void PickTheLetterGameManager::SetLevelDifficulty(DifficultyLevels level) {
    _currentDifficultyLevel = level;
    PlayerPrefs::SetInt(kTierKey, int(level));
}

void PickTheLetterGameManager::EnableLoading() {
    if (LevelLoadingHandler* splash = _levelLoadingPickLetters.get()) {
        // The splash number is the tier, 1 to 4, rather than the running level.
        splash->LevelNum = int(_currentDifficultyLevel) + 1;
        splash->gameObject()->SetActive(true);
    }
}

void PickTheLetterGameManager::GenerateLevelAccordingToDifficulty() {
    // A splash that ends after the play (the clock can run out behind it) builds nothing.
    if (PlayOver()) return;
    // Must come before the tier's board, because ShowTiles and ShowSlots append to the lists
    // cleared here.
    ResetCurrentLevelElements();
    switch (_currentDifficultyLevel) {
        case DifficultyLevels::Easy:
            Debug::Log("Case Easy");
            EasyLevels();
            break;
        case DifficultyLevels::Medium:
            Debug::Log("Case Medium");
            MediumLevels();
            break;
        case DifficultyLevels::Hard:
            Debug::Log("Case Hard");
            HardLevels();
            break;
        case DifficultyLevels::SuperHard:
            Debug::Log("Case SuperHard");
            SuperHardLevels();
            break;
    }
}

void PickTheLetterGameManager::EasyLevels() {
    TierLevels();
}
void PickTheLetterGameManager::MediumLevels() {
    TierLevels();
}
void PickTheLetterGameManager::HardLevels() {
    TierLevels();
}
void PickTheLetterGameManager::SuperHardLevels() {
    TierLevels();
}

void PickTheLetterGameManager::TierLevels() {
    const letters::BoardPlan plan =
        letters::PlanBoard(_currentDifficultyLevel, _currentLevelNumber, _levelCompleted);
    InitializeLevelElements(plan.targets);
    // `_levelCompleted` stays true across a switch. Easy completed at level 5 becomes Medium still
    // at 5; when the splash ends, the plan sees that 5 is not Medium's last level, 10, so it
    // raises the level to 6 and the flag is cleared.
    if (plan.switchTier) {
        // The old tier's board is built behind the splash; the splash's end builds the new one.
        SetLevelDifficulty(plan.nextTier);
        EnableLoading();
        if (LevelLoadingHandler* splash = _levelLoadingPickLetters.get()) {
            Ref<PickTheLetterGameManager> self(this);
            splash->CompleteAction = [self] {
                if (PickTheLetterGameManager* m = self.get())
                    m->GenerateLevelAccordingToDifficulty();
            };
        }
    } else if (plan.raiseLevel) {
        ++_currentLevelNumber;
        PlayerPrefs::SetInt(kLevelKey, _currentLevelNumber);
        Debug::Log("Current_Level_Number Pref = " +
                   std::to_string(PlayerPrefs::GetInt(kLevelKey, 1)));
        _levelCompleted = false;
    }
}

void PickTheLetterGameManager::InitializeLevelElements(int NumberOfQuestionsRequired) {
    Ref<PickTheLetterGameManager> self(this);
    // The wait outlasts ShrinkAll's 0.5 s, so the old board has shrunk away before the new one
    // grows. The play can end during it, hence the second PlayOver test.
    Tweens::DelayedCall(
        0.75f,
        [self, NumberOfQuestionsRequired] {
            PickTheLetterGameManager* m = self.get();
            if (!m || m->PlayOver()) return;
            m->BuildBoard(NumberOfQuestionsRequired);
        },
        false, this);
}

// The order matters: the slots need their letters before EnsureCorrespondingAnswerButtonIsActive
// can match tiles to them, and that step replaces a grow that ShowTiles may have started.
void PickTheLetterGameManager::BuildBoard(int targets) {
    EnablePlayerInput();
    EnableRandomAnswerButtons();
    EnableRandomQuestions(targets);
    EnsureCorrespondingAnswerButtonIsActive();
    ++boardsBuilt;
}

void PickTheLetterGameManager::EnablePlayerInput() {
    letterboard::OpenTiles(_answerLetters, _defaultAnswerImage);
}

void PickTheLetterGameManager::DisablePlayerInput() {
    letterboard::LockTiles(_answerLetters);
}

void PickTheLetterGameManager::EnableRandomAnswerButtons() {
    const std::vector<int> drawn = letters::DrawTiles(int(_answerLetters.size()), draw);
    // Counts draws, repeats included, so it can exceed the number of tiles on show.
    _randomActiveAnswerButtonCount = int(drawn.size());
    letterboard::ShowTiles(_answerLetters, _answerLetterText, drawn, _activeAnswerLetterText);
}

void PickTheLetterGameManager::EnableRandomQuestions(int NumberOfQuestionsToEnable) {
    _randomQuestionNumber = NumberOfQuestionsToEnable;
    letterboard::ShowSlots(_questionLetters, _questionLetterText, NumberOfQuestionsToEnable,
                           _activeQuestionLetterText);
    GenerateRandomQuestionLetters(NumberOfQuestionsToEnable);
}

void PickTheLetterGameManager::GenerateRandomQuestionLetters(int NumberOfLettersRequired) {
    const std::vector<int> shown = letters::DrawTargets(NumberOfLettersRequired, draw);
    for (size_t i = 0; i < shown.size(); ++i) {
        selectedLettersList.push_back(shown[i]);
        if (i < _questionLetterText.size())
            if (Text* label = _questionLetterText[i].get())
                label->set_text(_letters[size_t(shown[i])]);
    }
}

// The tile draw ignores the targets, so a target's tile may still be hidden; here the first tile
// with each slot's letter is switched on and grown. Two slots with one letter do this twice to the
// same tile.
void PickTheLetterGameManager::EnsureCorrespondingAnswerButtonIsActive() {
    for (int i = 0; i < _randomQuestionNumber && i < int(_questionLetterText.size()); ++i) {
        Text* slot = _questionLetterText[size_t(i)].get();
        if (!slot) continue;
        for (size_t t = 0; t < _answerLetterText.size(); ++t) {
            Text* label = _answerLetterText[t].get();
            if (!label || label->text() != slot->text()) continue;
            Transform* tile = label->transform()->parent();
            tile->gameObject()->SetActive(true);
            // The delay follows the tile's index: "E", tile 4, starts after 0.1 s.
            letterboard::GrowIn(tile, 0.025f * float(t), Ease::OutElastic);
            break;
        }
    }
}

void PickTheLetterGameManager::ResetCurrentLevelElements() {
    letterboard::ShrinkAll(_answerLetters, _questionLetters, 0.0f);
    _activeAnswerLetterText.clear();
    _activeQuestionLetterText.clear();
    selectedLettersList.clear();
}

void PickTheLetterGameManager::Update() {
    // Between boards both sides are 0, so this also keeps the tiles locked from the reset until
    // BuildBoard fills the slot list.
    if (life <= 0 || _correctAnswersCount == int(_activeQuestionLetterText.size()))
        DisablePlayerInput();
}

void PickTheLetterGameManager::CheckAnswer(Text* label) {
    // A tap in the frame the last life went (before the lock) is not an answer.
    if (!label || life <= 0 || PlayOver()) return;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const int found =
        letters::SlotsFound(letterboard::SlotLetters(_activeQuestionLetterText), label->text());
    // One tap can fill several slots: with A, C, F, A shown, tapping A adds 2 of the 4 needed.
    _correctAnswersCount += found;
    _IsCorrectAnswer = found > 0;
    _IsWrongAnswer = found == 0;
    if (_IsCorrectAnswer) {
        if (scorer) scorer->CorrectAnswer();
        letterboard::ShowMark(_rightWrongTemplate, label, _correctImage);
        // Locking the found tile keeps a second tap from adding its slots to the count again.
        letterboard::MarkFound(label, _selectedAnswerImage);
        _IsCorrectAnswer = false;
        if (_correctAnswersCount == int(_activeQuestionLetterText.size())) {
            Debug::Log("Level Completed All Correct Answers!");
            // Zeroed along with the slot list that the next call clears; a leftover 4 against 0
            // slots would stop Update's lock and carry into the next board.
            _correctAnswersCount = 0;
            _levelCompleted = true;
            GenerateLevelAccordingToDifficulty();
        }
    } else {
        if (scorer) scorer->WrongAnswer();
        letterboard::ShowMark(_rightWrongTemplate, label, _wrongImage);
        _IsWrongAnswer = false;
        // Lowered before SetLife, which uses the new count as the icon's index: 5 becomes 4, the
        // last of five icons.
        --life;
        SetLife();
    }
    if (scorer) {
        // Read after any raise above, so completing level 3 stores 4, while a tier switch leaves
        // the number as it was. It is set before EndPlay so that the scorer has it by then.
        scorer->unlock_level = _currentLevelNumber;
        if (life <= 0) scorer->EndPlay();
    }
}

void PickTheLetterGameManager::SetLife() {
    // The icon at the new count goes; there is none below 0.
    if (life < 0) return;
    LoseLifeIcon(lifeParent.get(), life, lifeDestoryPS.get());
}

}  // namespace kq
