// Fish problem drawing: bands of operands, sums, quotients only when exact, products kept small.
#include "games/numbers/fish_arithmetic/FishProblems.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace kq::fish {

// Draws arithmetic problems whose difficulty follows the count of correct answers. DrawProblem
// lets NumberSelection pick the band and operands, then chooses the operator and builds the label
// with its value. ProblemState carries the operands from one draw to the next, so the caller must
// keep passing the same one for repeats to be noticed. Randomness comes in through the draw
// function; ProcessDraw adds 1 to the upper bound because Random::Range leaves it out.
DrawInclusive ProcessDraw() {
    return [](int lo, int hi) { return Random::Range(lo, hi + 1); };
}

int BandFor(int c) {
    if (c <= 11) return 1;
    if (c <= 20) return 2;
    if (c <= 30) return 3;
    return 4;
}

void NumberSelection(ProblemState& s, int correct, const DrawInclusive& draw) {
    s.fishGameLevel = BandFor(correct);
    s.previousMaxNum = s.maxNum;
    s.previousMinNum = s.minNum;
    switch (s.fishGameLevel) {
        case 1:
            s.maxNum = draw(5, 9);
            s.minNum = draw(-2, 4);
            break;
        case 2:
            s.maxNum = draw(10, 14);
            s.minNum = draw(5, 9);
            break;
        case 3:
            s.maxNum = draw(15, 24);
            s.minNum = draw(-15, 19);
            break;
        default:
            s.maxNum = draw(25, 39);
            s.minNum = draw(-15, 29);
            break;
    }
    // Avoids the same first operand twice running: 7 after 7, drawn with 3, becomes 5 and 0.
    if (s.maxNum == s.previousMaxNum) {
        s.maxNum -= 2;
        s.minNum -= 3;
    }
    // The replacement makes the operands add up to 3, as when 15 and 19 turn into 15 and -12. With
    // maxNum positive, no sum drops below 0.
    if (std::abs(s.minNum) > std::abs(s.maxNum)) s.minNum = 3 - s.maxNum;
}

namespace {

Problem Written(int first, const std::string& sign, int second, int value) {
    return {std::to_string(first) + "\n" + sign + std::to_string(second), value};
}

Problem Sum(const ProblemState& s) {
    return Written(s.maxNum, "+", s.minNum, s.maxNum + s.minNum);
}

Problem Product(ProblemState& s, int correct, const DrawInclusive& draw) {
    Problem p = Written(s.maxNum, "x", s.minNum, s.maxNum * s.minNum);
    // The label is already built, so when its product is 60 or less the state no longer holds the
    // operands shown. The next NumberSelection uses this maxNum only for its repeat test.
    if (correct < 20) {
        // New small operands for the next draw; shown only when the product below is replaced.
        s.maxNum = draw(2, 7);
        s.minNum = draw(2, 3);
    }
    if (p.value > 60) {
        if (s.maxNum <= 4)
            s.minNum = draw(2, 3);
        else if (s.maxNum <= 10)
            s.minNum = draw(2, 4);
        else if (s.maxNum <= 14)
            s.minNum = draw(2, 3);
        else if (s.maxNum >= 16) {
            // A draw such as 24 x 9 = 216 lands here and comes back as 19 x 3 = 57 at most.
            s.maxNum = draw(15, 19);
            s.minNum = draw(2, 3);
        }
        p = Written(s.maxNum, "x", s.minNum, s.maxNum * s.minNum);
    }
    return p;
}

}  // namespace

Problem DrawProblem(ProblemState& s, int correct, const DrawInclusive& draw) {
    NumberSelection(s, correct, draw);
    Problem p;
    if (s.minNum < 0) {
        // A negative second operand reads as a subtraction: 9 over -2.
        p = {std::to_string(s.maxNum) + "\n" + std::to_string(s.minNum), s.maxNum + s.minNum};
    } else if (s.fishGameLevel == 1) {
        s.randomArthmatic = 0;
        p = Sum(s);
    } else {
        s.randomArthmatic = draw(0, 2);
        // The test for 2 or more comes before the remainder, so 0 never divides. 12 and 5 leave a
        // remainder and become the sum 17.
        if (s.randomArthmatic == 2 && s.minNum >= 2 && s.maxNum % s.minNum == 0)
            p = Written(s.maxNum, "\xC3\xB7", s.minNum, s.maxNum / s.minNum);  // ÷
        else if (s.randomArthmatic == 1 && s.minNum >= 2)
            p = Product(s, correct, draw);
        else
            p = Sum(s);
    }
    Debug::Log("fish problem: band " + std::to_string(s.fishGameLevel) + ", operands " +
               std::to_string(s.maxNum) + " and " + std::to_string(s.minNum) + ", value " +
               std::to_string(p.value));
    return p;
}

}  // namespace kq::fish
