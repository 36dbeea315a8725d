// Graphic colour, tint fades and hit tests.
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace kq {
namespace {
// Keeps a list of graphics from construction to destruction, and supplies their shared hit test,
// cross fades and quad drawing. A fade changes only tint_, so `color` stays as set: CrossFadeColor
// records the end points, AdvanceFade moves tint_ between them, and DrawColor multiplies the two
// when drawing.
std::vector<Graphic*>& Registry() {
    static std::vector<Graphic*> all;
    return all;
}
}  // namespace

Graphic::Graphic() {
    Registry().push_back(this);
    UISystem::Install();
}

Graphic::~Graphic() {
    auto& r = Registry();
    r.erase(std::find(r.begin(), r.end(), this));
}

// A reference to the live list: creating or destroying a graphic while looping over it invalidates
// the loop's iterators.
const std::vector<Graphic*>& Graphic::all() {
    return Registry();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}
Canvas* Graphic::canvas() const {
    return Canvas::NearestOf(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint);
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color * tint_;
    c.a *= alpha;
    return c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Without useAlpha the current tint's alpha stays and the target's own is ignored.
    if (!useAlpha) target.a = tint_.a;
    // AdvanceFade divides by the duration, so zero or less is applied at once.
    if (duration <= 0) {
        tint_ = target;
        fading_ = false;
        return;
    }
    // Starting from the current tint lets a new fade take over from a running one without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeTime_ = 0;
    fadeDuration_ = duration;
    fadeReal_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = tint_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::AdvanceFade(float scaledDt, float realDt) {
    if (!fading_) return;
    fadeTime_ += fadeReal_ ? realDt : scaledDt;
    // The clamp makes an overshooting step land on the target: with a 0.2 s duration, two 0.15 s
    // steps give t = 0.75, then 1.
    float t = Mathf::Clamp01(fadeTime_ / fadeDuration_);
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
}

void DrawLocalQuad(DrawContext& dc, const Matrix4x4& m, Rect r, Texture2D* texture, Rect uv,
                   Color color) {
    if (r.width == 0 || r.height == 0) return;
    Vector3 c[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.yMax(), 0}),
                    m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.y, 0})};
    if (texture)
        dc.DrawTexture(*texture, uv, c, color);
    else
        dc.DrawQuad(c, color);
}

}  // namespace kq
