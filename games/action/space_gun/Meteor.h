// A numbered meteor: its entrance from a side, bounces on the ground and off the walls, damage
// from bullets and missiles, the pause power-up, and its death into a coin.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Collider2D;
class Rigidbody2D;
class SpriteNumber;

class Meteor : public Behaviour {
  public:
    // --- scene ---
    Prefab ballBlastAnimPrefab;
    Ref<Rigidbody2D> rb;
    Ref<SpriteNumber> textHealth;
    float jumpForce = 8;
    std::vector<float> leftAndRight{-1, 1};
    std::vector<Prefab> splitsPrefabs;
    int size = 1;
    float offsetVal = 0.6f;

    // --- state ---
    int64_t health = 1;
    int originalHealth = 1;
    bool isResultOfFission = true;
    bool isShowing = false;
    float dir = 1;
    Coroutine WaitForVeloPauseCou;
    bool reachDest = false;
    float destX = 0;
    Vector2 velo;
    bool dead = false;
    bool frozen = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void TakeDamage(float damage);
    void TakeDamageTutorial(int val);
    void PauseBall();
    void UnPauseBall();
    void SetHealth(int _health, bool _isResultOfFission);
    void ForVeloPause();

  protected:
    void UpdateHealthUI();
    virtual void Die();
    void DestroyMeteor();
    void FallDown();
    float GetDir() const;
    void Freeze();

  private:
    Routine WaitForVeloPause();
};

}  // namespace kq
