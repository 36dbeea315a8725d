// Texture2D pixels and their renderer copies.
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/core/Log.h"

namespace kq {
namespace {
// Keeps a picture as RGBA32 pixels in one SDL surface and derives renderer textures, ARGB copies
// and resized copies from it on demand. Each derived copy records the version_ it was made from,
// so Apply() makes them stale and the next request rebuilds them. SetPixel leaves version_ alone,
// so its edits reach the screen only after Apply(). A texture built from an SVG also keeps the
// text, and whole-picture resizes are drawn from it again. Constructors enter the object in this
// set and the destructor takes it out, which is how ForgetRenderer reaches textures whose renderer
// is going away.
std::unordered_set<Texture2D*>& Live() {
    static std::unordered_set<Texture2D*> live;
    return live;
}
// Clamps before the cast, since a value outside 0..255 would wrap in a uint8_t. It rounds instead
// of truncating: 0.5 gives 127.5 and is stored as 128.
uint8_t Byte(float v) {
    return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// A part of an RGBA32 surface resized (linear filtering) to w x h, as a new RGBA32 surface.
SDL_Surface* Stretch(SDL_Surface* from, int x, int y, int sw, int sh, int w, int h) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_Rect src{x, y, sw, sh};
    // A non-zero result means the linear stretch could not be done, and the scaled blit below
    // stands in for it.
    if (SDL_SoftStretchLinear(from, &src, out, nullptr) != 0) {
        // With blending on, the blit would mix the source with the blank target and darken
        // translucent pixels. NONE copies colour and alpha as they are, and blending is switched
        // back on afterwards.
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(from, &src, out, nullptr);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    }
    return out;
}

// An SVG drawn at w x h (0 x 0: its own size), as an RGBA32 surface of exactly that size.
SDL_Surface* DrawSvg(const std::string& svg, int w, int h) {
    // SDL_image keeps the parsed drawing when it has no size (and fails): text that is no SVG
    // with a size is refused before it gets there.
    size_t root = svg.find("<svg");
    // The attributes are looked for from the root tag onwards, so the same words in a prolog or
    // comment before it do not count.
    if (root == std::string::npos || (svg.find("viewBox", root) == std::string::npos &&
                                      svg.find("width", root) == std::string::npos)) {
        // LoadFile puts IMG_GetError() in its log message, so this refusal sets the text that it
        // will show.
        IMG_SetError("Couldn't parse SVG image");
        return nullptr;
    }
    // The stream reads the string's own memory without copying it, so `svg` must stay unchanged
    // until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!drawn) return nullptr;
    SDL_Surface* rgba = drawn;
    if (drawn->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        // The conversion made a new surface, so the drawn one is freed here whether or not the
        // conversion worked.
        SDL_FreeSurface(drawn);
        if (!rgba) return nullptr;
    }
    // The aspect is kept, so a size asked in another shape comes out a pixel or so apart.
    if (w > 0 && h > 0 && (rgba->w != w || rgba->h != h)) {
        // When the stretch fails `exact` is null. The first drawing is still freed, and the caller
        // sees a failed draw.
        SDL_Surface* exact = Stretch(rgba, 0, 0, rgba->w, rgba->h, w, h);
        SDL_FreeSurface(rgba);
        rgba = exact;
    }
    return rgba;
}

bool IsSvgFile(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes. "ICON.SVG" therefore counts as an SVG too.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

// One counter serves the caches of all textures. Only the order of the values matters: a larger
// one means a more recent use.
uint64_t Tick() {
    static uint64_t clock = 0;
    return ++clock;
}
}  // namespace

// Sizes below 1 are raised to 1, so a 0 x 5 request gives a 1 x 5 texture, cleared to transparent.
// If SDL cannot make the surface the object still exists, with a size of 0 x 0, and the pixel
// methods must cope with a null surface_.
Texture2D::Texture2D(int width, int height)
    : Texture2D(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                               SDL_PIXELFORMAT_RGBA32)) {
    if (surface_) SDL_FillRect(surface_, nullptr, 0);
}

// Takes over the surface without checking its format. The pixel methods assume four bytes in R, G,
// B, A order, so callers must pass RGBA32, as FromSurface ensures by converting first.
Texture2D::Texture2D(SDL_Surface* surface) : surface_(surface) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
    Live().insert(this);
}

Texture2D::~Texture2D() {
    Live().erase(this);
    // Null stands for every owner and destroys the textures. This relies on ForgetRenderer having
    // removed the entries of renderers that are already gone.
    DropScaled(nullptr);
    for (auto& s : scaledArgb_) SDL_FreeSurface(s.surface);
    if (argb_) SDL_FreeSurface(argb_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The surface is consumed on every path, including a failed conversion, so the caller must not
// free or use it afterwards.
std::shared_ptr<Texture2D> Texture2D::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    // The constructor that takes a surface is private, so std::make_shared could not call it.
    return std::shared_ptr<Texture2D>(new Texture2D(surface));
}

std::shared_ptr<Texture2D> Texture2D::FromSvg(const std::string& svg, int width, int height) {
    // Negative sizes become 0, which asks for the drawing's own size.
    SDL_Surface* s = DrawSvg(svg, std::max(0, width), std::max(0, height));
    if (!s || s->w <= 0 || s->h <= 0) {
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    auto t = FromSurface(s);
    // Set only once the pixels exist. From here on vector() is true and Resized can redraw the
    // picture.
    if (t) t->svg_ = std::make_shared<const std::string>(svg);
    return t;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& path, int width, int height) {
    std::shared_ptr<Texture2D> t;
    if (IsSvgFile(path)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The stream state tells the two failures apart: a file that could not be read skips
        // drawing and is logged as "unreadable", while bad SVG text is logged with SDL_image's
        // error.
        if (in) t = FromSvg(text.str(), width, height);
        if (!t) {
            Debug::LogError("Texture2D: cannot draw \"" + path + "\": " +
                            (in ? std::string(IMG_GetError()) : std::string("unreadable")));
            return nullptr;
        }
    } else {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) {
            Debug::LogError("Texture2D: cannot read \"" + path + "\": " + IMG_GetError());
            return nullptr;
        }
        t = FromSurface(s);
    }
    if (t) {
        auto slash = path.find_last_of('/');
        auto dot = path.find_last_of('.');
        // Keeps the file name without folder or extension: in "ui/icon.png" the slash is at 2 and
        // the dot at 7, so 4 characters from index 3 give "icon". A dot before the last slash
        // belongs to a folder, so "a.b/icon" keeps the whole "icon".
        t->name = path.substr(
            slash == std::string::npos ? 0 : slash + 1,
            dot == std::string::npos || dot < slash ? std::string::npos : dot - slash - 1);
    }
    return t;
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height, const std::uint8_t* rgba) {
    auto t = std::make_shared<Texture2D>(width, height);
    // Null pixels are allowed and give a blank texture of the requested size.
    if (!t->surface_ || !rgba) return t;
    SDL_LockSurface(t->surface_);
    // Copied row by row because SDL may pad surface rows, making the pitch larger than width * 4,
    // while the input is tightly packed.
    for (int y = 0; y < t->height_; ++y)
        std::memcpy(static_cast<uint8_t*>(t->surface_->pixels) + size_t(y) * t->surface_->pitch,
                    rgba + size_t(y) * width * 4, size_t(width) * 4);
    SDL_UnlockSurface(t->surface_);
    return t;
}

// The result has no row padding: a 3 x 2 picture gives 24 bytes and its second row starts at byte
// 12. FromPixels takes the same layout, so the two can be chained, as Clone does.
std::vector<std::uint8_t> Texture2D::ReadPixels() const {
    std::vector<std::uint8_t> pixels;
    if (!surface_ || width_ <= 0 || height_ <= 0) return pixels;
    pixels.resize(size_t(width_) * size_t(height_) * 4);
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(pixels.data() + size_t(y) * size_t(width_) * 4,
                    static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch,
                    size_t(width_) * 4);
    SDL_UnlockSurface(surface_);
    return pixels;
}

// The SVG text is not carried over, so resized copies of the clone are stretched from its own
// pixels and show edits made to them.
std::shared_ptr<Texture2D> Texture2D::Clone() const {
    const std::vector<std::uint8_t> pixels = ReadPixels();
    auto copy = FromPixels(width_, height_, pixels.empty() ? nullptr : pixels.data());
    copy->name = name;
    return copy;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!surface_) return Color::clear();
    // Coordinates outside the picture give the nearest edge pixel. GetPixelBilinear depends on
    // this when it samples one column or row past the border.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Surface rows run from the top while y counts from the bottom: with a height of 4, y = 0 is
    // row 3.
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) +
                       size_t(height_ - 1 - y) * surface_->pitch + size_t(x) * 4;
    return Color::FromRGBA(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Writes outside the picture are dropped, not clamped as reads are; clamping would smear them
    // along the edge.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = static_cast<uint8_t*>(surface_->pixels) +
                 size_t(height_ - 1 - y) * surface_->pitch + size_t(x) * 4;
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // The half pixel moves the sample to pixel centres. With a width of 4, u = 0.5 gives 1.5,
    // halfway between columns 1 and 2.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    // floor is needed below zero: at u = 0, fx is -0.5, so x0 is -1 and tx is 0.5, and both
    // samples clamp to column 0. A plain cast would give x0 = 0 and a negative tx.
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

void Texture2D::Fill(Color c) {
    if (!surface_) return;
    SDL_FillRect(surface_, nullptr,
                 SDL_MapRGBA(surface_->format, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)));
    // Unlike SetPixel, a fill raises the version itself, so the caller need not.
    Apply();
}

SDL_Texture* Texture2D::TextureFor(SDL_Renderer* renderer) {
    if (!surface_ || !renderer) return nullptr;
    if (texture_ && textureOwner_ == renderer && textureVersion_ == version_) return texture_;
    if (texture_ && textureOwner_ == renderer) SDL_DestroyTexture(texture_);
    // The renderer picks its own pixel format, so that drawing takes its fast paths.
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    // texture_ is null after a failure, so the next draw tries again.
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    textureOwner_ = renderer;
    textureVersion_ = version_;
    return texture_;
}

// With an owner the entries are only forgotten, since that renderer frees its textures itself and
// destroying them again would be a double free. With null, used by the destructor, the textures
// are destroyed here.
void Texture2D::DropScaled(SDL_Renderer* owner) {
    for (auto& s : scaled_)
        if (!owner && s.texture) SDL_DestroyTexture(s.texture);
    if (!owner) {
        scaled_.clear();
        return;
    }
    scaled_.erase(std::remove_if(scaled_.begin(), scaled_.end(),
                                 [&](const Scaled& s) { return s.owner == owner; }),
                  scaled_.end());
}

SDL_Surface* Texture2D::Resized(int x, int y, int sw, int sh, int w, int h) {
    // Only a request for the whole picture can be redrawn, as DrawSvg has no way to draw a part. A
    // failed redraw falls through to stretching the pixels.
    if (svg_ && x == 0 && y == 0 && sw == width_ && sh == height_)
        if (SDL_Surface* drawn = DrawSvg(*svg_, w, h)) return drawn;
    return Stretch(surface_, x, y, sw, sh, w, h);
}

// The texture belongs to this cache and can be destroyed by a later call that needs its slot, so
// callers should ask again for each draw and not keep the pointer.
SDL_Texture* Texture2D::ScaledFor(SDL_Renderer* renderer, int x, int y, int sw, int sh, int w,
                                  int h) {
    uint64_t clock = Tick();
    // Sides from 1 to 4096 are accepted. Outside that the result is null and the caller needs
    // another way to draw.
    if (!surface_ || !renderer || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    // The version is part of the key, so entries made before an Apply() no longer match and drop
    // out as the least recently used.
    for (auto& s : scaled_)
        if (s.owner == renderer && s.x == x && s.y == y && s.sw == sw && s.sh == sh && s.w == w &&
            s.h == h && s.version == version_) {
            s.used = clock;
            return s.texture;
        }
    SDL_Surface* out = Resized(x, y, sw, sh, w, h);
    if (!out) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, out);
    SDL_FreeSurface(out);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // At most four copies are kept. With `used` values 7, 3, 9 and 5, the entry with 3 makes room.
    if (scaled_.size() >= 4) {
        auto oldest =
            std::min_element(scaled_.begin(), scaled_.end(),
                             [](const Scaled& a, const Scaled& b) { return a.used < b.used; });
        if (oldest->texture && oldest->owner == renderer) SDL_DestroyTexture(oldest->texture);
        scaled_.erase(oldest);
    }
    scaled_.push_back({x, y, sw, sh, w, h, version_, tex, renderer, clock});
    return tex;
}

SDL_Surface* Texture2D::ArgbSurface() {
    if (!surface_) return nullptr;
    // A failed conversion leaves argb_ null, so the matching version alone does not stop the next
    // call from trying again.
    if (argb_ && argbVersion_ == version_) return argb_;
    if (argb_) SDL_FreeSurface(argb_);
    argb_ = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    argbVersion_ = version_;
    return argb_;
}

SDL_Surface* Texture2D::ScaledArgbSurface(int x, int y, int sw, int sh, int w, int h) {
    uint64_t clock = Tick();
    if (!surface_ || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    // The key has no renderer, unlike ScaledFor's: these are plain memory surfaces, which stay
    // valid when a renderer goes away.
    for (auto& s : scaledArgb_)
        if (s.x == x && s.y == y && s.sw == sw && s.sh == sh && s.w == w && s.h == h &&
            s.version == version_) {
            s.used = clock;
            return s.surface;
        }
    SDL_Surface* rgba = Resized(x, y, sw, sh, w, h);
    if (!rgba) return nullptr;
    // Converting after the stretch keeps the pixels exactly those of ScaledFor's texture.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rgba);
    if (!argb) return nullptr;
    if (scaledArgb_.size() >= 4) {
        auto oldest = std::min_element(
            scaledArgb_.begin(), scaledArgb_.end(),
            [](const ScaledArgb& a, const ScaledArgb& b) { return a.used < b.used; });
        // The evicted surface is freed here, so a pointer returned earlier lasts only until its
        // entry is pushed out.
        SDL_FreeSurface(oldest->surface);
        scaledArgb_.erase(oldest);
    }
    scaledArgb_.push_back({x, y, sw, sh, w, h, version_, argb, clock});
    return argb;
}

void Texture2D::ForgetRenderer(SDL_Renderer* renderer) {
    for (Texture2D* t : Live()) t->DropScaled(renderer);
    for (Texture2D* t : Live())
        if (t->textureOwner_ == renderer) {
            // Cleared without destroying, so that the destructor does not later free a texture the
            // renderer has already freed.
            t->texture_ = nullptr;
            t->textureOwner_ = nullptr;
        }
}

}  // namespace kq
