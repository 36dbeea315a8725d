// Image: a sprite (or a plain colour) filling its rectangle, simple, sliced or filled; RawImage: a
// texture with a UV rectangle.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace kq {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1.0f;
    // A picture with a direction (an arrow, a chevron): drawn flipped left to right while the
    // chosen language reads right to left. The rectangle and the taps stay where they are.
    bool mirrorInRightToLeft = false;

    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

    void DrawGraphic(DrawContext& dc, float alpha) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize() override;

    // The filled region as triangles in local coordinates (x, y) with texture UVs, for drawing and
    // for tests of the fill geometry.
    std::vector<DrawContext::Vertex> FilledTriangles(Rect local, Rect uv, Color color) const;

  private:
    float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
  public:
    Texture2DPtr texture;
    Rect uvRect{0, 0, 1, 1};
    void DrawGraphic(DrawContext& dc, float alpha) override;
    void SetNativeSize() override;
};

}  // namespace kq
