// Breadth-first search over the one-slide moves of a board.
#include "games/puzzles/sliding_blocks/model/Puzzle.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace kq::sliding {

std::optional<BoardSolution> Puzzle::FindSolutionBFS(const Board& initial, std::size_t maxVisited,
                                                     std::stop_token stop) {
    // Nodes live in a deque (stable addresses for PreviousMove); the queue is the index of the
    // next node to take, so the deque is the queue and the search tree at once.
    std::deque<BoardMove> nodes;
    nodes.push_back(BoardMove{initial, 0, nullptr});
    // The start board is not marked visited, as it always has been: a move back to it is queued
    // once more and found visited from then on.
    std::unordered_set<Board, BoardSetHash> visited;
    for (std::size_t head = 0; head < nodes.size(); ++head) {
        const BoardMove& m = nodes[head];
        if (m.board.IsSolved()) {
            BoardSolution solution;
            solution.MoveCount = m.MoveCount;
            for (const BoardMove* n = &m; n; n = n->PreviousMove)
                solution.Moves.push_back(n->board);
            std::reverse(solution.Moves.begin(), solution.Moves.end());
            return solution;
        }
        if (stop.stop_requested()) return std::nullopt;
        for (Board& b : m.board.GetLegalMoves()) {
            if (!visited.insert(b).second) continue;
            if (visited.size() > maxVisited) return std::nullopt;
            nodes.push_back(BoardMove{std::move(b), m.MoveCount + 1, &m});
        }
    }
    return std::nullopt;
}

}  // namespace kq::sliding
