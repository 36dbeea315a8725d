// UI tweens: anchored position (x, y or both), size delta, graphic colour and alpha, image fill and
// canvas-group alpha. Each tween's target is the component it changes, so it dies with it and
// Tweens::Kill(component) or Tweens::Kill(its GameObject) stops it.
//
//   UITweens::AnchorPosY(panel, -200, 0.4f)->SetEase(Ease::OutBack);
//   UITweens::Fade(image, 0, 0.2f)->OnComplete([ref] { ... });
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace kq {

class RectTransform;
class Graphic;
class Image;
class CanvasGroup;

class UITweens {
  public:
    // ---- anchored position ----
    static Tweener<Vector2>* AnchorPos(RectTransform* rt, Vector2 to, float duration);
    static Tweener<float>* AnchorPosX(RectTransform* rt, float to, float duration);
    static Tweener<float>* AnchorPosY(RectTransform* rt, float to, float duration);
    // ---- size delta ----
    static Tweener<Vector2>* SizeDelta(RectTransform* rt, Vector2 to, float duration);
    // ---- colour of an image or a text: all four channels, or the alpha alone ----
    static Tweener<Color>* ColorTo(Graphic* g, Color to, float duration);
    static Tweener<float>* Fade(Graphic* g, float alpha, float duration);
    // ---- image fill amount (0..1) ----
    static Tweener<float>* FillAmount(Image* image, float to, float duration);
    // ---- canvas group alpha ----
    static Tweener<float>* Fade(CanvasGroup* group, float alpha, float duration);
};

}  // namespace kq
