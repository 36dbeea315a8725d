// The fish game's problem generator as pure functions: difficulty band, operands and the balloon
// label.
#pragma once

#include <functional>
#include <string>

namespace kq::fish {

// A uniform integer in [lo, hi], both ends included.
using DrawInclusive = std::function<int(int lo, int hi)>;
// Draws from the process generator (Random::Range).
DrawInclusive ProcessDraw();

// The generator's fields that persist between draws.
struct ProblemState {
    int fishGameLevel = 0;
    int maxNum = 0;
    int minNum = 0;
    int randomArthmatic = 0;
    int previousMaxNum = 0;
    int previousMinNum = 0;
};

struct Problem {
    std::string label;  // first operand, a line break, the sign and the second operand
    int value = 0;
};

// Band 1 to 4 for the play's correct answers so far (switches at 12, 21 and 31).
int BandFor(int correctAnswers);

// Draws band and operands into `state` (the repeat and size rules applied).
void NumberSelection(ProblemState& state, int correctAnswers, const DrawInclusive& draw);

// Draws one whole problem: operands, operator and the label with its value.
Problem DrawProblem(ProblemState& state, int correctAnswers, const DrawInclusive& draw);

}  // namespace kq::fish
