// Tween shortcuts for transforms: moves, scales, rotations, jumps, shakes and punches.
#include "engine/core/Transform.h"
#include "engine/tween/Effects.h"
#include "engine/tween/Tweens.h"

namespace kq {
namespace {

// Builds transform tweens by pairing a getter and a setter with an end value or an effect. The
// helpers choose local or world space for both halves of a pair, since a value read in one space
// and written in the other would make the transform jump. Single-axis tweens write the whole
// vector back with one component replaced, rotations work on euler angles, and jumps add hops to a
// straight path through a Vector3Effect. The public shortcuts at the end only pick the helper and
// its settings.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}
float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The space is chosen once, when the tween is built; the transform itself is read each time the
// returned function is called.
std::function<Vector3()> PositionGet(Transform* t, bool local) {
    if (local) return [t] { return t->localPosition(); };
    return [t] { return t->position(); };
}
std::function<void(Vector3)> PositionSet(Transform* t, bool local) {
    if (local) return [t](Vector3 p) { t->set_localPosition(p); };
    return [t](Vector3 p) { t->set_position(p); };
}
std::function<Vector3()> ScaleGet(Transform* t) {
    return [t] { return t->localScale(); };
}
std::function<void(Vector3)> ScaleSet(Transform* t) {
    return [t](Vector3 s) { t->set_localScale(s); };
}

Tweener<Vector3>* Position(Transform* t, Vector3 to, float duration, bool local) {
    return Tweens::To<Vector3>(PositionGet(t, local), PositionSet(t, local), to, duration, t);
}

// The setter reads the position afresh on every write and replaces one component, so an x tween
// and a y tween can run on the same transform without undoing each other. The getter returns just
// that component as the start value.
Tweener<float>* PositionAxis(Transform* t, int axis, float to, float duration, bool local) {
    if (local)
        return Tweens::To<float>(
            [t, axis] { return Axis(t->localPosition(), axis); },
            [t, axis](float v) { t->set_localPosition(WithAxis(t->localPosition(), axis, v)); }, to,
            duration, t);
    return Tweens::To<float>(
        [t, axis] { return Axis(t->position(), axis); },
        [t, axis](float v) { t->set_position(WithAxis(t->position(), axis, v)); }, to, duration, t);
}

// Works like PositionAxis: the other two components are taken from the scale at the time of
// writing, not from the start of the tween.
Tweener<float>* ScaleAxis(Transform* t, int axis, float to, float duration) {
    return Tweens::To<float>(
        [t, axis] { return Axis(t->localScale(), axis); },
        [t, axis](float v) { t->set_localScale(WithAxis(t->localScale(), axis, v)); }, to, duration,
        t);
}

// Angles as the tween reads them: local ones as last written, so that turns in the screen plane
// go on from the angle the scene set (not from its wrapped quaternion form).
std::function<Vector3()> AngleGetter(Transform* t, bool local) {
    if (local) return [t] { return t->localEulerAngles(); };
    // Without a parent, world and local angles are the same, so the local ones are used to keep
    // the angle as last written.
    return [t] { return t->parent() ? t->eulerAngles() : t->localEulerAngles(); };
}

// Prefers writing local angles wherever they can be worked out by plain subtraction, which matches
// what AngleGetter reads back. Other cases go through the world setter.
std::function<void(Vector3)> AngleSetter(Transform* t, bool local) {
    if (local) return [t](Vector3 e) { t->set_localEulerAngles(e); };
    return [t](Vector3 e) {
        Transform* parent = t->parent();
        if (!parent) return t->set_localEulerAngles(e);
        if (e.x == 0 && e.y == 0) {
            // A turn in the screen plane under a parent turned only in that plane: no quaternions.
            Vector3 pe = parent->eulerAngles();
            // Turns about z alone simply add up, so under a parent at z 30 a wanted world angle of
            // 90 becomes a local 60. The x and y tests are exact, so a slight tilt of the parent
            // already takes the general path.
            if (pe.x == 0 && pe.y == 0) return t->set_localEulerAngles({0, 0, e.z - pe.z});
        }
        t->set_eulerAngles(e);
    };
}

// The shortest-way setting is made here, before the tween has started, and is passed on by the
// callers: on for RotateMode::Fast, off for other modes and for relative turns.
Tweener<Vector3>* Rotation(Transform* t, Vector3 to, float duration, bool local, bool shortest) {
    auto* tw = Tweens::To<Vector3>(AngleGetter(t, local), AngleSetter(t, local), to, duration, t);
    tw->SetShortestAngles(shortest);
    return tw;
}

Tween* JumpTween(Transform* t, Vector3 to, float power, int jumps, float duration, bool local) {
    // Zero or negative counts still give one hop.
    int hops = std::max(1, jumps);
    auto maker = [to, power, hops](Vector3) -> Vector3Effect::Shape {
        return [to, power, hops](Vector3 start, float eased, float linear) {
            // The whole part of phase is the hop number and the fraction f is the place within
            // that hop. With 2 hops, linear 0.25 gives phase 0.5, the middle of the first hop.
            float phase = linear * float(hops);
            float f = phase - std::floor(phase);
            if (linear >= 1) f = 0;
            // Eased progress moves the point along the line and may overshoot the end, while the
            // hops follow plain progress and so all last equally long.
            Vector3 p = Vector3::LerpUnclamped(start, to, eased);
            // The parabola 4f(1 - f) is 0 at both ends of a hop and 1 at f = 0.5, so `power` is
            // the height of each hop above the line.
            p.y += power * 4 * f * (1 - f);
            return p;
        };
    };
    auto* tw = TweenManager::Add(std::make_unique<Vector3Effect>(
        PositionGet(t, local), PositionSet(t, local), duration, maker));
    // The getter and setter hold a bare pointer to the transform. Setting it as the target lets
    // Alive end the tween once the transform is gone, before either of them is called again.
    tw->SetTarget(t);
    // Replaces the Linear ease set by the Vector3Effect constructor, which suits shakes but not
    // the travel of a jump.
    tw->SetEase(Easing::Default);
    return tw;
}

}  // namespace

Tweener<Vector3>* Tweens::Move(Transform* t, Vector3 to, float d) {
    return Position(t, to, d, false);
}
Tweener<float>* Tweens::MoveX(Transform* t, float to, float d) {
    return PositionAxis(t, 0, to, d, false);
}
Tweener<float>* Tweens::MoveY(Transform* t, float to, float d) {
    return PositionAxis(t, 1, to, d, false);
}
Tweener<float>* Tweens::MoveZ(Transform* t, float to, float d) {
    return PositionAxis(t, 2, to, d, false);
}
Tweener<Vector3>* Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    return Position(t, to, d, true);
}
Tweener<float>* Tweens::LocalMoveX(Transform* t, float to, float d) {
    return PositionAxis(t, 0, to, d, true);
}
Tweener<float>* Tweens::LocalMoveY(Transform* t, float to, float d) {
    return PositionAxis(t, 1, to, d, true);
}
Tweener<float>* Tweens::LocalMoveZ(Transform* t, float to, float d) {
    return PositionAxis(t, 2, to, d, true);
}

Tweener<Vector3>* Tweens::MoveBy(Transform* t, Vector3 by, float d, bool local) {
    auto* tw = Position(t, by, d, local);
    // `by` went in as the end value; this flag marks it as an offset from the start value instead.
    tw->SetRelative(true);
    return tw;
}

Tweener<Vector3>* Tweens::Scale(Transform* t, Vector3 to, float d) {
    return To<Vector3>(ScaleGet(t), ScaleSet(t), to, d, t);
}
Tweener<Vector3>* Tweens::Scale(Transform* t, float to, float d) {
    return Scale(t, Vector3{to, to, to}, d);
}
Tweener<float>* Tweens::ScaleX(Transform* t, float to, float d) {
    return ScaleAxis(t, 0, to, d);
}
Tweener<float>* Tweens::ScaleY(Transform* t, float to, float d) {
    return ScaleAxis(t, 1, to, d);
}
Tweener<float>* Tweens::ScaleZ(Transform* t, float to, float d) {
    return ScaleAxis(t, 2, to, d);
}

Tweener<Vector3>* Tweens::Rotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    return Rotation(t, to, d, false, mode == RotateMode::Fast);
}
Tweener<Vector3>* Tweens::LocalRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    return Rotation(t, to, d, true, mode == RotateMode::Fast);
}
Tweener<Vector3>* Tweens::RotateBy(Transform* t, Vector3 by, float d, bool local) {
    // The shortest way stays off so that the offset is taken as given, for instance 720 for two
    // full turns.
    auto* tw = Rotation(t, by, d, local, false);
    tw->SetRelative(true);
    return tw;
}

Tween* Tweens::Jump(Transform* t, Vector3 to, float power, int jumps, float d) {
    return JumpTween(t, to, power, jumps, d, false);
}
Tween* Tweens::LocalJump(Transform* t, Vector3 to, float power, int jumps, float d) {
    return JumpTween(t, to, power, jumps, d, true);
}

Tween* Tweens::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                             bool local) {
    return Shake(PositionGet(t, local), PositionSet(t, local), d, strength, vibrato, randomness, t);
}
Tween* Tweens::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato,
                             float randomness) {
    // Rotation shakes work on local angles, so the strength is in degrees per local axis and a
    // parent's turning does not enter into it.
    return Shake(AngleGetter(t, true), AngleSetter(t, true), d, strength, vibrato, randomness, t);
}
Tween* Tweens::ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness) {
    return Shake(ScaleGet(t), ScaleSet(t), d, strength, vibrato, randomness, t);
}

Tween* Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity,
                             bool local) {
    return Punch(PositionGet(t, local), PositionSet(t, local), punch, d, vibrato, elasticity, t);
}
Tween* Tweens::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    // Local angles again, so the punch adds to the turn of the parent and not to the world
    // rotation.
    return Punch(AngleGetter(t, true), AngleSetter(t, true), punch, d, vibrato, elasticity, t);
}
Tween* Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(ScaleGet(t), ScaleSet(t), punch, d, vibrato, elasticity, t);
}

}  // namespace kq
