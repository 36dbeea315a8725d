// Generic tweens, timers, sequences, and control of tweens by target and id.
#include "engine/tween/Tweens.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Effects.h"

namespace kq {
namespace {

// A null on either side matches nothing, so passing a null target never picks the tweens that have
// no target. `asObject` is `target` already cast, set only when the caller passed a GameObject; a
// tween bound to that object's transform then matches. A component matches only tweens bound to
// itself, not those of its siblings.
bool Matches(Tween* t, Object* target, GameObject* asObject) {
    Object* mine = t->target();
    if (!mine || !target) return false;
    if (mine == target) return true;
    if (!asObject) return false;
    auto* c = dynamic_cast<Component*>(mine);
    return c && c->gameObject() == asObject;
}

// Applies `f` to every root tween `pick` chooses; returns how many.
int Each(const std::function<bool(Tween*)>& pick, const std::function<void(Tween*)>& f) {
    // Counts what `pick` chose, not what `f` changed: pausing a tween that is already paused still
    // adds one.
    int n = 0;
    TweenManager::ForEach([&](Tween* t) {
        if (!pick(t)) return;
        ++n;
        f(t);
    });
    return n;
}

std::function<bool(Tween*)> ByTarget(Object* target) {
    // Cast once here instead of once per visited tween. A null target casts to null and is turned
    // down in Matches.
    GameObject* go = dynamic_cast<GameObject*>(target);
    return [target, go](Tween* t) { return Matches(t, target, go); };
}
std::function<bool(Tween*)> ById(int id) {
    // intId_ starts at 0, so without the hasIntId test an id of 0 would pick every tween that was
    // given no id.
    return [id](Tween* t) { return t->hasIntId() && t->intId() == id; };
}
std::function<bool(Tween*)> ById(std::string_view id) {
    // The key is an owned copy, as a string_view does not keep its text alive. An empty key
    // matches nothing, because tweens without a string id hold an empty one.
    return [key = std::string(id)](Tween* t) { return !key.empty() && t->stringId() == key; };
}

}  // namespace

Tweener<float>* Tweens::Float(float from, float to, float duration,
                              std::function<void(float)> onValue, Object* target) {
    // Getter and setter are separate closures, so they share the float through a shared_ptr that
    // lives as long as they do. The tween reads `from` as its start: from 2 to 5, an eased
    // progress of 0.5 hands 3.5 to `onValue`.
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, onValue = std::move(onValue)](float v) {
                         *value = v;
                         // Calling an empty std::function throws, and a throw out of the setter
                         // makes the manager's update kill the tween.
                         if (onValue) onValue(v);
                     },
                     to, duration, target);
}

Tweener<Vector3>* Tweens::ToEuler(std::function<Quaternion()> getter,
                                  std::function<void(Quaternion)> setter, Vector3 endEuler,
                                  float duration, Object* target, RotateMode mode) {
    // The three angles are interpolated separately and turned back into a quaternion at each step,
    // which is not the same path as a slerp.
    auto* t = To<Vector3>([getter = std::move(getter)] { return getter().eulerAngles(); },
                          [setter = std::move(setter)](Vector3 e) { setter(Quaternion::Euler(e)); },
                          endEuler, duration, target);
    // From 350 to 10 the plain change is -340; Fast wraps it to +20, while FastBeyond360 keeps
    // -340 and turns back almost a full circle.
    t->SetShortestAngles(mode == RotateMode::Fast);
    return t;
}

Tween* Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     float duration, Vector3 strength, int vibrato, float randomness,
                     Object* target) {
    // `duration` goes in twice: as the tween's own timeline and as an input to the shape.
    auto* t = TweenManager::Add(std::make_unique<Vector3Effect>(
        std::move(getter), std::move(setter), duration,
        effects::ShakeShape(duration, strength, vibrato, randomness)));
    t->SetTarget(target);
    return t;
}

Tween* Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     Vector3 punch, float duration, int vibrato, float elasticity, Object* target) {
    // Both lambdas copy their captures, since they run after this call has returned. The outer one
    // ignores its argument because the shape receives the start value on every call and adds the
    // offset to it.
    auto maker = [=](Vector3) -> Vector3Effect::Shape {
        return [=](Vector3 start, float eased, float) {
            return start + effects::PunchOffset(punch, eased, vibrato, elasticity);
        };
    };
    auto* t = TweenManager::Add(
        std::make_unique<Vector3Effect>(std::move(getter), std::move(setter), duration, maker));
    t->SetTarget(target);
    return t;
}

Tween* Tweens::DelayedCall(float seconds, Callback callback, bool realTime, Object* target) {
    // A sequence with a wait and then a callback is a root tween like the others, so pausing or
    // killing by target reaches a pending call too.
    kq::Sequence* s = Sequence(target);
    s->AppendInterval(seconds)->AppendCallback(std::move(callback));
    return s->SetUpdate(realTime);
}

// The type is written kq::Sequence because inside this class the plain name finds this method.
kq::Sequence* Tweens::Sequence(Object* target) {
    auto* s = TweenManager::Add(std::make_unique<kq::Sequence>());
    s->SetTarget(target);
    return s;
}

int Tweens::Kill(Object* target, bool complete) {
    return Each(ByTarget(target), [complete](Tween* t) { t->Kill(complete); });
}
int Tweens::Kill(int id, bool complete) {
    return Each(ById(id), [complete](Tween* t) { t->Kill(complete); });
}
int Tweens::Kill(std::string_view id, bool complete) {
    return Each(ById(id), [complete](Tween* t) { t->Kill(complete); });
}
int Tweens::KillAll(bool complete) {
    // Includes tweens without a target or id. Unlike Clear, it goes through each tween's own Kill,
    // so `complete` is honoured; tweens added by callbacks meanwhile are not visited.
    return Each([](Tween*) { return true; }, [complete](Tween* t) { t->Kill(complete); });
}
int Tweens::Complete(Object* target) {
    return Each(ByTarget(target), [](Tween* t) { t->Complete(); });
}
int Tweens::Complete(int id) {
    return Each(ById(id), [](Tween* t) { t->Complete(); });
}
int Tweens::Complete(std::string_view id) {
    return Each(ById(id), [](Tween* t) { t->Complete(); });
}
int Tweens::Pause(Object* target) {
    return Each(ByTarget(target), [](Tween* t) { t->Pause(); });
}
int Tweens::Play(Object* target) {
    return Each(ByTarget(target), [](Tween* t) { t->Play(); });
}
bool Tweens::IsTweening(Object* target) {
    // The empty action leaves only the count. Nothing here asks IsPlaying, so a paused tween still
    // counts as tweening.
    return Each(ByTarget(target), [](Tween*) {}) > 0;
}
size_t Tweens::Count() {
    return TweenManager::count();
}
void Tweens::Clear() {
    TweenManager::Clear();
}

}  // namespace kq
