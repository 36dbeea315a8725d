// Game tile templates.
#include "screens/menu/MenuTiles.h"

#include <string>

#include "engine/core/GameObject.h"
#include "screens/menu/GameElementHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq::menutiles {

using namespace kit;

namespace {
// Builds the tile objects that the two tabs place in their grids. Tile makes the shared base, a
// card with a button and a handler whose ClickToGame runs on a press. HomeTile and GamesTile then
// add picture and texts, store them in the handler's fields, and call MarkUnavailable after the
// picture so that the mark lies over it. The game id goes into the object's name here and is not
// stored in the handler.
GameElementHandler* Tile(const std::string& name, Transform* parent, Vector2 size) {
    Image* bg = Fill(name, parent, Palette::card, Spot::At({0.5f, 0.5f}, {}, size));
    GameObject* go = bg->gameObject();
    Button* button = go->AddComponent<Button>();
    button->targetGraphic = bg;
    auto* tile = go->AddComponent<GameElementHandler>();
    Ref<GameElementHandler> self(tile);
    button->onClick.AddListener([self] {
        if (self.get()) self->ClickToGame();
    });
    return tile;
}

// Adds a dark strip near the top edge and hands it to the handler, which can then show or hide it.
// It is left active here, so a tile that nobody updates shows the mark.
void MarkUnavailable(GameElementHandler* tile, Vector2 size) {
    // The strip is 10 narrower than the tile on both sides: a 230 tile gets 210 and a 320 tile
    // gets 300. It covers 10 to 62 below the top edge.
    Image* mark = Fill("Unavailable", tile->transform(), Color{0.15f, 0.14f, 0.22f, 0.75f},
                       Spot::At({0.5f, 1}, {0, -36}, {size.x - 20, 52}));
    // Presses pass through the mark, so a marked tile still reports its click to the handler.
    mark->raycastTarget = false;
    // Our own mark (the screen texts have none): "soon" in the two languages of the app.
    const char* word = GlobalScript::RightToLeft() ? "\u0642\u0631\u064A\u0628\u0627" : "SOON";
    Text* soon = Caption("Text", mark->transform(), word, 28, Color::white(),
                         TextAnchor::MiddleCenter, Spot::Fill());
    soon->fontStyle = FontStyle::Bold;
    tile->unavailableMark = mark->gameObject();
}
}  // namespace

// The size must equal the cell size of the home grid. The picture covers 10 to 210 from the top
// and the name 215 to 295, so neither can grow without moving the other.
GameElementHandler* HomeTile(Transform* parent, int gameId) {
    const Vector2 size{230, 300};
    GameElementHandler* tile = Tile("HomeTile_" + std::to_string(gameId), parent, size);
    tile->square = true;
    tile->bannerImg = Fill("Banner", tile->transform(), Color::white(),
                           Spot::At({0.5f, 1}, {0, -110}, {200, 200}));
    tile->bannerImg->raycastTarget = false;
    tile->gameName = Caption("Name", tile->transform(), "", 24, Palette::ink,
                             TextAnchor::MiddleCenter, Spot::At({0.5f, 0}, {0, 45}, {220, 80}));
    tile->gameName->fontStyle = FontStyle::Bold;
    tile->gameName->resizeTextForBestFit = true;
    tile->gameName->resizeTextMinSize = 14;
    tile->gameName->resizeTextMaxSize = 24;
    MarkUnavailable(tile, size);
    // Gives the size to layout groups as well, so the tile keeps it under a parent that reads
    // layout elements.
    Sized(tile->gameObject(), size.x, size.y);
    return tile;
}

GameElementHandler* GamesTile(Transform* parent, int domain, int gameId) {
    const Vector2 size{320, 250};
    GameElementHandler* tile =
        Tile("GameTile_" + std::to_string(domain) + "_" + std::to_string(gameId), parent, size);
    tile->banner = true;
    tile->bannerImg = Fill("Banner", tile->transform(), Color::white(),
                           Spot::At({0.5f, 1}, {0, -100}, {320, 200}));
    tile->bannerImg->raycastTarget = false;
    // The band is anchored to the bottom left corner, so its centre at 160, 45 is half its own
    // size. It covers the lowest 90 units and overlaps the picture, which ends 50 above the
    // bottom, by 40.
    Image* band =
        Fill("Band", tile->transform(), Palette::brand, Spot::At({0, 0}, {160, 45}, {320, 90}));
    band->raycastTarget = false;
    // The handler gets the rectangle and not the image, which lets it move or resize the band.
    tile->blueBg = RectOf(band);
    tile->gameName = Caption("Name", tile->transform(), "", 24, Color::white(),
                             TextAnchor::MiddleCenter, Spot::At({0, 0}, {160, 45}, {300, 84}));
    tile->gameName->fontStyle = FontStyle::Bold;
    tile->gameName->resizeTextForBestFit = true;
    tile->gameName->resizeTextMinSize = 12;
    tile->gameName->resizeTextMaxSize = 24;
    // This line hangs outside the tile, from 3 to 37 below its lower edge. The games grid leaves a
    // row gap and a bottom padding of 56 for it.
    tile->domainName = Caption("Domains", tile->transform(), "", 20, Palette::muted,
                               TextAnchor::MiddleCenter, Spot::At({0, 0}, {160, -20}, {320, 34}));
    tile->domainName->resizeTextForBestFit = true;
    tile->domainName->resizeTextMinSize = 10;
    tile->domainName->resizeTextMaxSize = 20;
    MarkUnavailable(tile, size);
    Sized(tile->gameObject(), size.x, size.y);
    return tile;
}

}  // namespace kq::menutiles
