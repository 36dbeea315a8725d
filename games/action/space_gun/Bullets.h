// A volley pool: rows of bullets made once per build, fired from a queue while the cannon is
// touched, and taken back when they pass the top of the screen.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class BulletsContainer;
class Transform;

class Bullets : public Behaviour {
  public:
    // --- scene ---
    Prefab missileTransformPrefab;  // one row
    Ref<GameObject> flash;
    // Where rows leave: the cannon's (or the escort's) muzzle. The pool itself stands still, so
    // fired rows fly straight up whatever the cannon does.
    Ref<Transform> muzzle;
    float returnHeight = 5.6f;  // rows and missiles above it come back (above the top edge)

    // --- state ---
    std::deque<Ref<GameObject>> missilesQueue;
    int bps = 0;
    int missilesCount = 0;
    float delay = 0.3f;
    Ref<GameObject> g;
    float t = 0;

    void Update() override;

    void Setdata(int _bps);
    void DestroyAllBullet();
    void PrepareMissiles(int _bps);
    // Every row back in the pool and `rows` rows prepared; 0 means the spawner's rate of the
    // moment (both cannons reload this way).
    void Reload(int rows);
    GameObject* SpawnMissile(Vector2 position);
    void DestroyMissile(GameObject* row);
    int rowsMade() const { return rowsMade_; }

  private:
    int rowsMade_ = 0;
};

}  // namespace kq
