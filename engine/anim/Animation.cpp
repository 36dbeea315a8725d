// The legacy clip player.
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kq {

// Keeps a list of named states, each with a clip and its own time, speed and wrap mode, and plays
// them on the component's object. Play enables one state and disables the others; from then on the
// ticker calls Tick each frame, which moves enabled states forward through Advance. There the
// events passed since the last frame fire first, and then the clip's values are written. Disabling
// the component stops the ticks but leaves the states alone, so playback can resume later.
void Animation::AddClip(AnimationClipPtr c, const std::string& name) {
    if (!c) return;
    std::string key = name.empty() ? c->name : name;
    // A known name gets the new clip but keeps its time, speed, wrap mode and enabled flag, so a
    // playing state carries on with the new clip.
    if (AnimationState* s = Find(key)) {
        s->clip = c;
        return;
    }
    // The wrap mode is copied from the clip here; changing it on the clip later does not reach
    // this state.
    states_.push_back({key, c, 0, 1, c->wrapMode, false});
    if (!clip) clip = c;
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
}

AnimationClipPtr Animation::GetClip(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s ? s->clip : nullptr;
}

AnimationState* Animation::Find(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationState* Animation::Find(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

// The pointer leads into the states_ vector, so adding or removing a clip can invalidate it. Fetch
// it again after such a change.
AnimationState* Animation::GetState(const std::string& name) {
    return Find(name);
}

bool Animation::Play(const std::string& name) {
    AnimationState* s = Find(name);
    // The default clip may be set directly without having been added, or may have been removed;
    // playing it by its name adds it to the list.
    if (!s && clip && clip->name == name) {
        AddClip(clip, name);
        s = Find(name);
    }
    if (!s) {
        Debug::LogWarning("Animation on \"" + (gameObject() ? gameObject()->name : std::string()) +
                          "\": no clip named \"" + name + "\"");
        return false;
    }
    for (auto& other : states_)
        if (&other != s) other.enabled = false;
    if (!s->enabled) {
        s->enabled = true;
        s->time = 0;
        // FireEvents leaves out its lower bound, so starting from -1 lets events at time 0 fire.
        // Advance would miss them, as its first step starts from 0.
        if (s->clip) s->clip->FireEvents(gameObject(), -1.0f, 0.0f);
    }
    if (s->clip && gameObject())
        s->clip->SampleAnimation(gameObject(), std::min(s->time, s->length()));
    return true;
}

bool Animation::Play() {
    if (!clip) return false;
    if (!Find(clip->name)) AddClip(clip, clip->name);
    // Searches by clip, not by name, because the default clip may be listed under another name
    // than its own.
    for (auto& s : states_)
        if (s.clip == clip) return Play(s.name);
    return false;
}

// Writes nothing to the object, which keeps the pose it was last given.
void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

// A playing state stays enabled and goes on from 0 at the next tick. Events at time 0 do not fire
// again, unlike after Stop and Play.
void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = Find(name)) s->time = 0;
}

void Animation::Rewind() {
    for (auto& s : states_) s.time = 0;
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s.enabled) return true;
    return false;
}

void Animation::Sample() {
    for (auto& s : states_)
        if (s.enabled && s.clip)
            s.clip->SampleAnimation(gameObject(), std::min(s.time, s.length()));
}

void Animation::OnEnable() {
    StartTicking();
    // A state that was playing when the component was disabled is still enabled, so it resumes
    // where it was instead of restarting the default clip.
    if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDisable() {
    StopTicking();
}

// The state's own mode goes before the component's, and Once is the fallback, so Default is never
// returned.
WrapMode Animation::ModeOf(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    return WrapMode::Once;
}

void Animation::Advance(AnimationState& s, float dt) {
    float len = s.length();
    float prev = s.time;
    s.time += dt * s.speed;
    GameObject* go = gameObject();
    switch (ModeOf(s)) {
        case WrapMode::Loop:
        case WrapMode::PingPong: {
            // fmod and the division below need a positive length; a clip without one just shows
            // its values at time 0.
            if (len <= 0) {
                s.clip->SampleAnimation(go, 0);
                return;
            }
            bool pingPong = ModeOf(s) == WrapMode::PingPong;
            float a = std::fmod(prev, len),
                  passes = std::floor(s.time / len) - std::floor(prev / len);
            float b = std::fmod(s.time, len);
            if (!pingPong) {
                // The step crossed the end, so the events are split in two ranges. With length 1,
                // going from 0.9 to 1.1 fires those in (0.9, 1] and then those up to 0.1, time 0
                // included.
                if (passes > 0) {
                    s.clip->FireEvents(go, a, len);
                    s.clip->FireEvents(go, -1.0f, b);
                } else {
                    s.clip->FireEvents(go, a, b);
                }
            }
            s.clip->SampleAnimation(go, pingPong ? Mathf::PingPong(s.time, len) : b);
            return;
        }
        // The state stays enabled and its time runs on past the end. Once prev is beyond len the
        // event range is empty, so end events do not repeat while the last pose is held.
        case WrapMode::ClampForever:
            s.clip->FireEvents(go, prev, std::min(s.time, len));
            s.clip->SampleAnimation(go, std::min(s.time, len));
            return;
        default:  // Once: the end is shown, then the clip stops and rewinds
            s.clip->FireEvents(go, prev, std::min(s.time, len));
            s.clip->SampleAnimation(go, std::min(s.time, len));
            if (s.time >= len) {
                s.enabled = false;
                s.time = 0;
            }
    }
}

void Animation::Tick(float scaled, float unscaled) {
    if (!isActiveAndEnabled()) return;
    float dt = useUnscaledTime ? unscaled : scaled;
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].enabled && states_[i].clip) {
            Advance(states_[i], dt);
            if (!IsAlive()) return;  // an event destroyed it
        }
}

}  // namespace kq
