// Image drawing: simple, sliced and filled (bar and radial) sprites.
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/text/LanguageDirection.h"
#include "engine/ui/Canvas.h"

namespace kq {
namespace {
// Draws sprites and textures as quads or triangles in the rectangle's local space, mapped to the
// world with its matrix. Image::DrawGraphic picks one path: a partial fill goes through
// FilledTriangles, a sliced sprite with borders becomes up to nine quads, and the rest is one
// quad, narrowed or shortened first if the aspect is kept. SpriteScale turns sprite pixels into
// local units for both the slice borders and the preferred sizes, so SetNativeSize and slicing
// agree.
float SpriteScale(const Sprite& s, const Canvas* canvas, float multiplier) {
    float ref = canvas ? canvas->referencePixelsPerUnit : 100.0f;
    return ref / s.pixelsPerUnit / std::max(0.0001f, multiplier);
}

// Maps a local point linearly into the UV rectangle. It divides by the local size, so
// FilledTriangles returns early for empty rectangles.
Vector2 UVAt(Rect local, Rect uv, float x, float y) {
    return {uv.x + (x - local.x) / local.width * uv.width,
            uv.y + (y - local.y) / local.height * uv.height};
}

// Where a ray from `c` at `angle` (radians) leaves the rectangle.
Vector2 RayToEdge(Rect r, Vector2 c, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // The ray leaves at the nearest edge ahead, hence the smallest t. Nearly zero components are
    // skipped: from the bottom-left corner at 90 degrees, rounding gives a tiny negative dx, and
    // dividing the zero distance to the left edge by it would pull the point back to the corner.
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
    if (t > 1e29f) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

std::vector<DrawContext::Vertex> Image::FilledTriangles(Rect r, Rect uv, Color color) const {
    std::vector<DrawContext::Vertex> out;
    float f = fillAmount_;
    if (f <= 0 || r.width <= 0 || r.height <= 0) return out;
    // UVs come from the whole rectangle, so a partial fill uncovers the picture rather than
    // squeezing it.
    auto vert = [&](Vector2 p) {
        return DrawContext::Vertex{{p.x, p.y, 0}, color, UVAt(r, uv, p.x, p.y)};
    };
    auto quad = [&](Rect q) {
        Vector2 a{q.x, q.y}, b{q.x, q.yMax()}, c{q.xMax(), q.yMax()}, d{q.xMax(), q.y};
        for (Vector2 p : {a, b, c, a, c, d}) out.push_back(vert(p));
    };
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * f;
        quad(fillOrigin == Right ? Rect{r.xMax() - w, r.y, w, r.height}
                                 : Rect{r.x, r.y, w, r.height});
        return out;
    }
    if (fillMethod == FillMethod::Vertical) {
        float h = r.height * f;
        quad(fillOrigin == Top ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h});
        return out;
    }
    // Radial fills: a fan around the centre; `start` is where a clockwise fill begins.
    Vector2 c;
    float start = 0, range = 360;
    // The mask keeps the index within the four-entry tables below.
    int o = fillOrigin & 3;
    if (fillMethod == FillMethod::Radial360) {
        c = r.center();
        const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        start = starts[o];
    } else if (fillMethod == FillMethod::Radial180) {
        range = 180;
        const Vector2 centres[4] = {{r.center().x, r.y},
                                    {r.x, r.center().y},
                                    {r.center().x, r.yMax()},
                                    {r.xMax(), r.center().y}};
        const float starts[4] = {180, 90, 0, -90};
        c = centres[o];
        start = starts[o];
    } else {
        range = 90;
        const Vector2 centres[4] = {
            {r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        const float starts[4] = {90, 0, -90, 180};
        c = centres[o];
        start = starts[o];
    }
    float a0, a1;  // degrees, a0 > a1 going clockwise
    // Both directions cover range * f degrees of the same sector, from opposite ends. Bottom-left
    // Radial90 (start 90) at 0.5 covers 90 to 45 clockwise and 45 to 0 otherwise.
    if (fillClockwise) {
        a0 = start;
        a1 = start - range * f;
    } else {
        a1 = start - range;
        a0 = a1 + range * f;
    }
    std::vector<float> angles;
    // Slices span at most 6 degrees, and there are at least two: 90 degrees gives 15.
    int steps = std::max(2, int(std::ceil((a0 - a1) / 6.0f)));
    for (int i = 0; i <= steps; ++i) angles.push_back(a0 - (a0 - a1) * i / steps);
    // The rectangle's corners as seen from the centre, so the fan keeps them sharp.
    for (Vector2 k : {Vector2{r.x, r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()},
                      Vector2{r.xMax(), r.y}}) {
        Vector2 d = k - c;
        if (d.sqrMagnitude() < 1e-6f) continue;
        // atan2 gives -180 to 180, while the fan may run down to -450, so each corner is also
        // tried whole turns away: filling from the bottom, a square's top-left corner at 135 is
        // found at -225.
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        for (float shift : {-720.0f, -360.0f, 0.0f, 360.0f})
            if (a + shift < a0 && a + shift > a1) angles.push_back(a + shift);
    }
    // The corners were appended last; sorting puts them in sweep order, so that neighbouring
    // angles form slices.
    std::sort(angles.begin(), angles.end(), std::greater<float>());
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 p = RayToEdge(r, c, angles[i] * Mathf::Deg2Rad);
        Vector2 q = RayToEdge(r, c, angles[i + 1] * Mathf::Deg2Rad);
        out.push_back(vert(c));
        out.push_back(vert(p));
        out.push_back(vert(q));
    }
    return out;
}

void Image::DrawGraphic(DrawContext& dc, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color col = DrawColor(alpha);
    if (col.a <= 0) return;
    Rect r = rt->rect();
    Matrix4x4 m = rt->localToWorldMatrix();
    // Flipped about the rectangle's vertical middle line: x -> 2 * middle - x.
    if (mirrorInRightToLeft && text::LanguageRightToLeft())
        m = m * Matrix4x4::TRS({2 * r.center().x, 0, 0}, Quaternion::identity(), {-1, 1, 1});
    Texture2D* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};

    if (type == Type::Filled && fillAmount_ < 1.0f) {
        auto tris = FilledTriangles(r, uv, col);
        for (auto& v : tris) v.position = m.MultiplyPoint(v.position);
        dc.DrawTriangles(tris, tex);
        return;
    }
    if (type == Type::Sliced && sprite && tex &&
        (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 ||
         sprite->border.w > 0)) {
        float k = SpriteScale(*sprite, canvas(), pixelsPerUnitMultiplier);
        float bl = sprite->border.x * k, bb = sprite->border.y * k, br = sprite->border.z * k,
              bt = sprite->border.w * k;
        // Borders shrink together when the rectangle is smaller than they are.
        float sx = bl + br > r.width ? r.width / (bl + br) : 1.0f;
        // For example, bottom and top borders of 30 in a height of 40 give sy = 2/3 and become 20
        // each, so the outer rows meet without overlapping.
        float sy = bb + bt > r.height ? r.height / (bb + bt) : 1.0f;
        bl *= sx, br *= sx, bb *= sy, bt *= sy;
        float tw = float(tex->width()), th = float(tex->height());
        float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
        float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
        // Texture cuts use the unscaled border pixels, so a shrunken corner still shows its whole
        // piece of the sprite.
        float us[4] = {sprite->rect.x / tw, (sprite->rect.x + sprite->border.x) / tw,
                       (sprite->rect.xMax() - sprite->border.z) / tw, sprite->rect.xMax() / tw};
        float vs[4] = {sprite->rect.y / th, (sprite->rect.y + sprite->border.y) / th,
                       (sprite->rect.yMax() - sprite->border.w) / th, sprite->rect.yMax() / th};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !fillCenter) continue;
                // A zero border gives a cell of zero size, which DrawLocalQuad skips.
                DrawLocalQuad(dc, m, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, tex,
                              {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, col);
            }
        return;
    }
    if (preserveAspect && sprite && sprite->rect.height > 0 && r.height > 0) {
        // Comparing the ratios decides which side shrinks, and the pivot splits the space left
        // over. A 200 x 100 sprite in a 100 x 100 rectangle with pivot y 0.5 gets h = 50 and moves
        // up by 25.
        float sa = sprite->rect.width / sprite->rect.height, ra = r.width / r.height;
        if (sa > ra) {
            float h = r.width / sa;
            r = {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
        } else {
            float w = r.height * sa;
            r = {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
        }
    }
    DrawLocalQuad(dc, m, r, tex, uv, col);
}

float Image::preferredWidth() const {
    return sprite ? sprite->rect.width * SpriteScale(*sprite, canvas(), pixelsPerUnitMultiplier)
                  : 0;
}
float Image::preferredHeight() const {
    return sprite ? sprite->rect.height * SpriteScale(*sprite, canvas(), pixelsPerUnitMultiplier)
                  : 0;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // Bringing the anchors together makes sizeDelta the size itself, not an addition to the
    // anchors' span.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({preferredWidth(), preferredHeight()});
}

void RawImage::DrawGraphic(DrawContext& dc, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color col = DrawColor(alpha);
    if (col.a <= 0) return;
    // Without a texture this draws a plain rectangle in the colour.
    DrawLocalQuad(dc, rt->localToWorldMatrix(), rt->rect(), texture.get(), uvRect, col);
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    rt->set_anchorMax(rt->anchorMin());
    // Texture pixels count directly here, without SpriteScale: a 256-wide texture with uvRect
    // width 0.5 becomes 128 wide.
    rt->set_sizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

}  // namespace kq
