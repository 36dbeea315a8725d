// Named screen states played as a fade-in.
#include "screens/registration/ScreenAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace kq {

// Records the state and counts the play even when there is no group to fade, then restarts the
// fade from transparent.
void ScreenAnimator::Play(const std::string& state) {
    state_ = state;
    ++plays_;
    CanvasGroup* g = group ? group.get() : GetComponent<CanvasGroup>();
    if (!g) return;
    Ref<CanvasGroup> ref(g);
    // An earlier fade must stop first, or two tweens would write the same alpha.
    Tweens::Kill(this);
    g->alpha = 0;
    Tweens::To<float>([ref] { return ref ? ref->alpha : 1.0f; },
                      [ref](float a) {
                          if (ref) ref->alpha = a;
                      },
                      1.0f, fadeSeconds, this)
        ->SetEase(Ease::OutQuad);
}

}  // namespace kq
