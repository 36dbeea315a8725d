// Building animator controllers.
#include "engine/anim/AnimatorController.h"

namespace kq {

// Assembles a controller from parameters, states and transitions. States and transitions refer to
// each other by name, so either may be added first, and transitions keep the order in which they
// were added, which is the order Animator tries them. The returned references point into vectors:
// finish with one before adding another to the same layer.
std::shared_ptr<AnimatorController> AnimatorController::Create(std::string name) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    return c;
}

void AnimatorController::AddParameter(const std::string& n, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = n;
    p.type = type;
    parameters.push_back(p);
}

AnimatorState& AnimatorController::AddState(const std::string& n, AnimationClipPtr motion,
                                            int layer) {
    // Asking for layer 2 on an empty controller creates three layers, and only the first is named.
    while (int(layers.size()) <= layer)
        layers.push_back({layers.empty() ? "Base Layer" : "", {}, "", {}});
    auto& l = layers[size_t(layer)];
    l.states.push_back({n, std::move(motion), 1});
    // The first state added becomes the default unless one was already named.
    if (l.defaultState.empty()) l.defaultState = n;
    return l.states.back();
}

AnimatorStateTransition& AnimatorController::AddTransition(
    const std::string& from, const std::string& to, std::vector<AnimatorCondition> conditions,
    bool hasExitTime, float exitTime, int layer) {
    while (int(layers.size()) <= layer) layers.push_back({"", {}, "", {}});
    auto& l = layers[size_t(layer)];
    l.transitions.push_back({from, to, std::move(conditions), hasExitTime, exitTime, false});
    return l.transitions.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(
    const std::string& to, std::vector<AnimatorCondition> conditions, int layer) {
    // The empty source name marks any state; without an exit time, the conditions alone decide.
    return AddTransition("", to, std::move(conditions), false, 1.0f, layer);
}

}  // namespace kq
