// Writes the tangram's 63 shapes: tangram_gen OUTPUT.json [SEED]
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "games/puzzles/tangram/TangramShapes.h"

// Generates the boards and checks each for its full number of shapes before opening the output, so
// too few shapes leave an existing file untouched.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tangram_gen OUTPUT.json [SEED]\n");
        return 2;
    }
    // Text that is no number reads as 0, not as the default 12.
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 12u;
    const auto boards = kq::tangram::GenerateBoards(seed);
    for (const auto& board : boards)
        if (board.size() != std::size_t(kq::tangram::kShapesPerBoard)) {
            std::fprintf(stderr, "tangram_gen: too few distinct shapes\n");
            return 1;
        }
    std::ofstream out(argv[1], std::ios::trunc);
    out << kq::tangram::WriteShapes(boards);
    return out ? 0 : 1;
}
