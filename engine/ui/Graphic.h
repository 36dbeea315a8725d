// Graphic: the base of drawn UI elements (Image, RawImage, Text) with colour and raycast target.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace kq {

class Canvas;

class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Draws with the canvas's view already set; `alpha` is the canvas groups' product.
    virtual void DrawGraphic(DrawContext& dc, float alpha) = 0;
    // Whether a screen point hits the element (its rectangle by default).
    virtual bool Raycast(Vector2 screenPoint) const;

    // Transition colour that selectables multiply in (kept apart from `color`).
    Color tint() const { return tint_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Advances cross fades; the UI's frame step calls it.
    void AdvanceFade(float scaledDt, float realDt);

    // Layout: what the element would like to be (Text: its text; Image: its sprite).
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual void SetNativeSize() {}
    // Layout is recomputed every frame; kept for code that marks graphics as changed.
    void SetAllDirty() {}
    void SetVerticesDirty() {}

    // The colour actually drawn: colour x tint x alpha.
    Color DrawColor(float alpha) const;

    static const std::vector<Graphic*>& all();
    Graphic();
    ~Graphic() override;

  private:
    Color tint_ = Color::white();
    Color fadeFrom_, fadeTo_;
    float fadeTime_ = 0, fadeDuration_ = 0;
    bool fadeReal_ = true, fading_ = false;
};

// Draws a rectangle of a texture given in local coordinates of a transform.
void DrawLocalQuad(DrawContext& dc, const Matrix4x4& localToWorld, Rect local, Texture2D* texture,
                   Rect uv, Color color);

}  // namespace kq
