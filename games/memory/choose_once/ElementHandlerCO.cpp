// A choose-once element.
#include "games/memory/choose_once/ElementHandlerCO.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "games/memory/choose_once/ChooseOnceManager.h"
#include "games/memory/choose_once/TutorialCO.h"

namespace kq {

void ElementHandlerCO::Awake() {
    // Read before anything is dealt or shrunk, since Appear grows the element back to this size.
    _scale = transform()->localScale();
    if (Button* b = gameObject()->GetComponent<Button>()) {
        // Leaves this handler as the button's only listener set from code, so a tap makes one
        // choice.
        b->onClick.RemoveAllListeners();
        Ref<ElementHandlerCO> self(this);
        b->onClick.AddListener([self] {
            if (ElementHandlerCO* e = self.get()) e->SelectElement();
        });
    }
}

void ElementHandlerCO::SelectElement() {
    // Paused, counting down or on the board: no choice.
    if (Time::timeScale < 0.5f) return;
    // Dims the tapped element at once, before the choice is judged.
    if (Image* i = gameObject()->GetComponent<Image>()) i->color = {1, 1, 1, 0.5f};
    ChooseOnceManager* m = ChooseOnceManager::Instance();
    if (m && m->gameStateCO == GameStateCO::Real)
        m->SelectElement(transform());
    else if (TutorialCO* t = TutorialCO::Instance())
        t->SelectElement(transform());
}

// Stops tweens still running on the element first; a leftover shrink would fight the growth. It
// then starts from scale zero and takes taps again, undoing what DisAppear did.
void ElementHandlerCO::Appear() {
    Image* image = gameObject()->GetComponent<Image>();
    Tweens::Kill(transform());
    if (image) Tweens::Kill(image);
    transform()->set_localScale({0, 0, 0});
    if (image) image->color = Color::white();
    if (Button* b = gameObject()->GetComponent<Button>()) b->set_interactable(true);
    Tweens::Scale(transform(), _scale, 0.6f)->SetEase(Ease::OutElastic);
    if (image) UITweens::Fade(image, 1, 0.3f)->SetEase(Ease::Linear);
}

// Taps are off at once, while the shrink and fade wait 1 second, so the board stays visible under
// the answer mark for a moment.
void ElementHandlerCO::DisAppear() {
    if (Button* b = gameObject()->GetComponent<Button>()) b->set_interactable(false);
    Tweens::Scale(transform(), 0.0f, 0.3f)->SetEase(Ease::Linear)->SetDelay(1.0f);
    if (Image* image = gameObject()->GetComponent<Image>())
        UITweens::Fade(image, 0, 0.3f)->SetEase(Ease::Linear)->SetDelay(1.0f);
}

}  // namespace kq
