// The pick-the-letters tutorial: the game's boards with fixed targets ("A", then "A" and "B"),
// every tile shown, the target tiles locked but the one a hand points at, pop-up texts for the
// instruction and a wrong tap, and the shell's tutorial end panel after the second board. No clock,
// lives, stored settings or splash; answers still go to the scorer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Text;
class Transform;

class TutorialPickTheLetters : public Behaviour {
  public:
    enum class Tutorials {
        EasyTutorial = 0,
        MediumTutorial = 1,
        HardTutorial = 2,
        SuperHardTutorial = 3
    };

    static TutorialPickTheLetters* Instance() { return Instance_.get(); }

    // --- Fields ("scene" marks what the scene builder sets) ---
    std::vector<Ref<GameObject>> _answerLetters;    // scene: the 26 tiles
    std::vector<Ref<GameObject>> _questionLetters;  // scene: the 6 slots
    std::vector<Ref<Text>> _questionLetterText;     // scene
    std::vector<Ref<Text>> _answerLetterText;       // scene
    std::vector<Ref<Text>> _activeQuestionLetterText;
    std::vector<Ref<Text>> _activeAnswerLetterText;
    std::vector<int> selectedLettersList;
    std::vector<std::string> _letters;
    int _randomQuestionNumber = 0;
    SpritePtr _defaultAnswerImage, _selectedAnswerImage;  // scene
    Prefab _rightWrongTemplate;                           // scene
    SpritePtr _correctImage, _wrongImage;                 // scene
    bool _IsCorrectAnswer = false;
    bool _IsWrongAnswer = false;
    int _correctAnswersCount = 0;
    Tutorials _tutorialDifficultyLevel = Tutorials::EasyTutorial;  // scene
    // scene: per target letter, alphabetical: child 0 the letter's tile, child 1 its hand.
    std::vector<Ref<Transform>> _answerButtonsPositions;
    std::vector<Ref<GameObject>> _hintHands;            // scene
    Ref<Text> _instructionText, _wrongAtemptText;       // scene
    Ref<GameObject> _tutorialPlayObj, _tutorialEndObj;  // scene
    bool _tutorialCompleted = false;
    int _tutorialCount = 0;
    int _hintCount = 0;

    TutorialPickTheLetters();

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void CheckAnswer(Text* label);

    void GenerateLevelAccordingToDifficulty();
    void EasyLevels();
    void MediumLevels();
    void HardLevels();
    void SuperHardLevels();
    void InitializeLevelElements(int NumberOfQuestionsRequired);
    void EnableHint(int HintIndex);
    void InstructionTextPopUpTween(const std::string& TranslationPharse);
    void WrongTextPopUpTween(const std::string& TranslationPharse);
    void EnableTutorialEndPanel();
    void EnablePlayerInput();
    void DisablePlayerInput();
    void EnableAnswerButtons();
    void EnableQuestions(int NumberOfQuestionsToEnable);
    void GenerateQuestionLetters(int NumberOfLettersRequired);
    void ResetCurrentLevelElements();
    void SetMultiLineText(Text* _text, const std::string& _val, int totalWordInLine);
    void SetLevelDifficulty(Tutorials level);

    int boardsBuilt = 0;  // diagnostics and tests

  private:
    void StageLevels(int targets);
    void BuildBoard(int targets);
    Transform* Position(int i) const;
    void ShowHand(int i, bool shown);
    bool endStarted_ = false;
    static inline Ref<TutorialPickTheLetters> Instance_;
};

}  // namespace kq
