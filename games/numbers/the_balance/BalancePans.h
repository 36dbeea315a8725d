// The scales that the play and the tutorial of the balance share: the four cubes and where they
// stand on the pans, the side map of the left and right buttons, the expressions on the cubes and
// the judgement of the three buttons. TheBalance and TutorialTheBalance ask the questions and
// answer the judgements.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/numbers/the_balance/BalanceRules.h"

namespace kq {

class Text;
class Image;
class Transform;
class KivoScoringSystem;

class BalancePans : public Behaviour {
  public:
    // --- scene ---
    Ref<Text> RightButtonText, LeftButtonText;
    std::array<Ref<Transform>, balance::kCubes> cube{};
    std::array<Ref<Text>, balance::kCubes> cubeText{};
    std::array<Ref<Transform>, 2> biggerPos{}, smallerPos{};  // 0: left pan, 1: right pan
    Ref<Image> responseImage;
    Ref<Transform> zeroPos;
    Vector3 invisiblePos{-3000, 0, 0};

    // --- run-time state ---
    std::array<int, 2> cubeIndex{};
    std::array<Ref<Transform>, 2> selectedCubes{};
    // The sides' operands and multipliers (maximumNum1/minimumNum1/multiplier on the left,
    // maximumNum2/minimumNum2/multiplier2 on the right).
    balance::Sides sides;
    float theBalanceSpeed = balance::kStartPause;
    std::array<int, 2> result{};
    int answerCount = 0;
    bool clickBool = false;  // an answer is accepted
    bool equalBool = false;
    std::vector<std::pair<Ref<Transform>, std::string>> selectedClickableCubes;

    // Bound to the left button with "left" and to the right one with "right".
    void Buttons(const std::string& ButtonName);
    void EqualButton();

    // Tests: the labels on the left and right cubes.
    std::string LeftLabel() const;
    std::string RightLabel() const;

  protected:
    static KivoScoringSystem* Scorer();
    // Before the first frame: both multipliers 1, the pause and the row back to the start, the
    // captions and the first cubes.
    void Begin(Text* question);
    // Draws the two cubes, stands them on their pans, maps them to the buttons, asks the question.
    void PlaceCubes();
    // Parks the cubes in use and forgets the side map.
    void ClearPans();
    // The row's sides are set: builds both expressions into the cubes and accepts answers.
    // `sumOnlyWhileEqual`: a balanced side is built as a sum (the tutorial).
    void BuildSides(bool sumOnlyWhileEqual);
    // Writes a text for the chosen direction (shaped right to left, or wrapped through the line
    // fixer with `wordsPerLine`).
    static void Write(Text* label, const std::string& text, int wordsPerLine = 0);
    static std::string GameText(const std::string& key, const std::string& fallback);

    virtual void BuildQuestion() = 0;
    virtual void Judged(bool right) = 0;
};

}  // namespace kq
