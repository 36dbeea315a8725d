// Life icons of a game's own.
#include "framework/LifeIcons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

namespace kq {

// Drives a row of life icons by toggling the children of one parent, so child order is life order.
// One burst image, created transparent, is reused for each loss.
Image* CreateLifeBurst(Transform* parent, SpritePtr picture, Vector2 at) {
    Image* burst =
        ui::CreateImage(parent, "LifeBurst", {1, 1, 1, 0}, {110, 110}, at, std::move(picture));
    burst->raycastTarget = false;
    return burst;
}

void ShowLifeIcons(Transform* parent, int lives) {
    if (!parent) return;
    // With three children and lives at 2, indices 0 and 1 show; zero or less hides the whole row.
    for (int i = 0; i < parent->childCount(); ++i)
        parent->GetChild(i)->gameObject()->SetActive(i < lives);
}

void LoseLifeIcon(Transform* parent, int index, Image* burst) {
    if (!parent || index < 0 || index >= parent->childCount()) return;
    Transform* icon = parent->GetChild(index);
    if (burst) {
        burst->transform()->set_position(icon->position());
        burst->gameObject()->SetActive(true);
        burst->transform()->set_localScale({0.4f, 0.4f, 1});
        burst->color = Color::white();
        // Scale and fade run on separate targets, so both are stopped before a quick second loss
        // restarts them.
        Tweens::Kill(burst->transform());
        Tweens::Kill(burst);
        Tweens::Scale(burst->transform(), 1.6f, 0.45f);
        UITweens::Fade(burst, 0, 0.45f)->SetEase(Ease::Linear);
    }
    // Deactivated, not destroyed, so indices stay stable and ShowLifeIcons can bring it back.
    icon->gameObject()->SetActive(false);
}

}  // namespace kq
