// Animation: plays named clips on its object (the legacy player): Play by name, Stop, isPlaying,
// per-clip state with time, speed and wrap mode.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimTicker.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace kq {

struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing
    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void set_normalizedTime(float t) { time = t * length(); }
};

class Animation : public Behaviour, public AnimTicked {
  public:
    AnimationClipPtr clip;          // the default clip
    bool playAutomatically = true;  // the default clip plays when the object is enabled
    WrapMode wrapMode = WrapMode::Default;
    bool useUnscaledTime = false;

    // Adds a clip under `name` (the clip's own name when empty); the first one becomes the default.
    void AddClip(AnimationClipPtr clip, const std::string& name = "");
    void RemoveClip(const std::string& name);
    AnimationClipPtr GetClip(const std::string& name) const;
    int GetClipCount() const { return int(states_.size()); }
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }

    // Stops the others and plays this one. A clip that is still playing (a ClampForever clip held
    // at its end included) goes on from where it is; Rewind or Stop first to restart it.
    bool Play(const std::string& name);
    bool Play();
    void Stop();
    void Stop(const std::string& name);
    void Rewind(const std::string& name);
    void Rewind();
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Writes the playing clips' current values now.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float scaled, float unscaled) override;

  private:
    AnimationState* Find(const std::string& name);
    const AnimationState* Find(const std::string& name) const;
    WrapMode ModeOf(const AnimationState& s) const;
    void Advance(AnimationState& s, float dt);
    std::vector<AnimationState> states_;
};

}  // namespace kq
