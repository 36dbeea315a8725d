// The breadth-first solver: shortest solutions, which of equal ones, and boards it cannot solve.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/puzzles/sliding_blocks/model/Puzzle.h"

namespace kq::sliding {
namespace {

constexpr int H = BlockOrientation::Horizontal;
constexpr int V = BlockOrientation::Vertical;

std::vector<int> Highlights(const BoardSolution& s) {
    std::vector<int> out;
    for (const Board& b : s.Moves) out.push_back(b.HighlightIndex());
    return out;
}

// Each board of the solution is one legal slide from the one before.
void ExpectChainOfSlides(const BoardSolution& s) {
    ASSERT_EQ(int(s.Moves.size()), s.MoveCount + 1);
    for (std::size_t k = 1; k < s.Moves.size(); ++k) {
        const auto moves = s.Moves[k - 1].GetLegalMoves();
        EXPECT_NE(std::find(moves.begin(), moves.end(), s.Moves[k]), moves.end()) << "step " << k;
    }
    EXPECT_TRUE(s.Moves.back().IsSolved());
}

TEST(SlidingSolver, FindsTheFirstShortestSolutionInMoveOrder) {
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        int moveCount;
        std::vector<int> highlights;  // start board first
    };
    const Case cases[] = {
        {"already solved", {Block(H, 2, 4, 2), Block(V, 0, 0, 3)}, 0, {-1}},
        {"one slide of block 0", {Block(H, 2, 0, 2), Block(V, 3, 4, 3)}, 1, {-1, 0}},
        // The row-4 block leaves column 3, the vertical one slides down, block 0 leaves.
        {"three slides",
         {Block(H, 2, 1, 2), Block(V, 0, 3, 3), Block(H, 4, 2, 2)},
         3,
         {-1, 2, 1, 0}},
        // Blocks 1 and 2 must both leave row 2 in either order: block 1 goes first.
        {"lower index first",
         {Block(H, 2, 0, 2), Block(V, 2, 2, 2), Block(V, 2, 4, 2)},
         3,
         {-1, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto solution = Puzzle::FindSolutionBFS(Board(c.blocks));
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->MoveCount, c.moveCount);
        EXPECT_EQ(Highlights(*solution), c.highlights);
        EXPECT_EQ(solution->Moves.front(), Board(c.blocks));
        ExpectChainOfSlides(*solution);
    }
}

TEST(SlidingSolver, SlidesGoAsFarAsTheMoveOrderPutsFirst) {
    const auto s =
        Puzzle::FindSolutionBFS(Board({Block(H, 2, 0, 2), Block(V, 2, 2, 2), Block(V, 2, 4, 2)}));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Moves[1].Blocks()[1]._row, 0) << "the up run comes smallest row first";
    EXPECT_EQ(s->Moves[2].Blocks()[2]._row, 0);
    EXPECT_EQ(s->Moves[3].Blocks()[0]._col, 4);
}

TEST(SlidingSolver, GivesNoneForBoardsItCannotOrMayNotSolve) {
    // A full-height wall in column 5 keeps block 0 from the exit.
    const Board walled({Block(H, 2, 0, 2), Block(V, 0, 5, 6), Block(V, 0, 2, 2)});
    EXPECT_FALSE(Puzzle::FindSolutionBFS(walled));
    const Board solvable({Block(H, 2, 1, 2), Block(V, 0, 3, 3), Block(H, 4, 2, 2)});
    EXPECT_FALSE(Puzzle::FindSolutionBFS(solvable, 3)) << "over the visited limit";
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(Puzzle::FindSolutionBFS(solvable, Puzzle::kMaxVisited, stop.get_token()));
}

}  // namespace
}  // namespace kq::sliding
