// SurfaceBlend: blended copies between ARGB8888 surfaces that give, to the bit, what SDL's software
// renderer gives for the same copy, several times faster (it blends four pixels at a time and
// passes over runs that are fully transparent or fully opaque).
#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace kq {

// SDL rounds its blend differently depending on the texture's byte order; each rule is the one it
// uses for that kind of source, so switching a draw to these copies changes no pixel.
enum class BlendRule {
    SameOrder,   // the texture was ARGB8888 like the target (text runs)
    OtherOrder,  // the texture was RGBA (Texture2D pixels)
};

// Colour and alpha modulation of a copy, 255 = unchanged.
struct BlendMod {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool none() const { return (r & g & b & a) == 255; }
};

// Blends the `srcRect` part of `src` onto `dst` with its top-left corner at (x, y), inside `clip`
// (target pixels; it is intersected with `dst`), as SDL_BlitSurface does with SDL_BLENDMODE_BLEND.
// Both surfaces must be ARGB8888; returns false (drawing nothing) otherwise.
bool BlendCopy(const SDL_Surface& src, const SDL_Rect& srcRect, SDL_Surface& dst, int x, int y,
               const SDL_Rect& clip, BlendMod mod, BlendRule rule);

}  // namespace kq
