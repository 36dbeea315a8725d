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

// The packed search and the search over boards find the very same slides.
void ExpectSameSolution(const BoardSolution& a, const std::optional<BoardSolution>& b) {
    ASSERT_TRUE(b);
    EXPECT_EQ(a.MoveCount, b->MoveCount);
    ASSERT_EQ(a.Moves.size(), b->Moves.size());
    for (std::size_t k = 0; k < a.Moves.size(); ++k) {
        EXPECT_EQ(a.Moves[k], b->Moves[k]) << "board " << k;
        EXPECT_EQ(a.Moves[k].HighlightIndex(), b->Moves[k].HighlightIndex()) << "board " << k;
    }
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
        ExpectSameSolution(*solution, Puzzle::FindSolutionBFSBoards(Board(c.blocks)));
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

TEST(SlidingSolver, PackedAndBoardSearchesAgreeOnDenseAndOddBoards) {
    const std::vector<Board> boards = {
        // A dense board of twelve blocks (a shipped level-16 start).
        Board({Block(H, 2, 1, 2), Block(V, 0, 0, 3), Block(V, 1, 3, 2), Block(H, 0, 1, 2),
               Block(V, 3, 1, 2), Block(H, 3, 2, 3), Block(V, 4, 5, 2), Block(H, 5, 2, 2),
               Block(V, 0, 5, 3), Block(H, 1, 1, 2), Block(V, 4, 0, 2), Block(H, 4, 3, 2)}),
        // Block 0 upright at column 4 stands at the exit from the start.
        Board({Block(V, 0, 4, 2), Block(H, 3, 0, 2)}),
        // A block off the grid: only the search over boards takes it.
        Board({Block(H, 2, 0, 2), Block(V, 7, 3, 2)}),
    };
    for (const Board& b : boards) {
        const auto packed = Puzzle::FindSolutionBFS(b);
        const auto reference = Puzzle::FindSolutionBFSBoards(b);
        ASSERT_EQ(bool(packed), bool(reference));
        if (packed) ExpectSameSolution(*packed, reference);
    }
}

TEST(SlidingSolver, GivesNoneForBoardsItCannotOrMayNotSolve) {
    // A full-height wall in column 5 keeps block 0 from the exit.
    const Board walled({Block(H, 2, 0, 2), Block(V, 0, 5, 6), Block(V, 0, 2, 2)});
    EXPECT_FALSE(Puzzle::FindSolutionBFS(walled));
    EXPECT_FALSE(Puzzle::FindSolutionBFSBoards(walled));
    const Board solvable({Block(H, 2, 1, 2), Block(V, 0, 3, 3), Block(H, 4, 2, 2)});
    EXPECT_FALSE(Puzzle::FindSolutionBFS(solvable, 3)) << "over the visited limit";
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(Puzzle::FindSolutionBFS(solvable, Puzzle::kMaxVisited, stop.get_token()));
}

}  // namespace
}  // namespace kq::sliding
