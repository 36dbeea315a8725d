// The start panel demo's meteor: comes in from a side, bounces, and bursts when shot down.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Collider2D;
class Rigidbody2D;
class SpacegunMainMenu;
class SpriteNumber;
class Transform;

class MainMenuMeteor : public Behaviour {
  public:
    int dir = 1;
    Ref<Rigidbody2D> rb;
    Ref<SpriteNumber> textHealth;
    Prefab ballBlastAnimPrefab;
    Ref<Transform> blastAnimParent;
    Vector3 originalScale{1, 1, 1};
    bool isShowing = false;
    std::vector<int> leftAndRight{-1, 1};
    Ref<SpacegunMainMenu> spacegunMainMenu;
    int bursts = 0;  // tests

    int64_t health() const { return _health; }
    void set_health(int64_t value);

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void Genemeteor();
    void TakeDamage(int damage);

  private:
    void FallDown();
    int64_t _health = 4;
};

}  // namespace kq
