// UI tweens over the tween engine: each reads and writes one property of a UI component.
#include "engine/tween/UITweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kq {

// The setters may keep raw pointers: a tween stops, without touching its setter again, once its
// target (the same component) is destroyed.

Tweener<Vector2>* UITweens::AnchorPos(RectTransform* rt, Vector2 to, float d) {
    // The getter is first read when the tween starts, not here, so a delayed tween sets off from
    // wherever the anchor is by then (unless From was called).
    return Tweens::To<Vector2>([rt] { return rt->anchoredPosition(); },
                               [rt](Vector2 v) { rt->set_anchoredPosition(v); }, to, d, rt);
}

Tweener<float>* UITweens::AnchorPosX(RectTransform* rt, float to, float d) {
    return Tweens::To<float>([rt] { return rt->anchoredPosition().x; },
                             [rt](float x) {
                                 // y is read again at every step, so AnchorPosX and AnchorPosY can
                                 // run together. Were it captured at creation, each step would put
                                 // back the old y and undo the other tween.
                                 rt->set_anchoredPosition({x, rt->anchoredPosition().y});
                             },
                             to, d, rt);
}

Tweener<float>* UITweens::AnchorPosY(RectTransform* rt, float to, float d) {
    return Tweens::To<float>([rt] { return rt->anchoredPosition().y; },
                             [rt](float y) {
                                 // With x at 12 and the tween at 30, this writes {12, 30}.
                                 // AnchorPos writes both axes, so beside it the tween advanced
                                 // later in the frame decides y.
                                 rt->set_anchoredPosition({rt->anchoredPosition().x, y});
                             },
                             to, d, rt);
}

// With SetRelative, `to` is growth: a size of {100, 40} and a `to` of {20, 0} end at {120, 40}.
Tweener<Vector2>* UITweens::SizeDelta(RectTransform* rt, Vector2 to, float d) {
    return Tweens::To<Vector2>([rt] { return rt->sizeDelta(); },
                               [rt](Vector2 v) { rt->set_sizeDelta(v); }, to, d, rt);
}

Tweener<Color>* UITweens::ColorTo(Graphic* g, Color to, float d) {
    // All four channels are written, alpha included, so a Fade on the same graphic competes with
    // this for alpha.
    return Tweens::To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, to, d, g);
}

Tweener<float>* UITweens::Fade(Graphic* g, float alpha, float d) {
    // Only alpha is touched, leaving red, green and blue free to change while the fade runs.
    return Tweens::To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, d,
                             g);
}

Tweener<float>* UITweens::FillAmount(Image* image, float to, float d) {
    return Tweens::To<float>([image] { return image->fillAmount(); },
                             [image](float v) { image->set_fillAmount(v); }, to, d, image);
}

Tweener<float>* UITweens::Fade(CanvasGroup* group, float alpha, float d) {
    // The target is the group itself, so stopping tweens by a Graphic does not reach this fade,
    // although both overloads share a name.
    return Tweens::To<float>([group] { return group->alpha; },
                             [group](float a) { group->alpha = a; }, alpha, d, group);
}

}  // namespace kq
