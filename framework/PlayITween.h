// A scene component that plays one tween set up in the scene on its own object: a move, rotation
// or scale to or from a value, a shake, a punch, an added rotation or move; with a reverse tween
// back to the values it had when created, and scene-bound actions at the tween's start, update or
// end.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace kq {

class PlayITween : public Behaviour {
  public:
    enum class CallType { OnCreation, OnEnabling, Manual };
    enum class TweenType {
        MoveTo,
        MoveFrom,
        RotateTo,
        RotateFrom,
        ScaleTo,
        ScaleFrom,
        ShakePosition,
        ShakeRotation,
        ShakeScale,
        PunchPosition,
        PunchRotation,
        PunchScale,
        AddRotation,
        MoveAdd
    };
    enum class DurationType { time, speed };
    enum class CallbackTrigger { onstart, onupdate, oncomplete };

    CallType callType = CallType::OnCreation;
    bool useCallDelay = false;
    float callDelayTime = 0;
    bool playFromInitialValues = false;
    TweenType tweenType = TweenType::MoveTo;
    Vector3 tweenValue;
    DurationType durationType = DurationType::time;
    float duration = 1;
    float delay = 0;
    Ease easeType = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: without end (the loop modes ping-pong and loop)
    bool isLocal = true;
    bool ignoreTimeScale = false;
    CallbackTrigger callbackTrigger = CallbackTrigger::oncomplete;
    std::vector<std::function<void()>> eventCallbacks;

    Vector3 initialPositionLocal, initialRotationLocal, initialScaleLocal;
    Vector3 initialPositionWorld, initialRotationWorld, initialScaleWorld;
    Vector3 reverseTweenValue;

    void Awake() override;
    void OnEnable() override;

    void PlayTween();
    void PlayTweenReverse();
    void InvokeEventCallback();

  private:
    // How long a change of `distance` takes: the duration, or distance / speed.
    float Seconds(float distance) const;
    void Schedule();
    void Settings(Tween* t, bool ease, bool loop, bool timeScale, bool callback, bool always);
};

}  // namespace kq
