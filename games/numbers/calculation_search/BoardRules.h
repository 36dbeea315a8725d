// Calculation search's board and play rules as plain functions: the board size by level, the
// equation numbers of each operation, where the equations hide, the fillers, and the play's tests
// (a traced chain's value, its novelty, the clock per level, the hints).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::calc {

// The eight neighbour directions; the opposite of d is 7 - d.
enum class PlacePossiblity {
    TopLeft,
    TopMiddle,
    TopRight,
    Left,
    Right,
    DownLeft,
    DownMiddle,
    DownRight
};
constexpr int kDirections = 8;
PlacePossiblity Opposite(PlacePossiblity d);
// The (row, column) step of a direction.
std::pair<int, int> Step(PlacePossiblity d);

// How many levels are played on the 3x3 ... 8x8 boards; any later level is on 9x9.
using ScreenLevels = std::array<int, 6>;
constexpr ScreenLevels kDefaultScreenLevels{2, 2, 3, 3, 3, 3};
// The board side n (3 to 9) for a level; the board size index is n - 2.
int BoardSize(int level, const ScreenLevels& screenLevels);

// One equation's numbers: a (first operand), b (second operand), c (result).
struct Triple {
    int a = 0, b = 0, c = 0;
    bool operator==(const Triple&) const = default;
};
// The "a*b*c" text of three parts (numbers or cell names).
std::string JoinTriple(const std::string& a, const std::string& b, const std::string& c);
std::string JoinTriple(const Triple& t);
// The three parts of a joined triple; nothing unless there are exactly three.
std::optional<std::array<std::string, 3>> SplitTriple(const std::string& text);

// n - 1 triples with a + b = c, drawn from 1 .. n*n - 1.
std::vector<Triple> SumTriples(int n, const DrawInt& draw);
// n - 1 triples with a - b = c, drawn from 1 .. n*n - 1.
std::vector<Triple> DifferenceTriples(int n, const DrawInt& draw);
// The factor ranges 2 .. first and 2 .. second for a level.
std::pair<int, int> ProductFactorLimits(int level);
// n - 1 triples with a * b = c (a from the second factors, b from the first).
std::vector<Triple> ProductTriples(int n, int level, const DrawInt& draw);
// The triples for an operation: "+" sums, "-" differences, "*" and "/" products; any other
// operation gives none.
std::vector<Triple> DrawTriples(const std::string& operation, int n, int level,
                                const DrawInt& draw);

// A cell's name "r_c", and the row and column back from one (nothing for a malformed name).
std::string CellName(int row, int column);
std::optional<std::pair<int, int>> ParseCellName(const std::string& name);
// Two cells touch (diagonals included) and are not the same cell.
bool AreNeighbours(const std::string& a, const std::string& b);

// A board being built: numbers (-1 until given) and placed flags, row-major.
struct Board {
    int n = 0;
    std::string operation;
    std::vector<int> num;
    std::vector<bool> placed;
    std::vector<Triple> drawn;               // the triples drawn for the level
    std::vector<std::array<int, 3>> chains;  // cell indices A, B, C of each hidden equation
    std::vector<std::string> hidden;         // the cell triples "A*B*C" by name
    int At(int row, int column) const { return num[size_t(row * n + column)]; }
};
Board EmptyBoard(int n, const std::string& operation);

// The directions a chain may take from a cell: never upward, never off the board, never one of
// `excluded`; of those, the ones to unplaced cells, else one of them drawn at random.
std::vector<PlacePossiblity> ChainDirections(const Board& board, int cell,
                                             const std::vector<PlacePossiblity>& excluded,
                                             const DrawInt& draw);
// Hides the equations of `triples` (one per row from the top); returns every number placed.
std::vector<int> PlaceEquations(Board& board, const std::vector<Triple>& triples,
                                const DrawInt& draw);
// The filler candidates: 2 .. min(n*n, 30) less the placed numbers, else 4 .. 15.
std::vector<int> FillerCandidates(int n, const std::vector<int>& placedNumbers);
// True when `number` on `cell` would close a sum Q + P with a placed neighbour P and its placed
// neighbour Q (other than the cell).
bool MakesAccidentalSum(const Board& board, int cell, int number);
// Gives every unplaced cell a filler; "+" redraws a filler that closes a sum at most twice.
void FillBoard(Board& board, const std::vector<int>& placedNumbers, const DrawInt& draw);
// A whole level's board.
Board GenerateBoard(const std::string& operation, int level, const ScreenLevels& screenLevels,
                    const DrawInt& draw);

// The value test of a traced chain a, b, c, in single precision: a + b, a - b, a * b or a / b
// compared with c.
bool ValueTest(const std::string& operation, int a, int b, int c);
// The cell triple of a trace first, second, third in the generator's order, and its variant with
// the operands swapped ("/" is read C / B = A, so its triple starts with the last cell).
std::pair<std::string, std::string> TraceTriples(const std::string& operation,
                                                 const std::string& first,
                                                 const std::string& second,
                                                 const std::string& third);

// The clock for a level, in minutes and seconds.
struct Clock {
    int min = 0, sec = 0;
    bool operator==(const Clock&) const = default;
};
Clock ClockForLevel(int level);

// The game-text key of an operation's word ("" for an unknown operation).
std::string OperationWordKey(const std::string& operation);

// Hints.
constexpr int kHintCost = 200;
// The hint button's sprite: 0 with free hints, 1 when a paid hint is affordable, 2 when not.
int HintSprite(int totalHint, int gamePlayScore);
struct HintOutcome {
    bool shown = false;
    int totalHint = 0;
    int gamePlayScore = 0;
};
// A press of the hint button; with no hidden equation left nothing happens.
HintOutcome UseHint(int totalHint, int gamePlayScore, bool equationLeft);
// The cell names a hint pulses, in order (last to first for "/").
std::vector<std::string> HintOrder(const std::string& operation, const std::string& cellTriple);

// The tutorial's fixed 3x3 board and the two sums its hand shows (cell names in tracing order).
struct TutorialBoard {
    std::array<int, 9> num{};
    std::vector<std::array<std::string, 3>> handCombiList;
};
TutorialBoard MakeTutorialBoard();

}  // namespace kq::calc
