// Media requests: heard by listeners, played on the objects' audio sources and animations.
#include "framework/Media.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/SoundPause.h"

namespace kq {
namespace {
// Announces media requests to registered listeners and plays them on the target object's own
// components, adding an AudioSource or Animation where none exists. Sound and clip requests reach
// the listeners before anything plays. PlayClip, ClipLength and ClipIsRealTime resolve a name
// through the same two steps, OwnAnimation and then the frame clip table, so that what is played,
// its length and its clock are chosen alike. The listener list and the id counter are shared by
// the whole program.
std::vector<std::pair<int, Media::Listener>>& listeners() {
    static std::vector<std::pair<int, Media::Listener>> list;
    return list;
}
int nextListener = 1;

// A pop of the scale: up to `peak` and back over `length` seconds.
AnimationClipPtr ScalePop(const std::string& name, float from, float peak, float length) {
    AnimationClipPtr clip = AnimationClip::Create(name);
    // The last key is 1 whatever `from` is, so the object ends at scale 1. CountPop (0.5, 1.15,
    // 0.4 s) runs from 0.5 at 0 s to 1.15 at 0.16 s and 1 at 0.4 s; KeyPress has a peak below 1
    // and so dips instead.
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis,
                       AnimationCurve::LinearKeys({{0, from}, {length * 0.4f, peak}, {length, 1}}));
    clip->set_length(length);
    return clip;
}

const std::map<std::string, AnimationClipPtr>& FrameClips() {
    static const std::map<std::string, AnimationClipPtr> clips = {
        {"AnswerPop", ScalePop("AnswerPop", 1.0f, 1.35f, 0.5f)},
        {"CountPop", ScalePop("CountPop", 0.5f, 1.15f, 0.4f)},
        {"KeyPress", ScalePop("KeyPress", 1.0f, 0.85f, 0.15f)}};
    return clips;
}
}  // namespace

int Media::AddListener(Listener listener) {
    // Ids count up and are not handed out again after a removal, so an old id cannot remove a
    // newer listener.
    listeners().push_back({nextListener, std::move(listener)});
    return nextListener++;
}

void Media::RemoveListener(int id) {
    auto& list = listeners();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].first == id) {
            list.erase(list.begin() + long(i));
            return;
        }
}

void Media::Tell(const MediaRequest& request) {
    // Walking a copy lets a listener add or remove listeners while it runs; such changes take
    // effect from the next request.
    auto copy = listeners();
    for (auto& [id, fn] : copy)
        if (fn) fn(request);
}

void Media::PlaySound(GameObject* on, const AudioClipPtr& clip, float volume,
                      const std::string& purpose) {
    // Told before the null check, so a sound without an object is still heard, under an empty
    // object name.
    Tell({MediaRequest::Kind::Sound, purpose, on ? on->name : "", volume});
    if (!on) return;
    AudioSource* source = on->GetComponent<AudioSource>();
    if (!source) {
        source = on->AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    source->clip = clip ? clip : AudioClips::Get(AudioClips::ForPurpose(purpose));
    source->set_volume(volume);
    source->Stop();
    source->Play();
}

namespace {
// The object's own Animation when it holds a clip of that name.
Animation* OwnAnimation(GameObject* on, const std::string& clipName) {
    if (!on) return nullptr;
    Animation* anim = on->GetComponent<Animation>();
    // Frame clip names are excluded because PlayClip adds those clips to the object's Animation:
    // after one "KeyPress" GetClip would find it there, and the next call would take it for the
    // object's own.
    return anim && anim->GetClip(clipName) && !FrameClips().count(clipName) ? anim : nullptr;
}
}  // namespace

void Media::PlayClip(GameObject* on, const std::string& clipName) {
    if (clipName.empty() || !on) return;
    // Listeners also hear names that turn out below to have no clip.
    Tell({MediaRequest::Kind::Clip, clipName, on->name, 0.0f});
    if (Animation* own = OwnAnimation(on, clipName)) {
        own->Stop();
        own->Play(clipName);
        return;
    }
    auto it = FrameClips().find(clipName);
    if (it == FrameClips().end()) {
        Debug::LogWarning("no clip \"" + clipName + "\" on \"" + on->name + "\"");
        return;
    }
    Animation* anim = on->GetComponent<Animation>();
    if (!anim) {
        anim = on->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->useUnscaledTime = true;
    }
    if (!anim->GetClip(clipName)) anim->AddClip(it->second, clipName);
    anim->Stop();
    anim->Play(clipName);
}

float Media::ClipLength(GameObject* on, const std::string& clipName) {
    if (Animation* own = OwnAnimation(on, clipName)) {
        AnimationState* state = own->GetState(clipName);
        // The sign is dropped because a clip played backwards lasts as long: 1 s at speed -2 gives
        // 0.5 s. Speed 0 or a missing state gives 0 and avoids the division.
        const float speed = state ? std::fabs(state->speed) : 1.0f;
        return speed > 0 && state ? state->length() / speed : 0.0f;
    }
    return ClipLength(clipName);
}

float Media::ClipLength(const std::string& clipName) {
    auto it = FrameClips().find(clipName);
    return it == FrameClips().end() ? 0.0f : it->second->length();
}

bool Media::ClipIsRealTime(GameObject* on, const std::string& clipName) {
    if (Animation* own = OwnAnimation(on, clipName)) return own->useUnscaledTime;
    return FrameClips().count(clipName) > 0;
}

void Media::PauseAll(bool paused) {
    SoundPause::Set(paused);
    AudioListener::set_pause(paused);
    Tell({paused ? MediaRequest::Kind::PauseAll : MediaRequest::Kind::ResumeAll, "", "", 0.0f});
}

}  // namespace kq
