// The animator's state machine.
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kq {

// Runs one state machine per layer. Tick picks the clock and calls Update, which advances a
// layer's time, fires the events it passed, samples the clip and then takes at most one
// transition. Rebind loads the parameters, records the property values that clips will overwrite
// and puts the layers in their start states; Play, Update and the setters call it first when the
// controller has been swapped. Entering a state writes the recorded values back and samples the
// layers again, so nothing from the previous clip lingers.
void Animator::OnEnable() {
    Rebind();
    StartTicking();
}

void Animator::OnDisable() {
    StopTicking();
}

void Animator::Rebind() {
    AnimatorController* c = runtimeAnimatorController.get();
    // Put the old values back before forgetting them, or the capture below would record a
    // half-played pose as the default. This needs only defaults_, so the previous controller is
    // not touched.
    if (bound_ && !defaults_.empty() && gameObject()) WriteDefaults();
    bound_ = c;
    params_.clear();
    layers_.clear();
    defaults_.clear();
    if (!c || !gameObject()) return;
    for (auto& p : c->parameters)
        params_[p.name] = {p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    // The values the clips start from, written back whenever the state changes.
    for (auto& layer : c->layers)
        for (auto& state : layer.states) {
            if (!state.motion) continue;
            for (auto& curve : state.motion->curves()) {
                bool known = false;
                // Clips that animate the same property of the same child share one entry.
                for (auto& d : defaults_)
                    known |= !d.sprite && d.path == curve.path && d.property == curve.property;
                GameObject* target = ResolvePath(gameObject(), curve.path);
                const FloatProperty* p = AnimatedProperty::Float(curve.property);
                Default d{curve.path, curve.property, false, 0, nullptr};
                // Curves whose child or property can't be found, or whose value can't be read, get
                // no entry and so are not restored later.
                if (!known && target && p && p->get(target, d.value)) defaults_.push_back(d);
            }
            for (auto& curve : state.motion->spriteCurves()) {
                bool known = false;
                for (auto& d : defaults_) known |= d.sprite && d.path == curve.path;
                GameObject* target = ResolvePath(gameObject(), curve.path);
                const SpriteProperty* p = AnimatedProperty::SpriteRef(curve.property);
                Default d{curve.path, curve.property, true, 0, nullptr};
                if (!known && target && p && p->get(target, d.spriteValue)) defaults_.push_back(d);
            }
        }
    // Sampling starts only after the capture is complete, since the first Sample already changes
    // the properties being recorded.
    layers_.resize(c->layers.size());
    for (size_t l = 0; l < c->layers.size(); ++l) {
        auto& layer = c->layers[l];
        // The first state is the fallback when defaultState matches no name. A layer without
        // states gets -1, which Sample and Update skip.
        int start = layer.states.empty() ? -1 : 0;
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].name == layer.defaultState) start = int(s);
        layers_[l] = {start, 0};
        if (start >= 0) Sample(l);
    }
}

// Paths are resolved anew on each call, so a child that has gone since the capture is passed over.
void Animator::WriteDefaults() {
    GameObject* root = gameObject();
    for (auto& d : defaults_) {
        GameObject* target = ResolvePath(root, d.path);
        if (!target) continue;
        if (d.sprite) {
            if (auto* p = AnimatedProperty::SpriteRef(d.property)) p->set(target, d.spriteValue);
        } else if (auto* p = AnimatedProperty::Float(d.property)) {
            p->set(target, d.value);
        }
    }
}

bool Animator::HasState(int layer, const std::string& stateName) const {
    if (!bound_ || layer < 0 || size_t(layer) >= bound_->layers.size()) return false;
    for (auto& s : bound_->layers[size_t(layer)].states)
        if (s.name == stateName) return true;
    return false;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (bound_ != runtimeAnimatorController.get()) Rebind();
    if (!bound_) return;
    for (size_t l = 0; l < bound_->layers.size(); ++l) {
        // A negative layer searches them all in order; an index past the end matches none and ends
        // in the warning below.
        if (layer >= 0 && size_t(layer) != l) continue;
        auto& states = bound_->layers[l].states;
        for (size_t s = 0; s < states.size(); ++s) {
            if (states[s].name != stateName) continue;
            bool finite = std::isfinite(normalizedTime);
            // This lets callers ask for the same state every frame without restarting it. A finite
            // time does restart it: 0.5 on a 2 second clip enters at 1 second.
            if (layers_[l].state == int(s) && !finite) return;
            float len = states[s].motion ? states[s].motion->length() : 0.0f;
            Enter(l, int(s), finite ? normalizedTime * len : 0.0f);
            return;
        }
    }
    Debug::LogWarning("Animator on \"" + gameObject()->name + "\": no state \"" + stateName + "\"");
}

// The order matters. The new state is stored first so that sampling sees it, then the defaults
// wipe what the clips wrote. That wipe also hits properties driven by other layers, so every layer
// is sampled again, later ones writing over earlier ones.
void Animator::Enter(size_t layer, int state, float time) {
    layers_[layer] = {state, time};
    WriteDefaults();
    for (size_t l = 0; l < layers_.size(); ++l) Sample(l);
    const AnimatorState& s = bound_->layers[layer].states[size_t(state)];
    // FireEvents leaves out its lower bound, so the range starts at -1 to include an event at time
    // 0. Entering partway through a clip skips this.
    if (s.motion && time <= 0) s.motion->FireEvents(gameObject(), -1.0f, 0.0f);
}

void Animator::Sample(size_t layer) {
    LayerState& ls = layers_[layer];
    if (ls.state < 0) return;
    const AnimatorState& s = bound_->layers[layer].states[size_t(ls.state)];
    if (!s.motion) return;
    float len = s.motion->length();
    // At 5 seconds a looping 2 second clip is sampled at 1, while others hold at 2. The length
    // check keeps fmod from dividing by zero.
    float t = s.motion->looping() && len > 0 ? std::fmod(ls.time, len) : std::min(ls.time, len);
    s.motion->SampleAnimation(gameObject(), t);
}

// Setters come through here, so a wrong name or type logs a warning and changes nothing. The
// pointer leads into params_, which Rebind clears, so use it at once.
Animator::Value* Animator::Param(const std::string& name, AnimatorControllerParameterType type) {
    if (bound_ != runtimeAnimatorController.get()) Rebind();
    auto it = params_.find(name);
    if (it == params_.end() || it->second.type != type) {
        Debug::LogWarning("Animator on \"" + (gameObject() ? gameObject()->name : std::string()) +
                          "\": no parameter \"" + name + "\" of that type");
        return nullptr;
    }
    return &it->second;
}

// The getters' lookup neither rebinds, warns nor checks the type. A missing name reads as 0 or
// false, and GetBool on a trigger tells whether it is still pending.
const Animator::Value* Animator::Param(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Param(name, AnimatorControllerParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Value* v = Param(name);
    return v && v->b;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Param(name, AnimatorControllerParameterType::Int)) v->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    const Value* v = Param(name);
    return v ? v->i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Param(name, AnimatorControllerParameterType::Float)) v->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* v = Param(name);
    return v ? v->f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    // A trigger is a bool that stays set until a transition with it among its conditions is taken,
    // ResetTrigger clears it or Rebind reloads the parameters.
    if (Value* v = Param(name, AnimatorControllerParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Param(name, AnimatorControllerParameterType::Trigger)) v->b = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // An invalid layer, or one without a state, yields the default info with an empty name.
    if (!bound_ || layer < 0 || size_t(layer) >= layers_.size() || layers_[size_t(layer)].state < 0)
        return info;
    const LayerState& ls = layers_[size_t(layer)];
    const AnimatorState& s = bound_->layers[size_t(layer)].states[size_t(ls.state)];
    info.name = s.name;
    info.length = s.motion ? s.motion->length() : 0.0f;
    // Time is not wrapped here: 5 seconds into a 2 second loop reads 2.5, so the whole part counts
    // finished rounds.
    info.normalizedTime = info.length > 0 ? ls.time / info.length : 0.0f;
    info.speed = s.speed;
    info.loop = s.motion && s.motion->looping();
    return info;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Value* v = Param(c.parameter);
    // An unknown parameter fails the condition in every mode, IfNot included.
    if (!v) return false;
    using T = AnimatorControllerParameterType;
    switch (c.mode) {
        case AnimatorCondition::If:
            return v->b;
        case AnimatorCondition::IfNot:
            return !v->b;
        case AnimatorCondition::Greater:
            return v->type == T::Int ? float(v->i) > c.threshold : v->f > c.threshold;
        case AnimatorCondition::Less:
            return v->type == T::Int ? float(v->i) < c.threshold : v->f < c.threshold;
        case AnimatorCondition::Equals:
            // Equality works on the integer value, with the threshold cut to a whole number: 2.9
            // compares as 2.
            return v->i == int(c.threshold);
        case AnimatorCondition::NotEqual:
            return v->i != int(c.threshold);
    }
    return false;
}

void Animator::Update(float seconds) {
    if (bound_ != runtimeAnimatorController.get()) Rebind();
    if (!bound_) return;
    // Events run arbitrary methods on the object, so this reference is taken beforehand to tell
    // afterwards whether the component still exists.
    Ref<Component> self(this);
    for (size_t l = 0; l < layers_.size(); ++l) {
        LayerState& ls = layers_[l];
        if (ls.state < 0) continue;
        const AnimatorControllerLayer& layer = bound_->layers[l];
        const AnimatorState& s = layer.states[size_t(ls.state)];
        float prev = ls.time;
        ls.time += seconds * speed * s.speed;
        if (s.motion) {
            float len = s.motion->length();
            if (s.motion->looping() && len > 0) {
                float a = std::fmod(prev, len), b = std::fmod(ls.time, len);
                // When the step passes the loop point, the range is split. With length 2, going
                // from 1.5 to 2.25 fires (1.5, 2] and then (-1, 0.25], which includes an event at
                // 0.
                if (std::floor(ls.time / len) > std::floor(prev / len)) {
                    s.motion->FireEvents(gameObject(), a, len);
                    s.motion->FireEvents(gameObject(), -1.0f, b);
                } else {
                    s.motion->FireEvents(gameObject(), a, b);
                }
            } else {
                // Once prev is past the end, the upper bound lies below it and nothing fires, so a
                // finished clip doesn't repeat its last events.
                s.motion->FireEvents(gameObject(), prev, std::min(ls.time, len));
            }
            if (!self) return;  // an event destroyed it
            Sample(l);
        }
        // The first transition that holds wins; the triggers it read are used up.
        float len = s.motion ? s.motion->length() : 0.0f;
        // Not wrapped either, so an exit time of 0.75 on a 2 second clip holds from 1.5 seconds
        // onwards, in later loops too. A state without a clip counts as finished at 1.
        float norm = len > 0 ? layers_[l].time / len : 1.0f;
        for (const AnimatorStateTransition& t : layer.transitions) {
            // A transition from any state skips the current one unless allowed, or a condition
            // that stays true would restart the state on every update.
            bool fromHere =
                t.from.empty() ? (t.to != s.name || t.canTransitionToSelf) : t.from == s.name;
            if (!fromHere) continue;
            // With neither an exit time nor conditions there is nothing to wait for, so such a
            // transition is never taken.
            if (!t.hasExitTime && t.conditions.empty()) continue;
            if (t.hasExitTime && norm < t.exitTime) continue;
            bool all = true;
            for (auto& c : t.conditions) all = all && Holds(c);
            if (!all) continue;
            // Triggers are cleared only once all conditions hold; one that is still waiting on
            // another condition stays set. Later layers see a trigger used here as already
            // cleared.
            for (auto& c : t.conditions) {
                auto it = params_.find(c.parameter);
                if (it != params_.end() &&
                    it->second.type == AnimatorControllerParameterType::Trigger)
                    it->second.b = false;
            }
            // A target name that isn't on this layer leaves the current state running.
            for (size_t target = 0; target < layer.states.size(); ++target)
                if (layer.states[target].name == t.to) {
                    Enter(l, int(target), 0.0f);
                    break;
                }
            break;
        }
    }
}

void Animator::Tick(float scaled, float unscaled) {
    if (!isActiveAndEnabled()) return;
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
}

}  // namespace kq
