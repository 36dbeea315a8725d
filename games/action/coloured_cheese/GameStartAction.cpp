// The scene-start action list.
#include "games/action/coloured_cheese/GameStartAction.h"

namespace kq {

void GameStartAction::Start() {
    const auto actions = gameAction;
    for (const auto& action : actions)
        if (action) action();
}

}  // namespace kq
