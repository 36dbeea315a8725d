// Tweens: the one header to include to make tweens and control them by target or id.
//
//   Tweens::Move(transform, {1, 2, 0}, 0.5f)->SetEase(Ease::OutBack)->SetDelay(0.1f)
//       ->SetLoops(2, LoopType::Yoyo)->OnComplete([this] { Done(); });
//
// Tweens are owned by the tween manager and advanced once a frame, after Update and routines. The
// returned pointer is valid until the tween is killed (completion kills it unless
// SetAutoKill(false)); keep a TweenHandle (tween->handle()) across frames. Every tween runs on
// scaled time unless SetUpdate(true); the default ease is Easing::Default (OutQuad). A tween made
// by a transform shortcut has that transform as its target and dies with it; give generic tweens,
// delayed calls and sequences a target (the component whose fields their callbacks touch) for the
// same safety.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace kq {

class Transform;

enum class RotateMode {
    Fast,           // each axis the short way round (never more than 180 degrees)
    FastBeyond360,  // the angles as given: 0 to 720 turns twice
};

class Tweens {
  public:
    using Callback = std::function<void()>;

    // ---- any value with a getter and a setter (float, Vector2, Vector3, Color) ----
    template <class T>
    static Tweener<T>* To(std::function<std::type_identity_t<T>()> getter,
                          std::function<void(std::type_identity_t<T>)> setter, T endValue,
                          float duration, Object* target = nullptr) {
        auto* t = TweenManager::Add(
            std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration));
        t->SetTarget(target);
        return t;
    }
    // A value that exists only in the tween, handed to `onValue` every frame.
    static Tweener<float>* Float(float from, float to, float duration,
                                 std::function<void(float)> onValue, Object* target = nullptr);
    // A rotation read and written as a quaternion, tweened through its Euler angles (degrees).
    static Tweener<Vector3>* ToEuler(std::function<Quaternion()> getter,
                                     std::function<void(Quaternion)> setter, Vector3 endEuler,
                                     float duration, Object* target = nullptr,
                                     RotateMode mode = RotateMode::Fast);
    // Shake and punch of any Vector3 property (see ShakePosition and PunchPosition).
    static Tween* Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                        Object* target = nullptr);
    static Tween* Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                        Object* target = nullptr);

    // ---- transforms: position (world, or local), per axis too ----
    static Tweener<Vector3>* Move(Transform* t, Vector3 to, float duration);
    static Tweener<float>* MoveX(Transform* t, float to, float duration);
    static Tweener<float>* MoveY(Transform* t, float to, float duration);
    static Tweener<float>* MoveZ(Transform* t, float to, float duration);
    static Tweener<Vector3>* LocalMove(Transform* t, Vector3 to, float duration);
    static Tweener<float>* LocalMoveX(Transform* t, float to, float duration);
    static Tweener<float>* LocalMoveY(Transform* t, float to, float duration);
    static Tweener<float>* LocalMoveZ(Transform* t, float to, float duration);
    // By an offset from where the transform is when the tween starts.
    static Tweener<Vector3>* MoveBy(Transform* t, Vector3 by, float duration, bool local = false);

    // ---- local scale ----
    static Tweener<Vector3>* Scale(Transform* t, Vector3 to, float duration);
    static Tweener<Vector3>* Scale(Transform* t, float to, float duration);
    static Tweener<float>* ScaleX(Transform* t, float to, float duration);
    static Tweener<float>* ScaleY(Transform* t, float to, float duration);
    static Tweener<float>* ScaleZ(Transform* t, float to, float duration);

    // ---- rotation as Euler angles in degrees (world, or local); turns in the screen plane keep
    // their angles as written ----
    static Tweener<Vector3>* Rotate(Transform* t, Vector3 to, float duration,
                                    RotateMode mode = RotateMode::Fast);
    static Tweener<Vector3>* LocalRotate(Transform* t, Vector3 to, float duration,
                                         RotateMode mode = RotateMode::Fast);
    // Adds `by` degrees to the angles the transform has when the tween starts (may pass 360).
    static Tweener<Vector3>* RotateBy(Transform* t, Vector3 by, float duration, bool local = true);

    // ---- jumps: to `to` in `jumps` hops of height `power` (world, or local position) ----
    static Tween* Jump(Transform* t, Vector3 to, float power, int jumps, float duration);
    static Tween* LocalJump(Transform* t, Vector3 to, float power, int jumps, float duration);

    // ---- shakes: random moves around the start value that die down and end at the start.
    // strength: largest offset per axis; vibrato: moves per second; randomness: 0..180 degrees of
    // deviation from a straight back-and-forth ----
    static Tween* ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                float randomness = 90, bool local = true);
    static Tween* ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                float randomness = 90);
    static Tween* ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90);

    // ---- punches: out by `punch`, then springing back to the start. vibrato: half swings over the
    // tween; elasticity 0..1: how far the swings pass back beyond the start ----
    static Tween* PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1, bool local = true);
    static Tween* PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
    static Tween* PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);

    // ---- timers ----
    // Calls `callback` after `seconds` (scaled, or real time). Bound to `target` when given.
    static Tween* DelayedCall(float seconds, Callback callback, bool realTime = false,
                              Object* target = nullptr);
    // An empty sequence, bound to `target` when given.
    static kq::Sequence* Sequence(Object* target = nullptr);

    // ---- control of root tweens (not of tweens inside sequences); each returns how many ----
    // A target matches the tweens whose target it is; a GameObject also matches the tweens of its
    // components (its transform, its images...).
    static int Kill(Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(Object* target);
    static int Complete(int id);
    static int Complete(std::string_view id);
    static int Pause(Object* target);
    static int Play(Object* target);
    static bool IsTweening(Object* target);
    // Live root tweens.
    static size_t Count();
    // Frees every tween at once, without callbacks: a fresh world.
    static void Clear();
};

}  // namespace kq
