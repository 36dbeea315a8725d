// Sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale; Sprites loads them
// from assets/ or draws recognisable placeholders in code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace kq {

class Sprite {
  public:
    // `rect` in texture pixels from the bottom-left; `pivot` normalised within the rect.
    static std::shared_ptr<Sprite> Create(Texture2DPtr texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(Texture2DPtr texture);

    std::string name;
    // What the picture is, for scripts and dumps: its resource path ("pigeon/arrow_left"),
    // "missing:PATH" for the placeholder of a missing file, or its recipe for a shape drawn in
    // code ("recipe:circle #43A047 \"✔\" 256x256"); empty for a picture made another way.
    std::string source;
    Texture2DPtr texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border;  // left, bottom, right, top in pixels, for sliced images

    // Size in world units (pixels / pixelsPerUnit).
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The rect in texture UVs (0..1, bottom-left origin).
    Rect uv() const;
};

using SpritePtr = std::shared_ptr<Sprite>;

enum class SpriteShape { Rect, RoundedRect, Circle, Triangle, Diamond, Star, Ring };

// What a generated sprite looks like: a filled shape, an optional outline and a glyph on top.
struct SpriteRecipe {
    SpriteShape shape = SpriteShape::RoundedRect;
    Color color = Color::white();
    std::string glyph;  // UTF-8 text drawn in the middle ("" for none)
    Color glyphColor = Color::white();
    int width = 128, height = 128;  // pixels
    float outline = 0.0f;           // outline thickness in pixels (darker shade of color)
    float pixelsPerUnit = 100.0f;
    std::string Key() const;
    // Readable: "recipe:SHAPE #RRGGBB[AA] [\"GLYPH\"] WxH".
    std::string Describe() const;
};

class Sprites {
  public:
    // A sprite by resource path ("Games/ball" finds assets/Games/ball.svg, .png, .jpg). Cached.
    // An SVG is drawn at width x height pixels (its aspect kept; 0 x 0: the size the file gives),
    // and again at the size it is shown at, so it stays sharp; a raster file keeps its own size.
    // When no file is there, a placeholder named after the path (colour from the name, its first
    // letter as glyph), with a warning, so that a missing picture is visible but never a crash.
    static SpritePtr Load(const std::string& path, int width = 0, int height = 0);
    // Null when the file is missing (no placeholder).
    static SpritePtr TryLoad(const std::string& path, int width = 0, int height = 0);
    // Every picture of a folder, in natural name order; a missing or empty folder gives an empty
    // list and a warning in the log.
    static std::vector<SpritePtr> LoadAll(const std::string& folder);
    // The file extensions a picture is looked up with, in order.
    static const std::vector<std::string>& Extensions();
    // A shape drawn in code; cached by its recipe.
    static SpritePtr Generate(const SpriteRecipe& recipe);
    // A shape drawn in code by name: "circle:#FF8800:A" (shape, colour, optional glyph); the shape
    // names are rect, rounded, circle, triangle, diamond, star, ring. Unknown text gives a
    // placeholder.
    static SpritePtr Named(const std::string& description);
    // The placeholder for a name: a rounded square in a colour taken from the name, with its first
    // letter in the middle.
    static SpritePtr Placeholder(const std::string& name);
    // Forgets the cache (tests).
    static void Clear();
    // Drops the cached pictures that no sprite user holds any more (each scene load does, between
    // the old scene's end and the new one's build); the number dropped.
    static size_t ReleaseUnused();
    // What the cache holds: "file:PATH[@WxH]" for files, "missing:PATH" for placeholders of
    // missing files, "gen:..." for shapes drawn in code.
    static std::vector<std::string> CachedKeys();
};

// A stable, fairly saturated colour derived from a text.
Color ColorFromName(const std::string& name);

}  // namespace kq
