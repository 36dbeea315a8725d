// The pigeon's rules: places by correct answers, the white pigeon's no-repeat rule, and the deals
// at which the answer buttons flip.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "games/memory/pigeon/PigeonRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::pigeon {
namespace {

using testing::SeededDraw;
const auto Scripted = testing::ScriptedDraw;

TEST(PigeonRules, FourPlacesUntilTheTenthCorrectAnswerThenEight) {
    const std::map<int, int> table = {{0, 4}, {5, 4}, {9, 4}, {10, 8}, {11, 8}, {40, 8}};
    for (auto [correct, places] : table) EXPECT_EQ(PlacesForDeal(correct), places) << correct;
}

TEST(PigeonRules, TheSamePigeonOnTheSamePlaceMovesOnAndWraps) {
    struct Case {
        int places;
        WhitePigeon previous;
        int drawnPlace, drawnPigeon;
        WhitePigeon expected;
    };
    const Case cases[] = {
        {4, {3, 0}, 3, 0, {0, 0}},  // last of four wraps to 0
        {8, {7, 1}, 7, 1, {0, 1}},  // last of eight wraps to 0
        {4, {1, 1}, 1, 1, {2, 1}},  // moves on by one
        {4, {3, 0}, 3, 1, {3, 1}},  // the other pigeon may stand there
        {8, {2, 0}, 5, 0, {5, 0}},  // another place: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.places << " " << c.drawnPlace << " " << c.drawnPigeon);
        EXPECT_EQ(DrawWhitePigeon(c.places, c.previous, Scripted({c.drawnPlace, c.drawnPigeon})),
                  c.expected);
    }
    // The first deal avoids nothing.
    EXPECT_EQ(DrawWhitePigeon(4, std::nullopt, Scripted({0, 0})), (WhitePigeon{0, 0}));
}

TEST(PigeonRules, SeededDealsNeverRepeatAndCoverEveryPlaceAndPigeon) {
    DrawInt draw = SeededDraw(8);
    std::optional<WhitePigeon> previous;
    std::set<std::pair<int, int>> seen;
    for (int k = 0; k < 400; ++k) {
        const int places = k < 200 ? 4 : 8;
        const WhitePigeon w = DrawWhitePigeon(places, previous, draw);
        ASSERT_GE(w.place, 0);
        ASSERT_LT(w.place, places);
        if (previous) {
            EXPECT_FALSE(*previous == w) << k;
        }
        seen.insert({w.place, w.pigeon});
        previous = w;
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST(PigeonRules, ButtonsFlipAfterTheFifthNinthThirteenthAndSeventeenthAnswer) {
    int animIndex = 0;
    std::map<int, Flip> flips;  // deal number (1 = the first) -> flip
    for (int deal = 1; deal <= 21; ++deal) {
        const FlipStep step = FlipAtDeal(animIndex);
        animIndex = step.animIndex;
        if (step.flip != Flip::None) flips[deal] = step.flip;
        ++animIndex;  // the answer
    }
    const std::map<int, Flip> expected = {
        {6, Flip::First}, {10, Flip::Second}, {14, Flip::First}, {18, Flip::Second}};
    EXPECT_EQ(flips, expected);
}

TEST(PigeonRules, TheRightAnswerFollowsThePigeonsFacing) {
    EXPECT_EQ(RightDecision(0), 0) << "white pigeon 0 faces right: Right()";
    EXPECT_EQ(RightDecision(1), 1) << "white pigeon 1 faces left: Left()";
}

}  // namespace
}  // namespace kq::pigeon
