// A released fish: it falls from its balloon into the sea, swims off and leaves at the far side.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/Media.h"

namespace kq {

class Image;
class FishGameManager;
class Collider2D;

class FishAnimation : public Behaviour {
  public:
    Ref<GameObject> fishPos;  // scene: the anchor it starts from
    Ref<Image> waterSplashImage;
    bool animFishBool = false;
    Vector3 movementDir{0, -1, 0};
    std::string swimAnimName = "Swim";
    std::string fishFallAnim = "Fall";
    bool _IsAnimationCompleted = false;
    Ref<FishGameManager> fishGameManager;
    AudioClipPtr waterSplashClip;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    float sinceFall_ = 0.0f;
};

}  // namespace kq
