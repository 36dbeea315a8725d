// The peanut of a squirrel puzzle: it flies once its mode's choice is made, turns at the branches
// it meets, leaves prints on its way and hands the exit it reaches to the play, the tutorial or
// the demo, whichever runs.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Image;
class Transform;

class PeanutMovements : public Behaviour {
  public:
    // Who the peanut and the branches answer to: the menu demo while it runs, else the tutorial
    // while it runs, else the play.
    enum class Mode { Play, Tutorial, Demo };
    static Mode CurrentMode();

    Vector3 peanutDir{0, 1, 0};  // scene: the first leg
    Vector3 iniDir;
    static inline Vector3 directionAngle{};  // the next direction, set by the branches
    float peanutSpeed = 500;                 // reference units a second
    bool firstBranchCollision = false;
    SpritePtr startPeanutSprite, peanantMovingBool;  // scene: at rest, in flight
    Ref<Image> peanantImage;
    bool peanantMoveBool = false;
    Ref<GameObject> peanutPrintG;
    static inline int totalWrongAnswers = 0;  // misses in a row of the play
    std::vector<Ref<Image>> peanutShadow;     // prints waiting to be shown, oldest first
    // scene: the catch areas around the tree, outside every marker: a flight that reaches one
    // met no marker, and ends there as a miss.
    Ref<Transform> treeEdge;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void PeanutPrint(GameObject* print);
    void EnablingPeanutPrint();

  private:
    bool Flying() const;
    void ReachExit(GameObject* exit);
};

}  // namespace kq
