// Tangram: the board screen's tables, stars from the time, snap and turns, the rating list kept in
// step with the levels, the developer switch and what the board screen shows on each flow.
#include <gtest/gtest.h>

#include "games/puzzles/tangram/TangramRules.h"

namespace kq::tangram {
namespace {

TEST(TangramBoards, ProgressOpenShapesAndTrainingShapeByUnlockedCount) {
    struct Case {
        int unlocked;
        std::array<std::string, 3> labels;
        std::array<int, 3> open;
        ShapeRef training;
    } cases[] = {
        {0, {"0 / 21", "0 / 21", "0 / 21"}, {0, 0, 0}, {0, 0}},  // read as 1 by training
        {1, {"1 / 21", "0 / 21", "0 / 21"}, {1, 0, 0}, {0, 0}},
        {21, {"21 / 21", "0 / 21", "0 / 21"}, {21, 0, 0}, {0, 20}},
        {22, {"21 / 21", "1 / 21", "0 / 21"}, {21, 1, 0}, {1, 0}},
        {42, {"21 / 21", "21 / 21", "0 / 21"}, {21, 21, 0}, {1, 20}},
        {43, {"21 / 21", "21 / 21", "1 / 21"}, {21, 21, 1}, {2, 0}},
        {63, {"21 / 21", "21 / 21", "21 / 21"}, {21, 21, 21}, {2, 20}},
        {80, {"21 / 21", "21 / 21", "21 / 21"}, {21, 21, 21}, {2, 20}},  // above 63
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        EXPECT_EQ(ProgressLabels(c.unlocked), c.labels);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(OpenShapes(b, c.unlocked), c.open[b]) << b;
        EXPECT_EQ(TrainingShape(c.unlocked), c.training);
    }
    EXPECT_EQ(LevelNumber(0, 0), 1);
    EXPECT_EQ(LevelNumber(1, 0), 22);
    EXPECT_EQ(LevelNumber(2, 20), 63);
    EXPECT_EQ(StarKey(0, 0), "0level0");
    EXPECT_EQ(StarKey(2, 20), "2level20");
    EXPECT_EQ(PiecesInPlaceAtStart(0, true), 4);
    EXPECT_EQ(PiecesInPlaceAtStart(0, false), 3);
    EXPECT_EQ(PiecesInPlaceAtStart(1, false), 2);
    EXPECT_EQ(PiecesInPlaceAtStart(2, false), 0);
}

TEST(TangramStars, ByWholeSecondsAndOnlyTwoOrMorePass) {
    struct Case {
        int seconds, stars, levelIndex;
    } cases[] = {{0, 3, 1},    {90, 3, 1},   {91, 2, 1},   {180, 2, 1},
                 {181, 1, -1}, {300, 1, -1}, {301, 0, -1}, {5000, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(StarsForTime(c.seconds), c.stars);
        EXPECT_EQ(LevelIndexForStars(c.stars), c.levelIndex);
    }
    EXPECT_FLOAT_EQ(LevelPerformance(60), 0.5f);
    EXPECT_EQ(ClockLabel(0, 7), "0 :07");
    EXPECT_EQ(ClockLabel(0, 10), "0 :10");
    EXPECT_EQ(ClockLabel(12, 59), "12 :59");
}

TEST(TangramPieces, SnapDownLeftAndTurns) {
    struct Case {
        float world, snapped;
    } cases[] = {{1.9f, 1.5f}, {1.5f, 1.5f}, {0.49f, 0.0f}, {-0.1f, -0.5f}, {-1.0f, -1.0f}};
    for (const Case& c : cases) EXPECT_EQ(Snap(c.world), c.snapped) << c.world;
    EXPECT_EQ(Turn({0, 0, 270}, 90), (Angles{0, 0, 360}));
    EXPECT_EQ(Turn({0, 0, 90}, 180), (Angles{0, 180, 90}));  // the 180 button turns the piece over
    // The pieces: vertices on the lattice, areas 4 4 2 1 1 2 2 (16 in all), counter-clockwise.
    const int twice[] = {8, 8, 4, 2, 2, 4, 4};
    for (int i = 0; i < kPieces; ++i) EXPECT_EQ(TwiceArea(Pieces()[i].poly), twice[i]) << i;
}

TEST(TangramRatings, RetryOfTheNewestShapeReplacesItsEntry) {
    std::vector<int> ratings = {3, 2, 3};  // levels 1-3 rated; level 4 is the newest
    RecordRating(ratings, 4, 1);           // 1 star: kept locally, nothing unlocked
    RecordRating(ratings, 4, 3);           // the retry passes
    EXPECT_EQ(ratings, (std::vector<int>{3, 2, 3, 3}));
    // A list shorter than the level (the server's was missing entries) grows with zeros.
    std::vector<int> shorter = {2};
    RecordRating(shorter, 3, 2);
    EXPECT_EQ(shorter, (std::vector<int>{2, 0, 2}));
    RecordRating(shorter, 0, 3);  // no level: nothing written
    EXPECT_EQ(shorter.size(), 3u);
}

TEST(TangramRatings, ServerStarsReplaceEveryUnlockedLevelBelowTheNewest) {
    using Keys = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(
        RestoredStars(6, {3, 2, 1, 3, 2}),
        (Keys{{"0level0", 3}, {"0level1", 2}, {"0level2", 1}, {"0level3", 3}, {"0level4", 2}}));
    EXPECT_EQ(RestoredStars(3, {3, 2, 1, 3, 2}), (Keys{{"0level0", 3}, {"0level1", 2}}));
    EXPECT_EQ(RestoredStars(1, {3}), Keys{});
    const std::vector<int> many(70, 1);
    const Keys all = RestoredStars(80, many);
    ASSERT_EQ(all.size(), 63u);
    EXPECT_EQ(all[21].first, "1level0");
    EXPECT_EQ(all.back().first, "2level20");
}

TEST(TangramDeveloperKeys, OffUnlessTheSwitchIsOne) {
    EXPECT_FALSE(DeveloperKeysOn(nullptr));
    EXPECT_FALSE(DeveloperKeysOn(""));
    EXPECT_FALSE(DeveloperKeysOn("0"));
    EXPECT_FALSE(DeveloperKeysOn("yes"));
    EXPECT_TRUE(DeveloperKeysOn("1"));
}

TEST(TangramBoardScreen, WhatIsShownOnEachFlow) {
    ShowFlags played;
    played.tutorialDone = true;
    played.unlocked = 25;
    played.current = {1, 2};
    struct Case {
        const char* what;
        ShowFlags flags;
        ShowOutcome shown;
    } cases[] = {
        {"first open",
         {false, false, false, false, false, 1, {0, 0}},
         {ShowKind::StartShape, {0, 0}, true}},
        {"board list", played, {ShowKind::BoardList, {0, 0}, false}},
        {"help",
         {true, true, false, false, false, 25, {1, 2}},
         {ShowKind::StartShape, {0, 0}, true}},
        {"same shape again",
         {true, false, true, true, false, 25, {1, 2}},
         {ShowKind::StartShape, {1, 2}, false}},
        {"replay: the board's grid",
         {true, false, false, true, false, 25, {1, 2}},
         {ShowKind::OpenBoard, {1, 0}, false}},
        {"training: the newest shape",
         {true, false, false, false, true, 25, {0, 0}},
         {ShowKind::StartShape, {1, 3}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OnShow(c.flags), c.shown);
    }
    // A shape that ends with the replay flag still set returns to its grid, not to the shape.
    ShowFlags ending = {true, false, true, true, false, 25, {1, 2}};
    EXPECT_EQ(OnShow(AfterShapeEnd(ending)), (ShowOutcome{ShowKind::OpenBoard, {1, 0}, false}));
}

TEST(TangramBoardScreen, LastShapeOfABoardMovesOn) {
    EXPECT_EQ(BoardAfterShape(0, 20, 21, 1), 1);  // newest, one star
    EXPECT_EQ(BoardAfterShape(0, 20, 21, 0), 0);  // no star
    EXPECT_EQ(BoardAfterShape(0, 19, 20, 3), 0);  // not the last shape
    EXPECT_EQ(BoardAfterShape(0, 20, 30, 3), 0);  // the global count (no grid opened): stays
    EXPECT_EQ(BoardAfterShape(1, 20, 21, 2), 2);
    EXPECT_EQ(BoardAfterShape(2, 20, 21, 3), 2);  // the master board stays
}

}  // namespace
}  // namespace kq::tangram
