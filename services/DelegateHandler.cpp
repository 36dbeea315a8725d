// Clearing the menu events.
#include "services/DelegateHandler.h"

namespace kq {

void DelegateHandler::ClearAll() {
    DomainFromHome.Clear();
    DomainFromGames.Clear();
    ChangeHeaderTitle.Clear();
    selectGame.Clear();
    GamesBack.Clear();
}

}  // namespace kq
