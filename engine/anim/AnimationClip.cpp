// Clip curves, sampling and events.
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kq {

// Holds curves, sprite keys and events by time, and applies them to an object tree. Each curve
// names a child path and a property; sampling resolves both on every call, writes the value for
// that moment and passes over what it cannot find. Events are separate: the player asks for those
// in a time range, and they go to the root as messages. Sprite keys and events are kept sorted as
// they are added, which the searches and the length rely on.
GameObject* ResolvePath(GameObject* root, const std::string& path) {
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->wrapMode = mode;
    return clip;
}

void AnimationClip::SetCurve(const std::string& path, const std::string& property,
                             AnimationCurve curve) {
    // One curve per path and property: setting it again replaces the old curve in its place, so
    // the order of writing stays the same.
    for (auto& c : curves_)
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    // Only a warning: the curve is stored anyway and starts to work if the property is registered
    // before sampling.
    if (!AnimatedProperty::Float(property))
        Debug::LogWarning("AnimationClip \"" + name + "\": no property \"" + property +
                          "\" to animate");
    curves_.push_back({path, property, std::move(curve)});
}

void AnimationClip::SetSprites(const std::string& path, std::vector<SpriteKey> keys) {
    // The stable sort keeps keys with equal times in the order given; sampling then shows the last
    // of them.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::erase_if(spriteCurves_, [&](const SpriteCurve& c) { return c.path == path; });
    spriteCurves_.push_back({path, "sprite", std::move(keys)});
}

// Four frames at 10 per second get keys at 0, 0.1, 0.2 and 0.3 and a length of 0.4. A rate of zero
// or less puts all keys at 0, so only the last frame shows. A length that is already set stays.
void AnimationClip::SetSpriteFrames(const std::string& path, const std::vector<SpritePtr>& frames,
                                    float framesPerSecond) {
    std::vector<SpriteKey> keys;
    float step = framesPerSecond > 0 ? 1.0f / framesPerSecond : 0.0f;
    for (size_t i = 0; i < frames.size(); ++i) keys.push_back({float(i) * step, frames[i]});
    SetSprites(path, std::move(keys));
    // The last frame shows for a whole frame time too.
    if (length_ < 0 && !frames.empty()) length_ = float(frames.size()) * step;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound inserts after events of the same time, so those fire in the order they were
    // added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

// Events and an explicitly set length remain.
void AnimationClip::ClearCurves() {
    curves_.clear();
    spriteCurves_.clear();
}

float AnimationClip::length() const {
    // A negative length_ means none was set; then the latest curve end, sprite key or event
    // decides. A curve of 0.5 s with an event at 0.8 gives 0.8.
    if (length_ >= 0) return length_;
    float len = 0;
    for (auto& c : curves_) len = std::max(len, c.curve.duration());
    for (auto& c : spriteCurves_)
        if (!c.keys.empty()) len = std::max(len, c.keys.back().time);
    for (auto& e : events_) len = std::max(len, e.time);
    return len;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    for (auto& c : curves_) {
        GameObject* target = ResolvePath(root, c.path);
        const FloatProperty* p = AnimatedProperty::Float(c.property);
        if (target && p) p->set(target, c.curve.Evaluate(time));
    }
    for (auto& c : spriteCurves_) {
        if (c.keys.empty()) continue;
        GameObject* target = ResolvePath(root, c.path);
        const SpriteProperty* p = AnimatedProperty::SpriteRef(c.property);
        if (!target || !p) continue;
        // Finds the first key after time, so the one before it is showing: with keys at 0, 0.1 and
        // 0.2, time 0.15 gives the key at 0.1. Before the first key, the first sprite is used.
        auto at = std::upper_bound(c.keys.begin(), c.keys.end(), time,
                                   [](float t, const SpriteKey& k) { return t < k.time; });
        p->set(target, at == c.keys.begin() ? c.keys.front().sprite : (at - 1)->sprite);
    }
}

void AnimationClip::FireEvents(GameObject* root, float from, float to) const {
    for (const AnimationEvent& e : events_) {
        // Excluding from and including to makes consecutive ranges meet without overlap: an event
        // at 0.5 fires in (0.4, 0.5] and not again in (0.5, 0.6].
        if (e.time > from && e.time <= to) {
            // Checked before each message, because the handler of an earlier event may have
            // destroyed the object.
            if (root->IsAlive()) root->SendMessage(e.functionName);
        }
    }
}

}  // namespace kq
