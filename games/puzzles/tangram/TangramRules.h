// Tangram's rules as plain functions: level numbers and star keys of the three boards, the board
// screen's progress labels and open shapes, the shape a training run plays, stars from the time,
// the snap and turns of a piece, the count-up label, the rating list and what the board screen does
// when it is shown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kq::tangram {

constexpr int kBoards = 3;
constexpr int kShapesPerBoard = 21;
constexpr int kLevels = kBoards * kShapesPerBoard;  // 63
constexpr int kPieces = 7;

// The seven pieces in lattice units (unit 0.5 world), each pivot at its local (0, 0): two large
// triangles, the middle one, two small ones, the square and the parallelogram (areas 4 4 2 1 1 2
// 2).
struct Piece {
    const char* name;
    std::vector<std::pair<int, int>> poly;
};
const std::array<Piece, kPieces>& Pieces();
// Twice the area of a lattice polygon (counter-clockwise positive).
int TwiceArea(const std::vector<std::pair<int, int>>& poly);
// Each board's colour ("#rrggbb"): beginner, advanced, master.
constexpr std::array<const char*, kBoards> kBoardColours = {"#43a047", "#1e88e5", "#e53935"};

// Level n = 21 b + s + 1 of shape s on board b (0 beginner, 1 advanced, 2 master).
int LevelNumber(int board, int shape);
// The stored key of a shape's stars: "0level0" ... "2level20".
std::string StarKey(int board, int shape);

// The three boards' progress labels ("n / 21") for an unlocked count.
std::array<std::string, kBoards> ProgressLabels(int unlocked);
// How many shapes of `board` are open for an unlocked count (0 to 21).
int OpenShapes(int board, int unlocked);

struct ShapeRef {
    int board = 0;
    int shape = 0;
    bool operator==(const ShapeRef&) const = default;
};
// The shape a training run plays: the newest unlocked one, the count read within 1 ... 63.
ShapeRef TrainingShape(int unlocked);

// How many pieces stand in place when a shape starts: board 0 3 (4 in the tutorial), 1 2, 2 0.
int PiecesInPlaceAtStart(int board, bool tutorial);

// Stars for a shape solved in `seconds` (whole seconds of the count-up clock): up to 90 three, up
// to 180 two, up to 300 one, then none.
int StarsForTime(int seconds);
// The scorer's level index: a shape passes (1) with two stars or more, otherwise -1.
int LevelIndexForStars(int stars);
// The level performance sent with a passed shape.
float LevelPerformance(int gameTimeSec);

// The count-up clock's label: "0 :07", "2 :31".
std::string ClockLabel(int minutes, int seconds);

// A piece released at a world coordinate lands on the lattice below and to the left of it.
constexpr float kGrid = 0.5f;
float Snap(float world, float grid = kGrid);

// A piece's local angles after a turn button: below 180 it turns about z, otherwise it is turned
// over (y + 180).
struct Angles {
    float x = 0, y = 0, z = 0;
    bool operator==(const Angles&) const = default;
};
Angles Turn(Angles angles, float buttonAngle);

// The newest shape's stars kept in the list of ratings (index level - 1), the list grown as needed:
// a retry replaces its entry instead of adding one, so the list stays in step with the levels.
void RecordRating(std::vector<int>& ratings, int level, int stars);
// The star keys the server's ratings replace when the board screen is created: every unlocked level
// below the newest that the list has an entry for (the newest keeps the stars stored here).
std::vector<std::pair<std::string, int>> RestoredStars(int unlocked,
                                                       const std::vector<int>& ratings);

// The developer reset key (wipes every star and the unlocked count) works only with the developer
// switch: the environment value "1" (KQ_DEV_KEYS).
bool DeveloperKeysOn(const char* environmentValue);
constexpr const char* kDeveloperKeysVariable = "KQ_DEV_KEYS";

// What the board screen does when it is shown, from the shell's flags; each flow that applies runs
// and the last decides what is on screen.
struct ShowFlags {
    bool tutorialDone = false;  // "SevenBoardsT" stored as 1
    bool tutorialBool = false;  // help asked for through the shell
    bool levelReplayBool = false;
    bool replayBool = false;
    bool trainingBool = false;
    int unlocked = 1;
    ShapeRef current;  // the board and shape open before
};
enum class ShowKind { BoardList, StartShape, OpenBoard };
struct ShowOutcome {
    ShowKind kind = ShowKind::BoardList;
    ShapeRef shape;  // the shape started or (board only) the board opened
    bool tutorial = false;
    bool operator==(const ShowOutcome&) const = default;
};
ShowOutcome OnShow(const ShowFlags& flags);

// After a shape's result panel: the flags the board screen is shown with. The replay flag is
// cleared first, so the end of a shape returns to its board's grid instead of starting it again.
ShowFlags AfterShapeEnd(ShowFlags flags);
// The board whose grid opens after a shape: the next board when the last shape of a board was the
// newest one and earned a star (the master board stays).
int BoardAfterShape(int board, int shape, int openOnBoard, int stars);

}  // namespace kq::tangram
