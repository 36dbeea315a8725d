// Sources, their clocks and the mixer channels they own.
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kq {
namespace {
// Keeps a clock for each playing sound and lets SDL_mixer channels follow it. A Voice is one
// playing of a clip: Start seeks a channel for it, Halt gives the channel up, and Advance, run at
// each frame end, moves its position and ends it. Channels get reused, so the shared owner map
// records which voice id holds each one, and a voice checks its id there before touching its
// channel. The listener's pause and volume live in the same shared state, whose first use installs
// the frame hooks.
constexpr int kCutFadeMs = 8;

struct Shared {
    std::vector<AudioSource*> sources;
    std::unordered_map<int, uint64_t> owner;  // mixer channel -> voice id playing on it
    uint64_t nextVoice = 1;
    bool paused = false;
    float volume = 1;
};
Shared& G() {
    // The state is never deleted, so a source destroyed late in program exit can still reach it.
    static Shared* g = [] {
        auto* s = new Shared();
        Engine::AddHook(FramePhase::FrameEnd,
                        [] { AudioSource::AdvanceAll(Time::unscaledDeltaTime); });
        Engine::AddHook(FramePhase::Reset, [] { AudioListener::set_pause(false); });
        return s;
    }();
    return *g;
}
}  // namespace

bool AudioListener::pause() {
    return G().paused;
}
void AudioListener::set_pause(bool value) {
    if (G().paused == value) return;
    G().paused = value;
    AudioSource::PauseAll(value);
}
float AudioListener::volume() {
    return G().volume;
}
void AudioListener::set_volume(float value) {
    G().volume = Mathf::Clamp01(value);
    if (AudioDevice::isOpen()) Mix_Volume(-1, int(G().volume * MIX_MAX_VOLUME));
}

AudioSource::~AudioSource() {
    // Stop must come while the voices still exist, as they hold the channel numbers. Leaving the
    // list then keeps AdvanceAll from meeting a dead pointer.
    Stop();
    std::erase(G().sources, this);
}

void AudioSource::OnEnable() {
    // A source listed twice would be advanced twice a frame and run at double speed.
    if (std::find(G().sources.begin(), G().sources.end(), this) == G().sources.end())
        G().sources.push_back(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(G().sources, this);
}

void AudioSource::set_volume(float v) {
    volume_ = Mathf::Clamp01(v);
    // One-shots already playing are not updated here; a new one takes the volume when it starts.
    if (hasMain_) Apply(main_);
}

bool AudioSource::held() const {
    // ignoreListenerPause lifts only the global pause; the source's own pause still holds it.
    return paused_ || (G().paused && !ignoreListenerPause);
}

void AudioSource::Apply(Voice& v) const {
    if (v.channel < 0 || G().owner[v.channel] != v.id) return;
    // The factors multiply: a voice at 0.5 on a source at 0.5 with global volume 1 gives 0.25,
    // which is 32 of the mixer's 128.
    float level = mute ? 0.0f : v.volume * volume_ * G().volume;
    Mix_Volume(v.channel, int(std::lround(Mathf::Clamp01(level) * MIX_MAX_VOLUME)));
}

void AudioSource::Start(Voice& v) {
    // Set even if no channel is found below, so the clock still runs and the voice ends on time in
    // silence.
    v.started = true;
    v.channel = -1;
    if (!v.clip || !AudioDevice::Open()) return;
    Mix_Chunk* chunk = v.clip->chunk();
    if (!chunk) return;
    int ch = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
    if (ch < 0) {  // every channel busy: make more
        // The inner call with -1 only asks for the current number, so 32 channels become 48.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) + 16);
        ch = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
    }
    if (ch < 0) return;
    v.channel = ch;
    G().owner[ch] = v.id;
    Apply(v);
    if (AudioDevice::logPlays()) {
        char line[160];
        std::snprintf(line, sizeof line, "audio: %.3f s play \"%s\" volume %.2f%s",
                      AudioDevice::secondsOpen(), v.clip->name.c_str(),
                      double(v.volume * volume_ * G().volume), held() ? " (held)" : "");
        Debug::Log(line);
    }
    // A sound started under a pause takes its channel but waits at its beginning, matching the
    // clock, which Advance also holds.
    if (held()) Mix_Pause(ch);
}

void AudioSource::Halt(Voice& v) {
    // A channel that ended on its own may play someone else's sound by now: only halt our own.
    if (v.channel >= 0 && AudioDevice::isOpen() && G().owner[v.channel] == v.id) {
        // A sound cut off mid-way dies over a few milliseconds instead of stopping dead, which
        // clicks; the channel stays busy until then, so no other sound takes it. A sound cut in
        // the frame it started has not been heard (and begins with a fade of its own): it goes
        // at once, or a burst of restarts in one frame would sound all together. A held channel
        // is silent already and would keep its fade for its resume.
        if (Mix_Paused(v.channel) || v.position <= 0)
            Mix_HaltChannel(v.channel);
        else
            Mix_FadeOutChannel(v.channel, kCutFadeMs);
        // Ownership ends at once even while the fade still runs, so later pauses or volume changes
        // of this voice leave the channel alone.
        G().owner.erase(v.channel);
    }
    v.channel = -1;
}

void AudioSource::Play() {
    if (hasMain_) Halt(main_);
    hasMain_ = false;
    paused_ = false;
    if (!clip || !isActiveAndEnabled()) return;
    // The voice takes its own copy of clip and loop, so changing those fields affects the next
    // Play, not this one. The fresh id tells it apart from earlier users of the same channel.
    main_ = Voice{clip, 1, 0, 0, loop, -1, G().nextVoice++, false};
    hasMain_ = true;
    Start(main_);
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    if (!hasMain_ || seconds <= 0) return;
    // Play has just started the sound; at position 0 Halt cuts it without a fade, so nothing is
    // heard before the delay. Advance starts it again when the delay has run out.
    Halt(main_);
    main_.started = false;
    main_.delay = seconds;
}

void AudioSource::Stop() {
    if (hasMain_) Halt(main_);
    hasMain_ = false;
    for (Voice& v : shots_) Halt(v);
    shots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    auto pause = [](Voice& v) {
        if (v.channel >= 0 && G().owner[v.channel] == v.id) Mix_Pause(v.channel);
    };
    if (hasMain_) pause(main_);
    for (Voice& v : shots_) pause(v);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Under a global pause the channels stay paused; PauseAll resumes them when that pause ends.
    if (held()) return;
    auto resume = [](Voice& v) {
        if (v.channel >= 0 && G().owner[v.channel] == v.id) Mix_Resume(v.channel);
    };
    if (hasMain_) resume(main_);
    for (Voice& v : shots_) resume(v);
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float volumeScale) {
    if (!sound || !isActiveAndEnabled()) return;
    shots_.push_back(
        Voice{sound, Mathf::Clamp01(volumeScale), 0, 0, false, -1, G().nextVoice++, false});
    Start(shots_.back());
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& sound, Vector3 position, float volume) {
    if (!sound) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->set_position(position);
    auto* src = go->AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->set_volume(volume);
    src->PlayOneShot(sound);
    // The object outlives the sound by a margin, as destroying it stops its voices: a 1.2 s clip
    // gives 1.25 s.
    Object::Destroy(go, sound->length() + 0.05f);
}

bool AudioSource::isPlaying() const {
    return hasMain_ || !shots_.empty();
}

float AudioSource::time() const {
    return hasMain_ ? float(main_.position) : 0.0f;
}

void AudioSource::set_time(float seconds) {
    if (!hasMain_ || !main_.clip) return;
    // A time past the end becomes the clip's length, so the next Advance ends the voice, or wraps
    // it when looping.
    main_.position = std::clamp(double(seconds), 0.0, double(main_.clip->length()));
    if (main_.channel >= 0 && AudioDevice::isOpen() && G().owner[main_.channel] == main_.id) {
        // The mixer cannot seek a chunk: restart it; the clock keeps the asked position.
        double at = main_.position;
        Halt(main_);
        Start(main_);
        main_.position = at;
    }
}

void AudioSource::Advance(float dt) {
    if (held()) return;
    auto step = [&](Voice& v) {  // false when the voice has ended
        if (!v.started) {
            v.delay -= dt;
            if (v.delay > 0) return true;
            // The position starts at 0 and any overshoot is dropped: a delay of 0.05 s with frames
            // of 0.03 s starts on the second frame.
            Start(v);
            return true;
        }
        double len = v.clip ? v.clip->length() : 0.0;
        v.position += dt;
        if (v.position < len) return true;
        if (v.loop && len > 0) {
            // The remainder carries over, so the loop does not drift: 2.03 s into a 2 s clip
            // becomes 0.03 s.
            v.position = std::fmod(v.position, len);
            return true;
        }
        Halt(v);
        return false;
    };
    if (hasMain_ && !step(main_)) hasMain_ = false;
    std::erase_if(shots_, [&](Voice& v) { return !step(v); });
}

void AudioSource::AdvanceAll(float realSeconds) {
    // Walking a copy and checking each entry against the live list allows sources to be added or
    // removed during the pass.
    std::vector<AudioSource*> now = G().sources;
    for (AudioSource* s : now)
        if (std::find(G().sources.begin(), G().sources.end(), s) != G().sources.end())
            s->Advance(realSeconds);
}

void AudioSource::PauseAll(bool paused) {
    if (!AudioDevice::isOpen()) return;
    for (AudioSource* s : G().sources) {
        // A source with its own pause is skipped, or the end of the global pause would wake its
        // channels too early.
        if (s->ignoreListenerPause || s->paused_) continue;
        auto apply = [&](Voice& v) {
            if (v.channel < 0 || G().owner[v.channel] != v.id) return;
            if (paused)
                Mix_Pause(v.channel);
            else
                Mix_Resume(v.channel);
        };
        if (s->hasMain_) apply(s->main_);
        for (Voice& v : s->shots_) apply(v);
    }
}

int AudioSource::playingVoices() {
    int n = 0;
    // Voices that are paused or still waiting for their delay count too.
    for (AudioSource* s : G().sources) n += int(s->hasMain_) + int(s->shots_.size());
    return n;
}

}  // namespace kq
