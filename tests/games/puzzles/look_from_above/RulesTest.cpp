// Look from above: ranges, the answer draw, the option strip (with past-the-end slots), the
// response time, and the fairness of the shipped cube objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/puzzles/look_from_above/CubeObjects.h"
#include "games/puzzles/look_from_above/LookFromAboveRules.h"

namespace kq::look_from_above {
namespace {

// The cases sit on both sides of each step, so a threshold moved by one answer fails. The option
// count and the range change separately: the third right answer brings six options while the
// pictures still come from 0 to 11, and the ninth moves the range to 12 to 17. Pictures 24 and 25
// lie in none of the narrow ranges and can be drawn as answers once the range is 12 to 36.
TEST(LookFromAboveRanges, ByCorrectAnswers) {
    struct Case {
        int correct, begin, end, options;
    } cases[] = {{0, 0, 12, 3},   {2, 0, 12, 3},   {3, 0, 12, 6},   {8, 0, 12, 6},
                 {9, 12, 18, 6},  {12, 12, 18, 6}, {13, 18, 24, 6}, {16, 18, 24, 6},
                 {17, 26, 30, 6}, {20, 26, 30, 6}, {21, 12, 36, 6}, {200, 12, 36, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.correct);
        EXPECT_EQ(RangeFor(c.correct).begin, c.begin);
        EXPECT_EQ(RangeFor(c.correct).end, c.end);
        EXPECT_EQ(OptionCount(c.correct), c.options);
    }
}

TEST(LookFromAboveDraw, RepeatMovesOnOrWrapsToPictureZero) {
    struct Case {
        AnswerRange range;
        int drawn, previous, answer;
    } cases[] = {
        {{0, 12}, 0, 0, 1},      // the first question's "previous" is 0
        {{0, 12}, 5, 3, 5},      //
        {{0, 12}, 11, 11, 0},    // last of the range repeated
        {{26, 30}, 29, 29, 0},   // wraps outside the range
        {{26, 30}, 27, 27, 28},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        // Starting at -1, which no range uses as a bound, makes the checks below fail if draw is
        // never called.
        int lo = -1, hi = -1;
        auto draw = [&](int a, int b) {
            lo = a, hi = b;
            return c.drawn;
        };
        EXPECT_EQ(DrawAnswer(c.range, c.previous, draw), c.answer);
        EXPECT_EQ(lo, c.range.begin);
        // An AnswerRange excludes its end, but draw takes both bounds as inclusive: {26, 30} has
        // to ask for 26 to 29.
        EXPECT_EQ(hi, c.range.end - 1);
    }
}

// The strip starts at s + k and runs up or down one picture a slot, with the answer itself put in
// slot k. For 11 in slot 2 it runs 13, 14, and 11 takes the place of 15. For 34 in slot 2 it
// counts down from 36, which does not exist, so slot 0 gets 30, the first index under 31 to 35.
TEST(LookFromAboveOptions, StripShiftedByTheAnswerSlot) {
    struct Case {
        int s, k, n;
        std::vector<int> slots;
    } cases[] = {
        {11, 2, 3, {13, 14, 11}},
        {16, 0, 6, {16, 15, 14, 13, 12, 11}},  // counting down
        {17, 3, 6, {20, 19, 18, 17, 16, 15}},
        {0, 0, 3, {0, 1, 2}},
        {26, 5, 6, {31, 32, 33, 34, 35, 26}},  // just fits
        // Past the last picture: the slot takes the highest free index below the strip.
        {27, 5, 6, {32, 33, 34, 35, 26, 27}},
        {31, 5, 6, {30, 29, 28, 27, 26, 31}},
        {33, 5, 6, {32, 31, 30, 29, 28, 33}},
        {34, 2, 6, {30, 35, 34, 33, 32, 31}},
        {35, 1, 6, {30, 35, 34, 33, 32, 31}},
        {35, 5, 6, {34, 33, 32, 31, 30, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.k << " " << c.n);
        EXPECT_EQ(OptionPictures(c.s, c.k, c.n), c.slots);
    }
}

TEST(LookFromAboveOptions, EveryStripIsDistinctInRangeWithTheAnswerOnceAtItsSlot) {
    for (int s = 0; s < kPictureCount; ++s)
        for (int n : {3, 6})
            for (int k = 0; k < n; ++k) {
                SCOPED_TRACE(testing::Message() << s << " " << k << " " << n);
                const std::vector<int> slots = OptionPictures(s, k, n);
                // Has to stop the test here on a wrong size, because slots[k] is read next.
                ASSERT_EQ(int(slots.size()), n);
                EXPECT_EQ(slots[k], s);
                EXPECT_EQ(std::count(slots.begin(), slots.end(), s), 1);
                EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), slots.size());
                for (int v : slots) EXPECT_TRUE(v >= 0 && v < kPictureCount) << v;
            }
}

// The strip starts at the answer itself, and then slots 0 and k are swapped: 4, 5, 6 with slot 2
// becomes 6, 5, 4. Near the end it counts down instead, so 35 gives 35, 34, 33 before the swap.
TEST(LookFromAboveOptions, TutorialOptionsAreUnshiftedWithTheAnswerInItsSlot) {
    struct Case {
        int s, k;
        std::vector<int> slots;
    } cases[] = {
        {4, 0, {4, 5, 6}},     {4, 1, {5, 4, 6}},     {4, 2, {6, 5, 4}},     {11, 2, {13, 12, 11}},
        {16, 0, {16, 15, 14}}, {17, 2, {15, 16, 17}}, {35, 1, {34, 35, 33}}, {33, 2, {35, 34, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.k);
        EXPECT_EQ(TutorialOptionPictures(c.s, c.k), c.slots);
    }
    for (int s = 0; s < kPictureCount; ++s)
        for (int k = 0; k < 3; ++k)
            for (int v : TutorialOptionPictures(s, k)) EXPECT_TRUE(v >= 0 && v < kPictureCount);
}

TEST(LookFromAboveOptions, QuestionDrawsAnswerThenSlot) {
    // The lambda ignores its bounds and hands these out in order, so the test also fixes the order
    // of the two draws. Slot 5 would start the strip at 36, hence all five other options come from
    // below 31.
    std::vector<int> draws = {31, 5};  // answer 31 in the last range, slot 5
    std::size_t next = 0;
    Question q = NextQuestion(21, 0, [&](int, int) { return draws[next++]; });
    EXPECT_EQ(q.answer, 31);
    EXPECT_EQ(q.slot, 5);
    EXPECT_EQ(q.pictures, (std::vector<int>{30, 29, 28, 27, 26, 31}));
}

TEST(LookFromAboveResponse, StepsDownToPointThreeInFloatAndStays) {
    float t = kFirstResponseTime;
    const float expected[] = {0.5f, 0.4f, 0.3f, 0.3f, 0.3f};
    // Each step starts from the previous result, and EXPECT_EQ compares floats with no tolerance,
    // so rounding may not build up on the way to 0.3f.
    for (float e : expected) {
        t = ResponseTimeAfterRight(t);
        EXPECT_EQ(t, e);
    }
}

// Columns are stored front row first, three x values a row, and the view lists level by level from
// the bottom. At x 0 the front column hides the middle one on the lowest level only, so colour 1
// is seen there and colour 2 on the two levels above. -1 means no cube is seen.
TEST(LookFromAboveObjects, FrontSeesTheFrontMostCubeOfEachLevel) {
    CubeObject o;
    o.height = {1, 0, 0, 3, 0, 0, 0, 2, 0};  // x 0: front 1 high, middle 3 high; x 1: back 2 high
    o.colour = {1, 0, 0, 2, 0, 0, 0, 3, 0};
    const FrontView f = Front(o);
    EXPECT_EQ(f, (FrontView{1, 3, -1, 2, 3, -1, 2, -1, -1}));
}

TEST(LookFromAboveObjects, ShippedObjectsAreFairNeighbours) {
    const std::vector<CubeObject> objects = MakeObjects();
    EXPECT_EQ(CheckObjects(objects), "");
    for (int i = 1; i < kPictureCount; ++i) {
        int changed = 0;
        // A column counts once even if both its height and colour differ.
        for (int c = 0; c < kSide * kSide; ++c)
            changed += objects[i].height[c] != objects[i - 1].height[c] ||
                       objects[i].colour[c] != objects[i - 1].colour[c];
        EXPECT_GE(changed, 1) << i;
        // Neighbours differ in one column, with two allowed going into 24 and into 25. At least
        // one must change, or two pictures would be the same object.
        EXPECT_LE(changed, (i == 24 || i == 25) ? 2 : 1) << i;
    }
    // The check catches an option that looks like the answer from the front.
    std::vector<CubeObject> unfair = objects;
    // 11 and 12 can be offered together, as in the tutorial's 13, 12, 11, so identical fronts
    // would leave two right options.
    unfair[12] = objects[11];
    EXPECT_NE(CheckObjects(unfair), "");
}

}  // namespace
}  // namespace kq::look_from_above
