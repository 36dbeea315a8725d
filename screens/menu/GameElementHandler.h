// One game tile of the home tab or the games tab: banner, name, domains; a short tap opens the
// game's page, a longer press or a drag scrolls.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menu/MenuRules.h"
#include "services/DomainType.h"
#include "services/GameData.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class GameElementHandler : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerExitHandler {
  public:
    Ref<Text> gameName;
    Ref<Text> domainName;  // may be absent
    Ref<Image> bannerImg;
    Ref<RectTransform> blueBg;  // may be absent
    bool banner = false;
    bool square = false;
    GameListData gameListData;
    GameData gameData;
    std::string from;
    float nameOriginalX = 0, blueBgOriginalX = 0;
    bool needToDisable = false;
    DomainType domainType = DomainType::Attention;
    float lastDownTime = 0;
    // Shown over a game that cannot be played yet; such a tile opens nothing.
    Ref<GameObject> unavailableMark;

    void Start() override;
    void Update() override;

    // The game, its origin ("Home" or "Games") and the section's domain; the asset record comes
    // from the shared holder.
    void SetData(const GameListData& game, const std::string& origin, DomainType domain);
    void SetGameName();
    void SetDomainsName();
    bool available() const { return available_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    // The tile's button: opens the game page on a short, still tap.
    void ClickToGame();
    void EnableElement();
    void DisableElement();

  private:
    menu::TilePress press_;
    bool available_ = false;
};

}  // namespace kq
