// The running mouse of coloured cheese: its speed, lanes and swipes, its colour, its lives, and
// what it does with everything it touches on the track.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "games/action/coloured_cheese/CheeseTypes.h"

namespace kq {

class Animator;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;

class MiceHandler : public Behaviour {
  public:
    static MiceHandler* Instance() { return instance_.get(); }

    // --- scene ---
    Ref<Animator> animator;
    float initialSpeed = 2.5f;
    float increaseSpeed = 1.5f;
    float tutorialSpeed = 2.0f;
    Ref<GameObject> body;
    SpritePtr mouseTrap;  // a sprung trap
    Ref<Transform> lifeParent;
    Ref<ParticleSystem> lifeDestoryPS;

    // --- state ---
    Vector3 startPosition, endPosition;
    int laneNum = 1;
    float originalSpeed = 2.5f;
    float speed = 3.0f;
    MiceAndCheesType miceType = MiceAndCheesType::Brown;
    SpritePtr miceTrap, miceSprite;
    bool changeLane = true;
    bool loosingLife = false;
    int life = 5;
    int timeForFastSpeed = 5;
    Coroutine OriginalSpeedCou;    // the latest pepper timer
    std::string runningAnimation;  // the state the animator plays
    bool touchDown = false;        // a touch began while the mouse took swipes

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void ResetData(bool miceDataReset);
    void SetData(const CheeseData& data);
    void MoveLane(int val);
    void LoseLife();
    void DecreaseLife();
    void SetAnimator(bool on);
    bool CheckForPepper() const;

  private:
    void HandleHole(GameObject* hole, bool tutorial);
    Routine HoleReturn(bool tutorial);
    Routine TrapSequence(bool tutorial);
    Routine PepperTimer();
    Routine AnimatorOffAfterHome();
    void PepperBoost();
    void CookieLife(GameObject* cookie);
    SpriteRenderer* BodyPicture() const;
    void ShowHeart(int index, bool shown);
    // Where heart `index` shows, in world units.
    std::optional<Vector3> HeartWorldPoint(int index) const;
    static inline Ref<MiceHandler> instance_;
};

}  // namespace kq
