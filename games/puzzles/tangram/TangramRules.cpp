/*
 * Turns unlocked counts, times and flags into decisions by plain arithmetic, with no state beyond
 * a constant piece table. One unlocked count runs through all three boards and drives the labels,
 * the open shapes and the training shape, so their steps after 21 and 42 must agree. Stars enter
 * the rating list by level number and come back out keyed by board and shape. OnShow chooses what
 * to start or open; AfterShapeEnd and BoardAfterShape prepare the next showing.
 */
#include "games/puzzles/tangram/TangramRules.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kq::tangram {

// Built on the first call, then shared. A piece's index is also its place in a Layout, and the
// vertices run counter-clockwise so that TwiceArea stays positive. The square's pivot is a corner
// of its box, outside the square.
const std::array<Piece, kPieces>& Pieces() {
    static const std::array<Piece, kPieces> pieces = {{
        {"L1", {{0, 0}, {4, 0}, {2, 2}}},
        {"L2", {{0, 0}, {4, 0}, {2, 2}}},
        {"M", {{0, 0}, {2, 0}, {0, 2}}},
        {"S1", {{0, 0}, {2, 0}, {1, 1}}},
        {"S2", {{0, 0}, {2, 0}, {1, 1}}},
        {"Sq", {{1, 0}, {2, 1}, {1, 2}, {0, 1}}},
        {"P", {{0, 0}, {2, 0}, {3, 1}, {1, 1}}},
    }};
    return pieces;
}

int TwiceArea(const std::vector<std::pair<int, int>>& poly) {
    int a = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto& [x0, y0] = poly[i];
        const auto& [x1, y1] = poly[(i + 1) % poly.size()];
        // Shoelace sum, left doubled to stay in integers: L1 gives 0 + 8 + 0 = 8 for an area of 4.
        a += x0 * y1 - x1 * y0;
    }
    return a;
}

int LevelNumber(int board, int shape) {
    return kShapesPerBoard * board + shape + 1;
}

std::string StarKey(int board, int shape) {
    return std::to_string(board) + "level" + std::to_string(shape);
}

int OpenShapes(int board, int n) {
    switch (board) {
        case 0:
            return std::clamp(n, 0, kShapesPerBoard);
        case 1:
            // Count 22 opens this board's first shape and 42 its last.
            return n < 22 ? 0 : (n < 43 ? n - 21 : kShapesPerBoard);
        default:
            return n < 43 ? 0 : std::min(n - 42, kShapesPerBoard);
    }
}

std::array<std::string, kBoards> ProgressLabels(int n) {
    std::array<std::string, kBoards> labels;
    for (int b = 0; b < kBoards; ++b)
        labels[b] = std::to_string(OpenShapes(b, n)) + " / " + std::to_string(kShapesPerBoard);
    return labels;
}

ShapeRef TrainingShape(int unlocked) {
    const int n = std::clamp(unlocked, 1, kLevels);
    // Counting from zero before dividing keeps level 21 on board 0 (shape 20) and puts 22 at board
    // 1, shape 0.
    return {(n - 1) / kShapesPerBoard, (n - 1) % kShapesPerBoard};
}

int PiecesInPlaceAtStart(int board, bool tutorial) {
    if (board == 0) return tutorial ? 4 : 3;
    return board == 1 ? 2 : 0;
}

int StarsForTime(int seconds) {
    if (seconds <= 90) return 3;
    if (seconds <= 180) return 2;
    if (seconds <= 300) return 1;
    return 0;
}

int LevelIndexForStars(int stars) {
    return stars >= 2 ? 1 : -1;
}

float LevelPerformance(int gameTimeSec) {
    return float(gameTimeSec) / 120.0f;
}

std::string ClockLabel(int minutes, int seconds) {
    return std::to_string(minutes) + (seconds < 10 ? " :0" : " :") + std::to_string(seconds);
}

float Snap(float world, float grid) {
    // Floor goes down below zero too, where a cast would not: -0.1 on a 0.5 grid gives -0.5.
    return grid * std::floor(world / grid);
}

Angles Turn(Angles a, float buttonAngle) {
    if (buttonAngle < 180.0f)
        a.z += buttonAngle;
    else
        a.y += 180.0f;
    return a;
}

void RecordRating(std::vector<int>& ratings, int level, int stars) {
    if (level < 1) return;
    // Skipped levels read as 0 stars: level 5 on a list of two adds zeros for 3 and 4.
    if (int(ratings.size()) < level) ratings.resize(std::size_t(level), 0);
    ratings[std::size_t(level - 1)] = stars;
}

std::vector<std::pair<std::string, int>> RestoredStars(int unlocked,
                                                       const std::vector<int>& ratings) {
    std::vector<std::pair<std::string, int>> keys;
    // May be zero or negative, and then no key is made. Unlocked 5 with ten ratings gives four
    // keys.
    const int last = std::min({unlocked - 1, int(ratings.size()), kLevels});
    for (int k = 0; k < last; ++k)
        keys.emplace_back(StarKey(k / kShapesPerBoard, k % kShapesPerBoard),
                          ratings[std::size_t(k)]);
    return keys;
}

bool DeveloperKeysOn(const char* value) {
    return value != nullptr && std::strcmp(value, "1") == 0;
}

ShowOutcome OnShow(const ShowFlags& f) {
    ShowOutcome out;
    if (!f.tutorialDone || f.tutorialBool) out = {ShowKind::StartShape, {0, 0}, true};
    // Must follow the tutorial test, whose mark it reads: replaying shape (0, 0) keeps the
    // tutorial, another shape drops it.
    if (f.levelReplayBool)
        out = {ShowKind::StartShape, f.current, out.tutorial && f.current == ShapeRef{}};
    if (f.replayBool && !f.levelReplayBool)
        out = {ShowKind::OpenBoard, {f.current.board, 0}, false};
    // Comes last, so training overrides the choices above.
    if (f.trainingBool) out = {ShowKind::StartShape, TrainingShape(f.unlocked), false};
    return out;
}

ShowFlags AfterShapeEnd(ShowFlags flags) {
    flags.levelReplayBool = false;
    return flags;
}

int BoardAfterShape(int board, int shape, int openOnBoard, int stars) {
    if (openOnBoard == shape + 1 && stars >= 1 && shape == kShapesPerBoard - 1 &&
        board < kBoards - 1)
        return board + 1;
    return board;
}

}  // namespace kq::tangram
