// The balloons' pop animations: the frames of each colour and the golden balloon's burst.
#include "games/numbers/fish_arithmetic/BaloonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace kq {

// Shows a pop by stepping the slot's Image through a list of sprites. Start takes the orange set's
// length as the frame limit for ordinary pops, and until it has run that limit is 0 and they show
// no frames. Both pop methods check the slot, move its image to the given place and pass their
// frames to a coroutine that reveals the image and hides it at the end.
void BaloonAnimation::Start() {
    baloontotalSprite = int(orangeBalloonExplosionSprites.size());
}

// The frames are taken by value, so the list outlives the caller across the waits. The image is
// tested again after each wait because it may have been destroyed meanwhile.
Routine BaloonAnimation::Frames(Ref<Image> image, std::vector<SpritePtr> frames, float step) {
    if (!image) co_return;
    image->color = {1, 1, 1, 1};
    for (const SpritePtr& frame : frames) {
        if (!image) co_return;
        image->sprite = frame;
        co_await WaitForSeconds{step};
    }
    if (image) image->color = {1, 1, 1, 0};
}

void BaloonAnimation::BaloonExplosion(int slot, Vector3 localPosition) {
    if (slot < 0 || slot >= fish::kSlots) return;
    Ref<Image> image = ExplodingBaloon[size_t(slot)];
    if (image) image->transform()->set_localPosition(localPosition);
    const std::vector<SpritePtr>* set = nullptr;
    switch (slot) {
        case 0:
        case 5:
        case 6:
        case 13:
            set = &yellowBalloonExplosionSprites;
            break;
        case 1:
        case 7:
        case 14:
            set = &orangeBalloonExplosionSprites;
            break;
        case 2:
        case 8:
        case 15:
            set = &pinkBalloonExplosionSprites;
            break;
        case 3:
        case 9:
        case 12:
        case 16:
            set = &purpleBalloonExplosionSprites;
            break;
        case 4:
        case 10:
        case 17:
            set = &redBalloonExplosionSprites;
            break;
        default:
            return;  // the golden slot has no ordinary pop
    }
    // The shorter of the two lengths wins: with a limit of 8, a set of 6 plays 6 frames and a set
    // of 10 plays 8.
    std::vector<SpritePtr> frames(
        set->begin(), set->begin() + std::min<long>(long(set->size()), baloontotalSprite));
    StartCoroutine(Frames(image, frames, 0.03f));
}

void BaloonAnimation::GoldenBaloonExplosionAnimation(int slot, Vector3 localPosition) {
    Debug::Log("GoldenBaloonExplosionAnimation Called");
    Debug::Log("currentBaloonNumber = " + std::to_string(slot));
    if (slot < 0 || slot >= fish::kSlots) return;
    Ref<Image> image = ExplodingBaloon[size_t(slot)];
    if (image) image->transform()->set_localPosition(localPosition);
    // The golden list plays in full at twice the frame time, so ten frames last 0.6 seconds.
    StartCoroutine(Frames(image, goldenBaloonExplosionSprite, 0.06f));
}

}  // namespace kq
