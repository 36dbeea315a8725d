// Adding the table's games to the scene table (the table itself is generated into the build tree).
#include "games/GameTable.h"

namespace kq {

bool RegisterGameScenes() {
    return AddGameScenes(GameTable());
}

}  // namespace kq
