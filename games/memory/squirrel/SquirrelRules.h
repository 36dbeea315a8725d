// The squirrel game's rules as plain functions: the play's puzzle order, the bands, the level
// panel's line, the hint's price, how an exit is judged, the direction a branch gives, the
// puzzles file and a path simulator that follows a peanut over a puzzle as the scene does.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::squirrel {

inline constexpr int kBandSize = 15;
inline constexpr int kPositions = 3 * kBandSize;  // positions 0 .. 44 of a play

// --- The play's order ---

// The triple [2, 3, 4] shuffled by the scorer's swap shuffler (entry i swaps with any of 0..2).
std::array<int, 3> DrawTriple(const DrawInt& draw);
// A band's order (entry p: the puzzle shown at band position p) for `count` puzzles: positions
// 2-4, 7-9 and 12-14 take the triple (+5, +10); the others keep their own puzzle. The easy band
// swaps its puzzle 2 back to position 2.
std::vector<int> BandOrder(int count, const std::array<int, 3>& triple, bool easy);

// The band of a play position: "easy" below 15, "inter" below 30, else "master".
std::string BandAt(int position);
// Index 0, 1, 2 of that band, and its first position.
int BandIndex(int position);
int BandStart(int position);

// The level panel opens before positions 3, 6, ... 42 and shows position / 3 + 1.
bool LevelPanelBefore(int position);
// "word   n", in reading order in either direction.
std::string LevelPanelText(const std::string& word, int number);

// --- Hints ---
// 100 x max(counter, 2): 200, 200, 300, 400, 500.
int HintPrice(int counter);
bool HintOffered(int score, int counter);
int NextHintCounter(int counter);  // at most 5

// --- Judging an exit ---
enum class AfterExit { NextPuzzle, OutOfLives, Finished };
struct Judgement {
    bool right = false;
    int misses = 0;  // misses in a row after this exit
    AfterExit next = AfterExit::NextPuzzle;
};
// `exit` is the reached marker's index in the band (-1: none of them), `chosen` the tapped one,
// `position` the puzzle's place in the play. The third miss in a row runs the lives out; an
// answer on the last position ends the play.
Judgement JudgeExit(int exit, int chosen, int misses, int position);

// --- Directions ---
struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
// The direction a branch's pair sets: the length of its Euler vector compared exactly with 0,
// 90, 180 and 270 (right, up, left, down); any other length sets none.
std::optional<Point> DirectionForAngles(float x, float y, float z);

// Where a board's centre sits in the play, tutorial and demo areas, and the tutorial hand's way
// over it (anchored positions in the tutorial area).
inline constexpr Point kBoardCentre{0, -40};
inline constexpr Point kHandPath[3] = {{155, 90}, {155, -192}, {-262, -192}};

// --- Content ---
struct Branch {
    Point at;
    float turn = 0;  // the outgoing direction in degrees, the pair's z angle
    int len = 1;     // the drawn branch's length in cells (1 or 2)
};
struct Print {
    Point at;
    std::string kind;  // "basket" (lined up with the flight) or "be" (stays)
};
struct Puzzle {
    Point squirrel, peanut, dir;
    std::vector<Branch> branches;
    std::vector<Print> prints;
    int answer = -1;  // the marker the peanut reaches
};
struct Band {
    std::vector<Point> markers;
    std::vector<Puzzle> puzzles;
};
struct Content {
    float cell = 72;
    Band easy, inter, master;  // 15 puzzles each
    Band tutorial, demo;       // 3 puzzles each
    const Band& ByIndex(int band) const { return band == 0 ? easy : band == 1 ? inter : master; }
};
std::optional<Content> ParseContent(const std::string& json, std::string* error = nullptr);
std::string WriteContent(const Content& content);

// --- The path simulator ---
struct Flight {
    int exit = -1;                 // marker index reached, -1 when the peanut leaves at none
    std::vector<int> touched;      // branch indexes in the order they were met
    std::vector<Point> corners;    // where the peanut turned
    std::vector<int> printsShown;  // print indexes in the order the peanut passed them
};
// Follows the peanut as the scene does: straight from its start; a branch met sets the
// direction its turn gives (a branch met again turns to the last direction set); markers count
// only once a branch was met, the ones before are passed over. Things less than half a cell
// across the lane are met.
Flight SimulateFlight(const Puzzle& puzzle, const std::vector<Point>& markers, float cell);

}  // namespace kq::squirrel
