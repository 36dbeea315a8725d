// A released fish: it falls from its balloon into the sea, swims off and leaves at the far side.
#include "games/numbers/fish_arithmetic/FishAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"

namespace kq {

// Moves a released fish by direction and lets trigger tags change its course. Enabling it places
// it 200 units above its anchor, heading down, and Update carries it along movementDir after a
// short delay. The "fl" tag turns it sideways, "sea" shows the splash and "ne" switches it off.
// Each run starts in OnEnable, so an active fish must be switched off and on to start over.
// endTutorialBool is cleared there and set at "ne", which the manager's tutorial ending waits for.
void FishAnimation::OnEnable() {
    if (GameObject* anchor = fishPos.get()) {
        transform()->set_position(anchor->transform()->position());
        Vector3 p = transform()->localPosition();
        transform()->set_localPosition({p.x, p.y + 200.0f, 0});
    }
    _IsAnimationCompleted = false;
    animFishBool = true;
    movementDir = {0, -1, 0};
    sinceFall_ = 0.0f;
    FishGameManager::endTutorialBool = false;
}

void FishAnimation::Update() {
    if (!animFishBool) return;
    // The first update only starts the fall clip; the delay is counted from the next one.
    if (!_IsAnimationCompleted) {
        Media::PlayClip(gameObject(), fishFallAnim);
        _IsAnimationCompleted = true;
        return;
    }
    // A quarter second behind, at 1500 units a second.
    sinceFall_ += Time::deltaTime;
    // Scaling by the frame time keeps the speed steady: a frame of 1/60 second moves the fish 25
    // units.
    if (sinceFall_ >= 0.25f)
        transform()->set_localPosition(transform()->localPosition() +
                                       movementDir * (1500.0f * Time::deltaTime));
}

void FishAnimation::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* mark = other->gameObject();
    if (mark->CompareTag("fl")) {
        movementDir = {1, 0, 0};
    } else if (mark->CompareTag("sea")) {
        FishGameManager* m = fishGameManager.get();
        if (Image* splash = waterSplashImage.get()) {
            // fish_x is the place the manager noted at the pop, so the splash appears below the
            // balloon.
            splash->transform()->set_localPosition({m ? m->fish_x : 0, -270, 0});
            splash->color = {1, 1, 1, 1};
            Ref<Image> shown(splash);
            // The splash goes once its frames are done, so nothing stays on the water.
            auto hide = [shown] {
                if (shown) shown->color = {1, 1, 1, 0};
            };
            // The scorer runs the frames, so switching this fish off doesn't cut them short.
            if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
                if (m && !m->waterSplash.empty())
                    scorer->StartCoroutine(
                        scorer->SpriteAnimation(splash, m->waterSplash, 0.07f, 0, hide));
        }
        Media::PlayClip(gameObject(), swimAnimName);
        Media::PlaySound(gameObject(), waterSplashClip, 1.0f, "splash");
    } else if (mark->CompareTag("ne")) {
        gameObject()->SetActive(false);
        FishGameManager::endTutorialBool = true;
    }
}

}  // namespace kq
