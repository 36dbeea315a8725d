// The puzzle text of a sliding-blocks puzzle: block lines "orientation-row-col-length", the letter
// "S", one skipped character, then the stored solution as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/puzzles/sliding_blocks/model/Board.h"
#include "games/puzzles/sliding_blocks/model/Puzzle.h"

namespace kq::sliding {

struct PuzzleText {
    Board board;                            // the start board, highlight index -1
    std::optional<BoardSolution> solution;  // read only when asked for
};

// The board of a text and, with `readSolution`, its stored solution. A text whose block lines are
// not four integers each, whose blocks leave the grid or overlap, or whose solution is not the
// JSON it should be, gives none and the reason in `error`: shipped texts are checked by a test,
// so this is a data error to log, never a reason to stop.
std::optional<PuzzleText> ParsePuzzleText(std::string_view text, bool readSolution,
                                          std::string* error = nullptr);

// The text of a board with its solution, as the puzzle files hold it.
std::string WritePuzzleText(const Board& board, const BoardSolution& solution);

// The board's blocks inside the grid and apart; `error` says which is not.
bool IsValidBoard(const Board& board, std::string* error = nullptr);

}  // namespace kq::sliding
