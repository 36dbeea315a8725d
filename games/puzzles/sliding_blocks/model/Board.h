// A position of the sliding-blocks grid: its blocks, the one-slide moves from it and the free runs
// that bound a drag.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "games/puzzles/sliding_blocks/model/Block.h"

namespace kq::sliding {

class Board {
  public:
    static constexpr int Width = 6;
    static constexpr int Height = 6;
    static constexpr int HoleRow = 2;  // the row of the exit on the right edge

    // Free cells on each side of a block along its axis.
    struct Movement {
        int Left = 0, Right = 0, Up = 0, Down = 0;
        Movement() = default;
        Movement(int left, int right, int up, int down)
            : Left(left), Right(right), Up(up), Down(down) {}
        bool operator==(const Movement&) const = default;
    };

    Board() : Board(std::vector<Block>{}) {}
    explicit Board(std::vector<Block> blocks) : Board(-1, std::move(blocks)) {}
    Board(int highlightIndex, std::vector<Block> blocks)
        : _blocks(std::make_shared<std::vector<Block>>(std::move(blocks))),
          _highlightIndex(highlightIndex) {}

    // Copies of a board share one block array (AddNewValue shows through all of them); this
    // gives a board over an array of its own, with highlight index -1.
    Board CopyBlocks() const { return Board(*_blocks); }

    const std::vector<Block>& Blocks() const { return *_blocks; }
    int HighlightIndex() const { return _highlightIndex; }
    std::size_t size() const { return _blocks->size(); }

    // Every board one slide away: blocks by index; a horizontal block's right run farthest first,
    // then its left run farthest first; a vertical block's up run (smallest row first), then its
    // down run (largest row first). Each has an array of its own and the moved block's index.
    std::vector<Board> GetLegalMoves() const;

    int LeftMax(int index) const;
    int RightMax(int index) const;
    int UpMax(int index) const;
    int DownMax(int index) const;
    Movement CalculateMovement(int index) const;

    // Moves block `index` to column (horizontal) or row (vertical) `val` in the shared array,
    // unchecked, and returns it.
    Block AddNewValue(int index, int val);

    // Blocks only: the highlight index takes no part.
    bool operator==(const Board& other) const;
    // XOR of the blocks' hashes, as the stored boards have always hashed.
    std::size_t GetHashCode() const;

    // Block 0 stands at the exit.
    bool IsSolved() const { return !_blocks->empty() && (*_blocks)[0]._col >= 4; }

  private:
    // Candidate positions of block `index` along one axis, nearest first, stopping before the
    // first one that overlaps another block.
    std::vector<int> Run(int index, bool horizontal, bool forward) const;

    std::shared_ptr<std::vector<Block>> _blocks;
    int _highlightIndex = -1;
};

// A hash for sets of boards that spreads positions well; the XOR hash above maps most boards of
// a puzzle to a handful of values, which would make a set of them a list.
struct BoardSetHash {
    std::size_t operator()(const Board& board) const;
};

}  // namespace kq::sliding
