/*
 * Works out the balance's questions and judges the answers, taking its random numbers from the
 * DrawInt passed in and keeping no state of its own. The row functions fill the operands and
 * multipliers in Sides, BuildExpression turns one side at a time into a label and value, and
 * IsRightAnswer compares the two values. Some rows reuse what an earlier row or a redraw left in
 * Sides, so the same Sides must be passed on from question to question.
 */
#include "games/numbers/the_balance/BalanceRules.h"

#include <algorithm>
#include <cmath>

namespace kq::balance {

namespace {
// Both ends included.
int In(const DrawInt& draw, int lo, int hi) {
    return draw(lo, hi);
}

void Lone(Side& s, int first) {
    s.first = first;
    s.second = 0;
}
void Pair(Side& s, const DrawInt& draw, int firstLo, int firstHi, int secondLo, int secondHi) {
    s.first = In(draw, firstLo, firstHi);
    s.second = In(draw, secondLo, secondHi);
}

// The source's value spread over two operands of the target, whose multiplier becomes 1.
void Balance(const Side& source, Side& target, int difference) {
    // The multiplier is folded into v, so the target can stand at 1. From 6x(30+20), v is 300, and
    // a difference of 53 makes the target 203+97.
    int v = source.multiplier * (source.first + source.second);
    target.multiplier = 1;
    // Rounding down leaves an odd unit to the first operand, so the sum stays exact: 21 with a
    // difference of 5 gives 16+5.
    target.second = int(std::floor(v / 2.0)) - difference;
    target.first = v - target.second;
}

// One side gets a multiplier from 3 to 8, the other 1; returns the side left at 1.
Side& OneSided(Sides& s, const DrawInt& draw) {
    int selection = In(draw, 0, 1);
    int m = In(draw, 3, 8);
    s.left.multiplier = selection == 0 ? m : 1;
    s.right.multiplier = selection == 0 ? 1 : m;
    return selection == 0 ? s.right : s.left;
}

std::string Wrap(int multiplier, const std::string& inner) {
    if (multiplier <= 1) return inner;
    return std::to_string(multiplier) + "x(" + inner + ")";
}
}  // namespace

std::pair<int, int> PlaceCubes(const DrawInt& draw) {
    int left = In(draw, 0, kCubes - 1);
    int right = In(draw, 0, kCubes - 1);
    // A repeated draw moves the right cube on by one and wraps round: 3 and 3 become 3 and 0.
    if (right == left) right = (right + 1) % kCubes;
    return {left, right};
}

bool ApplyRow(int row, Sides& s, const DrawInt& draw) {
    Side& l = s.left;
    Side& r = s.right;
    switch (row) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 5: {
            Lone(l, In(draw, 15, 29));
            // The range holds 0, which is swapped for 21, so the right side is never 0 but can be
            // negative.
            int n = In(draw, -15, 29);
            Lone(r, n == 0 ? 21 : n);
            return false;
        }
        case 3:
            // Only the first operand is drawn; the second and the multiplier stay from before.
            // After row 2 the second is 0, so with multiplier 1 a right of 21 gives a left of
            // 16+5.
            r.first = In(draw, 15, 29);
            Balance(r, l, 5);
            return true;
        case 6:
        case 7:
        case 8:
            Pair(l, draw, 25, 39, -20, 24);
            Pair(r, draw, 25, 39, -20, 24);
            return false;
        case 9:
            Pair(l, draw, 25, 39, -20, 24);
            Lone(r, In(draw, 90, 99));
            return false;
        case 10:
            // The left's second operand is carried over: 30 with a kept -8 and multiplier 1 is 22,
            // and the right becomes 21+1.
            l.first = In(draw, 25, 39);
            Balance(l, r, 10);
            return true;
        case 11:
        case 12:
        case 13:
            Pair(l, draw, 40, 59, -25, 49);
            Pair(r, draw, 40, 59, -25, 49);
            return false;
        case 14:
            Lone(l, In(draw, 80, 99));
            Pair(r, draw, 50, 99, -30, 69);
            return false;
        case 15:
        case 16:
            Pair(l, draw, 50, 99, -30, 69);
            Pair(r, draw, 50, 99, -30, 69);
            return false;
        case 17:
            r.first = In(draw, 70, 99);
            Balance(r, l, 10);
            return true;
        case 18:
        case 19:
            Pair(l, draw, 70, 149, -80, 99);
            Pair(r, draw, 70, 149, -80, 99);
            return false;
        case 20:
            Pair(l, draw, 70, 99, -80, 99);
            Lone(r, In(draw, 70, 99));
            return false;
        case 21:
        case 22:
        case 23: {
            Pair(l, draw, 70, 99, 50, 99);
            Pair(r, draw, 70, 99, 50, 89);
            // One multiplier for both sides, so between two sums it does not change which is
            // heavier. A product here is at least 5x70x50, so BuildExpression redraws it without
            // the multiplier.
            int m = In(draw, 5, 14);
            l.multiplier = r.multiplier = m;
            return false;
        }
        case 24:
        case 25:
        case 26: {
            Pair(l, draw, 40, 79, 11, 49);
            Pair(r, draw, 70, 99, 70, 99);
            Side& plain = OneSided(s, draw);
            if (row == 24) Lone(plain, In(draw, 50, 99));
            return false;
        }
        case 27:
            Pair(l, draw, 20, 49, 10, 29);
            l.multiplier = In(draw, 5, 14);
            Balance(l, r, 53);
            return true;
        case 28:
        case 29:
        case 30: {
            if (row == 28)
                Pair(l, draw, 11, 59, 11, 59);
            else
                Pair(l, draw, 10, 59, 11, 59);
            Pair(r, draw, 40, 99, 40, 99);
            Side& plain = OneSided(s, draw);
            if (row == 28) Lone(plain, In(draw, 50, 99));
            return false;
        }
        // AnswerCountAfter goes past row 30 only on wrong answers to equal values, so these rows
        // follow such a miss.
        case 31:
        case 32:
        case 33:
            Pair(l, draw, 10, 49, 15, 24);
            Pair(r, draw, 5, 49, 15, 24);
            l.multiplier = In(draw, 5, 14);
            r.multiplier = In(draw, 8, 24);
            return false;
        case 34:
            Pair(r, draw, 10, 99, 50, 99);
            r.multiplier = In(draw, 10, 99);
            Balance(r, l, 100);
            return true;
        case 35:
        case 36:
        case 37:
            Pair(l, draw, 10, 99, 10, 99);
            Pair(r, draw, 10, 99, 20, 99);
            l.multiplier = In(draw, 10, 99);
            r.multiplier = In(draw, 50, 149);
            return false;
        default:  // 38 and above (and below 0): everything as it was
            return false;
    }
}

bool ApplyTutorialRow(int answerCount, Sides& s, const DrawInt& draw) {
    if (answerCount != 2) return ApplyRow(0, s, draw);
    // The right's second operand is not set here; it is 0 from the lone numbers of the questions
    // before.
    s.right.first = In(draw, 15, 29);
    s.right.multiplier = 1;
    Balance(s.right, s.left, 5);
    return true;
}

Expression BuildExpression(Side& side, const DrawInt& draw, bool sumOnly) {
    int a = side.first, b = side.second, m = side.multiplier;
    if (b == 0) return {Wrap(m, std::to_string(a)), m * a};
    // The number brings its own minus sign, so 30 and -8 read 30-8. No operator is drawn for this
    // or for a lone number.
    if (b < 0) return {Wrap(m, std::to_string(a) + std::to_string(b)), m * (a + b)};
    int op = sumOnly ? 0 : In(draw, 0, 2);
    // A quotient must come out whole; otherwise, as for 30 and 7, the code falls through to the
    // sum.
    if (op == 2 && b >= 2 && a % b == 0)
        return {Wrap(m, std::to_string(a) + "\u00f7" + std::to_string(b)), m * (a / b)};
    if (op == 1 && b >= 2) {
        long long p = static_cast<long long>(m) * a * b;
        if (p >= 1000) {
            // The new operands go into the side too, because later rows may keep them. 30x(12x3)
            // is 1080 and is redrawn; the largest redraw is 32x19 = 608.
            side.multiplier = m = 1;
            side.first = a = In(draw, 15, 32);
            side.second = b = In(draw, 10, 19);
            p = static_cast<long long>(a) * b;
        }
        return {Wrap(m, std::to_string(a) + "x" + std::to_string(b)), int(p)};
    }
    return {Wrap(m, std::to_string(a) + "+" + std::to_string(b)), m * (a + b)};
}

std::optional<Answer> SideAnswer(const std::string& name) {
    if (name == "left") return Answer::Left;
    if (name == "right") return Answer::Right;
    return std::nullopt;
}

bool IsRightAnswer(Answer answer, int left, int right) {
    switch (answer) {
        case Answer::Left:
            return left > right;
        case Answer::Right:
            return right > left;
        case Answer::Equal:
            return left == right;
    }
    return false;
}

int AnswerCountAfter(int answerCount, bool right, bool valuesEqual) {
    // The limit applies to the new count, so a right answer in row 33 leads back to 30.
    if (right) return std::min(answerCount + 1, kLastRightRow);
    return valuesEqual ? answerCount + 1 : answerCount;
}

float PauseAfterRightAnswer(float pause) {
    // Checked before the cut, so a pause just above 0.3 can end slightly below it: 0.31 becomes
    // 0.29.
    if (pause > 0.3f) pause -= 0.02f;
    return pause;
}

}  // namespace kq::balance
