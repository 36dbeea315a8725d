// Dragging of one sliding-blocks block: along its axis within the free cells, snapped to the
// nearest cell on release, and block 0 flicked out through the exit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/SwipeGesture.h"
#include "games/puzzles/sliding_blocks/model/Block.h"

namespace kq {

class BlockMovement : public Behaviour {
  public:
    bool isthiscurrHintObj = false;
    sliding::Block thisBlock;  // kept equal to its entry of the controller's GameBoard
    sliding::Block previousBlock;
    int thisblockId = 0;
    float Left = 0, Right = 0, Up = 0, Down = 0;  // world limits of the current drag
    bool SwipeStart = false;
    bool LerpStart = false;
    Vector2 startMousePos;
    Vector3 swipeEndPos, currPos;
    float diffX = 0, diffY = 0;
    Vector3 oriPos;
    // The grid form of the exit test: block 0's free run from the drag's start reached column 4.
    bool exitOpen = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void On_SwipeStart(const Gesture& gesture);
    void On_Swipe(const Gesture& gesture);
    void On_SwipeEnd(const Gesture& gesture);
    Vector3 GetTouchPoint(Vector2 screen) const;
    void MoveBlock(bool right);
    void SetPosition(int i);
    void SetOriginalPos();

  private:
    void MoveComplete();
    int tokens_[3] = {0, 0, 0};
};

}  // namespace kq
