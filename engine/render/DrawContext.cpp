// The frame's drawing API on an SDL renderer: fast copies for upright quads, geometry otherwise.
#include "engine/render/DrawContext.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/SurfaceBlend.h"

namespace kq {
namespace {
// Draws quads, textures, lines, circles and text by mapping world points to pixels and choosing
// the cheapest route for each. Upright rectangles become SDL fills or copies, other shapes go as
// triangles through Geometry, and while direct_ holds, suitable pictures and text are blended
// straight into the target surface. BeginFrame must come before a frame's drawing, since it
// decides direct_ and clears the clips. The clip is kept twice, in SDL and in clip_, because
// direct blending bypasses the renderer. Rendered text is cached, at most this many runs, with the
// least recently used dropped first.
constexpr size_t kMaxRuns = 1500;

// Clamps before scaling, so values outside 0 to 1 cannot wrap around in a byte; 0.5 gives 127.5,
// which rounds to 128.
uint8_t Byte(float v) {
    return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// A hundredth of a pixel of slack, so that rounding in the transforms does not push an upright
// quad off the fast path.
bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}
}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // target_ stays null unless the renderer is a software one and the surface has this exact
    // pixel format; direct blending then stays off for good.
    if (software_ && target && target->format->format == SDL_PIXELFORMAT_ARGB8888) target_ = target;
}

// The textures belong to the renderer, and SDL destroys them along with it, so this must run while
// the renderer still exists.
DrawContext::~DrawContext() {
    for (auto& [key, run] : runs_) {
        if (run.texture) SDL_DestroyTexture(run.texture);
        if (run.pixels) SDL_FreeSurface(run.pixels);
    }
}

void DrawContext::BeginFrame() {
    drawCalls_ = 0;
    // Clips left over from the last frame are forgotten, both here and in SDL.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Straight copies only while the renderer maps points 1:1 onto the whole target.
    direct_ = false;
    if (target_) {
        float sx = 0, sy = 0;
        SDL_Rect vp{};
        SDL_RenderGetScale(renderer_, &sx, &sy);
        SDL_RenderGetViewport(renderer_, &vp);
        direct_ = sx == 1.0f && sy == 1.0f && vp.x == 0 && vp.y == 0 && vp.w == target_->w &&
                  vp.h == target_->h;
        clip_ = {0, 0, target_->w, target_->h};
    }
}

// Callers check direct_ first, which implies a target_. Position and size are in target pixels,
// and the pixels are copied without scaling.
void DrawContext::BlendIntoTarget(SDL_Surface* pixels, int srcX, int srcY, int w, int h, int x,
                                  int y, Color color, bool textureOrder) {
    ++drawCalls_;
    BlendMod mod{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if (mod.a == 0) return;      // blends to nothing
    // SDL queues its draws. Without the flush, a shape drawn earlier could land on top of these
    // pixels.
    SDL_RenderFlush(renderer_);  // what the renderer has queued lands first
    // SDL's clip rectangle has no effect on direct writes, so the copy in clip_ is passed along.
    SDL_Rect src{srcX, srcY, w, h}, clip{clip_.x, clip_.y, clip_.w, clip_.h};
    BlendCopy(*pixels, src, *target_, x, y, clip, mod,
              textureOrder ? BlendRule::OtherOrder : BlendRule::SameOrder);
}

// Corners run bottom-left, top-left, top-right, bottom-right as seen before any flip or turn; the
// texture and line code use the same order.
void DrawContext::DrawQuad(const Vector3 corners[4], Color color) {
    if (color.a <= 0) return;
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = view_.ToPixel(corners[i]);
    // Upright means that edges 0-1 and 2-3 are vertical and 0-3 and 1-2 horizontal. A quad turned
    // by a quarter fails this and goes out as triangles.
    if (Near(p[0].x, p[1].x) && Near(p[2].x, p[3].x) && Near(p[0].y, p[3].y) &&
        Near(p[1].y, p[2].y)) {
        // Minimum and absolute value give a positive size even when the corners are mirrored.
        SDL_FRect r{std::min(p[0].x, p[2].x), std::min(p[0].y, p[1].y), std::fabs(p[2].x - p[0].x),
                    std::fabs(p[0].y - p[1].y)};
        // An opaque fill replaces what is under it: no blending, which a software renderer does
        // pixel by pixel.
        SDL_SetRenderDrawBlendMode(renderer_,
                                   Byte(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b),
                               Byte(color.a));
        SDL_RenderFillRectF(renderer_, &r);
        ++drawCalls_;
        return;
    }
    std::vector<Vertex> v = {{corners[0], color, {}}, {corners[1], color, {}},
                             {corners[2], color, {}}, {corners[0], color, {}},
                             {corners[2], color, {}}, {corners[3], color, {}}};
    Geometry(v, nullptr);
}

void DrawContext::DrawTexture(Texture2D& texture, Rect uv, const Vector3 corners[4], Color color) {
    if (color.a <= 0 || !texture.surface()) return;
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = view_.ToPixel(corners[i]);
    if (Near(p[0].x, p[1].x) && Near(p[2].x, p[3].x) && Near(p[0].y, p[3].y) &&
        Near(p[1].y, p[2].y)) {
        // Pixel y grows downwards, so corner 1, the top one, normally has the smaller y; a larger
        // one means the picture is upside down.
        bool flipX = p[2].x<p[0].x, flipY = p[1].y> p[0].y;
        int tw = texture.width(), th = texture.height();
        // Texture v counts from the bottom but pixel rows from the top: on a picture 100 high,
        // uv.y 0.1 with height 0.5 starts at row 40.
        SDL_Rect src{int(std::lround(uv.x * tw)), int(std::lround((1.0f - uv.y - uv.height) * th)),
                     int(std::lround(uv.width * tw)), int(std::lround(uv.height * th))};
        SDL_FRect dst{std::min(p[0].x, p[2].x), std::min(p[0].y, p[1].y),
                      std::fabs(p[2].x - p[0].x), std::fabs(p[0].y - p[1].y)};
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
        // Software scaling per draw is slow: draw a resized copy made once for this size.
        int dw = int(std::lround(dst.x + dst.w) - std::lround(dst.x));
        // Rounds the two edges rather than the size, so that neighbours sharing an edge meet
        // without a gap: y 0.4 with height 10.2 has edges 0 and 11, hence 11 rows.
        int dh = int(std::lround(dst.y + dst.h) - std::lround(dst.y));
        // Pictures drawn from SVG are drawn afresh at the size shown, on any renderer.
        bool scale = (software_ || texture.vector()) && (dw != src.w || dh != src.h);
        // Into the offscreen target, the copies the renderer would make (the same integer
        // rectangles, a 1:1 blit), blended here; anything else is left to the renderer.
        if (direct_ && !flipX && !flipY) {
            if (scale) {
                // A null result is no failure of the draw: control falls through to the renderer
                // path below.
                if (SDL_Surface* scaled =
                        texture.ScaledArgbSurface(src.x, src.y, src.w, src.h, dw, dh)) {
                    BlendIntoTarget(scaled, 0, 0, dw, dh, int(std::lround(dst.x)),
                                    int(std::lround(dst.y)), color, true);
                    return;
                }
            } else if (src.x >= 0 && src.y >= 0 && src.x + src.w <= tw && src.y + src.h <= th &&
                       int(dst.w) == src.w && int(dst.h) == src.h) {
                // Reached only when the source rectangle lies inside the picture and the target
                // size in whole pixels equals it, so the copy needs no scaling and stays within
                // the picture.
                if (SDL_Surface* pixels = texture.ArgbSurface()) {
                    BlendIntoTarget(pixels, src.x, src.y, src.w, src.h, int(dst.x), int(dst.y),
                                    color, true);
                    return;
                }
            }
        }
        SDL_Texture* tex = texture.TextureFor(renderer_);
        if (!tex) return;
        // If no resized copy can be had, tex, src and dst stay as they are and the renderer does
        // the scaling itself.
        if (scale)
            if (SDL_Texture* scaled =
                    texture.ScaledFor(renderer_, src.x, src.y, src.w, src.h, dw, dh)) {
                tex = scaled;
                // The resized copy holds just the wanted part, so the source is now all of it, and
                // the target is snapped to whole pixels to keep the copy 1:1.
                src = {0, 0, dw, dh};
                dst = {float(std::lround(dst.x)), float(std::lround(dst.y)), float(dw), float(dh)};
            }
        // The modulation stays on the texture between draws, so it is set for each copy, even for
        // plain white.
        SDL_SetTextureColorMod(tex, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(tex, Byte(color.a));
        // dst has a positive size whichever way the corners ran, so mirroring has to be passed as
        // flags.
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
        ++drawCalls_;
        return;
    }
    SDL_Texture* tex = texture.TextureFor(renderer_);
    if (!tex) return;
    // Texture coordinates in the order of the corners, so t[i] belongs to corners[i].
    Vector2 t[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    // Four triangles around the centre: SDL's software renderer draws a pair of triangles that
    // covers an upright rectangle as a blit, flipped at most, which mirrors a picture turned a
    // quarter instead of turning it.
    const Vertex centre{(corners[0] + corners[2]) * 0.5f, color, (t[0] + t[2]) * 0.5f};
    std::vector<Vertex> v;
    for (int i = 0; i < 4; ++i) {
        // Wraps around, so the fourth triangle joins corner 3 back to corner 0.
        const int k = (i + 1) % 4;
        v.push_back(centre);
        v.push_back({corners[i], color, t[i]});
        v.push_back({corners[k], color, t[k]});
    }
    Geometry(v, tex);
}

void DrawContext::DrawSprite(const Sprite& sprite, const Vector3 corners[4], Color color,
                             bool flipX, bool flipY) {
    if (!sprite.texture) return;
    if (!flipX && !flipY) {
        DrawTexture(*sprite.texture, sprite.uv(), corners, color);
        return;
    }
    // Flipping swaps the corners, which keeps the fast path for upright sprites.
    Vector3 c[4] = {corners[0], corners[1], corners[2], corners[3]};
    // Exchanging left and right corners makes corner 2 lie left of corner 0, which DrawTexture
    // detects as flipX. With both flips the order becomes 2, 3, 0, 1, a half turn.
    if (flipX) std::swap(c[0], c[3]), std::swap(c[1], c[2]);
    if (flipY) std::swap(c[0], c[1]), std::swap(c[2], c[3]);
    DrawTexture(*sprite.texture, sprite.uv(), c, color);
}

void DrawContext::DrawSprite(const Sprite& sprite, const Matrix4x4& m, Color color, bool flipX,
                             bool flipY) {
    Vector2 size = sprite.size();
    // The pivot is a fraction of the size and lands on the matrix origin: size 2 by 4 with pivot
    // (0.5, 0) spans x from -1 to 1 and y from 0 to 4.
    float x0 = -sprite.pivot.x * size.x, y0 = -sprite.pivot.y * size.y;
    Vector3 c[4] = {m.MultiplyPoint({x0, y0, 0}), m.MultiplyPoint({x0, y0 + size.y, 0}),
                    m.MultiplyPoint({x0 + size.x, y0 + size.y, 0}),
                    m.MultiplyPoint({x0 + size.x, y0, 0})};
    DrawSprite(sprite, c, color, flipX, flipY);
}

void DrawContext::DrawLine(Vector3 a, Vector3 b, float width, Color color, bool roundCaps) {
    Vector2 d = Vector2(b) - Vector2(a);
    float len = d.magnitude();
    float h = width * 0.5f;
    // A line too short to have a direction would divide by almost zero. It gets no body, but round
    // caps still draw it as a dot.
    if (len > 1e-6f) {
        // The normal, as long as half the width: from (0, 0) to (4, 0) with width 2 it is (0, 1),
        // so the strip runs from y -1 to 1.
        Vector2 n{-d.y / len * h, d.x / len * h};
        Vector3 c[4] = {Vector3(a.x - n.x, a.y - n.y, a.z), Vector3(a.x + n.x, a.y + n.y, a.z),
                        Vector3(b.x + n.x, b.y + n.y, b.z), Vector3(b.x - n.x, b.y - n.y, b.z)};
        std::vector<Vertex> v = {{c[0], color, {}}, {c[1], color, {}}, {c[2], color, {}},
                                 {c[0], color, {}}, {c[2], color, {}}, {c[3], color, {}}};
        Geometry(v, nullptr);
    }
    if (roundCaps) {
        DrawCircle(a, h, color);
        DrawCircle(b, h, color);
    }
}

void DrawContext::DrawCircle(Vector3 center, float radius, Color color, int segments) {
    if (radius <= 0 || color.a <= 0) return;
    // Without a given count, the radius in pixels sets it: 0.5 units at 100 pixels per unit gives
    // 50 segments, and a 5 pixel circle still gets 12.
    if (segments <= 0) segments = std::clamp(int(radius * view_.pixelsPerUnit), 12, 64);
    std::vector<Vertex> v;
    v.reserve(size_t(segments) * 3);
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::PI * i / segments, a1 = 2 * Mathf::PI * (i + 1) / segments;
        v.push_back({center, color, {}});
        v.push_back({{center.x + std::cos(a0) * radius, center.y + std::sin(a0) * radius, center.z},
                     color,
                     {}});
        v.push_back({{center.x + std::cos(a1) * radius, center.y + std::sin(a1) * radius, center.z},
                     color,
                     {}});
    }
    Geometry(v, nullptr);
}

void DrawContext::DrawTriangles(const std::vector<Vertex>& vertices, Texture2D* texture) {
    // With no texture, or one that yields no SDL texture, the triangles are drawn in their vertex
    // colours alone.
    SDL_Texture* tex = texture ? texture->TextureFor(renderer_) : nullptr;
    if (texture && tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    Geometry(vertices, tex);
}

void DrawContext::Geometry(const std::vector<Vertex>& vertices, SDL_Texture* texture) {
    if (vertices.size() < 3) return;
    std::vector<SDL_Vertex> out(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vector2 p = view_.ToPixel(vertices[i].position);
        const Color& c = vertices[i].color;
        out[i].position = {p.x, p.y};
        out[i].color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        // Texture v counts from the bottom here and from the top in SDL, hence the turn.
        out[i].tex_coord = {vertices[i].uv.x, 1.0f - vertices[i].uv.y};
    }
    // An earlier DrawTexture may have left its tint on this texture. The vertex colours already
    // carry the tint, so it must not be applied twice.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // DrawQuad may have switched blending off for an opaque fill, and untextured triangles use
    // this renderer-wide mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Leftover vertices that do not complete a triangle are cut off: of 8, the first 6 are drawn.
    SDL_RenderGeometry(renderer_, texture, out.data(), int(out.size() - out.size() % 3), nullptr,
                       0);
    ++drawCalls_;
}

// Returns a run owned by the cache, or null if the font or the rendering fails; a failure is not
// stored, so the next call tries again. The pointer holds until that entry is evicted, which a
// later call may do.
DrawContext::Run* DrawContext::GetRun(const Font& font, int pixelSize, bool bold,
                                      const std::string& utf8, uint32_t rgb) {
    // Runs are cached in their colour: drawing them needs no colour modulation, the slow path.
    std::string key = (bold ? font.boldPath() : font.regularPath()) + '\x1f' +
                      std::to_string(pixelSize) + '\x1f' + std::to_string(rgb) + '\x1f' + utf8;
    auto it = runs_.find(key);
    if (it != runs_.end()) {
        // Moves the key to the front as the most recently used. Splicing keeps list iterators
        // valid, so the stored age still points at it.
        runAges_.splice(runAges_.begin(), runAges_, it->second.age);
        return &it->second;
    }
    TTF_Font* face = font.Face(pixelSize, bold);
    if (!face) return nullptr;
    // Rendered fully opaque; alpha is applied when drawing, so a fading text reuses one entry.
    SDL_Color fg{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(face, utf8.c_str(), fg);
    if (!s) return nullptr;
    Run run;
    run.w = s->w;
    run.h = s->h;
    if (target_ && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        run.pixels = s;  // the texture is made only if the renderer draws it
    } else {
        run.texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    }
    // Evicts before adding, so the cache never exceeds its limit and the new run cannot be the one
    // dropped. Both containers hold the same keys, so the oldest key is found in runs_.
    while (runs_.size() >= kMaxRuns) {
        auto old = runs_.find(runAges_.back());
        if (old->second.texture) SDL_DestroyTexture(old->second.texture);
        if (old->second.pixels) SDL_FreeSurface(old->second.pixels);
        runs_.erase(old);
        runAges_.pop_back();
    }
    runAges_.push_front(key);
    // The key has to be in the list first, since the run keeps an iterator to it for later
    // splicing.
    run.age = runAges_.begin();
    return &(runs_[key] = run);
}

void DrawContext::DrawTextRun(const Font& font, int pixelSize, bool bold, const std::string& utf8,
                              float x, float y, Color color) {
    if (utf8.empty() || color.a <= 0 || pixelSize < 1) return;
    uint32_t rgb = uint32_t(Byte(color.r)) << 16 | uint32_t(Byte(color.g)) << 8 | Byte(color.b);
    Run* run = GetRun(font, pixelSize, bold, utf8, rgb);
    if (!run) return;
    if (direct_ && run->pixels) {
        // The modulation is white because the pixels already have the text colour; just the alpha
        // is still to be applied.
        BlendIntoTarget(run->pixels, 0, 0, run->w, run->h, int(std::round(x)), int(std::round(y)),
                        {1, 1, 1, color.a}, false);
        return;
    }
    // A run cached as pixels gets its texture the first time a frame cannot blend directly, and
    // then keeps both.
    if (!run->texture && run->pixels) {
        run->texture = SDL_CreateTextureFromSurface(renderer_, run->pixels);
        if (run->texture) SDL_SetTextureBlendMode(run->texture, SDL_BLENDMODE_BLEND);
    }
    if (!run->texture) return;
    SDL_SetTextureAlphaMod(run->texture, Byte(color.a));
    SDL_FRect dst{std::round(x), std::round(y), float(run->w), float(run->h)};
    SDL_RenderCopyF(renderer_, run->texture, nullptr, &dst);
    ++drawCalls_;
}

// Measures by rendering the run, which also caches it. Empty text, or text that cannot be
// rendered, has width 0 and the font's line height.
Vector2 DrawContext::TextRunSize(const Font& font, int pixelSize, bool bold,
                                 const std::string& utf8) {
    Run* run = utf8.empty() ? nullptr : GetRun(font, pixelSize, bold, utf8);
    return run ? Vector2{float(run->w), float(run->h)}
               : Vector2{0, float(font.Height(pixelSize, bold))};
}

void DrawContext::DrawText(const std::string& utf8, Vector3 position, float height, Color color,
                           const Font* font, bool bold, Vector2 anchor) {
    if (!font) font = Font::Default().get();
    // The height is in world units: 0.5 at 64 pixels per unit asks for a 32 pixel font. Text that
    // rounds to 0 pixels is not drawn.
    int px = int(std::lround(height * view_.pixelsPerUnit));
    if (px < 1 || utf8.empty()) return;
    Vector2 size = TextRunSize(*font, px, bold, utf8);
    Vector2 p = view_.ToPixel(position);
    // DrawTextRun takes the top-left pixel, while the anchor counts y from the bottom. With a run
    // 20 pixels high, anchor y 0 puts the top 20 pixels above the position, and anchor y 1 puts it
    // right there.
    DrawTextRun(*font, px, bold, utf8, p.x - size.x * anchor.x, p.y - size.y * (1.0f - anchor.y),
                color);
}

// Narrows the clip in force and never widens it: x from 80 to 150 inside 0 to 100 leaves 80 to
// 100. Rectangles that do not meet leave a size of 0.
void DrawContext::PushClip(Rect r) {
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    ApplyClip();
}

// The entry below already holds its intersection with the outer ones, so it can be applied as it
// is; on an empty stack drawing is simply unclipped.
void DrawContext::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void DrawContext::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (target_) clip_ = {0, 0, target_->w, target_->h};
        return;
    }
    const Rect& c = clips_.back();
    // Rounds outwards so that partly covered pixels stay visible: x from 10.3 to 20.2 becomes 10
    // to 21, a width of 11.
    SDL_Rect r{int(std::floor(c.x)), int(std::floor(c.y)),
               int(std::ceil(c.xMax()) - std::floor(c.x)),
               int(std::ceil(c.yMax()) - std::floor(c.y))};
    // An empty clip rect means "no clipping" to SDL; a 0-size one must still hide everything.
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
    // Taken after the replacement above, so an empty clip hides direct blends as well.
    clip_ = {r.x, r.y, r.w, r.h};
}

}  // namespace kq
