// What's my bill: the deal per row, the option texts and the check, the pace and the row's rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/Sprite.h"
#include "games/numbers/whats_my_bill/BillRules.h"
#include "tests/support/SeededDraw.h"

using namespace kq;
using namespace kq::bill;

namespace {
DrawInt Seeded(unsigned seed) {
    return kq::testing::SeededDraw(seed);
}
bool ValidCents(int price) {
    int c = price % 100;
    return c == 25 || (c % 10 == 0 && c >= 10 && c <= 90);
}
}  // namespace

// Every row's bills over many draws: item counts, price ranges, the total among the options and
// the decoys above it within the row's reach, the pictures inside the folder.
TEST(BillRules, DealsEveryRowWithinItsRanges) {
    struct Case {
        int row, minItems, maxItems, low, high;
    };
    const Case cases[] = {{1, 2, 2, 2, 6},   {2, 3, 3, 5, 9},   {3, 3, 4, 7, 9},
                          {4, 4, 4, 8, 11},  {5, 4, 4, 12, 14}, {6, 4, 4, 13, 17},
                          {7, 4, 4, 14, 21}, {8, 4, 4, 14, 24}, {9, 4, 4, 17, 27},
                          {10, 4, 4, 22, 30}};
    for (const Case& c : cases) {
        auto draw = Seeded(unsigned(c.row));
        std::set<int> counts, wholes, starts;
        int lowestDecoy = 1 << 30, highestDecoy = 0;
        for (int n = 0; n < 3000; ++n) {
            auto bill = DealForRow(c.row, draw);
            ASSERT_TRUE(bill);
            int items = int(bill->priceCents.size());
            counts.insert(items);
            int sum = 0;
            for (int p : bill->priceCents) {
                EXPECT_TRUE(ValidCents(p)) << p;
                wholes.insert(p / 100);
                sum += p;
            }
            EXPECT_EQ(bill->totalCents, sum);
            EXPECT_EQ(bill->optionCents[size_t(bill->rightOption)], sum);
            EXPECT_EQ(std::count(bill->optionCents.begin(), bill->optionCents.end(), sum), 1);
            for (int k = 0; k < kOptions; ++k) {
                if (k == bill->rightOption) continue;
                lowestDecoy = std::min(lowestDecoy, bill->optionCents[size_t(k)] - sum);
                highestDecoy = std::max(highestDecoy, bill->optionCents[size_t(k)] - sum);
            }
            starts.insert(bill->startSpriteIndex);
            EXPECT_EQ(bill->endSpriteIndex, bill->startSpriteIndex + items);
            EXPECT_LE(bill->endSpriteIndex, kPictureCount);
        }
        EXPECT_EQ(*counts.begin(), c.minItems) << c.row;
        EXPECT_EQ(*counts.rbegin(), c.maxItems) << c.row;
        EXPECT_EQ(*wholes.begin(), c.low) << c.row;
        EXPECT_EQ(*wholes.rbegin(), c.high) << c.row;
        EXPECT_EQ(lowestDecoy, 10) << c.row;
        EXPECT_EQ(highestDecoy, (c.high - 1) * 100 + 90) << c.row;
        EXPECT_EQ(*starts.begin(), 0);
        EXPECT_EQ(*starts.rbegin(), kLastStartPicture);
    }
}

TEST(BillRules, RowsOutsideTheTableDealNothing) {
    auto draw = Seeded(7);
    for (int row : {-1, 0, 11, 99}) EXPECT_FALSE(DealForRow(row, draw)) << row;
    EXPECT_FALSE(DealForTutorial(0, draw));
    EXPECT_FALSE(DealForTutorial(3, draw));
}

TEST(BillRules, TutorialBillsHaveTwoItemsOfWholePartOneThenThree) {
    auto draw = Seeded(3);
    for (auto [level, whole] : {std::pair{1, 1}, {2, 3}}) {
        int highestStart = 0;
        for (int n = 0; n < 500; ++n) {
            auto bill = DealForTutorial(level, draw);
            ASSERT_TRUE(bill);
            ASSERT_EQ(bill->priceCents.size(), 2u);
            for (int p : bill->priceCents) EXPECT_EQ(p / 100, whole) << p;
            // A decoy of "low ... -1 plus low ... high" with low = high is 0 whole: cents only.
            for (int k = 0; k < kOptions; ++k) {
                if (k == bill->rightOption) continue;
                int above = bill->optionCents[size_t(k)] - bill->totalCents;
                EXPECT_GE(above, 10);
                EXPECT_LE(above, (whole - 1) * 100 + 90);
            }
            highestStart = std::max(highestStart, bill->startSpriteIndex);
        }
        EXPECT_EQ(highestStart, kLastTutorialStartPicture);
    }
}

// The total is one of the three places, each reached by the shuffle.
TEST(BillRules, RightOptionTakesEveryPlace) {
    auto draw = Seeded(11);
    std::set<int> places;
    for (int n = 0; n < 200; ++n) places.insert(DealForRow(1, draw)->rightOption);
    EXPECT_EQ(places, (std::set<int>{0, 1, 2}));
}

TEST(BillRules, AmountTexts) {
    const std::pair<int, const char*> formats[] = {
        {430, "4.30"}, {935, "9.35"}, {5, "0.05"}, {0, "0.00"}, {12090, "120.90"}, {-210, "-2.10"}};
    for (auto& [cents, text] : formats) {
        EXPECT_EQ(FormatCents(cents), text);
        EXPECT_EQ(ParseCents(text), cents) << text;
    }
    const std::pair<const char*, std::optional<int>> parses[] = {{"4.3", 430},
                                                                 {"4", 400},
                                                                 {"4.305", 430},
                                                                 {"", std::nullopt},
                                                                 {"$4.30", std::nullopt},
                                                                 {"4,30", std::nullopt},
                                                                 {"4.", std::nullopt},
                                                                 {".5", std::nullopt},
                                                                 {"4.30x", std::nullopt},
                                                                 {"99999999999", std::nullopt}};
    for (auto& [text, cents] : parses) EXPECT_EQ(ParseCents(text), cents) << text;
}

// 4.10 + 5.25 in float is not exactly 9.35; in cents the button "9.35" is right.
TEST(BillRules, ChoiceIsRightOnlyOnTheTotal) {
    int total = 410 + 525;
    EXPECT_TRUE(IsRightChoice("9.35", total));
    EXPECT_TRUE(IsRightChoice(FormatCents(total), total));
    EXPECT_FALSE(IsRightChoice("9.36", total));
    EXPECT_FALSE(IsRightChoice("9.34", total));
    EXPECT_FALSE(IsRightChoice("", total));
    EXPECT_FALSE(IsRightChoice("nine", total));
}

// Answers 1-3 keep 5 s; answer 4 gives 4.85; 32 reductions in all, ending just under 0.2 s.
TEST(BillRules, AllowanceShrinksFromTheFourthRightAnswer) {
    float floor = kStartAllowance;  // 32 subtractions of 0.15f, in float
    for (int i = 0; i < 32; ++i) floor -= 0.15f;
    EXPECT_NEAR(floor, 0.1999984f, 1e-7);
    float allowance = kStartAllowance;
    int reductions = 0;
    for (int answer = 1; answer <= 60; ++answer) {
        float next = AllowanceAfterRightAnswer(allowance, answer);
        if (next != allowance) ++reductions;
        if (answer <= 3) {
            EXPECT_EQ(next, kStartAllowance);
        } else if (answer == 4) {
            EXPECT_FLOAT_EQ(next, 4.85f);
        } else if (answer == 35) {
            EXPECT_EQ(next, floor);
        } else if (answer > 35) {
            EXPECT_EQ(next, allowance) << answer;
        }
        allowance = next;
    }
    EXPECT_EQ(reductions, 32);
    EXPECT_EQ(allowance, floor);
}

// The timer counts down in float steps; the bar fills 0.004 a step, full after 250.
TEST(BillRules, TimeoutStepsAndBar) {
    auto expected = [](float allowance) {
        int steps = 0;
        for (float t = allowance; t > 0.0f; t -= 0.02f) ++steps;
        return steps;
    };
    for (float allowance : {5.0f, 4.85f, 1.0f, 0.2f, 0.1999984f}) {
        EXPECT_EQ(StepsUntilTimeout(allowance), expected(allowance)) << allowance;
    }
    EXPECT_NEAR(StepsUntilTimeout(5.0f), 250, 1);
    EXPECT_NEAR(StepsUntilTimeout(0.2f), 10, 1);
    EXPECT_LT(BarAfterSteps(StepsUntilTimeout(0.2f)), 0.1f);  // the short allowance ends early
    EXPECT_NEAR(BarAfterSteps(125), 0.5f, 1e-4);
    EXPECT_EQ(BarAfterSteps(400), 1.0f);
}

// The row rises when a right answer completes a level, to row 10, and the deal follows it.
TEST(BillRules, RowRisesWithCompletedLevels) {
    EXPECT_EQ(LevelAfterRightAnswer(1, false), 1);
    EXPECT_EQ(LevelAfterRightAnswer(1, true), 2);
    EXPECT_EQ(LevelAfterRightAnswer(9, true), 10);
    EXPECT_EQ(LevelAfterRightAnswer(10, true), 10);
    EXPECT_EQ(RowAfterRightAnswer(1, 2), 2);
    EXPECT_EQ(RowAfterRightAnswer(9, 10), 10);
    EXPECT_EQ(RowAfterRightAnswer(10, 3), 10);

    // Three right answers in a row complete the scorer's level (3 by default): row 2 follows.
    ScoreCounters scorer;
    scorer.level = 1;
    int row = 1;
    for (int answer = 0; answer < 3; ++answer) {
        CountCorrectAnswer(scorer);
        bool completed = CompleteLevel(scorer, LevelContext{}).completed;
        EXPECT_EQ(completed, answer == 2) << answer;
        scorer.level = LevelAfterRightAnswer(scorer.level, completed);
        row = RowAfterRightAnswer(row, scorer.level);
    }
    EXPECT_EQ(row, 2);
    auto draw = Seeded(5);
    auto bill = DealForRow(row, draw);
    ASSERT_EQ(bill->priceCents.size(), 3u);
    for (int p : bill->priceCents) EXPECT_TRUE(p / 100 >= 5 && p / 100 <= 9) << p;
}

TEST(BillRules, PictureIndexWrapsOnAShortFolder) {
    EXPECT_EQ(PictureIndex(41, 42), 41);
    EXPECT_EQ(PictureIndex(41, 10), 1);
    EXPECT_EQ(PictureIndex(3, 1), 0);
    EXPECT_EQ(PictureIndex(3, 0), -1);
}

// The shipped folder holds every picture a bill can ask for, in the order of their numbers.
TEST(BillRules, ShippedItemFolderHoldsEveryPictureInOrder) {
    auto sprites = Sprites::LoadAll(kItemFolder);
    ASSERT_EQ(int(sprites.size()), kPictureCount);
    for (int i = 0; i < kPictureCount; ++i) {
        ASSERT_TRUE(sprites[size_t(i)]);
        EXPECT_EQ(sprites[size_t(i)]->name, std::to_string(i));
    }
    EXPECT_TRUE(Sprites::LoadAll("whats_my_bill/no_such_folder").empty());
}
