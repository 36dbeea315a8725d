/*
 * Plays one drip each time its object is switched on. OnEnable asks the controller for a type,
 * picks the frames and tint for it and starts Drip. Drip steps through the frames, hands over to
 * the controller and switches its own object off, so the object must be switched on again for the
 * next drip.
 */
#include "games/puzzles/pipe_it_up/TapWaterDrops.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "games/puzzles/pipe_it_up/PipeItUpGameController.h"

namespace kq {

void TapWaterDrops::OnEnable() {
    PipeItUpGameController* c = controller.get();
    if (!c) return;
    currentDropID = c->DropTypeNumber();
    Image* image = dropImage.get();
    // Type 9 takes set 2 (9 - 7). If fewer than three sets exist, it falls back to the plain
    // frames tinted with colorOption[6].
    if (currentDropID > 6 && size_t(currentDropID - 7) < higherLevelSprites.size()) {
        currentSprite = higherLevelSprites[size_t(currentDropID - 7)].tapWaterSprites;
        if (image) image->color = clearColor;
    } else {
        currentSprite = dropSprite;
        if (image) image->color = c->colorOption[size_t(std::clamp(currentDropID, 0, 6))];
    }
    waterSpriteIndex = 0;
    StartCoroutine(Drip());
}

Routine TapWaterDrops::Drip() {
    Media::PlaySound(gameObject(), tapClip, 0.3f, "tap");
    for (int index = 0; index < 6; ++index) {
        waterSpriteIndex = index;
        if (Image* image = dropImage.get())
            if (size_t(index) < currentSprite.size()) image->sprite = currentSprite[size_t(index)];
        co_await WaitForSeconds{0.1f};
        PipeItUpGameController* c = controller.get();
        // Without a controller the drip ends here and the object stays on.
        if (!c) co_return;
        if (index == 2 && c->Tutorial()) {
            // The tutorial points at the valve and says again what to do.
            if (GameObject* circle = c->circleObj.get()) circle->SetActive(true);
            co_await WaitForSeconds{2.0f};
            if (PipeItUpGameController* again = controller.get())
                again->SetGuide(PipeItUpGameController::GameText(
                    "tutorialstatment1_13", "Tap a valve to send each drop to its jar"));
        }
    }
    if (PipeItUpGameController* c = controller.get()) c->NextWaterDrop();
    gameObject()->SetActive(false);
}

}  // namespace kq
