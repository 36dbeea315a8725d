// Blended ARGB8888 copies with SDL's own rounding, four pixels at a time where SSE2 is there.
#include "engine/render/SurfaceBlend.h"

#include <SDL.h>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kq {
namespace {

// x / 255 rounded down, exact for x <= 255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 1;
    return (x + (x >> 8)) >> 8;
}

// SDL's blend for an ARGB8888 texture: each channel (s * a >> 8) + (d * (255 - a) >> 8), the
// alpha channel taking 255 for a.
inline uint32_t PixelSameOrder(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        uint32_t m = shift == 24 ? 255 : a;
        out |= (((sc * m) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
    }
    return out;
}

// SDL's blend for a texture of another byte order: d + ((s - d) * a >> 8) (shifted with its sign),
// written so that it stays unsigned; alpha a + ((255 - a) * d >> 8).
inline uint32_t PixelOtherOrder(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        out |= ((sc * a + dc * (256 - a)) >> 8) << shift;
    }
    return out | (a + (((255 - a) * (d >> 24)) >> 8)) << 24;
}

// SDL's blend with colour or alpha modulation: source modulated, premultiplied, then
// s + (255 - a) * d / 255, all divisions by 255 rounded down.
inline uint32_t PixelModulated(uint32_t s, uint32_t d, BlendMod m) {
    uint32_t sa = Div255((s >> 24) * m.a);
    uint32_t sr = Div255(Div255(((s >> 16) & 255) * m.r) * sa);
    uint32_t sg = Div255(Div255(((s >> 8) & 255) * m.g) * sa);
    uint32_t sb = Div255(Div255((s & 255) * m.b) * sa);
    uint32_t inv = 255 - sa;
    return (sa + Div255(inv * (d >> 24))) << 24 | (sr + Div255(inv * ((d >> 16) & 255))) << 16 |
           (sg + Div255(inv * ((d >> 8) & 255))) << 8 | (sb + Div255(inv * (d & 255)));
}

#if defined(__SSE2__)
// Pixels of 16-bit lanes B G R A B G R A: each pixel's alpha in all four of its lanes.
inline __m128i SpreadAlpha(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF);
}
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
// 255 in the alpha lanes, and a mask of them.
inline __m128i AlphaLanes() {
    return _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
}
inline __m128i AlphaLaneMask() {
    return _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
}

// Two pixels (16-bit lanes) of the same-order rule, before the a = 0 / a = 255 cases.
inline __m128i SameOrder2(__m128i s, __m128i d) {
    __m128i a = SpreadAlpha(s);
    __m128i m = _mm_or_si128(a, AlphaLanes());
    __m128i inv = _mm_xor_si128(a, _mm_set1_epi16(255));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, m), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, inv), 8));
}

inline __m128i OtherOrder2(__m128i s, __m128i d) {
    __m128i a = SpreadAlpha(s);
    __m128i inv256 = _mm_sub_epi16(_mm_set1_epi16(256), a);
    __m128i colour =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inv256)), 8);
    __m128i inv = _mm_xor_si128(a, _mm_set1_epi16(255));
    __m128i alpha = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d, inv), 8));
    return _mm_or_si128(_mm_and_si128(AlphaLaneMask(), alpha),
                        _mm_andnot_si128(AlphaLaneMask(), colour));
}

inline __m128i Modulated2(__m128i s, __m128i d, __m128i mod) {
    __m128i v = Div255x8(_mm_mullo_epi16(s, mod));
    __m128i a = SpreadAlpha(v);
    __m128i k = _mm_or_si128(_mm_andnot_si128(AlphaLaneMask(), a), AlphaLanes());
    __m128i p = Div255x8(_mm_mullo_epi16(v, k));
    __m128i inv = _mm_xor_si128(a, _mm_set1_epi16(255));
    return _mm_add_epi16(p, Div255x8(_mm_mullo_epi16(d, inv)));
}

// Four pixels through a two-pixel lane kernel.
template <class Kernel>
inline __m128i Four(__m128i s, __m128i d, Kernel kernel) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = kernel(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = kernel(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_packus_epi16(lo, hi);
}
#endif

template <BlendRule rule>
void RowPlain(const uint32_t* s, uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(int(0xff000000u));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i a = _mm_and_si128(sv, alphaMask);
        __m128i clear = _mm_cmpeq_epi32(a, zero), opaque = _mm_cmpeq_epi32(a, alphaMask);
        int clearBits = _mm_movemask_epi8(clear), opaqueBits = _mm_movemask_epi8(opaque);
        if (clearBits == 0xFFFF) continue;
        __m128i* dp = reinterpret_cast<__m128i*>(d + i);
        if (opaqueBits == 0xFFFF) {
            _mm_storeu_si128(dp, sv);
            continue;
        }
        __m128i dv = _mm_loadu_si128(dp);
        __m128i out =
            rule == BlendRule::SameOrder ? Four(sv, dv, SameOrder2) : Four(sv, dv, OtherOrder2);
        out = _mm_or_si128(_mm_and_si128(clear, dv), _mm_andnot_si128(clear, out));
        out = _mm_or_si128(_mm_and_si128(opaque, sv), _mm_andnot_si128(opaque, out));
        _mm_storeu_si128(dp, out);
    }
#endif
    for (; i < n; ++i)
        d[i] =
            rule == BlendRule::SameOrder ? PixelSameOrder(s[i], d[i]) : PixelOtherOrder(s[i], d[i]);
}

void RowModulated(const uint32_t* s, uint32_t* d, int n, BlendMod m) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    const __m128i alphaMask = _mm_set1_epi32(int(0xff000000u));
    const __m128i zero = _mm_setzero_si128();
    auto kernel = [mod](__m128i sv, __m128i dv) { return Modulated2(sv, dv, mod); };
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // A transparent source pixel leaves the target as it is, modulated or not.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphaMask), zero)) == 0xFFFF)
            continue;
        __m128i* dp = reinterpret_cast<__m128i*>(d + i);
        _mm_storeu_si128(dp, Four(sv, _mm_loadu_si128(dp), kernel));
    }
#endif
    for (; i < n; ++i) d[i] = PixelModulated(s[i], d[i], m);
}

}  // namespace

bool BlendCopy(const SDL_Surface& src, const SDL_Rect& srcRect, SDL_Surface& dst, int x, int y,
               const SDL_Rect& clipRect, BlendMod mod, BlendRule rule) {
    if (!src.format || !dst.format || src.format->format != SDL_PIXELFORMAT_ARGB8888 ||
        dst.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&src) || SDL_MUSTLOCK(&dst))
        return false;
    // Clipped as SDL_UpperBlit clips: the source to its surface (moving the target point with
    // it), then the target to the clip rectangle.
    int sx = srcRect.x, sy = srcRect.y, w = srcRect.w, h = srcRect.h;
    if (sx < 0) w += sx, x -= sx, sx = 0;
    if (sy < 0) h += sy, y -= sy, sy = 0;
    w = std::min(w, src.w - sx);
    h = std::min(h, src.h - sy);
    int cx0 = std::max(clipRect.x, 0), cy0 = std::max(clipRect.y, 0);
    int cx1 = std::min(clipRect.x + clipRect.w, dst.w),
        cy1 = std::min(clipRect.y + clipRect.h, dst.h);
    if (x < cx0) w -= cx0 - x, sx += cx0 - x, x = cx0;
    if (y < cy0) h -= cy0 - y, sy += cy0 - y, y = cy0;
    w = std::min(w, cx1 - x);
    h = std::min(h, cy1 - y);
    if (w <= 0 || h <= 0) return true;
    const auto* srow =
        static_cast<const uint8_t*>(src.pixels) + size_t(sy) * src.pitch + size_t(sx) * 4;
    auto* drow = static_cast<uint8_t*>(dst.pixels) + size_t(y) * dst.pitch + size_t(x) * 4;
    for (int row = 0; row < h; ++row, srow += src.pitch, drow += dst.pitch) {
        const auto* s = reinterpret_cast<const uint32_t*>(srow);
        auto* d = reinterpret_cast<uint32_t*>(drow);
        if (!mod.none())
            RowModulated(s, d, w, mod);
        else if (rule == BlendRule::SameOrder)
            RowPlain<BlendRule::SameOrder>(s, d, w);
        else
            RowPlain<BlendRule::OtherOrder>(s, d, w);
    }
    return true;
}

}  // namespace kq
