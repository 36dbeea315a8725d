// A game tile: contents, the tap rule and the name slide while held.
#include "screens/menu/GameElementHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "screens/menu/GameAssets.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/GameCatalog.h"
#include "services/ui/UiKit.h"

namespace kq {

using kit::RectOf;

// Remembers where the name and the band rest. DisableElement computes its targets from these
// positions and EnableElement slides back to them, so they must be taken before the first press.
void GameElementHandler::Start() {
    if (blueBg.get()) blueBgOriginalX = blueBg->anchoredPosition().x;
    if (gameName.get()) nameOriginalX = RectOf(gameName.get())->anchoredPosition().x;
}

void GameElementHandler::Update() {
    // A drag of the list under the finger is a scroll, not a tap.
    if (!press_.pressed) return;
    // Checked each frame while pressed, as a drag can begin at any time after the finger goes
    // down. Clearing needToDisable also stops a slide that is still waiting for its delay.
    if (auto* scroll = GetComponentInParent<ScrollRect>(); scroll && scroll->dragging()) {
        press_.Move();
        needToDisable = false;
    }
}

// The list entry and the asset record are stored first, because the name, the domains line and the
// availability are all worked out from them.
void GameElementHandler::SetData(const GameListData& game, const std::string& origin,
                                 DomainType domain) {
    gameListData = game;
    from = origin;
    domainType = domain;
    // Only the banner the tile shows is drawn; the game's page draws its own.
    const unsigned shown = square ? kSquareBannerPicture : banner ? kFullBannerPicture : 0u;
    gameData =
        WithTitle(menu::AssetsOf(game.game_id, shown), game.name, GlobalScript::RightToLeft());
    available_ = menu::Playable(gameData);
    if (bannerImg.get()) {
        // Square wins when both flags are set, matching the picture asked for above; with neither
        // flag the tile has no sprite.
        bannerImg->sprite = square ? gameData.squareBanner : banner ? gameData.fullBanner : nullptr;
        bannerImg->color = available_ ? Color::white() : kit::Palette::dim;
    }
    if (gameName.get()) gameName->gameObject()->SetActive(true);
    if (blueBg.get()) blueBg->gameObject()->SetActive(true);
    if (unavailableMark.get()) unavailableMark->SetActive(!available_);
    SetGameName();
    SetDomainsName();
}

void GameElementHandler::SetGameName() {
    if (!gameName.get()) return;
    const bool rtl = GlobalScript::RightToLeft();
    kit::Show(gameName.get(), menu::TileName(gameListData.game_id, gameListData.name, banner, rtl));
    // Two-line names sit close together, Arabic a little less so (its letters are taller); closer
    // than this the lines touch.
    if (banner) gameName->lineSpacing = rtl ? 0.95f : 0.9f;
}

void GameElementHandler::SetDomainsName() {
    if (!domainName.get()) return;
    std::vector<std::string> names;
    // Without a translation the list of names stays empty, and DomainsLine is called with that.
    if (GlobalScript::app_Translation)
        names = GlobalScript::app_Translation->mainMenuPanels.homePanel.gameType;
    kit::Show(domainName.get(), menu::DomainsLine(gameListData, names));
    RectTransform* rt = RectOf(domainName.get());
    rt->set_anchoredPosition(
        {rt->anchoredPosition().x, GlobalScript::RightToLeft() ? -35.0f : -20.0f});
}

void GameElementHandler::OnPointerDown(PointerEventData&) {
    lastDownTime = Time::time;
    press_.Press(Time::time);
    // Set before the delayed call is made; that call looks at the flag only when its time is up.
    needToDisable = true;
    DisableElement();
}

// Leaving the tile ends the press for the tap rule and brings the name and the band back.
void GameElementHandler::OnPointerExit(PointerEventData&) {
    needToDisable = false;
    press_.Leave();
    EnableElement();
}

void GameElementHandler::ClickToGame() {
    // The release is passed on before the availability check, so the press state is also updated
    // on a tile that opens nothing.
    const bool opens = press_.Release(Time::time);
    needToDisable = false;
    EnableElement();
    if (!opens || !available_) return;
    DelegateHandler::OpenGame(gameListData, gameData, from, domainType);
}

void GameElementHandler::DisableElement() {
    // A tile without a domain line or a band has no slide at all, even if its name is there.
    if (!gameName.get() || !domainName.get() || !blueBg.get()) return;
    // Held still for 0.2 s: the name and the band slide away.
    Tweens::DelayedCall(float(menu::kTapSeconds), [this] {
        // The finger may have lifted, left or begun a scroll during the delay, and then nothing
        // moves.
        if (!needToDisable) return;
        Tweens::Kill(gameName->gameObject());
        Tweens::Kill(blueBg->gameObject());
        RectTransform* name = RectOf(gameName.get());
        RectTransform* band = blueBg.get();
        // Each target lies left of the start by more than the element's width. A name resting at
        // 20 with width 300 goes to -(20 + 300 + 200) = -520; a band resting at 0 with width 400
        // goes to -400.
        const float nameTo = -(nameOriginalX + name->sizeDelta().x + 200);
        const float bandTo = -(blueBgOriginalX + band->sizeDelta().x);
        Tweens::Float(name->anchoredPosition().x, nameTo, 0.3f,
                      [name](float x) {
                          name->set_anchoredPosition({x, name->anchoredPosition().y});
                      })
            ->SetEase("linear")
            ->SetTarget(gameName->gameObject());
        Tweens::Float(band->anchoredPosition().x, bandTo, 0.3f,
                      [band](float x) {
                          band->set_anchoredPosition({x, band->anchoredPosition().y});
                      })
            ->SetEase("linear")
            ->SetDelay(0.15f)
            ->SetTarget(blueBg->gameObject());
    })->SetTarget(this);
}

void GameElementHandler::EnableElement() {
    if (!gameName.get() || !domainName.get() || !blueBg.get()) return;
    // Stops a slide that is under way, so the way back starts from wherever the two parts are now.
    Tweens::Kill(gameName->gameObject());
    Tweens::Kill(blueBg->gameObject());
    RectTransform* name = RectOf(gameName.get());
    RectTransform* band = blueBg.get();
    // After a short tap nothing has moved yet, and no animation is started.
    if (name->anchoredPosition().x == nameOriginalX &&
        band->anchoredPosition().x == blueBgOriginalX)
        return;
    // The band returns first and the name follows 0.15 s later, the reverse of the way out, so the
    // whole return takes 0.45 s.
    Tweens::Float(band->anchoredPosition().x, blueBgOriginalX, 0.3f,
                  [band](float x) {
                      band->set_anchoredPosition({x, band->anchoredPosition().y});
                  })
        ->SetEase("linear")
        ->SetTarget(blueBg->gameObject());
    Tweens::Float(name->anchoredPosition().x, nameOriginalX, 0.3f,
                  [name](float x) {
                      name->set_anchoredPosition({x, name->anchoredPosition().y});
                  })
        ->SetEase("linear")
        ->SetDelay(0.15f)
        ->SetTarget(gameName->gameObject());
}

}  // namespace kq
