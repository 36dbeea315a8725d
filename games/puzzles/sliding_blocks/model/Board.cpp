// Moves, runs and equality of a sliding-blocks board.
#include "games/puzzles/sliding_blocks/model/Board.h"

#include <algorithm>

#include "games/puzzles/sliding_blocks/model/Extensions.h"

namespace kq::sliding {

std::vector<int> Board::Run(int index, bool horizontal, bool forward) const {
    std::vector<int> run;
    const auto& blocks = *_blocks;
    if (index < 0 || std::size_t(index) >= blocks.size()) return run;
    const Block& block = blocks[std::size_t(index)];
    const auto others = Extensions::ExceptElement(blocks, std::size_t(index));
    const int at = horizontal ? block._col : block._row;
    const int size = horizontal ? Width : Height;
    std::vector<int> candidates;
    if (forward) {
        for (int p = at + 1; p <= size - block._length; ++p) candidates.push_back(p);
    } else {
        candidates = Extensions::ReverseRange(at - 1, at);
    }
    for (int p : candidates) {
        const Block moved = horizontal
                                ? Block(BlockOrientation::Horizontal, block._row, p, block._length)
                                : Block(BlockOrientation::Vertical, p, block._col, block._length);
        const bool blocked = std::any_of(others.begin(), others.end(),
                                         [&](const Block& o) { return moved.Intersects(o); });
        if (blocked) break;
        run.push_back(p);
    }
    return run;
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
        // Horizontal: the right run, then the left run; vertical: the up run, then the down run;
        // each farthest first.
        const bool order[2] = {horizontal, !horizontal};
        for (bool forward : order) {
            auto run = Run(int(i), horizontal, forward);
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
