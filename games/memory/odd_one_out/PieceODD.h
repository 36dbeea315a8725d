// One piece of the odd-one-out board: its tap goes to the game in play, to the tutorial otherwise;
// it fades in when laid out and out after an answer.
#pragma once

#include "engine/core/Component.h"

namespace kq {

class PieceODD : public Behaviour {
  public:
    bool single = false;  // the piece whose picture is shown once

    void Start() override;
    void SelectPiece();
    void Appearing(bool show);

  private:
    bool listening_ = false;
};

}  // namespace kq
