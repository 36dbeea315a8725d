// Tangram's shapes: the lattice geometry of the pieces, the checks of a layout, and the shipped
// 63 shapes (regenerated equal to the committed file, proper, distinct, easiest first).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "games/puzzles/tangram/TangramShapes.h"

namespace kq::tangram {
namespace {

TEST(TangramGeometry, PiecesCoverTwiceTheirAreaInQuartersInEveryPose) {
    for (int i = 0; i < kPieces; ++i)
        for (int rot = 0; rot < 360; rot += 90)
            for (bool flip : {false, true}) {
                SCOPED_TRACE(testing::Message() << i << " " << rot << " " << flip);
                EXPECT_EQ(int(Cover(i, {3, 2, rot, flip}).size()), 2 * TwiceArea(Pieces()[i].poly));
            }
    // The small triangle (0,0) (2,0) (1,1): the bottom quarters of two cells and a side of each.
    EXPECT_EQ(Cover(3, {}), (QuarterSet{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 3}}));
    // Turned by 90 it stands left of the pivot; turned over it lies mirrored.
    EXPECT_EQ(PlacedPolygon(3, {0, 0, 90, false}),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {-1, 1}}));
    EXPECT_EQ(PlacedPolygon(3, {5, 1, 0, true}),
              (std::vector<std::pair<int, int>>{{5, 1}, {3, 1}, {4, 2}}));
}

TEST(TangramGeometry, LayoutChecksFindOverlapAndGaps) {
    Layout same{};  // every piece at the origin
    EXPECT_EQ(CheckLayout(same), "pieces overlap");
    Layout apart;
    for (int i = 0; i < kPieces; ++i) apart[i] = {10 * i, 0, 0, false};
    EXPECT_EQ(CheckLayout(apart), "pieces not connected");
}

TEST(TangramShapes, ShippedFileIsTheGeneratorsAndEveryShapeIsProper) {
    const auto boards = GenerateBoards(12);
    std::ifstream in(std::string(KQ_SOURCE_DIR) + "/assets/tangram/content/shapes.json");
    std::ostringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), WriteShapes(boards)) << "run tangram_gen and commit its output";

    std::set<std::vector<Quarter>> silhouettes;
    std::array<int, kBoards> lowest{}, highest{};
    for (int b = 0; b < kBoards; ++b) {
        ASSERT_EQ(boards[b].size(), std::size_t(kShapesPerBoard));
        lowest[b] = 1 << 30;
        for (const Layout& layout : boards[b]) {
            EXPECT_EQ(CheckLayout(layout), "");
            const QuarterSet all = Silhouette(layout);
            silhouettes.insert(Canonical(all));
            lowest[b] = std::min(lowest[b], OutlineLength(all));
            highest[b] = std::max(highest[b], OutlineLength(all));
            for (const Quarter& q : all) EXPECT_TRUE(q.x >= 0 && q.y >= 0);
            // Every one-unit move and every other turn of a piece leaves its slot.
            for (int i = 0; i < kPieces; ++i) {
                const QuarterSet slot = Cover(i, layout[i]);
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        if (dx == 0 && dy == 0) continue;
                        Pose moved = layout[i];
                        moved.x += dx, moved.y += dy;
                        EXPECT_NE(Cover(i, moved), slot);
                    }
                for (int turn = 90; turn < 360; turn += 90) {
                    Pose turned = layout[i];
                    turned.rot = (turned.rot + turn) % 360;
                    EXPECT_NE(Cover(i, turned), slot);
                }
            }
        }
    }
    EXPECT_EQ(silhouettes.size(), std::size_t(kLevels));
    EXPECT_LE(highest[0], lowest[2]);  // the beginner board's outlines are the shortest
    EXPECT_EQ(OutlineLength(Silhouette(boards[0][0])), lowest[0]);  // the tutorial shape is compact
}

TEST(TangramShapes, SilhouettesAreComparedUpToMovesAndMirrors) {
    const Layout layout = GenerateBoards(12)[0][3];
    Layout mirrored = layout, moved = layout;
    for (Pose& p : mirrored) p.x = -p.x, p.flip = !p.flip;
    for (Pose& p : moved) p.x += 4, p.y -= 3;
    const auto canonical = Canonical(Silhouette(layout));
    EXPECT_EQ(Canonical(Silhouette(mirrored)), canonical);
    EXPECT_EQ(Canonical(Silhouette(moved)), canonical);
    EXPECT_NE(Canonical(Silhouette(GenerateBoards(12)[0][4])), canonical);
}

}  // namespace
}  // namespace kq::tangram
