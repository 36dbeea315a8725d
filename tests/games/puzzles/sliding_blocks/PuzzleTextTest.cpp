// Puzzle texts: the stored form read back, and texts that must be refused rather than played.
#include <gtest/gtest.h>

#include "games/puzzles/sliding_blocks/model/PuzzleText.h"

namespace kq::sliding {
namespace {

// A stored line reads orientation, row, column, length, so "0-2-1-2" becomes Block(H, 2, 1, 2) and
// "1-0-3-3" becomes Block(V, 0, 3, 3).
constexpr int H = BlockOrientation::Horizontal;
constexpr int V = BlockOrientation::Vertical;

// The last board lists its keys in another order and carries an extra "x", so reading must go by
// key name and pass over unknown keys. MoveCount 1 goes with two boards: the start, with highlight
// -1, and one slide.
const char* kStored =
    "0-2-1-2\n1-0-3-3\n0-4-2-2\nS\n"
    R"({"MoveCount":1,"Moves":[)"
    R"({"_highlightIndex":-1,"_blocks":[{"_row":2,"_col":1,"_length":2,"_orientation":0}]},)"
    R"({"_highlightIndex":0,"_blocks":[{"_col":4,"_row":2,"_orientation":0,"_length":2,"x":1}]}]})";

TEST(SlidingPuzzleText, ReadsBlocksAndStoredSolution) {
    std::string error;
    const auto puzzle = ParsePuzzleText(kStored, true, &error);
    ASSERT_TRUE(puzzle) << error;
    EXPECT_EQ(puzzle->board, Board({Block(H, 2, 1, 2), Block(V, 0, 3, 3), Block(H, 4, 2, 2)}));
    EXPECT_EQ(puzzle->board.HighlightIndex(), -1);
    ASSERT_TRUE(puzzle->solution);
    EXPECT_EQ(puzzle->solution->MoveCount, 1);
    ASSERT_EQ(puzzle->solution->Moves.size(), 2u);
    EXPECT_EQ(puzzle->solution->Moves[1].HighlightIndex(), 0);
    EXPECT_EQ(puzzle->solution->Moves[1].Blocks()[0], Block(H, 2, 4, 2)) << "keys in any order";
    // The tutorial reads no solution, and its texts have none.
    const auto tutorial = ParsePuzzleText("0-2-0-2\n\n1- 3 -4-2\r\n", false, &error);
    // The blank line, the spaces round the 3 and the "\r\n" ending are all tolerated. The second
    // block sits at index 1, so the blank line adds no block.
    ASSERT_TRUE(tutorial) << error;
    EXPECT_EQ(tutorial->board.Blocks()[1], Block(V, 3, 4, 2));
    EXPECT_FALSE(tutorial->solution);
}

TEST(SlidingPuzzleText, WrittenTextReadsBackTheSame) {
    const Board board({Block(H, 2, 1, 2), Block(V, 0, 3, 3), Block(H, 4, 2, 2)});
    const auto solution = Puzzle::FindSolutionBFS(board);
    ASSERT_TRUE(solution);
    const std::string text = WritePuzzleText(board, *solution);
    // Both calls would also agree on npos if the text had no S; the prefix check below rules that
    // out.
    EXPECT_EQ(text.find('S'), text.rfind('S')) << "one S only";
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Three block lines of 8 characters each plus "S\n" make the 26 characters compared.
    EXPECT_EQ(text.substr(0, 26), "0-2-1-2\n1-0-3-3\n0-4-2-2\nS\n");
    const auto back = ParsePuzzleText(text, true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->board, board);
    ASSERT_TRUE(back->solution);
    EXPECT_EQ(back->solution->MoveCount, solution->MoveCount);
    ASSERT_EQ(back->solution->Moves.size(), solution->Moves.size());
    for (std::size_t k = 0; k < solution->Moves.size(); ++k) {
        EXPECT_EQ(back->solution->Moves[k], solution->Moves[k]);
        // The highlight is compared on its own, so the check holds whether or not board equality
        // looks at it.
        EXPECT_EQ(back->solution->Moves[k].HighlightIndex(), solution->Moves[k].HighlightIndex());
    }
}

TEST(SlidingPuzzleText, RefusesMalformedTexts) {
    struct Case {
        const char* text;
        // Decides whether a missing solution is an error: "0-2-0-2" alone is refused only when
        // this is true.
        bool readSolution;
        const char* error;
    };
    // The dash only separates, so "1--1-0-2" has an empty field rather than a row of -1. "0-2-5-2"
    // would cover columns 5 and 6, past the last column, 5. In the overlap case both blocks cover
    // row 2, column 1.
    const Case cases[] = {
        {"0-2-x-2\n", false, "not four integers"},
        {"0-2-1\n", false, "not four integers"},
        {"0-2-1-2-1\n", false, "not four integers"},
        {"0-2-1-\n", false, "not four integers"},
        {"", false, "no blocks"},
        {"0-2-5-2\n", false, "leaves the grid"},
        {"1--1-0-2\n", false, "not four integers"},
        {"2-2-0-2\n", false, "orientation"},
        {"0-2-0-2\n1-1-1-3\n", false, "overlap"},
        {"0-2-0-2\n", true, "no solution"},
        {"0-2-0-2\nS\n{\"MoveCount\":", true, "not JSON"},
        {"0-2-0-2\nS\n{\"MoveCount\":1}", true, "no Moves"},
        {"0-2-0-2\nS\n{\"MoveCount\":1,\"Moves\":[{\"_blocks\":[{\"_row\":\"2\"}]}]}", true,
         "four integers"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the check below.
        std::string error;
        EXPECT_FALSE(ParsePuzzleText(c.text, c.readSolution, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
}  // namespace kq::sliding
