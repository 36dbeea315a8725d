// The balance as plain functions: which cubes stand on the pans, the question table by the number
// of answers, the expression of each side with its label and value, the judgement of an answer,
// and how the table and the pause move on after it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/ScoreRules.h"

namespace kq::balance {

inline constexpr int kCubes = 4;          // cubes 0 and 1 are drawn big, 2 and 3 small
inline constexpr int kLastRightRow = 30;  // a right answer moves the table to row 30 at most
inline constexpr float kStartPause = 0.6f;

// One side's expression: first operand, second operand (0: a lone number) and multiplier.
struct Side {
    int first = 0;
    int second = 0;
    int multiplier = 1;
};

// Both sides as the table leaves them; rows keep what they do not name.
struct Sides {
    Side left, right;
};

// The cubes on the left and the right pan (never the same one).
std::pair<int, int> PlaceCubes(const DrawInt& draw);
inline bool IsBigCube(int cube) {
    return cube == 0 || cube == 1;
}

// Applies row `answerCount` of the question table to the sides; true for a balanced row (one side
// derived from the other so that the operands add up to the same value).
bool ApplyRow(int answerCount, Sides& sides, const DrawInt& draw);

// The tutorial's question for its count 0, 1 (lone numbers, as row 0) or 2 (the left balanced
// from a lone right, both multipliers 1); true for the balanced one.
bool ApplyTutorialRow(int answerCount, Sides& sides, const DrawInt& draw);

// A side's label and value; the operator is drawn here (`sumOnly`: a positive second operand is
// always added, as the tutorial's balanced side). A product of 1000 or more is redrawn smaller
// without a multiplier, so the side itself may change.
struct Expression {
    std::string label;
    int value = 0;
};
Expression BuildExpression(Side& side, const DrawInt& draw, bool sumOnly = false);

enum class Answer { Left, Right, Equal };
// The side buttons carry "left" and "right"; any other name gives nothing.
std::optional<Answer> SideAnswer(const std::string& buttonName);
bool IsRightAnswer(Answer answer, int leftValue, int rightValue);

// The row after an answer: a right one moves on to row 30 at most, a wrong one to equal values
// moves on without a limit, other wrong ones stay.
int AnswerCountAfter(int answerCount, bool right, bool valuesEqual);
// The pause after a right answer: 0.02 s shorter while above 0.3 s.
float PauseAfterRightAnswer(float pause);

}  // namespace kq::balance
