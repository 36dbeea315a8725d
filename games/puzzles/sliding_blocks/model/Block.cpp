// Cell overlap and hash of a block.
#include "games/puzzles/sliding_blocks/model/Block.h"

namespace kq::sliding {

namespace {

// True when the ranges [a0, a1] and [b0, b1] overlap: an end of either lies within the other.
bool RangesOverlap(int a0, int a1, int b0, int b1) {
    return Block::IsInRange(a0, b0, b1) || Block::IsInRange(a1, b0, b1) ||
           Block::IsInRange(b0, a0, a1) || Block::IsInRange(b1, a0, a1);
}

constexpr std::size_t kHashSeed = 0x5bd1e995u;

}  // namespace

bool Block::Intersects(const Block& other) const {
    const int last = (IsHorizontal() ? _col : _row) + _length - 1;
    const int otherLast = (other.IsHorizontal() ? other._col : other._row) + other._length - 1;
    if (IsHorizontal() && other.IsHorizontal())
        return _row == other._row && RangesOverlap(_col, last, other._col, otherLast);
    if (!IsHorizontal() && !other.IsHorizontal())
        return _col == other._col && RangesOverlap(_row, last, other._row, otherLast);
    const Block& h = IsHorizontal() ? *this : other;
    const Block& v = IsHorizontal() ? other : *this;
    return IsInRange(v._col, h._col, h._col + h._length - 1) &&
           IsInRange(h._row, v._row, v._row + v._length - 1);
}

std::size_t Block::GetHashCode() const {
    return std::size_t(_row ^ _col ^ _length ^ _orientation) ^ kHashSeed;
}

}  // namespace kq::sliding
