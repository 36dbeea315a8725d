// The game table and the pictures drawn for each game.
#include "services/ui/GameCatalog.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/text/Arabic.h"

namespace kq {
namespace {

Color Hex(unsigned rgb) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, 1.0f};
}

// The scene is "<id>-" + the English name without blanks or punctuation, the rule the menu
// uses for games it only knows from the server's list.
GameCatalogEntry Entry(int id, const std::string& name, unsigned rgb, const std::string& picture) {
    std::string plain;
    for (unsigned char c : name)
        if (std::isalnum(c)) plain += char(c);
    return {id, name, std::to_string(id) + "-" + plain, plain + ".json", Hex(rgb), picture};
}

uint8_t Byte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Blits a surface centred on (cx, cy) and frees it.
void BlitCentred(SDL_Surface* source, SDL_Surface* target, int cx, int cy) {
    if (!source) return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{cx - source->w / 2, cy - source->h / 2, source->w, source->h};
    SDL_BlitSurface(source, nullptr, target, &dst);
    SDL_FreeSurface(source);
}

// One line of bold white text, shrunk until it fits `maxWidth`.
SDL_Surface* RenderLabel(const std::string& text, int pixelSize, int maxWidth, Color color) {
    if (!EnsureFontLibrary()) return nullptr;
    FontPtr font = Font::Default();
    int size = pixelSize;
    const int wide = font->Width(text, size, true);
    if (wide > maxWidth) size = std::max(12, pixelSize * maxWidth / wide);
    TTF_Font* face = font->Face(size, true);
    if (!face) return nullptr;
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), 255};
    return TTF_RenderUTF8_Blended(face, text.c_str(), c);
}

// Coverage of a pixel by a shape whose signed distance (pixels, negative inside) is d.
float Cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

void Blend(uint8_t* p, Color c, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    p[0] = Byte((p[0] / 255.0f) * (1 - a) + c.r * a);
    p[1] = Byte((p[1] / 255.0f) * (1 - a) + c.g * a);
    p[2] = Byte((p[2] / 255.0f) * (1 - a) + c.b * a);
}

// A copy of the game's own drawing at size x size pixels (aspect kept, centred), or only its
// outline in white (`silhouette`), to be tinted; null when the drawing is missing.
SDL_Surface* GamePicture(const GameCatalogEntry& game, int size, bool silhouette) {
    SpritePtr drawing = Sprites::TryLoad(game.picture, size, size);
    if (!drawing || !drawing->texture || !drawing->texture->surface()) {
        Debug::LogWarning("GameCatalog: no drawing \"" + game.picture + "\" for " + game.name);
        return nullptr;
    }
    SDL_Surface* source = drawing->texture->surface();
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!copy) return nullptr;
    // Copied as it is (its own alpha kept); the shared drawing keeps its blend mode.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect to{(size - source->w) / 2, (size - source->h) / 2, source->w, source->h};
    SDL_BlitSurface(source, nullptr, copy, &to);
    SDL_SetSurfaceBlendMode(source, mode);
    if (silhouette) {
        SDL_LockSurface(copy);
        for (int y = 0; y < copy->h; ++y) {
            auto* row = static_cast<uint8_t*>(copy->pixels) + size_t(y) * size_t(copy->pitch);
            for (int x = 0; x < copy->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
        }
        SDL_UnlockSurface(copy);
    }
    return copy;
}

// A picture of the game: a rounded card in the game's colour, lighter at the top, with a light
// round badge holding the game's own drawing and, when `withName`, its name beside or below it (on
// a wide picture the badge leads on the reading side: at the right when `rtl`).
SpritePtr DrawPicture(const GameCatalogEntry& game, int w, int h, bool withName, bool rtl = false) {
    auto texture = std::make_shared<Texture2D>(w, h);
    SDL_Surface* s = texture->surface();
    if (!s) return nullptr;
    texture->name = game.sceneName + (withName ? "-banner" : "-icon");
    const bool wide = w > h * 2;
    const int badge = withName ? int(std::min(w, h) * (wide ? 0.62f : 0.52f)) : int(w * 0.78f);
    int badgeX = w / 2, badgeY = h / 2;
    if (withName) {
        if (wide) {
            badgeX = rtl ? w - int(h * 0.55f) : int(h * 0.55f);
        } else {
            badgeY = int(h * 0.4f);
        }
    }
    const Color badgeColor{0.97f + 0.03f * game.color.r, 0.97f + 0.03f * game.color.g,
                           0.97f + 0.03f * game.color.b, 1};
    const Color rim{game.color.r * 0.45f, game.color.g * 0.45f, game.color.b * 0.45f, 1};
    const float radius = std::min(w, h) * 0.12f;
    const float br = badge * 0.5f, rimWidth = std::max(2.0f, badge * 0.05f);

    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        const float shade = 1.25f - 0.45f * float(y) / float(h);
        const uint8_t r = Byte(game.color.r * shade), g = Byte(game.color.g * shade),
                      b = Byte(game.color.b * shade);
        const bool cornerRow = y < radius || y > h - radius;
        const float dy = y + 0.5f - badgeY;
        const bool badgeRow = std::abs(dy) <= br + 1;
        for (int x = 0; x < w; ++x) {
            uint8_t* p = row + size_t(x) * 4;
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
            if (cornerRow && (x < radius || x > w - radius)) {
                // Signed distance to the rounded rectangle, for smooth corners.
                const float qx =
                    std::max(std::abs(x + 0.5f - w * 0.5f) - (w * 0.5f - radius), 0.0f);
                const float qy =
                    std::max(std::abs(y + 0.5f - h * 0.5f) - (h * 0.5f - radius), 0.0f);
                p[3] = Byte(Cover(std::sqrt(qx * qx + qy * qy) - radius));
            }
            if (badgeRow && std::abs(x + 0.5f - badgeX) <= br + 1) {
                const float dx = x + 0.5f - badgeX;
                const float d = std::sqrt(dx * dx + dy * dy) - br;
                Blend(p, d > -rimWidth ? rim : badgeColor, Cover(d));
            }
        }
    }
    SDL_UnlockSurface(s);

    BlitCentred(GamePicture(game, int(badge * 0.74f), false), s, badgeX, badgeY);
    if (withName) {
        if (wide) {
            const int left = rtl ? int(h * 0.1f) : badgeX + badge / 2 + int(h * 0.08f);
            const int room =
                rtl ? badgeX - badge / 2 - int(h * 0.08f) - left : w - left - int(h * 0.1f);
            BlitCentred(RenderLabel(game.name, int(h * 0.2f), room, Color::white()), s,
                        left + room / 2, h / 2);
        } else {
            BlitCentred(RenderLabel(game.name, int(h * 0.11f), int(w * 0.86f), Color::white()), s,
                        w / 2, int(h * 0.82f));
        }
    }
    texture->Apply();
    return Sprite::Create(texture, Rect{0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100.0f);
}

// The small icon of recent activity: the game's drawing in white, which the row tints.
SpritePtr Silhouette(const GameCatalogEntry& game, int size) {
    SDL_Surface* drawn = GamePicture(game, size, true);
    if (!drawn) return nullptr;
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->name = game.sceneName + "-icon";
    if (SDL_Surface* target = texture->surface()) {
        SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(drawn, nullptr, target, nullptr);
    }
    SDL_FreeSurface(drawn);
    texture->Apply();
    return Sprite::Create(texture, Rect{0, 0, float(size), float(size)}, {0.5f, 0.5f}, 100.0f);
}

struct Pictures {
    SpritePtr fullBanner, squareBanner, mainGameBanner, miniIcon;
};

// The pictures `which` of a game whose banners bear `game.name` (the English one, or a
// translation). Drawn once while someone holds them: the map keeps weak references only, so that a
// page's pictures go with the page rather than stay for the life of the program.
Pictures PicturesOf(const GameCatalogEntry& game, unsigned which, bool rtl = false) {
    struct Held {
        std::weak_ptr<Sprite> fullBanner, squareBanner, mainGameBanner, miniIcon;
    };
    static std::map<std::tuple<int, std::string, bool>, Held> drawn;
    std::erase_if(drawn, [](const auto& entry) {
        return entry.second.fullBanner.expired() && entry.second.squareBanner.expired() &&
               entry.second.mainGameBanner.expired() && entry.second.miniIcon.expired();
    });
    const auto key = std::make_tuple(game.gameId, game.name, rtl);
    Held& held = drawn[key];
    auto reuse = [which](unsigned picture, std::weak_ptr<Sprite>& slot, auto draw) {
        if (!(which & picture)) return SpritePtr();
        SpritePtr sprite = slot.lock();
        if (!sprite) {
            sprite = draw();
            slot = sprite;
        }
        return sprite;
    };
    Pictures p;
    p.fullBanner = reuse(kFullBannerPicture, held.fullBanner, [&] {
        return DrawPicture(game, kFullBannerWidth, kFullBannerHeight, true, rtl);
    });
    p.squareBanner = reuse(kSquareBannerPicture, held.squareBanner, [&] {
        return DrawPicture(game, kSquareBannerSize, kSquareBannerSize, true, rtl);
    });
    p.mainGameBanner = reuse(kMainBannerPicture, held.mainGameBanner, [&] {
        return DrawPicture(game, kMainBannerWidth, kMainBannerHeight, true, rtl);
    });
    p.miniIcon =
        reuse(kMiniIconPicture, held.miniIcon, [&] { return Silhouette(game, kMiniIconSize); });
    return p;
}

}  // namespace

const std::vector<GameCatalogEntry>& GameCatalog() {
    static const std::vector<GameCatalogEntry> games = {
        Entry(1, "Fish Arithmetic", 0x1E88E5, "fish_arithmetic/fish_0"),
        Entry(2, "Car Parking", 0x3949AB, "car_parking/car_red"),
        Entry(3, "Eyes on the Card", 0xC62828, "eyes_on_the_card/face_0"),
        Entry(4, "The Balance", 0x6D4C41, "the_balance/pan"),
        Entry(5, "Follow the Lead", 0x00897B, "follow_the_lead/jet_lead"),
        Entry(6, "Look from Above", 0x5E35B1, "look_from_above/eye_top"),
        Entry(7, "Eggs Farm", 0xF9A825, "eggs_farm/hen_white"),
        Entry(8, "The Pigeon", 0x546E7A, "pigeon/pigeon_grey"),
        Entry(9, "Space Gun", 0x283593, "space_gun/cannon"),
        Entry(10, "What's My Bill", 0x2E7D32, "whats_my_bill/tag"),
        Entry(11, "Messy Artist", 0xD81B60, "messy_artist/palette"),
        Entry(12, "Tangram", 0xEF6C00, "tangram/finished_0_00"),
        Entry(13, "Pipe It Up", 0x0277BD, "pipe_it_up/container"),
        Entry(14, "The Squirrel", 0x8D6E63, "squirrel/squirrel"),
        Entry(15, "Calculation Search", 0x00838F, "calculation_search/op_sum"),
        Entry(16, "Coloured Cheese", 0xFBC02D, "coloured_cheese/cheese_orange"),
        Entry(17, "Toolbox Packing", 0xBF360C, "toolbox_packing/hammer"),
        Entry(18, "Sliding Blocks", 0x6A1B9A, "sliding_blocks/block_player"),
        Entry(19, "Constellations", 0x1A237E, "constellations/telescope_easy"),
        Entry(20, "Choose Once", 0x43A047, "choose_once/blue_1"),
        Entry(21, "Odd One Out", 0xE53935, "odd_one_out/green_3"),
        Entry(22, "Pick the Letters", 0x7B1FA2, "pick_the_letters/tile"),
        Entry(23, "Treasure Islands", 0x00695C, "treasure_islands/chest/7"),
        Entry(24, "Leaves Cards", 0x558B2F, "leaves_cards/leaf_green"),
    };
    return games;
}

const GameCatalogEntry* FindGameEntry(int gameId) {
    for (const auto& game : GameCatalog())
        if (game.gameId == gameId) return &game;
    return nullptr;
}

const GameCatalogEntry* FindGameEntryByScene(const std::string& sceneName) {
    for (const auto& game : GameCatalog())
        if (game.sceneName == sceneName) return &game;
    return nullptr;
}

GameData MakeGameRecord(const GameCatalogEntry& entry) {
    GameData data;
    data.name = entry.name;
    data.game_id = std::to_string(entry.gameId);
    data.fileName = entry.fileName;
    data.sceneName = entry.sceneName;
    return data;
}

GameData WithPictures(const GameData& data, unsigned which) {
    const GameCatalogEntry* entry = FindGameEntry(data.GameId(0));
    if (!entry) return data;
    const Pictures p = PicturesOf(*entry, which);
    GameData out = data;
    if (p.fullBanner) out.fullBanner = p.fullBanner;
    if (p.squareBanner) out.squareBanner = p.squareBanner;
    if (p.mainGameBanner) out.mainGameBanner = p.mainGameBanner;
    if (p.miniIcon) out.miniIcon = p.miniIcon;
    return out;
}

GameData MakeGameData(const GameCatalogEntry& entry) {
    return WithPictures(MakeGameRecord(entry), kAllGamePictures);
}

GameData WithTitle(const GameData& data, const std::string& title, bool rtl) {
    const GameCatalogEntry* entry = FindGameEntry(data.GameId(0));
    const unsigned banners = (data.fullBanner ? kFullBannerPicture : 0u) |
                             (data.squareBanner ? kSquareBannerPicture : 0u) |
                             (data.mainGameBanner ? kMainBannerPicture : 0u);
    if (!entry || title.empty() || title == entry->name || !banners) return data;
    GameCatalogEntry titled = *entry;
    titled.name = rtl ? text::ShapeArabic(title) : title;
    // Only the banners `data` has are drawn again; the icon bears no name.
    const Pictures p = PicturesOf(titled, banners, rtl);
    GameData out = data;
    out.fullBanner = p.fullBanner;
    out.squareBanner = p.squareBanner;
    out.mainGameBanner = p.mainGameBanner;
    return out;
}

std::vector<GameData> AllGameDatas() {
    std::vector<GameData> all;
    for (const auto& entry : GameCatalog()) all.push_back(MakeGameData(entry));
    return all;
}

std::vector<GameData> AllGameRecords() {
    std::vector<GameData> all;
    for (const auto& entry : GameCatalog()) all.push_back(MakeGameRecord(entry));
    return all;
}

}  // namespace kq
