// Texture2D: RGBA pixels in memory, turned into a renderer texture when first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace kq {

class Texture2D {
  public:
    Texture2D(int width, int height);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // A PNG (or other SDL_image format) file; null with a logged error when it cannot be read. An
    // SVG file is drawn at width x height (its aspect kept; 0 x 0: the size the file gives) and
    // keeps its drawing, so that copies resized for the screen are drawn afresh, sharp at any size.
    static std::shared_ptr<Texture2D> LoadFile(const std::string& path, int width = 0,
                                               int height = 0);
    // An SVG document in memory, drawn as LoadFile draws an SVG file.
    static std::shared_ptr<Texture2D> FromSvg(const std::string& svg, int width = 0,
                                              int height = 0);
    // Pixels as R, G, B, A bytes, rows from top to bottom.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height,
                                                 const std::uint8_t* rgbaTopDown);
    // A copy of its own of the pixels, free to edit or encode while the source is drawn.
    std::shared_ptr<Texture2D> Clone() const;
    // The pixels as R, G, B, A bytes, rows from top to bottom (empty without pixels).
    std::vector<std::uint8_t> ReadPixels() const;
    // Takes ownership of the surface (converted to RGBA32 when needed).
    static std::shared_ptr<Texture2D> FromSurface(SDL_Surface* surface);

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixel coordinates count from the bottom-left corner, as the engine's UV space does.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // u, v in 0..1 from the bottom-left; bilinear between pixel centres, clamped at the edges.
    Color GetPixelBilinear(float u, float v) const;
    void Fill(Color c);
    // Makes pixel edits visible to the renderer.
    void Apply() { ++version_; }

    SDL_Surface* surface() const { return surface_; }
    // Drawn from an SVG: resized copies are drawn from it rather than stretched from the pixels.
    bool vector() const { return svg_ != nullptr; }
    // The renderer's copy, (re)made when the pixels changed or the renderer is another one.
    SDL_Texture* TextureFor(SDL_Renderer* renderer);
    // A copy of a part of the pixels resized to w x h (kept for the last few sizes asked for), so
    // that a software renderer draws upright sprites with plain copies instead of scaling each
    // frame.
    SDL_Texture* ScaledFor(SDL_Renderer* renderer, int srcX, int srcY, int srcW, int srcH, int w,
                           int h);
    // The pixels as ARGB8888, the offscreen target's format, for copies that blend straight into
    // it (remade when the pixels changed).
    SDL_Surface* ArgbSurface();
    // What ScaledFor draws, as an ARGB8888 surface (kept for the last few sizes asked for).
    SDL_Surface* ScaledArgbSurface(int srcX, int srcY, int srcW, int srcH, int w, int h);
    // The renderer calls this before it goes away: it frees its textures, the pointers are dropped.
    static void ForgetRenderer(SDL_Renderer* renderer);

  private:
    explicit Texture2D(SDL_Surface* surface);
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    unsigned version_ = 1, textureVersion_ = 0;
    struct Scaled {
        int x, y, sw, sh, w, h;
        unsigned version;
        SDL_Texture* texture;
        SDL_Renderer* owner;
        uint64_t used;
    };
    std::vector<Scaled> scaled_;
    void DropScaled(SDL_Renderer* owner);
    // The pixels of a part resized to w x h, as a new RGBA32 surface: drawn from the SVG when the
    // part is the whole picture, else stretched.
    SDL_Surface* Resized(int x, int y, int sw, int sh, int w, int h);
    std::shared_ptr<const std::string> svg_;
    SDL_Surface* argb_ = nullptr;
    unsigned argbVersion_ = 0;
    struct ScaledArgb {
        int x, y, sw, sh, w, h;
        unsigned version;
        SDL_Surface* surface;
        uint64_t used;
    };
    std::vector<ScaledArgb> scaledArgb_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace kq
