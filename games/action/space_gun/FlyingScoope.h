// The boss of every tenth level: patrols, dives at the cannon, and is beaten by filling its
// progress; meteors come out of it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Collider2D;
class SpriteRenderer;
class Transform;

class FlyingScoope : public Behaviour {
  public:
    static FlyingScoope* Instance() { return instance_.get(); }

    // --- scene ---
    int size = 3;
    Ref<Transform> ground;  // the height it dives to
    Ref<SpriteRenderer> picture;

    // --- state ---
    int64_t health = 1;
    int64_t healthCounter = 0;
    bool dead = false;
    Vector3 originalPos{0, 2.38f, 0};
    bool verticalMove = false;
    float horizontalTime = 8;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void SetHealth(int _curruntLevel);
    void TakeDamage(float damage);
    void SetLevelBar(float val);
    // Stops its moves (game over).
    void StopMoving();

  private:
    void Patrol();
    void Dive();
    static inline Ref<FlyingScoope> instance_;
};

}  // namespace kq
