// The operation pop-up of calculation search: the instruction and the four operations' words,
// the box and its buttons popping in, and the choice handed to the game.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Text;
class Transform;

class OperationSelection : public Behaviour {
  public:
    Ref<Transform> PopupBox;  // scene: its children are the four operation buttons
    Ref<Text> InstructionText, SumText, SubstractText, MultiplyText, DivideText;  // scene
    bool rtl = false;

    void Start() override;
    // The four buttons: "+", "-", "*" and "/".
    void SelectOperation(const std::string& operation);
};

}  // namespace kq
