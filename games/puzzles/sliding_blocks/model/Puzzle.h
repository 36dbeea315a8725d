// The breadth-first solver of sliding-blocks boards and its result.
#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <vector>

#include "games/puzzles/sliding_blocks/model/Board.h"

namespace kq::sliding {

// One node of the search: a board and the node it was first reached from.
struct BoardMove {
    Board board;
    int MoveCount = 0;
    const BoardMove* PreviousMove = nullptr;  // none for the start node
};

// A solution: `Moves` is a stack read top first, so element k is the board after k slides; the
// start board is Moves[0] and the solved board the last of MoveCount + 1.
struct BoardSolution {
    int MoveCount = 0;
    std::vector<Board> Moves;
};

struct Puzzle {
    // Far beyond any board a 6 x 6 grid of ours reaches; a search stops there and finds nothing.
    static constexpr std::size_t kMaxVisited = 2'000'000;

    // A shortest solution (slides of any length count one), the first in move order among equal
    // ones; none when block 0 cannot reach column 4, when more than `maxVisited` boards would be
    // visited or when `stop` is requested. Pure: may run on any thread.
    static std::optional<BoardSolution> FindSolutionBFS(const Board& initial,
                                                        std::size_t maxVisited = kMaxVisited,
                                                        std::stop_token stop = {});

    // The same search over Board values and their GetLegalMoves, node by node as written: the
    // reference the packed search above is checked against, and its fallback for boards it
    // cannot pack (more than 21 blocks, or blocks off the grid).
    static std::optional<BoardSolution> FindSolutionBFSBoards(const Board& initial,
                                                              std::size_t maxVisited = kMaxVisited,
                                                              std::stop_token stop = {});
};

}  // namespace kq::sliding
