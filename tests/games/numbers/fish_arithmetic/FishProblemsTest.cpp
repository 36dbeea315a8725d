// The fish problem generator: worked examples with scripted draws, and invariants over many seeds.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/numbers/fish_arithmetic/FishProblems.h"
#include "tests/support/SeededDraw.h"

using namespace kq;
using namespace kq::fish;

namespace {

// Hands out the given values in order, checking each lies in the asked range.
DrawInclusive Scripted(std::deque<int> values) {
    return kq::testing::ScriptedDraw(std::move(values));
}

// Evaluates a label "A\n<sign>B" or "A\n-B".
int Evaluate(const std::string& label) {
    // The newline separates the first operand from the sign and the second operand.
    size_t nl = label.find('\n');
    int a = std::stoi(label.substr(0, nl));
    std::string rest = label.substr(nl + 1);
    if (rest.rfind("+", 0) == 0) return a + std::stoi(rest.substr(1));
    if (rest.rfind("x", 0) == 0) return a * std::stoi(rest.substr(1));
    // The division sign takes two bytes in UTF-8, so two are skipped here where the other signs
    // skip one.
    if (rest.rfind("\xC3\xB7", 0) == 0) return a / std::stoi(rest.substr(2));
    return a + std::stoi(rest);  // a negative operand shown as is
}

}  // namespace

TEST(FishProblems, BandsSwitchAt12_21_31) {
    // Counts of correct answers on both sides of each switch: 11 is still band 1, 12 is band 2.
    const std::pair<int, int> cases[] = {{0, 1},  {11, 1}, {12, 2}, {20, 2},
                                         {21, 3}, {30, 3}, {31, 4}, {500, 4}};
    for (auto [correct, band] : cases) EXPECT_EQ(BandFor(correct), band) << correct;
}

TEST(FishProblems, WorkedExamples) {
    struct Case {
        const char* label;
        int correct;
        int previousMax;
        std::deque<int> draws;
        std::string text;
        int value;
        int maxAfter, minAfter;
    };
    // The third draw picks the operation: 0 a sum, 1 a product, 2 a quotient, which turns into a
    // sum when the division has a remainder (13 and 5). Band 1 takes only two draws. Where the
    // first draw equals the previous maximum, the operands shrink by 2 and 3 in size: 12 and 7
    // become 10 and 4, 17 and 12 become 15 and 9.
    const Case cases[] = {
        {"band 1 negative reads as subtraction", 0, 0, {9, -2}, "9\n-2", 7, 9, -2},
        {"band 1 is always a sum", 5, 0, {7, 3}, "7\n+3", 10, 7, 3},
        {"size rule after the repeat rule", 25, 17, {17, -15}, "15\n-12", 3, 15, -12},
        {"repeat rule", 15, 12, {12, 7, 0}, "10\n+4", 14, 10, 4},
        {"small product kept, new operands hidden", 15, 0, {11, 5, 1, 6, 3}, "11\nx5", 55, 6, 3},
        {"big product replaced by a small one", 15, 0, {13, 8, 1, 6, 2, 4}, "6\nx4", 24, 6, 4},
        {"fifteen stays above 60", 25, 17, {17, 12, 1}, "15\nx9", 135, 15, 9},
        {"exact quotient",
         25,
         0,
         {15, 5, 2},
         "15\n\xC3\xB7"
         "5",
         3,
         15,
         5},
        {"quotient needs exact division", 15, 0, {13, 5, 2}, "13\n+5", 18, 13, 5},
        {"product above 16 redrawn", 25, 0, {22, 9, 1, 17, 2}, "17\nx2", 34, 17, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ProblemState s;
        // The last problem's maximum must be in place before the call, because the repeat rule
        // compares the new draw with it.
        s.maxNum = c.previousMax;
        Problem p = DrawProblem(s, c.correct, Scripted(c.draws));
        EXPECT_EQ(p.label, c.text);
        EXPECT_EQ(p.value, c.value);
        // The state can differ from the label: the kept product shows 11 x 5 while 6 and 3 are
        // stored.
        EXPECT_EQ(s.maxNum, c.maxAfter);
        EXPECT_EQ(s.minNum, c.minAfter);
        // The old maximum moves here as the new one is written.
        EXPECT_EQ(s.previousMaxNum, c.previousMax);
    }
}

TEST(FishProblems, EveryLabelEvaluatesToItsValueOverManySeeds) {
    Debug::SetPrintLevel(LogLevel::Warning);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Random::InitState(seed);
        // One state lasts through all 45 counts of a seed, so each problem after the first is
        // drawn against the maximum its predecessor really left.
        ProblemState s;
        // Counts 0 to 44 pass through all four bands.
        for (int correct = 0; correct < 45; ++correct) {
            Problem p = DrawProblem(s, correct, ProcessDraw());
            ASSERT_EQ(Evaluate(p.label), p.value) << "seed " << seed << " label " << p.label;
            // Band 1 holds sums only, with a negative operand standing for subtraction.
            if (BandFor(correct) == 1) {
                EXPECT_EQ(p.label.find('x'), std::string::npos);
                EXPECT_EQ(p.label.find("\xC3\xB7"), std::string::npos);
            }
        }
    }
    Debug::SetPrintLevel(LogLevel::Info);
}
