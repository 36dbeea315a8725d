// Animator: runs an AnimatorController on its object: one current state per layer, parameters that
// switch states through transitions, speed, and the clips' events sent to the object by name.
#pragma once

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimTicker.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace kq {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // grows past 1 as the state keeps playing
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour, public AnimTicked {
  public:
    AnimatorControllerPtr runtimeAnimatorController;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Jumps to a state. With the default normalizedTime, a state that is already current goes on
    // untouched; otherwise it starts at that point (0..1). `layer` -1: the first layer that has it.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    bool HasState(int layer, const std::string& stateName) const;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return int(layers_.size()); }
    // Back to the default states and parameter values (also done on every enable).
    void Rebind();
    // Advances by `seconds` at once (what the frame does with the scaled or unscaled frame time).
    void Update(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float scaled, float unscaled) override;

  private:
    struct Value {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        float time = 0;  // seconds in the current state
    };
    struct Default {
        std::string path, property;
        bool sprite = false;
        float value = 0;
        SpritePtr spriteValue;
    };
    Value* Param(const std::string& name, AnimatorControllerParameterType type);
    const Value* Param(const std::string& name) const;
    bool Holds(const AnimatorCondition& c) const;
    void Enter(size_t layer, int state, float time);
    void Sample(size_t layer);
    void WriteDefaults();

    AnimatorController* bound_ = nullptr;
    std::unordered_map<std::string, Value> params_;
    std::vector<LayerState> layers_;
    std::vector<Default> defaults_;
};

}  // namespace kq
