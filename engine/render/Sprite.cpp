// Sprites from files and sprites drawn in code.
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Font.h"

namespace kq {
namespace {
// Builds sprites from picture files or by computing shapes pixel by pixel, and shares them through
// one string-keyed cache. File lookups resolve a path and wrap the loaded texture; when that
// fails, Load falls back to a coloured placeholder. Named and Placeholder turn text into a recipe,
// and Generate draws it only if its key is not cached yet. Cached sprites are shared objects, so a
// field changed through one pointer shows for each holder. Entries stay until Clear or
// ReleaseUnused drops them.
std::map<std::string, SpritePtr>& Cache() {
    static std::map<std::string, SpritePtr> cache;
    return cache;
}

// Each scene load, once the old scene's objects are gone and before the new scene is built, lets
// go of what no one holds any more, so that the two scenes' pictures are never in memory together;
// the persistent objects keep theirs.
const int kReleaseOnSceneUnload =
    SceneManager::AddSceneUnloadedListener([](const Scene&) { Sprites::ReleaseUnused(); });

// Signed distance (pixels, negative inside) of the point to the shape in a w x h box.
float ShapeDistance(SpriteShape shape, float x, float y, float w, float h) {
    float cx = w / 2, cy = h / 2;
    float dx = x - cx, dy = y - cy;
    switch (shape) {
        case SpriteShape::Rect:
            return std::max(std::fabs(dx) - cx, std::fabs(dy) - cy);
        case SpriteShape::RoundedRect: {
            float r = std::min(w, h) * 0.2f;
            // The box is shrunk by the corner radius, measured, and grown back: the centre of a
            // 100 x 100 box has r = 20 and qx = qy = -30, which gives -50.
            float qx = std::fabs(dx) - (cx - r), qy = std::fabs(dy) - (cy - r);
            float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case SpriteShape::Circle:
        case SpriteShape::Ring: {
            float r = std::min(cx, cy);
            float d = std::sqrt(dx * dx + dy * dy) - r;
            // The second term cuts the hole: with r = 64 the band reaches 22.4 pixels inwards from
            // the rim.
            if (shape == SpriteShape::Ring) return std::max(d, -(d + r * 0.35f));
            return d;
        }
        case SpriteShape::Diamond:
            return (std::fabs(dx) / cx + std::fabs(dy) / cy - 1.0f) * std::min(cx, cy) * 0.7f;
        case SpriteShape::Triangle: {
            // Apex at the top (image rows grow downwards).
            float t = y / h;      // 0 at the top
            float half = cx * t;  // half width at this row
            return std::max(std::fabs(dx) - half, std::max(-y, y - h)) * 0.9f;
        }
        case SpriteShape::Star: {
            float ang = std::atan2(dy, dx), rad = std::sqrt(dx * dx + dy * dy);
            float r = std::min(cx, cy);
            float k = std::cos(2.5f * ang + 1.5708f * 2.5f);  // five points, one at the top
            float edge = r * (0.62f + 0.38f * k);
            return rad - edge;
        }
    }
    return 1;
}

uint8_t Byte(float v) {
    return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// Rasterises a recipe in two passes, the shape by distance and then the glyph on top, into a
// texture of at least 4 x 4 pixels; null if the texture has no surface.
SpritePtr Draw(const SpriteRecipe& recipe) {
    int w = std::max(4, recipe.width), h = std::max(4, recipe.height);
    auto tex = std::make_shared<Texture2D>(w, h);
    SDL_Surface* s = tex->surface();
    if (!s) return nullptr;
    Color edge{recipe.color.r * 0.6f, recipe.color.g * 0.6f, recipe.color.b * 0.6f, recipe.color.a};
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            float d = ShapeDistance(recipe.shape, x + 0.5f, y + 0.5f, float(w), float(h));
            // Spreads the edge over one pixel: d = -0.5 or less is fully covered, 0 is half, 0.5
            // or more is clear.
            float cover = Mathf::Clamp01(0.5f - d);
            Color c = recipe.color;
            // The outline lies inside the shape: with an outline of 4, d = -3.75 blends 75%
            // towards the darker shade and d = -3.5 reaches it fully.
            if (recipe.outline > 0 && d > -recipe.outline)
                c = Color::Lerp(recipe.color, edge, Mathf::Clamp01(d + recipe.outline + 0.5f));
            uint8_t* p = row + size_t(x) * 4;
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(c.a * cover);
        }
    }
    // Unlocked before the glyph is added, because SDL does not blit to a locked surface.
    SDL_UnlockSurface(s);
    if (!recipe.glyph.empty()) {
        int px = int(std::min(w, h) * 0.55f);
        // A wide glyph ("A ع") is drawn smaller, so that it stays inside the shape: within the
        // square a circle holds.
        if (TTF_Font* face = Font::Default()->Face(px, true)) {
            int textW = 0, textH = 0;
            const int room = int(float(w) * 0.68f);
            // At 128 pixels wide room is 87, so a 70 pixel face whose text measures 174 drops to
            // 35.
            if (TTF_SizeUTF8(face, recipe.glyph.c_str(), &textW, &textH) == 0 && textW > room)
                px = std::max(4, int(float(px) * float(room) / float(textW)));
        }
        // Fetched again because px may have shrunk. Without a face, or if rendering fails, the
        // shape is kept without its glyph.
        if (TTF_Font* face = Font::Default()->Face(px, true)) {
            // The glyph is drawn opaque: glyphColor's alpha is not used, and Key leaves it out
            // too.
            SDL_Color white{Byte(recipe.glyphColor.r), Byte(recipe.glyphColor.g),
                            Byte(recipe.glyphColor.b), 255};
            if (SDL_Surface* g = TTF_RenderUTF8_Blended(face, recipe.glyph.c_str(), white)) {
                SDL_Rect dst{(w - g->w) / 2, (h - g->h) / 2, g->w, g->h};
                SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
                // Blending onto RGBA keeps the shape's alpha where the glyph is transparent.
                SDL_BlitSurface(g, nullptr, s, &dst);
                SDL_FreeSurface(g);
            }
        }
    }
    tex->Apply();
    auto sprite =
        Sprite::Create(tex, Rect{0, 0, float(w), float(h)}, {0.5f, 0.5f}, recipe.pixelsPerUnit);
    return sprite;
}

bool ParseShape(const std::string& name, SpriteShape& out) {
    static const std::map<std::string, SpriteShape> shapes = {
        {"rect", SpriteShape::Rect},           {"square", SpriteShape::Rect},
        {"rounded", SpriteShape::RoundedRect}, {"circle", SpriteShape::Circle},
        {"triangle", SpriteShape::Triangle},   {"diamond", SpriteShape::Diamond},
        {"star", SpriteShape::Star},           {"ring", SpriteShape::Ring}};
    auto it = shapes.find(name);
    if (it == shapes.end()) return false;
    out = it->second;
    return true;
}
}  // namespace

// A scale of zero or less becomes 100, so size() does not divide by zero. A null texture is
// accepted here and leaves the name empty.
std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture, Rect rect, Vector2 pivot, float ppu,
                                       Vector4 border) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = ppu > 0 ? ppu : 100.0f;
    s->border = border;
    if (s->texture) s->name = s->texture->name;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture) {
    if (!texture) return nullptr;
    // Read before the move below, which empties texture.
    Rect r{0, 0, float(texture->width()), float(texture->height())};
    return Create(std::move(texture), r);
}

Rect Sprite::uv() const {
    if (!texture) return {0, 0, 1, 1};
    float w = float(texture->width()), h = float(texture->height());
    // A rect of 64, 0, 64, 128 in a 256 x 128 texture gives 0.25, 0, 0.25, 1.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

// Each field that Draw uses must be in here, or two different pictures would share one cache
// entry. Values equal after rounding, such as colours agreeing to three decimals, do share one.
std::string SpriteRecipe::Key() const {
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "gen:%d:%.3f,%.3f,%.3f,%.3f:%.3f,%.3f,%.3f:%dx%d:%.2f:%.1f:", int(shape), color.r,
                  color.g, color.b, color.a, glyphColor.r, glyphColor.g, glyphColor.b, width,
                  height, outline, pixelsPerUnit);
    return buf + glyph;
}

// Leaves out the outline, glyph colour and scale, so different recipes can read the same; use Key
// to tell them apart.
std::string SpriteRecipe::Describe() const {
    // Indexed by the enum's value, so the order must follow SpriteShape.
    static const char* const shapes[] = {"rect",    "rounded", "circle", "triangle",
                                         "diamond", "star",    "ring"};
    const int index = int(shape);
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char colour[16];
    if (byte(color.a) == 255)
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X", byte(color.r), byte(color.g),
                      byte(color.b));
    else
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X%02X", byte(color.r), byte(color.g),
                      byte(color.b), byte(color.a));
    std::string out =
        std::string("recipe:") + (index >= 0 && index < 7 ? shapes[index] : "shape") + " " + colour;
    if (!glyph.empty()) out += " \"" + glyph + "\"";
    return out + " " + std::to_string(width) + "x" + std::to_string(height);
}

Color ColorFromName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Mix the bits so that names differing in one letter get far-apart hues.
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    // The hue in sixths of the wheel, from 0 to just under 6: h % 360 = 90 gives 1.5, which is
    // case 1 with red about 0.57, green 0.85 and blue about 0.30.
    float hue = float(h % 360) / 60.0f;
    float s = 0.65f, v = 0.85f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (int(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

const std::vector<std::string>& Sprites::Extensions() {
    static const std::vector<std::string> extensions = {".svg", ".png", ".jpg", ".jpeg"};
    return extensions;
}

SpritePtr Sprites::TryLoad(const std::string& path, int width, int height) {
    std::string key = "file:" + path;
    // The size is part of the key, so one file asked for at two sizes has two entries; giving only
    // width 256 adds "@256x0".
    if (width > 0 || height > 0) key += "@" + std::to_string(width) + "x" + std::to_string(height);
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    auto file = Resources::Resolve(path, Extensions());
    if (!file) return nullptr;
    auto tex = Texture2D::LoadFile(*file, width, height);
    if (!tex) return nullptr;
    auto sprite = Sprite::Create(tex);
    auto slash = path.find_last_of('/');
    sprite->name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    sprite->source = path;
    Cache()[key] = sprite;
    return sprite;
}

SpritePtr Sprites::Load(const std::string& path, int width, int height) {
    if (auto s = TryLoad(path, width, height)) return s;
    // Kept apart from the files, so that a picture added later is still found by TryLoad.
    auto it = Cache().find("missing:" + path);
    // A second request for the same missing path ends here, without another warning.
    if (it != Cache().end()) return it->second;
    Debug::LogWarning("Sprites: no picture \"" + path + "\" under assets/; drawing a placeholder");
    auto slash = path.find_last_of('/');
    // A sprite of its own: the generated placeholder it copies is shared by its recipe.
    SpritePtr sprite = Placeholder(path.substr(slash == std::string::npos ? 0 : slash + 1));
    if (sprite) {
        // The copy shares the texture but has its own source, so the generated sprite keeps its
        // recipe text.
        sprite = std::make_shared<Sprite>(*sprite);
        sprite->source = "missing:" + path;
    }
    Cache()["missing:" + path] = sprite;
    return sprite;
}

std::vector<SpritePtr> Sprites::LoadAll(const std::string& folder) {
    std::vector<SpritePtr> out;
    for (const std::string& file : Resources::ListFolder(folder, Extensions())) {
        auto slash = file.find_last_of('/');
        auto dot = file.find_last_of('.');
        // With no slash, npos + 1 wraps to 0, so "a.png" still gives "a".
        std::string stem = file.substr(slash + 1, dot - slash - 1);
        std::string path = folder.empty() ? stem : folder + "/" + stem;
        // Goes by the path without extension, so Load and TryLoad at the default size share these
        // entries. Files that fail to load are left out.
        if (auto s = TryLoad(path)) out.push_back(s);
    }
    // Frame lists come from here: an empty one is worth a line in the log.
    if (out.empty())
        Debug::LogWarning("Sprites: no pictures in the folder \"" + folder + "\" under assets/");
    return out;
}

SpritePtr Sprites::Generate(const SpriteRecipe& recipe) {
    std::string key = recipe.Key();
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    auto sprite = Draw(recipe);
    if (sprite) {
        sprite->name = recipe.glyph.empty() ? "generated" : recipe.glyph;
        sprite->source = recipe.Describe();
    }
    Cache()[key] = sprite;
    return sprite;
}

SpritePtr Sprites::Named(const std::string& description) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at the colons, keeping empty parts; an empty description gives one empty part, which
    // ends in Placeholder.
    while (true) {
        size_t colon = description.find(':', start);
        parts.push_back(description.substr(
            start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    SpriteRecipe recipe;
    if (parts.empty() || !ParseShape(parts[0], recipe.shape)) return Placeholder(description);
    // An empty colour, as in "circle::A", keeps the recipe's white; text that does not parse as a
    // colour is hashed into one.
    if (parts.size() > 1 && !parts[1].empty() &&
        !Color::TryParseHtml(parts[1].c_str(), recipe.color))
        recipe.color = ColorFromName(parts[1]);
    if (parts.size() > 2) recipe.glyph = parts[2];
    auto s = Generate(recipe);
    if (s) s->name = description;
    return s;
}

SpritePtr Sprites::Placeholder(const std::string& name) {
    SpriteRecipe recipe;
    recipe.color = ColorFromName(name);
    recipe.outline = 4;
    if (!name.empty()) {
        size_t len = 1;
        // The lead byte tells how long the first UTF-8 character is, so it is not cut in half:
        // 0xD8 means two bytes.
        unsigned char c = name[0];
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        recipe.glyph = name.substr(0, len);
        // Only a single byte is upper-cased; changing one byte of a longer character would corrupt
        // it.
        if (recipe.glyph.size() == 1) recipe.glyph[0] = char(std::toupper(c));
    }
    auto s = Generate(recipe);
    if (s) s->name = name;
    return s;
}

void Sprites::Clear() {
    Cache().clear();
}

// Counts holders of the sprite, not of its texture: a missing-file placeholder shares its texture
// with a generated sprite whose entry can still go. Null entries are dropped too, so a failed
// drawing is tried again.
size_t Sprites::ReleaseUnused() {
    size_t released = std::erase_if(Cache(), [](const auto& entry) {
        // Held by the cache alone: no component, list or persistent object draws it any more.
        return !entry.second || entry.second.use_count() == 1;
    });
    return released;
}

std::vector<std::string> Sprites::CachedKeys() {
    std::vector<std::string> keys;
    keys.reserve(Cache().size());
    for (const auto& entry : Cache()) keys.push_back(entry.first);
    return keys;
}

}  // namespace kq
