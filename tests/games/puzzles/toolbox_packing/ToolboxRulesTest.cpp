// Toolbox packing's rules: boxes and tools per level, the point-in-rectangle test, the seeded
// filler over every shipped layout, the verdict, the fold, and the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "games/puzzles/toolbox_packing/ToolboxRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::toolbox {
namespace {

using testing::SeededDraw;

Content Shipped() {
    std::ifstream in(std::string(KQ_ASSETS_DIR) + "/Toolbox/boxes.json");
    std::stringstream s;
    s << in.rdbuf();
    return ParseContent(s.str());
}

TEST(ToolboxRules, BoxesToolsAndJumpsPerLevel) {
    const std::map<int, int> boxes = {{1, 3}, {2, 4}, {15, 17}, {16, 18}, {17, 18}, {100, 18}};
    for (auto [level, n] : boxes) EXPECT_EQ(RightBoxesOfLevel(level), n) << level;

    struct Case {
        int level, cells, lo, hi;
    };
    for (const Case c : {Case{1, 6, 1, 1},
                         {2, 6, 1, 1},
                         {3, 6, 3, 4},
                         {4, 6, 3, 4},
                         {5, 6, 4, 5},
                         {9, 6, 4, 5},
                         {10, 6, 5, 5},
                         {14, 9, 5, 5},
                         {15, 9, 7, 7},
                         {15, 7, 7, 7},
                         {15, 6, 5, 5},
                         {40, 8, 7, 7}}) {
        std::set<int> seen;
        auto draw = SeededDraw(c.level);
        for (int k = 0; k < 50; ++k) seen.insert(ToolsWanted(c.level, c.cells, draw));
        EXPECT_EQ(*seen.begin(), c.lo) << c.level;
        EXPECT_EQ(*seen.rbegin(), c.hi) << c.level;
    }
    EXPECT_EQ(ToolsToPlace(5, 4), 3);  // one cell stays for the helmet
    EXPECT_EQ(ToolsToPlace(1, 6), 1);
    EXPECT_EQ(ToolsToPlace(7, 1), 0);

    EXPECT_EQ(RoundRobinCounts(3, 5), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(RoundRobinCounts(2, 1), (std::vector<int>{1, 0}));
    EXPECT_EQ(RoundRobinCounts(0, 3), std::vector<int>{});

    const std::map<int, int> jumps = {{1, 10}, {9, 10}, {10, 20}, {11, 20}, {25, 30}};
    for (auto [level, to] : jumps) EXPECT_EQ(JumpToLevel(level), to) << level;
}

TEST(ToolboxRules, LayoutsPerLevelAndBoxFlow) {
    struct Case {
        int level;
        std::vector<int> layouts;
    };
    for (const Case& c : {Case{1, {0}},
                          {6, {0}},
                          {7, {0, 1}},
                          {15, {0, 1}},
                          {16, {1, 2}},
                          {25, {1, 2}},
                          {26, {2, 3, 4}},
                          {90, {2, 3, 4}}})
        EXPECT_EQ(LayoutsOfLevel(c.level, 5), c.layouts) << c.level;

    // Two layouts A and B: A shows exactly once, first or second, then only B.
    for (unsigned seed = 0; seed < 40; ++seed) {
        auto draw = SeededDraw(seed);
        std::vector<int> level = {0, 1};
        std::optional<int> onScreen;
        std::vector<int> shown;
        for (int box = 0; box < 8; ++box) {
            const BoxChoice next = NextLayout(level, onScreen, draw);
            EXPECT_FALSE(next.slideCopy && shown.size() < 2);
            shown.push_back(next.layout);
            onScreen = next.layout;
        }
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 0), 1) << seed;
        EXPECT_TRUE(shown[0] == 0 || shown[1] == 0) << seed;
    }
    // One layout: the same again, a copy slides out.
    std::vector<int> one = {0};
    auto draw = SeededDraw(1);
    EXPECT_FALSE(NextLayout(one, std::nullopt, draw).slideCopy);
    const BoxChoice again = NextLayout(one, 0, draw);
    EXPECT_EQ(again.layout, 0);
    EXPECT_TRUE(again.slideCopy);
    // Three layouts: never the one on screen.
    std::vector<int> three = {2, 3, 4};
    for (int k = 0; k < 30; ++k) EXPECT_NE(NextLayout(three, 3, draw).layout, 3);
    EXPECT_EQ(three.size(), 3u);
}

TEST(ToolboxRules, CorrectPlacesDrawOncePerBlockOfTen) {
    std::vector<std::pair<int, int>> asked;
    DrawInt record = [&](int lo, int hi) {
        asked.push_back({lo, hi});
        return lo;
    };
    EXPECT_EQ(CorrectPlaces(25, record), (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 10}, {11, 20}, {21, 25}}));
    asked.clear();
    EXPECT_EQ(CorrectPlaces(3, record).size(), 1u);
    EXPECT_EQ(asked.front(), (std::pair<int, int>{1, 3}));
    EXPECT_TRUE(CorrectPlaces(0, record).empty());
}

TEST(ToolboxRules, PointInRotatedRectangleIncludesEdgesAndCorners) {
    // A square of side 2 turned 45 degrees, centred on the origin.
    const float r = 1.41421356f;
    const Vec2 a{0, -r}, b{r, 0}, c{0, r};
    struct Case {
        Vec2 m;
        bool in;
    };
    for (const Case k : {Case{{0, 0}, true},
                         {{0, -r}, true},
                         {{r, 0}, true},
                         {{r / 2, r / 2}, true},
                         {{r, r}, false},
                         {{0, -r - 0.01f}, false},
                         {{-r - 0.01f, 0}, false}})
        EXPECT_EQ(PointInRectangle(k.m, a, b, c), k.in) << k.m.x << "," << k.m.y;
    // Axis-aligned: a point on the edge touches.
    EXPECT_TRUE(PointInRectangle({5, 0}, {0, 0}, {5, 0}, {5, 3}));
    EXPECT_TRUE(PointInRectangle({5, 3}, {0, 0}, {5, 0}, {5, 3}));
    EXPECT_FALSE(PointInRectangle({5.01f, 1}, {0, 0}, {5, 0}, {5, 3}));
}

TEST(ToolboxRules, ShippedContentIsSound) {
    const Content content = Shipped();
    EXPECT_TRUE(ValidateContent(content).empty());
    EXPECT_EQ(content.layouts.size(), 5u);
    int big = 0;
    for (const Tool& t : content.tools) big += t.needBoxes >= 2;
    EXPECT_EQ(big, 3);
    EXPECT_EQ(content.tools.size(), 13u);
    // Each tutorial box starts wrong and its target makes it right.
    ASSERT_EQ(content.tutorial.size(), 3u);
    for (const TutorialBox& t : content.tutorial) {
        BoxFill box = TutorialFill(content, t);
        EXPECT_FALSE(JudgeBox(box));
        ASSERT_EQ(t.target.pack, box.helmetPack);
        EXPECT_TRUE(MoveHelmet(box, t.target.cell));
        EXPECT_TRUE(JudgeBox(box));
    }
    // Boxes start turned by quarter turns; a pack folds by half a turn about the hinge's axis.
    for (const Layout& l : content.layouts) {
        ASSERT_FALSE(l.rotations.empty());
        for (float r : l.rotations) EXPECT_EQ(static_cast<int>(r) % 90, 0);
        for (const Pack& p : l.packs) {
            if (p.needRotate) {
                EXPECT_EQ(p.rotateEnd[1], 180.0f);
            }
        }
    }
    EXPECT_THROW(ParseContent(R"({"tools": [], "layouts": [{"packs": [{"origin": [0, 0],
        "size": [10, 10], "cells": [], "rotateEnd": [0, 180]}]}]})"),
                 std::runtime_error);
    ASSERT_EQ(content.demo.size(), 2u);
    for (const DemoBox& d : content.demo) {
        ASSERT_LT(d.layout, static_cast<int>(content.layouts.size()));
        const int cells = static_cast<int>(content.layouts[d.layout].packs.back().cells.size());
        EXPECT_LT(d.helmetCell, cells);
        EXPECT_LT(d.target, cells);
        EXPECT_NE(d.helmetCell, d.target);
    }
}

TEST(ToolboxRules, ValidatorNamesBrokenLayouts) {
    Content c = Shipped();
    c.layouts[0].packs[0].needRotate = false;    // the fold would stall
    c.layouts[1].packs[0].cells.pop_back();      // cells no longer fold onto each other
    c.layouts[2].packs.front().lastPack = true;  // two last packs
    c.tools.resize(3);                           // big tools only
    const auto errors = ValidateContent(c);
    auto has = [&](const std::string& part) {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("layout 0: pack 0 does not turn"));
    EXPECT_TRUE(has("layout 1: pack 0 has another cell count"));
    EXPECT_TRUE(has("layout 2: needs exactly one last pack"));
    EXPECT_TRUE(has("fewer than 7 small tools"));
    EXPECT_THROW(ParseContent("{\"tools\": 3}"), std::runtime_error);
    EXPECT_THROW(ParseContent("not json"), std::runtime_error);
}

// Every shipped layout at every level band, ten thousand seeded boxes each: the fill ends, the
// placed cells are exactly the tools' cover plus the helmet, and the start judges as asked.
TEST(ToolboxRules, SeededFillsAreConsistent) {
    const Content content = Shipped();
    for (size_t l = 0; l < content.layouts.size(); ++l) {
        const Layout& layout = content.layouts[l];
        for (int level : {1, 3, 5, 10, 15, 20}) {
            auto draw = SeededDraw(static_cast<unsigned>(l * 100 + level));
            int wrongStarts = 0;
            for (int k = 0; k < 10000; ++k) {
                const bool right = k % 2 == 0;
                const BoxFill box =
                    FillBox(layout, content.tools, content.helmetSize, level, right, draw);
                std::vector<std::vector<bool>> expect;
                for (const Pack& p : layout.packs) expect.emplace_back(p.cells.size(), false);
                for (const Placement& t : box.tools) {
                    const Pack& pack = layout.packs[t.pack];
                    const Cell& at = pack.cells[t.cell];
                    const Corners q =
                        ToolCorners({at.x, at.y}, content.tools[t.tool].size, t.angle);
                    for (size_t i = 0; i < pack.cells.size(); ++i)
                        if (PointInRectangle({pack.cells[i].x, pack.cells[i].y}, q.a, q.b, q.c))
                            expect[t.pack][i] = true;
                }
                expect[box.helmetPack][box.helmetCell] = true;
                ASSERT_EQ(box.placed, expect)
                    << "layout " << l << " level " << level << " box " << k;
                if (layout.packs.back().helmetFixedCell && box.rightStart) {
                    ASSERT_EQ(box.helmetCell, *layout.packs.back().helmetFixedCell);
                }
                ASSERT_EQ(JudgeBox(box), box.rightStart);
                if (right) {
                    ASSERT_TRUE(box.rightStart);
                }
                wrongStarts += !box.rightStart;
                if (level == 1) {
                    ASSERT_LE(box.tools.size(), 1u);
                }
            }
            EXPECT_GT(wrongStarts, 0) << "layout " << l << " level " << level;
        }
    }
}

TEST(ToolboxRules, VerdictAfterMovingTheHelmet) {
    const Content content = Shipped();
    const Layout& layout = content.layouts[0];  // two packs of six cells
    auto draw = SeededDraw(7);
    BoxFill box = FillBox(layout, content.tools, content.helmetSize, 10, false, draw);
    ASSERT_FALSE(box.rightStart);
    ASSERT_FALSE(JudgeBox(box));
    // A cell of the helmet's own pack that holds a tool is refused.
    for (int i = 0; i < 6; ++i)
        if (i != box.helmetCell && box.placed[box.helmetPack][i]) {
            EXPECT_FALSE(MoveHelmet(box, i));
        }
    // Onto an index no other pack takes: right.
    for (int i = 0; i < 6; ++i) {
        if (box.placed[0][i] || box.placed[1][i]) continue;
        ASSERT_TRUE(MoveHelmet(box, i));
        EXPECT_TRUE(JudgeBox(box));
        break;
    }
    // Two tools on one index: wrong.
    BoxFill two;
    two.placed = {{true, false}, {true, false}};
    two.helmetPack = 1;
    EXPECT_FALSE(JudgeBox(two));
    two.placed[1] = {false, true};
    EXPECT_TRUE(JudgeBox(two));
}

TEST(ToolboxRules, FillerEndsOnOddInput) {
    auto draw = SeededDraw(3);
    Layout one;
    one.packs.push_back({{0, 0},
                         {300, 100},
                         {{-100, 0, 90, 90}, {0, 0, 90, 90}, {100, 0, 90, 90}},
                         false,
                         true,
                         {}});
    const Content content = Shipped();
    // One pack: the helmet has no pack to collide with, so the start is right.
    BoxFill box = FillBox(one, content.tools, {60, 60}, 20, false, draw);
    EXPECT_TRUE(box.rightStart);
    EXPECT_TRUE(JudgeBox(box));
    // No tools at all: only the helmet.
    box = FillBox(content.layouts[0], {}, {60, 60}, 20, false, draw);
    EXPECT_TRUE(box.tools.empty());
    EXPECT_TRUE(box.rightStart);
    // Only tools too long for any pack: each is dropped after its four turns.
    box = FillBox(content.layouts[0], {{"beam", 3, {900, 60}}}, {60, 60}, 20, true, draw);
    EXPECT_TRUE(box.tools.empty());
    EXPECT_EQ(box.rejected, 4);
    // No packs, no cells.
    EXPECT_TRUE(FillBox(Layout{}, content.tools, {60, 60}, 5, true, draw).placed.empty());
}

TEST(ToolboxRules, FoldPassesOverPacksThatDoNotTurn) {
    Layout layout = Shipped().layouts[1];  // three packs
    Fold fold = PlanFold(layout);
    EXPECT_EQ(fold.turning, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(fold.verdictDelay, 0.7f);
    layout.packs[0].needRotate = false;
    fold = PlanFold(layout);
    EXPECT_EQ(fold.turning, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(fold.verdictDelay, 0.4f);
}

}  // namespace
}  // namespace kq::toolbox
