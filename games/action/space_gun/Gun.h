// The cannon: follows the finger along the bottom of the screen and fires its volleys while the
// screen is touched in play.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/action/space_gun/SpacegunManager.h"

namespace kq {

class Bullets;
class Camera;
class Rigidbody2D;
class ScreenSides;
class Transform;

class Gun : public Behaviour {
  public:
    static Gun* Instance() { return instance_.get(); }

    // --- scene ---
    Ref<Camera> cam;
    Ref<Rigidbody2D> rb;
    float Speed = 12;
    Ref<Bullets> bullets;
    Ref<Transform> gunBody;
    Ref<ScreenSides> screenSides;

    // --- state ---
    bool isMoving = false;
    Vector3 pos;
    float xMin = -1.8f, xMax = 1.8f;
    SpacegunGameState gameState = SpacegunGameState::None;
    Vector3 mousePos;
    // Test seam: when set, the held pointer's world x (the tests' bot); the screen otherwise.
    static inline bool (*pointerOverride)(float& worldX) = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void NormalBullets(int val);

  private:
    Routine StartRoutine();
    static inline Ref<Gun> instance_;
};

}  // namespace kq
