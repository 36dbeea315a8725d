// AnimatorController: the states of an animator (a clip each), its parameters and the transitions
// between states that the parameters drive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace kq {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string from;  // "" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of `from` at which the transition may happen
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr motion;  // may be empty: the state holds the defaults
    float speed = 1;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorStateTransition> transitions;
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    static std::shared_ptr<AnimatorController> Create(std::string name);
    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    // Adds to `layer`, creating the layers up to it.
    AnimatorState& AddState(const std::string& name, AnimationClipPtr motion, int layer = 0);
    AnimatorStateTransition& AddTransition(const std::string& from, const std::string& to,
                                           std::vector<AnimatorCondition> conditions = {},
                                           bool hasExitTime = false, float exitTime = 1.0f,
                                           int layer = 0);
    // A transition from any state.
    AnimatorStateTransition& AddAnyStateTransition(const std::string& to,
                                                   std::vector<AnimatorCondition> conditions,
                                                   int layer = 0);
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace kq
