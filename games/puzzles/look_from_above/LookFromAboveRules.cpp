/*
 * Turns a count of right answers and a draw function into one question, keeping no state between
 * calls. NextQuestion chains the steps: range, answer, option count, slot, pictures. The answer is
 * drawn before the slot, and the slot must lie within the option count because it indexes the
 * strip.
 */
#include "games/puzzles/look_from_above/LookFromAboveRules.h"

#include <algorithm>

namespace kq::look_from_above {

AnswerRange RangeFor(int c) {
    if (c <= 8) return {0, 12};
    if (c <= 12) return {12, 18};
    if (c <= 16) return {18, 24};
    if (c <= 20) return {26, 30};
    return {12, 36};
}

int OptionCount(int c) {
    return c <= 2 ? 3 : 6;
}

int DrawAnswer(AnswerRange range, int previous, const DrawInt& draw) {
    int s = draw(range.begin, range.end - 1);
    if (s == previous) s = s == range.end - 1 ? 0 : s + 1;
    return s;
}

int Direction(int s) {
    return (s == 16 || s == 17 || s == 34 || s == 35) ? -1 : 1;
}

std::vector<int> OptionPictures(int s, int k, int n) {
    std::vector<int> slots(n);
    const int d = Direction(s);
    for (int i = 0; i < n; ++i) slots[i] = k + s + d * i;
    slots[k] = s;
    int lowest = kPictureCount;
    for (int v : slots)
        if (v < kPictureCount) lowest = std::min(lowest, v);
    // Answer 33 in slot 2 of six starts as 35, 36, 33, 38, 39, 40; the four past 35 become 32, 31,
    // 30 and 29.
    for (int& v : slots)
        if (v >= kPictureCount) v = --lowest;
    return slots;
}

std::vector<int> TutorialOptionPictures(int s, int k) {
    const int d = Direction(s);
    switch (k) {
        case 1:
            return {s + d, s, s + 2 * d};
        case 2:
            return {s + 2 * d, s + d, s};
        default:
            return {s, s + d, s + 2 * d};
    }
}

Question NextQuestion(int c, int previous, const DrawInt& draw) {
    Question q;
    q.answer = DrawAnswer(RangeFor(c), previous, draw);
    const int n = OptionCount(c);
    q.slot = draw(0, n - 1);
    q.pictures = OptionPictures(q.answer, q.slot, n);
    return q;
}

float ResponseTimeAfterRight(float t) {
    return t > 0.3f ? t - 0.1f : t;
}

}  // namespace kq::look_from_above
