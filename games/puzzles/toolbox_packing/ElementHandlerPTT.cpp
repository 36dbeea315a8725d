// A toolbox cell.
#include "games/puzzles/toolbox_packing/ElementHandlerPTT.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"

namespace kq {

// Sets a toolbox cell's highlight and tap area. Both highlight methods first kill the tween
// running on the image, so an older fade can't overwrite the new alpha, and each skips an unset
// reference.
void ElementHandlerPTT::SetHighlight(float alpha) {
    if (Image* img = bgImg.get()) {
        Tweens::Kill(img);
        img->color.a = alpha;
    }
}

void ElementHandlerPTT::FadeHighlight(float alpha, float seconds) {
    if (Image* img = bgImg.get()) {
        Tweens::Kill(img);
        UITweens::Fade(img, alpha, seconds)->SetEase(Ease::Linear);
    }
}

void ElementHandlerPTT::SetTappable(bool on) {
    if (Collider2D* c = collider.get()) c->set_enabled(on);
}

}  // namespace kq
