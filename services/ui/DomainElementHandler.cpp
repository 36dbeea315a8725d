// The domain chip.
#include "services/ui/DomainElementHandler.h"

#include "engine/core/GameObject.h"
#include "services/DelegateHandler.h"
#include "services/ui/UiKit.h"

namespace kq {

void DomainElementHandler::SetData(SpritePtr iconSprite, const std::string& name, DomainType type,
                                   const std::string& origin) {
    if (icon) icon->sprite = std::move(iconSprite);
    kit::SetText(_text, name);
    domainType = type;
    from = origin;
}

void DomainElementHandler::SelectDomain() {
    // A chip whose bar is already showing ignores the tap; one without a bar always passes it on.
    if (selected && selected->activeSelf()) return;
    // Only the exact text "Home" takes this path; any other origin, even an unset one, counts as
    // the games tab.
    if (from == "Home")
        DelegateHandler::SelectDomainFromHome(domainType);
    else
        DelegateHandler::SelectDomainFromGames(domainType);
}
}  // namespace kq
