// Makes the shipped sliding-blocks puzzles: random boards whose shortest solution falls in a band
// of slides, solved by the game's own solver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/puzzles/sliding_blocks/model/PuzzleText.h"

namespace kq::sliding {

// One resource folder and how hard its puzzles are, in optimal slides.
struct PuzzleBand {
    std::string folder;  // under DoduzuvMe/Levels/: "1" ... "18", "Medium"
    int minSlides = 0;
    int maxSlides = 0;
    int count = 0;      // puzzles to ship
    int maxBlocks = 0;  // block 0 included: early levels keep the board airy
};

// The folders the game reads and the bands their puzzles are made in.
std::vector<PuzzleBand> ShippedBands();

// The band a level's folder is made in (levels from 19 on play "Medium").
PuzzleBand BandOfLevel(int level);

// Puzzle texts for every band, seeded, without two equal boards anywhere.
std::vector<std::vector<std::string>> GeneratePuzzles(const std::vector<PuzzleBand>& bands,
                                                      std::uint32_t seed);

}  // namespace kq::sliding
