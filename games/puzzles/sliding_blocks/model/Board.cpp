// Moves, runs and equality of a sliding-blocks board.
#include "games/puzzles/sliding_blocks/model/Board.h"

#include <algorithm>
#include <cstdint>

#include "games/puzzles/sliding_blocks/model/Extensions.h"

namespace kq::sliding {

namespace {

using Cells = std::uint64_t;  // bit row * 8 + col of every occupied cell

Cells CellsOf(const Block& b) {
    Cells cells = 0;
    for (int k = 0; k < b._length; ++k) {
        const int r = b._row + (b.IsHorizontal() ? 0 : k);
        const int c = b._col + (b.IsHorizontal() ? k : 0);
        if (r >= 0 && r < 8 && c >= 0 && c < 8) cells |= Cells(1) << (r * 8 + c);
    }
    return cells;
}

bool Free(Cells occupied, int row, int col) {
    return row >= 0 && row < 8 && col >= 0 && col < 8 && !(occupied >> (row * 8 + col) & 1);
}

// The run of `block` along one axis on a board whose other blocks fill `occupied`, nearest first:
// a candidate is free when none of its cells is occupied (the blocks' overlap test on a grid).
std::vector<int> RunOf(Cells occupied, const Block& block, bool horizontal, bool forward) {
    std::vector<int> run;
    const int at = horizontal ? block._col : block._row;
    const int size = horizontal ? Board::Width : Board::Height;
    const int across = horizontal ? block._row : block._col;
    const int last = forward ? size - block._length : 0;
    for (int p = at + (forward ? 1 : -1); forward ? p <= last : p >= last; p += forward ? 1 : -1) {
        bool free = true;
        for (int k = 0; k < block._length && free; ++k)
            free = horizontal ? Free(occupied, across, p + k) : Free(occupied, p + k, across);
        if (!free) break;
        run.push_back(p);
    }
    return run;
}

Cells OccupiedBy(const std::vector<Block>& blocks, std::size_t except) {
    Cells cells = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (i != except) cells |= CellsOf(blocks[i]);
    return cells;
}

}  // namespace

std::vector<int> Board::Run(int index, bool horizontal, bool forward) const {
    const auto& blocks = *_blocks;
    if (index < 0 || std::size_t(index) >= blocks.size()) return {};
    Block block = blocks[std::size_t(index)];
    // LeftMax and RightMax take the block as a horizontal one, UpMax and DownMax as vertical.
    block._orientation = horizontal ? BlockOrientation::Horizontal : BlockOrientation::Vertical;
    return RunOf(OccupiedBy(blocks, std::size_t(index)), block, horizontal, forward);
}

int Board::LeftMax(int index) const {
    return int(Run(index, true, false).size());
}
int Board::RightMax(int index) const {
    return int(Run(index, true, true).size());
}
int Board::UpMax(int index) const {
    return int(Run(index, false, false).size());
}
int Board::DownMax(int index) const {
    return int(Run(index, false, true).size());
}

Board::Movement Board::CalculateMovement(int index) const {
    if (index < 0 || std::size_t(index) >= _blocks->size()) return {};
    if ((*_blocks)[std::size_t(index)].IsHorizontal())
        return Movement(LeftMax(index), RightMax(index), 0, 0);
    return Movement(0, 0, UpMax(index), DownMax(index));
}

std::vector<Board> Board::GetLegalMoves() const {
    std::vector<Board> moves;
    const auto& blocks = *_blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        const bool horizontal = block.IsHorizontal();
        const Cells others = OccupiedBy(blocks, i);
        // Horizontal: the right run, then the left run; vertical: the up run, then the down run;
        // each farthest first.
        const bool order[2] = {horizontal, !horizontal};
        for (bool forward : order) {
            auto run = RunOf(others, block, horizontal, forward);
            std::reverse(run.begin(), run.end());
            for (int p : run) {
                Block moved = block;
                (horizontal ? moved._col : moved._row) = p;
                moves.emplace_back(int(i), Extensions::ReplaceElement(blocks, i, moved));
            }
        }
    }
    return moves;
}

Block Board::AddNewValue(int index, int val) {
    if (index < 0 || std::size_t(index) >= _blocks->size()) return {};
    Block& block = (*_blocks)[std::size_t(index)];
    (block.IsHorizontal() ? block._col : block._row) = val;
    return block;
}

bool Board::operator==(const Board& other) const {
    return *_blocks == *other._blocks;
}

std::size_t Board::GetHashCode() const {
    std::size_t hash = 0;
    for (const Block& b : *_blocks) hash ^= b.GetHashCode();
    return hash;
}

std::size_t BoardSetHash::operator()(const Board& board) const {
    std::size_t hash = 1469598103934665603ull;
    for (const Block& b : board.Blocks()) {
        hash ^= std::size_t((b._row << 3) | b._col);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace kq::sliding
