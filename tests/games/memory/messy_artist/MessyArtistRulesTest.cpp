// The messy artist's rules: the jars at each deal (the second shelf from the first deal that starts
// with 15 right answers), questions dealt in the game's order of draws, thousands of seeded deals
// (distinct names, one jar named after the ink, ink and name drawn apart, uniform permutations),
// and the judgement of a label's text among English and shaped Arabic names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/text/Arabic.h"
#include "games/memory/messy_artist/MessyArtistRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::artist {
namespace {

using testing::ScriptedDraw;
using testing::SeededDraw;

TEST(MessyArtistRules, TheSecondShelfComesAtTheFirstDealWithFifteenAndStays) {
    struct Case {
        const char* what;
        std::vector<int> correctAtDeals;
        std::vector<int> jars;
    };
    const Case cases[] = {
        {"right answers only", {0, 13, 14, 15, 16, 17}, {3, 3, 3, 5, 5, 5}},
        {"wrong answers after the 15th", {14, 15, 15, 15, 16}, {3, 5, 5, 5, 5}},
        {"wrong answers before it", {14, 14, 14, 15}, {3, 3, 3, 5}},
        {"never fifteen", {0, 1, 2, 14, 14}, {3, 3, 3, 3, 3}},
        {"far past it", {15, 40, 200}, {5, 5, 5}},
    };
    for (const Case& c : cases) {
        int jars = kFirstShelf;
        for (size_t d = 0; d < c.correctAtDeals.size(); ++d) {
            jars = JarsAtDeal(c.correctAtDeals[d], jars);
            EXPECT_EQ(jars, c.jars[d]) << c.what << ", deal " << d;
        }
    }
}

TEST(MessyArtistRules, ADealDrawsInkNamePermutationsAndOnlyThenTheRelabelledJar) {
    // Ink 4, a word naming its own ink (a valid question); both permutations left as they are
    // (each j drawn equal to i): the jars name 0, 1, 2, so jar 1 is relabelled.
    std::deque<int> draws = {4, 4};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kColours; ++i) draws.push_back(i);
    draws.push_back(1);
    Question q = DealQuestion(3, ScriptedDraw(draws));
    EXPECT_EQ(q.currentColor, 4);
    EXPECT_EQ(q.wordName, 4);
    EXPECT_EQ(q.jarInk, (std::vector<int>{0, 1, 2})) << "each jar keeps its own ink";
    EXPECT_EQ(q.jarName, (std::vector<int>{0, 4, 2}));
    EXPECT_EQ(q.relabelledJar, 1);
    EXPECT_EQ(RightJar(q), 1);

    // j = 0 every time: the inside-out shuffle gives 9, 0, 1, ..., 8; the jars name 9, 0, 1, so
    // answer 0 is on jar 1 already and no further draw is made.
    draws = {0, 7};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kColours; ++i) draws.push_back(0);
    q = DealQuestion(3, ScriptedDraw(draws));
    EXPECT_EQ(q.jarName, (std::vector<int>{9, 0, 1}));
    EXPECT_EQ(q.colorOrder, (std::vector<int>{9, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(q.relabelledJar, -1);
    EXPECT_EQ(RightJar(q), 1);
}

TEST(MessyArtistRules, SeededDealsAlwaysHaveDistinctNamesAndOneJarNamedAfterTheInk) {
    for (int jars : {kFirstShelf, kBothShelves}) {
        const DrawInt draw = SeededDraw(unsigned(110 + jars));
        constexpr int kDeals = 2000;
        int wordIsItsInk = 0, relabelled = 0;
        std::vector<int> firstInk(kColours, 0), firstName(kColours, 0);
        for (int d = 0; d < kDeals; ++d) {
            const Question q = DealQuestion(jars, draw);
            ASSERT_EQ(int(q.jarName.size()), jars);
            ASSERT_EQ(int(q.jarInk.size()), jars);
            const std::set<int> names(q.jarName.begin(), q.jarName.end());
            const std::set<int> inks(q.jarInk.begin(), q.jarInk.end());
            ASSERT_EQ(int(names.size()), jars) << "deal " << d << ": two jars share a name";
            ASSERT_EQ(int(inks.size()), jars) << "deal " << d;
            int right = 0;
            for (int name : q.jarName) right += name == q.currentColor;
            ASSERT_EQ(right, 1) << "deal " << d;
            for (int v : q.jarName) ASSERT_TRUE(v >= 0 && v < kColours);
            for (int v : q.jarInk) ASSERT_TRUE(v >= 0 && v < kColours);
            ASSERT_TRUE(q.wordName >= 0 && q.wordName < kColours);
            wordIsItsInk += q.wordName == q.currentColor;
            relabelled += q.relabelledJar >= 0;
            ++firstInk[size_t(q.jarInk[0])];
            ++firstName[size_t(q.textOrder[0])];
        }
        // Name and ink drawn apart: the word names its own ink about one time in ten.
        EXPECT_GT(wordIsItsInk, kDeals * 7 / 100) << jars;
        EXPECT_LT(wordIsItsInk, kDeals * 13 / 100) << jars;
        // No jar drew the answer's name in (10 - jars) / 10 of the deals.
        const int expected = kDeals * (kColours - jars) / kColours;
        EXPECT_NEAR(relabelled, expected, kDeals / 20) << jars;
        // The permutations are uniform: each colour first about 200 times.
        for (int c = 0; c < kColours; ++c) {
            EXPECT_NEAR(firstInk[size_t(c)], kDeals / kColours, 70) << jars << " ink " << c;
            EXPECT_NEAR(firstName[size_t(c)], kDeals / kColours, 70) << jars << " name " << c;
        }
    }
}

TEST(MessyArtistRules, ALabelIsJudgedByItsTextAmongTheNamesShapedOrNot) {
    const std::vector<std::string> english = {"yellow", "orange", "red",  "pink",  "blue",
                                              "green",  "purple", "grey", "brown", "black"};
    std::vector<std::string> arabic;
    for (const char* word :
         {"أصفر", "برتقالي", "أحمر", "وردي", "أزرق", "أخضر", "بنفسجي", "رمادي", "بني", "أسود"})
        arabic.push_back(text::ShapeArabic(word));
    struct Case {
        const std::vector<std::string>* names;
        std::string text;
        int colour;
    };
    const Case cases[] = {
        {&english, "yellow", 0}, {&english, "black", 9},  {&english, "Black", -1},
        {&english, "", -1},      {&arabic, arabic[4], 4}, {&arabic, "أزرق", -1},  // unshaped
    };
    for (const Case& c : cases) EXPECT_EQ(ColourOf(*c.names, c.text), c.colour) << c.text;

    EXPECT_TRUE(SameNames(english).empty());
    EXPECT_TRUE(SameNames(arabic).empty());
    std::vector<std::string> twice = english;
    twice[3] = "red";  // a translation that calls two colours by one word
    EXPECT_EQ(SameNames(twice), (std::vector<std::pair<int, int>>{{2, 3}}));
}

}  // namespace
}  // namespace kq::artist
