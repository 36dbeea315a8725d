// The balloons' pop animations: the frames of each colour and the golden balloon's burst.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/numbers/fish_arithmetic/FishRules.h"

namespace kq {

class Image;

class BaloonAnimation : public Behaviour {
  public:
    int baloontotalSprite = 0;
    std::vector<SpritePtr> goldenBaloonExplosionSprite;      // scene
    std::array<Ref<Image>, fish::kSlots> ExplodingBaloon{};  // scene
    std::vector<SpritePtr> orangeBalloonExplosionSprites, pinkBalloonExplosionSprites,
        purpleBalloonExplosionSprites, redBalloonExplosionSprites,
        yellowBalloonExplosionSprites;  // scene

    void Start() override;
    void BaloonExplosion(int slot, Vector3 localPosition);
    void GoldenBaloonExplosionAnimation(int slot, Vector3 localPosition);

  private:
    Routine Frames(Ref<Image> image, std::vector<SpritePtr> frames, float step);
};

}  // namespace kq
