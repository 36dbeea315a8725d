// Blocks and boards of the sliding-blocks model: move order, runs, overlap, equality.
#include <gtest/gtest.h>

#include "games/puzzles/sliding_blocks/model/Board.h"
#include "games/puzzles/sliding_blocks/model/Extensions.h"

namespace kq::sliding {
namespace {

// Pins down how boards generate moves and how they share or copy their blocks. Small hand-made
// boards go through the legal moves, the free runs on each side and the overlap test, with the
// expected results written out in order. The move order is part of the contract here, not just the
// set of moves. Copying a Board shares its block array, while a legal move or CopyBlocks gives a
// separate one, and several checks turn on that difference.
constexpr int H = BlockOrientation::Horizontal;
constexpr int V = BlockOrientation::Vertical;

// Where block `index` stands along its axis on each board of the legal moves.
std::vector<int> MovedPositions(const Board& board, int index) {
    std::vector<int> out;
    for (const Board& b : board.GetLegalMoves()) {
        // Holds only for boards where no other block can move; a slide of another block fails
        // here.
        EXPECT_EQ(b.HighlightIndex(), index);
        const Block& block = b.Blocks()[std::size_t(index)];
        out.push_back(block.IsHorizontal() ? block._col : block._row);
    }
    return out;
}

TEST(SlidingModel, LegalMovesOfASingleBlockComeFarthestFirstOnEachSide) {
    // On six columns a block of length 2 at column 2 reaches 4 and 3 to the right, then 0 and 1 to
    // the left. The vertical case below lists up before down: from row 1 with length 3 it gives 0,
    // then 3 and 2.
    EXPECT_EQ(MovedPositions(Board({Block(H, 2, 2, 2)}), 0), (std::vector<int>{4, 3, 0, 1}));
    EXPECT_EQ(MovedPositions(Board({Block(V, 1, 0, 3)}), 0), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(MovedPositions(Board({Block(H, 0, 0, 6)}), 0), (std::vector<int>{}));
}

TEST(SlidingModel, LegalMovesGoBlockByBlockAndCopyTheArray) {
    // Block 0 can go right to 4 and 3 (block 1 stands on column 2 but only in rows 3-4).
    Board board({Block(H, 2, 2, 2), Block(V, 3, 2, 2), Block(H, 5, 4, 2)});
    const auto moves = board.GetLegalMoves();
    std::vector<std::pair<int, int>> order;  // (moved block, its new position)
    for (const Board& b : moves) {
        const Block& m = b.Blocks()[std::size_t(b.HighlightIndex())];
        order.emplace_back(b.HighlightIndex(), m.IsHorizontal() ? m._col : m._row);
    }
    // Block 1 cannot go up, since block 0 covers row 2 of its column, so its one move is down to
    // row 4. Block 2 already touches the right edge and has only left moves, farthest first.
    const std::vector<std::pair<int, int>> expected = {{0, 4}, {0, 3}, {0, 0}, {0, 1}, {1, 4},
                                                       {2, 0}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(order, expected);
    Board copy = moves[0];
    // The copy shares its array with moves[0], so this write would reach the original board too if
    // the move had not taken its own array.
    copy.AddNewValue(0, 1);
    EXPECT_EQ(board.Blocks()[0]._col, 2) << "a move must not share the board's array";
}

TEST(SlidingModel, BlockedBlocksHaveNoMovesAndNoRuns) {
    // Block 0 between two vertical blocks; the verticals fill their columns.
    Board board({Block(H, 2, 1, 2), Block(V, 0, 0, 6), Block(V, 0, 3, 6)});
    EXPECT_TRUE(board.GetLegalMoves().empty());
    EXPECT_EQ(board.CalculateMovement(0), Board::Movement(0, 0, 0, 0));
    Board open({Block(H, 2, 1, 2), Block(V, 3, 4, 2)});
    // The order is left, right, up, down, counted in free cells. Block 0 covers columns 1-2,
    // leaving one cell on its left and three on its right, as block 1 starts a row lower.
    EXPECT_EQ(open.CalculateMovement(0), Board::Movement(1, 3, 0, 0));
    EXPECT_EQ(open.CalculateMovement(1), Board::Movement(0, 0, 3, 1));
    EXPECT_EQ(open.RightMax(0), 3);
    EXPECT_EQ(open.UpMax(1), 3);
}

TEST(SlidingModel, Intersections) {
    struct Case {
        Block a, b;
        bool intersects;
    };
    // Blocks intersect when they share a cell: in the first case row 2, column 3. Touching ends do
    // not count, as with columns 2-3 beside 4-5.
    const Case cases[] = {
        {Block(H, 2, 2, 2), Block(V, 1, 3, 2), true},   // crossing
        {Block(H, 2, 2, 2), Block(H, 2, 4, 2), false},  // end to end
        {Block(H, 2, 2, 3), Block(H, 2, 4, 2), true},   // overlapping run
        {Block(H, 2, 0, 6), Block(H, 2, 2, 2), true},   // one inside the other
        {Block(H, 2, 2, 2), Block(H, 3, 2, 2), false},  // other row
        {Block(V, 0, 1, 3), Block(V, 2, 1, 2), true},
        {Block(V, 0, 1, 2), Block(V, 2, 1, 2), false},
        {Block(V, 0, 1, 2), Block(H, 2, 0, 3), false},  // below the vertical one
        {Block(V, 0, 1, 3), Block(H, 2, 0, 3), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersects(c.b), c.intersects) << c.a._row << "," << c.a._col;
        EXPECT_EQ(c.b.Intersects(c.a), c.intersects) << "symmetry";
    }
}

TEST(SlidingModel, ArrayHelpers) {
    using Extensions::ExceptElement;
    using Extensions::ReverseRange;
    // Counts down from the first argument for as many values as the second says; a count of 0
    // gives an empty list even from -1.
    EXPECT_EQ(ReverseRange(3, 4), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(ReverseRange(-1, 0).empty());
    EXPECT_TRUE(ExceptElement(std::vector<int>{7}, 0).empty());
    // The second argument is an index, not a value: index 1 drops the 2.
    EXPECT_EQ(ExceptElement(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(Extensions::ReplaceElement(std::vector<int>{1, 2, 3}, 2, 9),
              (std::vector<int>{1, 2, 9}));
}

TEST(SlidingModel, AddNewValueMovesAlongTheAxisThroughEveryCopy) {
    Board board({Block(H, 2, 0, 2), Block(V, 0, 4, 3)});
    Board copy = board;
    // The second argument is the new position itself, not a distance: it sets the column of a
    // horizontal block and the row of a vertical one.
    EXPECT_EQ(copy.AddNewValue(0, 3), Block(H, 2, 3, 2));
    EXPECT_EQ(copy.AddNewValue(1, 2), Block(V, 2, 4, 3));
    EXPECT_EQ(board.Blocks()[0], Block(H, 2, 3, 2));
    EXPECT_EQ(board.Blocks()[1], Block(V, 2, 4, 3));
    // CopyBlocks detaches the array, so moving block 0 back to 0 in the copy leaves it at column 3
    // in the board.
    Board own = board.CopyBlocks();
    own.AddNewValue(0, 0);
    EXPECT_EQ(board.Blocks()[0]._col, 3);
}

TEST(SlidingModel, EqualityAndHashIgnoreTheHighlightButNotTheOrder) {
    const Block a(H, 2, 0, 2), b(V, 0, 4, 3);
    const Board one(-1, {a, b}), two(1, {a, b}), swapped(-1, {b, a});
    EXPECT_EQ(one, two);
    EXPECT_EQ(one.GetHashCode(), two.GetHashCode());
    // The set's hash must agree with equality, or a hash set could hold the same board twice under
    // different highlights.
    EXPECT_EQ(BoardSetHash{}(one), BoardSetHash{}(two));
    EXPECT_NE(one, swapped);
    EXPECT_NE(one, Board({a}));
    EXPECT_EQ(a.GetHashCode(), Block(H, 2, 0, 2).GetHashCode());
}

}  // namespace
}  // namespace kq::sliding
