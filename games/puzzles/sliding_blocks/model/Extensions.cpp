// Small array helpers of the board's move generator.
#include "games/puzzles/sliding_blocks/model/Extensions.h"

namespace kq::sliding::Extensions {

std::vector<int> ReverseRange(int start, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(start - i);
    return out;
}

}  // namespace kq::sliding::Extensions
