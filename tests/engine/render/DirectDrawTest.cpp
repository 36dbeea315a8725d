// Copies blended straight into the offscreen target: the same pixels, to the bit, as SDL's software
// renderer gives for the same draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/SurfaceBlend.h"
#include "engine/render/Texture2D.h"

namespace kq {
namespace {

SDL_Surface* NewSurface(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
}

// Pixels with every kind of alpha a source has: clear, opaque, and partial, mixed within a row.
void Scribble(SDL_Surface* s, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t a = (x / 3 + y) % 4 == 0 ? 0 : (x / 5 + y) % 3 == 0 ? 255 : rng() & 255;
            row[x] = a << 24 | (rng() & 0xffffff);
        }
    }
}

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b, int* firstX = nullptr,
                int* firstY = nullptr) {
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            auto pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
            auto pb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch + x * 4;
            if (std::memcmp(pa, pb, 4) != 0) {
                if (firstX) *firstX = x, *firstY = y;
                return false;
            }
        }
    return true;
}

TEST(SurfaceBlendTest, BlendCopyGivesSdlBlitPixelsForEveryRuleModulationAndClip) {
    const int W = 61, H = 47;  // odd widths leave tails after the four-pixel groups
    SDL_Surface* argb = NewSurface(37, 23);
    Scribble(argb, 1);
    // The same pixels in RGBA byte order, as a Texture2D's texture holds them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* background = NewSurface(W, H);
    Scribble(background, 2);
    struct Placement {
        SDL_Rect src;
        int x, y;
        SDL_Rect clip;
    };
    const Placement placements[] = {
        {{0, 0, 37, 23}, 5, 7, {0, 0, W, H}},        // inside
        {{3, 2, 30, 19}, -11, -6, {0, 0, W, H}},     // over the top-left edge
        {{0, 0, 37, 23}, 40, 35, {0, 0, W, H}},      // over the bottom-right edge
        {{0, 0, 37, 23}, 10, 10, {14, 12, 17, 9}},   // inside a clip
        {{-4, -3, 45, 30}, 9, 4, {0, 0, W, H}},      // source larger than its surface
        {{0, 0, 37, 23}, 10, 10, {-10, -10, 1, 1}},  // an empty clip
    };
    const BlendMod mods[] = {
        {}, {255, 255, 255, 153}, {255, 128, 51, 200}, {0, 0, 0, 255}, {255, 255, 255, 1}};
    for (BlendRule rule : {BlendRule::SameOrder, BlendRule::OtherOrder})
        for (const BlendMod& mod : mods)
            for (const Placement& p : placements) {
                SCOPED_TRACE(testing::Message() << "rule " << int(rule) << " mod " << int(mod.r)
                                                << "," << int(mod.g) << "," << int(mod.b) << ","
                                                << int(mod.a) << " at " << p.x << "," << p.y);
                SDL_Surface* sdl = SDL_ConvertSurface(background, background->format, 0);
                SDL_Surface* ours = SDL_ConvertSurface(background, background->format, 0);
                SDL_Surface* src = rule == BlendRule::SameOrder ? argb : rgba;
                SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceColorMod(src, mod.r, mod.g, mod.b);
                SDL_SetSurfaceAlphaMod(src, mod.a);
                SDL_SetClipRect(sdl, &p.clip);
                SDL_Rect srcRect = p.src, dstRect{p.x, p.y, 0, 0};
                SDL_BlitSurface(src, &srcRect, sdl, &dstRect);
                ASSERT_TRUE(BlendCopy(*argb, p.src, *ours, p.x, p.y, p.clip, mod, rule));
                int x = -1, y = -1;
                EXPECT_TRUE(SamePixels(sdl, ours, &x, &y))
                    << "first difference at " << x << "," << y;
                SDL_FreeSurface(sdl);
                SDL_FreeSurface(ours);
            }
    // Only ARGB8888 surfaces are blended; anything else is refused, untouched.
    EXPECT_FALSE(
        BlendCopy(*rgba, {0, 0, 4, 4}, *background, 0, 0, {0, 0, W, H}, {}, BlendRule::SameOrder));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(background);
}

// Two software renderers on equal surfaces: one draws everything itself, the other's DrawContext
// owns its target and blends upright copies into it.
TEST(SurfaceBlendTest, DrawingIntoTheTargetMatchesTheRendererDrawByDraw) {
    const int W = 160, H = 120;
    SDL_Surface* viaRenderer = NewSurface(W, H);
    SDL_Surface* direct = NewSurface(W, H);
    SDL_Renderer* r1 = SDL_CreateSoftwareRenderer(viaRenderer);
    SDL_Renderer* r2 = SDL_CreateSoftwareRenderer(direct);
    ASSERT_TRUE(r1 && r2);
    std::vector<uint8_t> pixels(40 * 30 * 4);
    std::mt19937 rng(3);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        size_t px = i / 4;
        pixels[i] = uint8_t(rng()), pixels[i + 1] = uint8_t(rng()), pixels[i + 2] = uint8_t(rng());
        pixels[i + 3] = px % 7 == 0 ? 0 : px % 5 == 0 ? 255 : uint8_t(rng());
    }
    auto texture = Texture2D::FromPixels(40, 30, pixels.data());
    {
        DrawContext a(r1), b(r2, direct);
        const View view = View::Pixels(W, H);
        auto draw = [&](DrawContext& dc, SDL_Renderer* r) {
            dc.SetView(view);
            dc.BeginFrame();
            SDL_SetRenderDrawColor(r, 30, 60, 90, 255);
            SDL_RenderClear(r);
            // Corners of a rectangle in world pixels (origin bottom-left), bottom-left first.
            auto quad = [&](float x, float y, float w, float h, Color c, Rect uv = {0, 0, 1, 1}) {
                Vector3 q[4] = {{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}};
                dc.DrawTexture(*texture, uv, q, c);
            };
            quad(10, 10, 40, 30, Color::white());                       // 1:1
            quad(55.37f, 12.6f, 40, 30, Color::white());                // 1:1 at a fraction
            quad(-17.4f, 80.5f, 40, 30, {1, 1, 1, 0.6f});               // over the left edge
            quad(140, -9.3f, 40, 30, {1, 0.5f, 0.2f, 1});               // over two edges
            quad(20, 50, 70, 50, {0.3f, 1, 0.6f, 0.4f});                // resized
            quad(100, 60, 20, 15, Color::white(), {0, 0, 0.5f, 0.5f});  // a quarter
            dc.PushClip({60, 40, 50, 30});
            quad(50, 45, 40, 30, Color::white());
            dc.DrawTextRun(*Font::Default(), 18, false, "Clipped text", 55, 50, {0, 0, 0, 0.5f});
            dc.PopClip();
            dc.DrawTextRun(*Font::Default(), 14, true, "Kivo", 3.4f, 2.6f, {1, 1, 0, 1});
            Vector3 flipped[4] = {{130, 40, 0}, {130, 70, 0}, {90, 70, 0}, {90, 40, 0}};
            dc.DrawTexture(*texture, {0, 0, 1, 1}, flipped, Color::white());  // left to SDL
            SDL_RenderFlush(r);
        };
        draw(a, r1);
        draw(b, r2);
        EXPECT_EQ(a.drawCalls(), b.drawCalls());
        int x = -1, y = -1;
        EXPECT_TRUE(SamePixels(viaRenderer, direct, &x, &y))
            << "first difference at " << x << "," << y;
        // The frame holds the draws, not only the clear colour.
        int drawn = 0;
        for (int i = 0; i < W * H; ++i)
            drawn += static_cast<const uint32_t*>(direct->pixels)[i] != 0xff1e3c5au;
        EXPECT_GT(drawn, W * H / 4);
    }
    Texture2D::ForgetRenderer(r1);
    Texture2D::ForgetRenderer(r2);
    texture.reset();
    SDL_DestroyRenderer(r1);
    SDL_DestroyRenderer(r2);
    SDL_FreeSurface(viaRenderer);
    SDL_FreeSurface(direct);
}

}  // namespace
}  // namespace kq

namespace kq {
namespace {

// A picture turned a quarter is drawn turned, not mirrored: the software renderer takes two
// triangles that cover an upright rectangle for a flipped blit, so the corners must not reach
// it as such a pair.
TEST(SurfaceBlendTest, AQuarterTurnedPictureIsDrawnTurned) {
    const int W = 60, H = 60;
    SDL_Surface* target = NewSurface(W, H);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(r);
    // 8 x 8: the left half red, the right half blue.
    std::vector<uint8_t> pixels(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &pixels[std::size_t((y * 8 + x) * 4)];
            p[0] = x < 4 ? 255 : 0, p[1] = 0, p[2] = x < 4 ? 0 : 255, p[3] = 255;
        }
    auto texture = Texture2D::FromPixels(8, 8, pixels.data());
    auto colourAt = [&](int x, int y) {
        const uint32_t v = static_cast<const uint32_t*>(target->pixels)[y * W + x];
        return std::string((v >> 16 & 0xff) > 128 ? "red" : (v & 0xff) > 128 ? "blue" : "none");
    };
    // Turned counter-clockwise: the colours at the middles of the top, bottom, left, right edges.
    struct Case {
        int quarters;
        const char *top, *bottom, *left, *right;
    } cases[] = {{0, "none", "none", "red", "blue"},
                 {1, "blue", "red", "none", "none"},
                 {2, "none", "none", "blue", "red"},
                 {3, "red", "blue", "none", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarters);
        DrawContext dc(r, target);
        dc.SetView(View::Pixels(W, H));
        dc.BeginFrame();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // The square 10..50 with its corners moved on by the turn, bottom-left first.
        Vector3 q[4] = {{10, 10, 0}, {10, 50, 0}, {50, 50, 0}, {50, 10, 0}};
        Vector3 turned[4];
        for (int i = 0; i < 4; ++i) turned[i] = q[(i + 4 - c.quarters) % 4];
        dc.DrawTexture(*texture, {0, 0, 1, 1}, turned, Color::white());
        SDL_RenderFlush(r);
        // Pixel rows run downwards. Where a half does not meet an edge, both colours do.
        auto at = [&](int x, int y, const char* want) {
            if (std::string(want) != "none") {
                EXPECT_EQ(colourAt(x, y), want) << x << "," << y;
            }
        };
        at(30, 14, c.top);
        at(30, 45, c.bottom);
        at(14, 30, c.left);
        at(45, 30, c.right);
    }
    Texture2D::ForgetRenderer(r);
    texture.reset();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace kq
