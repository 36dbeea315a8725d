// One falling egg (normal, black or golden): it falls at the shared speed while launched, breaks
// on the floor (ten frames, then back to its place and inactive for the pool), and reports the
// floor contact to the scorer or, in the tutorial, to the guide line.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Image;
class BoxCollider2D;
class Collider2D;

class EggsMovement : public Behaviour {
  public:
    Vector3 moveDownward{0, -1, 0};
    bool eggTerminated = false;
    std::vector<SpritePtr> animSprites;  // scene: ten breaking frames
    SpritePtr regulareEgg;               // scene
    Ref<Image> eggImage;
    Ref<BoxCollider2D> eggBoxCollider;
    Vector3 iniPos;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    // The floor, whichever contact reports it (the egg is a trigger moved by its transform).
    void OnTriggerEnter2D(Collider2D* other) override;
    void FloorContact();

  private:
    bool ImageShown() const;
    Routine BrokenEggAnim();
    Routine BrokenEggReset();
};

}  // namespace kq
