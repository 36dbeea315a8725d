// A jar: it takes each arriving stream, judges it against its own type (in play), scores it,
// raises its water, writes the count; at time-up the first jar to see it judges the level once.
// Each arriving stream is handled by a routine of its own.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Image;
class Text;
class Timer;
class PipeItUpGameController;
class StreamWaterController;

class ContainerController : public Behaviour {
  public:
    // --- scene ---
    int containerID = 0;
    Ref<PipeItUpGameController> controller;
    Ref<Transform> responseParent;  // the answer marks' parent (tagged "e")
    Ref<Text> scoreLabel;           // the score label (tagged "ST"): the count goes there
    Ref<Timer> sceneClock;          // the scene clock (tagged "T")

    // --- run time ---
    Ref<Transform> container;    // child 0: where answer marks appear
    Ref<Transform> filledWater;  // its child 0: the water
    Vector3 iniPos;
    Vector3 increment{0, 7, 0};
    std::vector<Ref<Image>> responseImage;
    int totalResponseImages = 10;
    int currentResponseIndex = 0;
    Ref<Text> correctAnswerText;
    Ref<GameObject> currentStream;
    Ref<Timer> timer;
    int judged = 0;  // streams this jar judged

    // Streams judged by every jar in this play, and whether the level's judgement is still due.
    static inline int totaldrops = 0;
    static inline bool resultShowBool = false;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void StreamArrived(StreamWaterController* stream);
    // The count: "correct of judged" (right to left: "judged of correct").
    void WriteCount();
    // The level's judgement at time-up: pass at half or more right; stores the unlocked count.
    void JudgeLevel();

  private:
    Routine Judge(Ref<StreamWaterController> stream, int release);
    void RaiseWater();
    bool Demo() const;
};

}  // namespace kq
