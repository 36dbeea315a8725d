// sliding_blocks_gen OUT_DIR [SEED]: writes OUT_DIR/<folder>/<n>.txt for every shipped band
// (OUT_DIR is assets/DoduzuvMe/Levels).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "games/puzzles/sliding_blocks/generator/PuzzleGenerator.h"

// Generates every band's puzzles in memory first, then replaces the band folders one by one, so
// existing files stay untouched until generation has finished. Returns 2 for a missing argument
// and 1 at the first failed write, leaving later folders as they were.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [SEED]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::uint32_t seed = argc > 2 ? std::uint32_t(std::strtoul(argv[2], nullptr, 10)) : 18u;
    const auto bands = kq::sliding::ShippedBands();
    const auto puzzles = kq::sliding::GeneratePuzzles(bands, seed);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto folder = root / bands[i].folder;
        // Clearing the folder keeps higher-numbered files of an earlier, larger set from mixing
        // with the new ones.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (std::size_t n = 0; n < puzzles[i].size(); ++n) {
            std::ofstream file(folder / (std::to_string(n + 1) + ".txt"), std::ios::binary);
            file << puzzles[i][n];
            if (!file) {
                std::fprintf(stderr, "cannot write %s\n", folder.c_str());
                return 1;
            }
        }
    }
    return 0;
}
