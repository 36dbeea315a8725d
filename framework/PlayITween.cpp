// PlayITween: one configured tween on its own object, and its reverse.
#include "framework/PlayITween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace kq {

// Plays one configured tween on the component's own transform. Awake records the starting values,
// which OnEnable can restore before a replay and PlayTweenReverse uses as its target, so both
// depend on Awake having run. Automatic plays go through Schedule to PlayTween, which creates the
// tween for the chosen type and passes it to Settings for its delay, options and callback. With
// the Manual call type nothing starts until a caller asks for it.
void PlayITween::Awake() {
    Transform* t = transform();
    initialPositionLocal = t->localPosition();
    initialRotationLocal = t->localEulerAngles();
    initialScaleLocal = t->localScale();
    initialPositionWorld = t->position();
    initialRotationWorld = t->eulerAngles();
    initialScaleWorld = t->localScale();  // the local scale again, as the recorded "world" scale
    if (callType == CallType::OnCreation) Schedule();
}

void PlayITween::OnEnable() {
    if (callType != CallType::OnEnabling) return;
    // Restoring first makes each play start from the same place, even when the last one was cut
    // off part-way or ended elsewhere.
    if (playFromInitialValues) {
        Transform* t = transform();
        if (isLocal) {
            t->set_localPosition(initialPositionLocal);
            t->set_localEulerAngles(initialRotationLocal);
            t->set_localScale(initialScaleLocal);
        } else {
            t->set_position(initialPositionWorld);
            t->set_eulerAngles(initialRotationWorld);
            // Matches what Awake recorded: the "world" scale is a local one, so it goes back
            // through the local setter.
            t->set_localScale(initialScaleWorld);
        }
    }
    Schedule();
}

void PlayITween::Schedule() {
    // The delayed call holds a Ref and tests it, so it does nothing if the component is gone by
    // then.
    Ref<PlayITween> self(this);
    // This wait comes before the tween exists, and the tween's own `delay` is added after it: a
    // call delay of 0.5 and a delay of 0.2 start the motion after about 0.7 s.
    Invoke(
        [self] {
            if (self) self->PlayTween();
        },
        useCallDelay ? callDelayTime : 0.0f);
}

float PlayITween::Seconds(float distance) const {
    if (durationType == DurationType::time) return duration;
    // In speed mode `duration` holds units per second: a distance of 300 at 150 takes 2 s. A speed
    // of zero or less gives 0 instead of dividing.
    return duration > 0 ? distance / duration : 0.0f;
}

void PlayITween::InvokeEventCallback() {
    // The copy keeps the loop valid when an action changes eventCallbacks; the change counts from
    // the next trigger.
    auto actions = eventCallbacks;
    for (auto& action : actions)
        if (action) action();
}

void PlayITween::Settings(Tween* t, bool ease, bool loop, bool timeScale, bool callback,
                          bool always) {
    if (!t) return;
    t->SetDelay(delay);
    if (ease) t->SetEase(easeType);
    if (loop && loops != 1) t->SetLoops(loops, loopType);
    if (timeScale && ignoreTimeScale) t->SetUpdate(true);
    // With `always` false, a list that is empty now gets no callback, so actions added during this
    // play are not run by it. With `always` true the callback is attached anyway and reads the
    // list when it fires.
    if (!callback || (!always && eventCallbacks.empty())) return;
    Ref<PlayITween> self(this);
    auto run = [self] {
        if (self) self->InvokeEventCallback();
    };
    switch (callbackTrigger) {
        case CallbackTrigger::onstart:
            t->OnStart(run);
            break;
        case CallbackTrigger::onupdate:
            t->OnUpdate(run);
            break;
        case CallbackTrigger::oncomplete:
            t->OnComplete(run);
            break;
    }
}

void PlayITween::PlayTween() {
    Transform* t = transform();
    const bool from = tweenType == TweenType::MoveFrom || tweenType == TweenType::RotateFrom ||
                      tweenType == TweenType::ScaleFrom;
    switch (tweenType) {
        case TweenType::MoveTo:
        case TweenType::MoveFrom: {
            // The present value is read in the space the tween works in, so that speed mode
            // measures the real distance. A "from" tween covers the same distance the other way
            // and needs no other duration.
            Vector3 now = isLocal ? t->localPosition() : t->position();
            auto* tw =
                isLocal ? Tweens::LocalMove(t, tweenValue, Seconds((tweenValue - now).magnitude()))
                        : Tweens::Move(t, tweenValue, Seconds((tweenValue - now).magnitude()));
            if (from) tw->From();
            Settings(tw, true, true, true, true, false);
            break;
        }
        case TweenType::RotateTo:
        case TweenType::RotateFrom: {
            Vector3 now = isLocal ? t->localEulerAngles() : t->eulerAngles();
            // The distance is the plain difference of the Euler angles, not the shortest turn:
            // from 350 to 10 on one axis counts as 340 degrees, which at speed 170 gives 2 s.
            float secs = Seconds((tweenValue - now).magnitude());
            auto* tw = isLocal ? Tweens::LocalRotate(t, tweenValue, secs)
                               : Tweens::Rotate(t, tweenValue, secs);
            if (from) tw->From();
            Settings(tw, true, true, true, true, false);
            break;
        }
        case TweenType::ScaleTo:
        case TweenType::ScaleFrom: {
            // Scale has no world variant here, so isLocal plays no part.
            auto* tw =
                Tweens::Scale(t, tweenValue, Seconds((tweenValue - t->localScale()).magnitude()));
            if (from) tw->From();
            Settings(tw, true, true, true, true, false);
            break;
        }
        case TweenType::ShakePosition:
            // Shakes take only the delay and the callback from the settings; ease, loops and
            // ignoreTimeScale are not applied. Their `duration` is passed as seconds even in speed
            // mode, as it is for punches and added moves.
            Settings(Tweens::ShakePosition(t, duration, tweenValue), false, false, false, true,
                     true);
            break;
        case TweenType::ShakeRotation:
            Settings(Tweens::ShakeRotation(t, duration, tweenValue), false, false, false, true,
                     true);
            break;
        case TweenType::ShakeScale:
            Settings(Tweens::ShakeScale(t, duration, tweenValue), false, false, false, true, true);
            break;
        case TweenType::PunchPosition:
            Settings(Tweens::PunchPosition(t, tweenValue, duration, 10, 1, isLocal), true, true,
                     true, true, false);
            break;
        case TweenType::PunchRotation:
            Settings(Tweens::PunchRotation(t, tweenValue, duration), true, true, true, true, false);
            break;
        case TweenType::PunchScale:
            Settings(Tweens::PunchScale(t, tweenValue, duration), true, true, true, true, false);
            break;
        case TweenType::AddRotation:
            Settings(Tweens::RotateBy(t, tweenValue, duration, isLocal), true, true, true, true,
                     false);
            break;
        case TweenType::MoveAdd:
            Settings(Tweens::MoveBy(t, tweenValue, duration, isLocal), true, true, true, true,
                     false);
            break;
    }
}

void PlayITween::PlayTweenReverse() {
    Transform* t = transform();
    // Same options as Settings but without a callback, so reverse tweens set up here do not run
    // eventCallbacks.
    auto plain = [this](Tween* tw) {
        if (!tw) return;
        tw->SetDelay(delay);
        tw->SetEase(easeType);
        if (loops != 1) tw->SetLoops(loops, loopType);
        if (ignoreTimeScale) tw->SetUpdate(true);
    };
    switch (tweenType) {
        case TweenType::MoveTo:
        case TweenType::MoveFrom: {
            // The target is the value recorded in Awake, not where the last tween began, so an
            // object moved by other code since then also returns to its first position.
            reverseTweenValue = isLocal ? initialPositionLocal : initialPositionWorld;
            Vector3 now = isLocal ? t->localPosition() : t->position();
            // Measured from where the object is now: in speed mode, reversing a 300 unit move at
            // its middle covers 150 units and takes half the time.
            float secs = Seconds((reverseTweenValue - now).magnitude());
            plain(isLocal ? Tweens::LocalMove(t, reverseTweenValue, secs)
                          : Tweens::Move(t, reverseTweenValue, secs));
            break;
        }
        case TweenType::RotateTo:
        case TweenType::RotateFrom: {
            reverseTweenValue = isLocal ? initialRotationLocal : initialRotationWorld;
            Vector3 now = isLocal ? t->localEulerAngles() : t->eulerAngles();
            float secs = Seconds((reverseTweenValue - now).magnitude());
            plain(isLocal ? Tweens::LocalRotate(t, reverseTweenValue, secs)
                          : Tweens::Rotate(t, reverseTweenValue, secs));
            break;
        }
        case TweenType::ScaleTo:
        case TweenType::ScaleFrom:
            reverseTweenValue = isLocal ? initialScaleLocal : initialScaleWorld;
            plain(Tweens::Scale(t, reverseTweenValue,
                                Seconds((reverseTweenValue - t->localScale()).magnitude())));
            break;
        case TweenType::ShakePosition:
            // A shake has no end value to return from, so the reverse is a new shake, started
            // without the delay and callback that PlayTween gives it.
            Tweens::ShakePosition(t, duration, tweenValue);
            break;
        case TweenType::ShakeRotation:
            Tweens::ShakeRotation(t, duration, tweenValue);
            break;
        case TweenType::ShakeScale:
            Tweens::ShakeScale(t, duration, tweenValue);
            break;
        case TweenType::PunchPosition:
        case TweenType::PunchRotation:
        case TweenType::PunchScale:
            // Runs the same punch forward again with its full settings, so here eventCallbacks do
            // fire.
            PlayTween();
            break;
        case TweenType::AddRotation:
        case TweenType::MoveAdd:
            // An added rotation or move has no start to go back to; it is undone by the opposite
            // amount.
            plain(tweenType == TweenType::AddRotation
                      ? static_cast<Tween*>(Tweens::RotateBy(t, -tweenValue, duration, isLocal))
                      : static_cast<Tween*>(Tweens::MoveBy(t, -tweenValue, duration, isLocal)));
            break;
    }
}

}  // namespace kq
