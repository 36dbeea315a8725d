// One row of recent activity.
#include "screens/menu/RecentActivityGameElement.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/ProfileRules.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/GameCatalog.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {
// Fills one activity row in one of two states: a played game with its name, points and icon, or a
// placeholder of two lines. SetData and SetEmpty each show their own state's objects and hide the
// other's, so a row can change from one state to the other. Widgets that are not wired are
// skipped.
void Show(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

// A game the list or the asset records do not know keeps the server's name and shows no icon.
void RecentActivityGameElement::SetData(const RecentActivityGameData& game, Color color) {
    Show(line_1.get(), false);
    Show(line_2.get(), false);
    Show(gameName.get(), true);
    Show(pointsText.get(), true);
    const GameListData* listed = menu::FindGame(GlobalScript::gameList.data, game.game_id);
    kit::Show(gameName.get(), GlobalScript::UppercaseFirst(listed ? listed->name : game.name));
    const std::string word =
        GlobalScript::app_Translation
            ? GlobalScript::app_Translation->mainMenuPanels.playerProfile.pointText
            : "";
    kit::Show(pointsText.get(), menu::RecentPointsText(game.point, word));
    if (gameName.get()) gameName->color = color;
    if (pointsText.get()) pointsText->color = color;
    // The icon comes last because a missing icon widget or picture ends the method early; name and
    // points are already in place by then.
    const CommanResources* res = CommanResources::Instance.get();
    const GameData* record = res ? res->FindGame(game.game_id) : nullptr;
    Image* icon = gameIcon.get();
    if (!icon) return;
    const SpritePtr shown = record ? WithPictures(*record, kMiniIconPicture).miniIcon : nullptr;
    if (!shown) {
        // Hidden rather than left alone, so a row that is filled again does not keep the previous
        // game's icon.
        Show(icon, false);
        return;
    }
    Show(icon, true);
    icon->sprite = shown;
    icon->color = color;
    // The box follows the picture's own width and height, so it is worked out again for each
    // sprite.
    const Rect r = shown->rect;
    const menu::IconSize size = menu::ScaledIcon(r.width, r.height);
    kit::RectOf(icon)->set_sizeDelta({size.width, size.height});
}

void RecentActivityGameElement::SetEmpty(Color color) {
    for (Image* line : {line_1.get(), line_2.get()}) {
        Show(line, true);
        if (line) line->color = color;
    }
    Show(gameIcon.get(), false);
    Show(gameName.get(), false);
    Show(pointsText.get(), false);
}

}  // namespace kq
