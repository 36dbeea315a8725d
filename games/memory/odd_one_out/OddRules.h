// Odd one out's rules as plain functions: correct answers a level needs, pieces of each attempt,
// how the pieces split between the pictures, which pictures an attempt draws, the level merged
// with the server's, and the size of a piece.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "framework/ScoreRules.h"

namespace kq::odd {

constexpr int kFamilies = 3;  // 0 blue, 1 yellow, 2 green

// Correct answers that finish level L: 4 up to level 3, then L + 1, at most 12.
int AttemptsOfLevel(int level);
// The piece counter at a level's start: L + 2.
int FirstCounter(int level);

// Pieces of the attempt about to be laid out: the counter capped by the places. The counter grows
// by one afterwards when `increase` (a level's start and a correct answer), not after a wrong one.
int PiecesOfAttempt(int& countsElements, int maxElements, bool increase);

// How n pieces split: A once (the odd one), B `b` times, C `c` times.
struct Split {
    int a = 1;
    int b = 0;
    int c = 0;
    bool operator==(const Split&) const = default;
};
// The game keeps one group up to four pieces, then halves the rest (B gets the smaller half).
Split GameSplit(int n);
// The tutorial and the demo always halve: B only when there are at least two to share.
Split GuideSplit(int totalElements);

// Three pictures: A and B of family `abFamily`, C of `cFamily` (indices into each family's list).
struct Pick {
    int abFamily = 0;
    int a = 0;
    int b = 0;
    int cFamily = 0;
    int c = 0;
};
// One family, three distinct pictures.
Pick SameColourItems(const std::array<int, kFamilies>& sizes, const DrawInt& draw);
// A and B distinct of a main family, C of another family (the other two in list order).
Pick TwoColourItems(const std::array<int, kFamilies>& sizes, const DrawInt& draw);
// The game's draw: one family up to level 3; from level 4 one family with chance 1/3, else two.
Pick GameItems(int level, const std::array<int, kFamilies>& sizes, const DrawInt& draw);

// The stored level after the server's reply: raised to the server's unlocked level, at least 1.
int MergeServerLevel(int stored, int server);

// A piece is 140 wide and keeps the picture's aspect.
Vector2 PieceSize(Vector2 picture);

}  // namespace kq::odd
