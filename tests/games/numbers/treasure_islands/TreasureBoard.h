// Helpers of the treasure islands tests: the moves that solve the round on a board, and pointer
// drags to any point of a board.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "games/numbers/treasure_islands/NumberMatch.h"
#include "games/numbers/treasure_islands/TreasureRound.h"

namespace kq::testing {

// Script lines that drag, for each blank, a tile with its hidden number onto it.
inline std::vector<std::string> SolvingMoves(const TreasureRound& r, const std::string& prefix) {
    std::vector<std::string> lines;
    std::vector<bool> used(treasure::kMaxTiles, false);
    for (int b = 0; b < r.roundTotalMissedNum; ++b) {
        for (int i = 0; i < r.currentTotalOptions; ++i) {
            if (used[size_t(i)] || !r.tiles[size_t(i)] ||
                r.tiles[size_t(i)]->value != r.missedNumbers[size_t(b)])
                continue;
            used[size_t(i)] = true;
            lines.push_back("drag-to " + prefix + "Tile" + std::to_string(i) + " " + prefix +
                            "Slot" + std::to_string(r.missedNumPos[size_t(b)]) + " 0.3");
            break;
        }
    }
    return lines;
}

// A tile in use whose number is no hidden number (-1 when every tile shows one).
inline int WrongTile(const TreasureRound& r) {
    for (int i = 0; i < r.currentTotalOptions; ++i) {
        bool hidden = false;
        for (int b = 0; b < r.roundTotalMissedNum; ++b)
            hidden = hidden || r.tiles[size_t(i)]->value == r.missedNumbers[size_t(b)];
        if (!hidden) return i;
    }
    return -1;
}

// The screen point of a point in the board's own units.
inline Vector2 ScreenOfBoardPoint(const TreasureRound& r, Vector2 local) {
    const RectTransform* board = r.board.get();
    return RectTransformUtility::WorldToScreenPoint(board,
                                                    board->TransformPoint({local.x, local.y, 0}));
}

// Presses at `from`, moves to `to` over a few frames and releases there.
inline void PointerDrag(Vector2 from, Vector2 to, const std::function<void()>& frame) {
    Input::QueuePointer(PointerEvent::Kind::Down, from);
    frame();
    for (int f = 1; f <= 10; ++f) {
        Input::QueuePointer(PointerEvent::Kind::Move, from + (to - from) * (float(f) / 10));
        frame();
    }
    Input::QueuePointer(PointerEvent::Kind::Up, to);
    frame();
    frame();
}

}  // namespace kq::testing
