// An odd-one-out piece.
#include "games/memory/odd_one_out/PieceODD.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "games/memory/odd_one_out/OddManager.h"
#include "games/memory/odd_one_out/TutorialODD.h"

namespace kq {

void PieceODD::Start() {
    // One listener per piece: a second one would send each tap twice.
    if (listening_) return;
    if (Button* b = gameObject()->GetComponent<Button>()) {
        Ref<PieceODD> self(this);
        b->onClick.AddListener([self] {
            if (PieceODD* p = self.get()) p->SelectPiece();
        });
        listening_ = true;
    }
}

void PieceODD::SelectPiece() {
    OddManager* m = OddManager::Instance();
    // Without a manager, or in a state other than Real, the tap falls through to the tutorial, and
    // without a tutorial it does nothing.
    if (m && m->gameStateODD == GameStateODD::Real)
        m->SelectPiece(transform());
    else if (TutorialODD* t = TutorialODD::Instance())
        t->SelectPiece(transform());
}

void PieceODD::Appearing(bool show) {
    Image* image = gameObject()->GetComponent<Image>();
    Button* button = gameObject()->GetComponent<Button>();
    if (!image) return;
    // A fade still running from the last answer gives way to the new one.
    Tweens::Kill(image);
    if (show) {
        // Starts from transparent white, so the fade in looks the same whatever alpha the last
        // fade left.
        image->color = {1, 1, 1, 0};
        UITweens::Fade(image, 1, 0.3f)->SetEase(Ease::Linear);
        if (button) button->set_interactable(true);
    } else {
        // Tapping ends at once, while the picture stays for a second and is gone after 1.3
        // seconds.
        if (button) button->set_interactable(false);
        UITweens::Fade(image, 0, 0.3f)->SetEase(Ease::Linear)->SetDelay(1.0f);
    }
}

}  // namespace kq
