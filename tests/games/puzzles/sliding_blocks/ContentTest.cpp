// Every shipped puzzle: it parses, its stored solution is a chain of single slides to the exit,
// as short as the solver's, within its level's band, and every folder holds enough of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "BuildPaths.h"
#include "engine/core/Resources.h"
#include "games/puzzles/sliding_blocks/SlidingRules.h"
#include "games/puzzles/sliding_blocks/generator/PuzzleGenerator.h"

namespace kq::sliding {
namespace {

// Loads each level's folder of puzzle texts, parses every text together with its stored solution,
// and checks the two against the model and the solver. The solution is replayed board by board:
// each one must be among the legal moves of the board before it, and the last must be solved. A
// fresh breadth-first search then has to give the same boards in the same order.
TEST(SlidingContent, EveryShippedPuzzleIsSolvableAsStoredWithinItsBand) {
    Resources::SetRoot(KQ_ASSETS_DIR);
    // Shared by all levels, so a board may not recur in another folder either.
    std::unordered_set<Board, BoardSetHash> seen;
    for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        const PuzzleBand band = BandOfLevel(level);
        const auto texts = Resources::LoadAllText(LevelFolder(level));
        SCOPED_TRACE(LevelFolder(level));
        EXPECT_GE(int(texts.size()), std::max(band.count, PuzzlesOfLevel(level)));
        for (std::size_t n = 0; n < texts.size(); ++n) {
            SCOPED_TRACE(texts[n].name);
            // Numeric order matters from ten files on: sorted as plain strings, "10" would come
            // straight after "1".
            EXPECT_EQ(texts[n].name, std::to_string(n + 1)) << "names 1, 2, 3 ... in order";
            const std::string& text = texts[n].text;
            EXPECT_EQ(std::count(text.begin(), text.end(), 'S'), 1);
            EXPECT_EQ(text.find('\r'), std::string::npos);
            std::string error;
            const auto puzzle = ParsePuzzleText(text, true, &error);
            ASSERT_TRUE(puzzle) << error;
            EXPECT_TRUE(seen.insert(puzzle->board).second) << "a board ships twice";
            // The column is read back from the board itself, so any column passes; orientation,
            // row 2 and length 2 are what is pinned for block 0.
            EXPECT_EQ(puzzle->board.Blocks()[0],
                      Block(BlockOrientation::Horizontal, 2, puzzle->board.Blocks()[0]._col, 2));
            const BoardSolution& stored = *puzzle->solution;
            // Moves holds the starting board plus one board per slide, so 3 slides need 4 boards.
            ASSERT_EQ(int(stored.Moves.size()), stored.MoveCount + 1);
            EXPECT_EQ(stored.Moves[0], puzzle->board);
            EXPECT_EQ(stored.Moves[0].HighlightIndex(), -1);
            for (std::size_t k = 1; k < stored.Moves.size(); ++k) {
                const auto moves = stored.Moves[k - 1].GetLegalMoves();
                const auto it = std::find(moves.begin(), moves.end(), stored.Moves[k]);
                ASSERT_NE(it, moves.end()) << "slide " << k << " is no single legal slide";
                // Board equality ignores the highlight, so the find above matches on blocks alone
                // and the moved block's index needs its own check.
                EXPECT_EQ(stored.Moves[k].HighlightIndex(), it->HighlightIndex());
            }
            EXPECT_TRUE(stored.Moves.back().IsSolved());
            // The stored solution is the one the game's solver finds: optimal, slide by slide.
            const auto optimal = Puzzle::FindSolutionBFS(puzzle->board);
            ASSERT_TRUE(optimal);
            EXPECT_EQ(stored.MoveCount, optimal->MoveCount);
            // Must stop the test on a mismatch, because the loop below indexes both lists by the
            // stored length.
            ASSERT_EQ(stored.Moves.size(), optimal->Moves.size());
            for (std::size_t k = 0; k < stored.Moves.size(); ++k)
                EXPECT_EQ(stored.Moves[k], optimal->Moves[k]) << "board " << k;
            EXPECT_GE(stored.MoveCount, std::max(2, band.minSlides));
            EXPECT_LE(stored.MoveCount, band.maxSlides);
        }
    }
}

}  // namespace
}  // namespace kq::sliding
