// The pick-the-letters game: boards of one, two, four or six target letters in a row of slots and
// a loose set of letter tiles; a tile whose letter stands among the targets is a correct answer,
// any other costs one of five lives. A completed board builds the next at once; the tier and a
// running level number are kept on the device. The play lasts 1:30 or until the last life goes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"
#include "games/memory/pick_the_letters/PickLettersRules.h"

namespace kq {

class Image;
class Text;
class Timer;
class Transform;
class LevelLoadingPickLetters;

class PickTheLetterGameManager : public Behaviour {
  public:
    using DifficultyLevels = letters::Tier;

    // --- Fields ("scene" marks what the scene builder sets) ---
    DifficultyLevels _currentDifficultyLevel = DifficultyLevels::Easy;
    SpritePtr _defaultAnswerImage, _selectedAnswerImage;    // scene
    Ref<LevelLoadingPickLetters> _levelLoadingPickLetters;  // scene
    Prefab _rightWrongTemplate;                             // scene
    SpritePtr _correctImage, _wrongImage;                   // scene
    Ref<Transform> lifeParent;                              // scene: one child per life
    int life = 5;
    Ref<Image> lifeDestoryPS;                       // scene: the burst where a life icon goes
    Ref<Timer> timer;                               // scene
    std::vector<Ref<GameObject>> _answerLetters;    // scene: the 26 tiles
    std::vector<Ref<GameObject>> _questionLetters;  // scene: the 6 slots
    std::vector<Ref<Text>> _questionLetterText;     // scene: slot i's label
    std::vector<Ref<Text>> _answerLetterText;       // scene: tile i's label (its parent the tile)
    std::vector<Ref<Text>> _activeQuestionLetterText;
    std::vector<Ref<Text>> _activeAnswerLetterText;
    std::vector<int> selectedLettersList;
    std::vector<std::string> _letters;
    int _randomActiveAnswerButtonCount = 0;
    int _randomQuestionNumber = 0;
    int _correctAnswersCount = 0;
    bool _IsCorrectAnswer = false;
    bool _IsWrongAnswer = false;
    bool _levelCompleted = false;
    int _currentLevelNumber = 1;

    PickTheLetterGameManager();

    void Start() override;
    void Update() override;

    void StartGame();
    void CheckAnswer(Text* label);

    int GetLevelDifficulty() const;
    void SetLevelDifficulty(DifficultyLevels level);
    void EnableLoading();
    void GenerateLevelAccordingToDifficulty();
    void EasyLevels();
    void MediumLevels();
    void HardLevels();
    void SuperHardLevels();
    void InitializeLevelElements(int NumberOfQuestionsRequired);
    void EnablePlayerInput();
    void DisablePlayerInput();
    void EnableRandomAnswerButtons();
    void EnableRandomQuestions(int NumberOfQuestionsToEnable);
    void GenerateRandomQuestionLetters(int NumberOfLettersRequired);
    void EnsureCorrespondingAnswerButtonIsActive();
    void ResetCurrentLevelElements();
    void SetLife();

    DrawInt draw = ProcessDrawInt();  // tests may seed it
    int boardsBuilt = 0;              // diagnostics and tests

  private:
    void TierLevels();
    void BuildBoard(int targets);
    bool PlayOver() const;
};

}  // namespace kq
