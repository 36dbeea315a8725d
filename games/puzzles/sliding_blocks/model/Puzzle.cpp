// Breadth-first search over the one-slide moves of a board.
#include "games/puzzles/sliding_blocks/model/Puzzle.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

namespace kq::sliding {

std::optional<BoardSolution> Puzzle::FindSolutionBFSBoards(const Board& initial,
                                                           std::size_t maxVisited,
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

namespace {

// A position of one search packed in 64 bits: 3 bits a block, its column (horizontal) or row
// (vertical); within a search nothing else of a block changes, so equal keys are equal boards.
using Key = std::uint64_t;
constexpr int kBits = 3;
constexpr std::size_t kMaxPacked = 21;

int At(Key key, std::size_t i) {
    return int((key >> (kBits * i)) & 7u);
}
Key With(Key key, std::size_t i, int p) {
    const Key mask = Key(7) << (kBits * i);
    return (key & ~mask) | (Key(p) << (kBits * i));
}

struct Shape {
    bool horizontal;
    int across;  // the row of a horizontal block, the column of a vertical one
    int length;
};

// Cells of the 6 x 6 grid as bits row * 6 + col.
std::uint64_t CellsOf(const Shape& b, int p) {
    std::uint64_t cells = 0;
    for (int k = 0; k < b.length; ++k)
        cells |= std::uint64_t(1) << (b.horizontal ? b.across * 6 + p + k : (p + k) * 6 + b.across);
    return cells;
}

Board Unpack(const Board& initial, Key key, int highlight) {
    std::vector<Block> blocks = initial.Blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i)
        (blocks[i].IsHorizontal() ? blocks[i]._col : blocks[i]._row) = At(key, i);
    return Board(highlight, std::move(blocks));
}

// Boards this search can pack: few enough blocks, all on the grid.
bool Packable(const Board& board) {
    const auto& blocks = board.Blocks();
    if (blocks.empty() || blocks.size() > kMaxPacked) return false;
    for (const Block& b : blocks) {
        const int along = b.IsHorizontal() ? b._col : b._row;
        const int across = b.IsHorizontal() ? b._row : b._col;
        if ((b._orientation != 0 && b._orientation != 1) || b._length < 1 || along < 0 ||
            along + b._length > 6 || across < 0 || across >= 6)
            return false;
    }
    return true;
}

struct Node {
    Key key;
    std::int32_t parent;  // -1 for the start node
    std::int32_t moveCount;
    std::int32_t highlight;
};

}  // namespace

// The packed form of FindSolutionBFSBoards: the same queue order (blocks by index; right then
// left run, or up then down run, farthest first), the same visited set (the start board not in
// it) and goal test on taking a node, so the same solution; boards are made only for the path.
std::optional<BoardSolution> Puzzle::FindSolutionBFS(const Board& initial, std::size_t maxVisited,
                                                     std::stop_token stop) {
    if (!Packable(initial)) return FindSolutionBFSBoards(initial, maxVisited, stop);
    const auto& blocks = initial.Blocks();
    const std::size_t n = blocks.size();
    std::vector<Shape> shapes;
    Key start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Block& b = blocks[i];
        shapes.push_back({b.IsHorizontal(), b.IsHorizontal() ? b._row : b._col, b._length});
        start = With(start, i, b.IsHorizontal() ? b._col : b._row);
    }
    std::vector<Node> nodes;
    nodes.reserve(1024);
    nodes.push_back({start, -1, 0, initial.HighlightIndex()});
    std::unordered_set<Key> visited;
    int runs[6];
    for (std::size_t head = 0; head < nodes.size(); ++head) {
        const Node m = nodes[head];
        // Block 0's column: its position when horizontal, fixed when upright.
        if ((shapes[0].horizontal ? At(m.key, 0) : shapes[0].across) >= 4) {
            BoardSolution solution;
            solution.MoveCount = m.moveCount;
            for (std::int32_t at = std::int32_t(head); at >= 0; at = nodes[std::size_t(at)].parent)
                solution.Moves.push_back(at == 0 ? initial
                                                 : Unpack(initial, nodes[std::size_t(at)].key,
                                                          nodes[std::size_t(at)].highlight));
            std::reverse(solution.Moves.begin(), solution.Moves.end());
            return solution;
        }
        if (stop.stop_requested()) return std::nullopt;
        std::uint64_t occupied = 0;
        for (std::size_t i = 0; i < n; ++i) occupied |= CellsOf(shapes[i], At(m.key, i));
        for (std::size_t i = 0; i < n; ++i) {
            const Shape& b = shapes[i];
            const int at = At(m.key, i);
            const std::uint64_t others = occupied & ~CellsOf(b, at);
            // Horizontal: right run then left run; vertical: up run then down run.
            for (int pass = 0; pass < 2; ++pass) {
                const bool forward = b.horizontal ? pass == 0 : pass == 1;
                int count = 0;
                for (int p = at + (forward ? 1 : -1); forward ? p <= 6 - b.length : p >= 0;
                     p += forward ? 1 : -1) {
                    if (CellsOf(b, p) & others) break;
                    runs[count++] = p;
                }
                for (int k = count - 1; k >= 0; --k) {
                    const Key next = With(m.key, i, runs[k]);
                    if (!visited.insert(next).second) continue;
                    if (visited.size() > maxVisited) return std::nullopt;
                    nodes.push_back({next, std::int32_t(head), m.moveCount + 1, std::int32_t(i)});
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace kq::sliding
