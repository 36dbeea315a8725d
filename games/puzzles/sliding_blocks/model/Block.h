// One straight block of the sliding-blocks grid, and the orientation names of its axis.
#pragma once

#include <cstddef>

namespace kq::sliding {

struct BlockOrientation {
    enum Orientation { Horizontal = 0, Vertical = 1 };
};

struct Block {
    int _row = 0;          // row of the first (top) cell
    int _col = 0;          // column of the first (left) cell
    int _length = 0;       // cells along the block's axis
    int _orientation = 0;  // BlockOrientation::Orientation

    Block() = default;
    // The argument order differs from the field order, as the puzzle text writes a block.
    Block(int orientation, int row, int col, int length)
        : _row(row), _col(col), _length(length), _orientation(orientation) {}

    int Row() const { return _row; }
    int Column() const { return _col; }
    int Length() const { return _length; }
    int Orientation() const { return _orientation; }
    bool IsHorizontal() const { return _orientation == BlockOrientation::Horizontal; }

    static bool IsInRange(int x, int start, int end) { return start <= x && x <= end; }
    // True when the two blocks share a cell; blocks touching end to end do not.
    bool Intersects(const Block& other) const;

    bool operator==(const Block&) const = default;
    // XOR of the four fields and a constant: cheap, and equal blocks hash alike.
    std::size_t GetHashCode() const;
};

}  // namespace kq::sliding
