// AudioSource: plays a clip (once or looping) and one-shot sounds on its object. Playback keeps
// time with the frame clock in real seconds, so isPlaying and time are exact whether or not a sound
// device exists; the mixer plays along when one is open.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kq {

class AudioSource : public Behaviour {
  public:
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    float pitch = 1;  // kept for the scene; playback is at the clip's own pitch

    float volume() const { return volume_; }
    void set_volume(float v);

    void Play();
    void PlayDelayed(float seconds);
    void Stop();  // the clip and the one-shots
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipPtr& sound, float volumeScale = 1.0f);
    // Plays and forgets, at a place (no spatial sound: the position is not used).
    static void PlayClipAtPoint(const AudioClipPtr& sound, Vector3 position, float volume = 1.0f);

    // True while the clip or a one-shot plays (paused ones included, as they resume).
    bool isPlaying() const;
    float time() const;
    void set_time(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // The frame clock: advances every source by the frame's real time (called once a frame).
    static void AdvanceAll(float realSeconds);
    static void PauseAll(bool paused);
    static int playingVoices();

  private:
    struct Voice {
        AudioClipPtr clip;
        float volume = 1;
        double position = 0;
        double delay = 0;
        bool loop = false;
        int channel = -1;
        uint64_t id = 0;
        bool started = false;
    };
    void Start(Voice& v);
    static void Halt(Voice& v);
    void Apply(Voice& v) const;
    void Advance(float dt);
    bool held() const;

    float volume_ = 1;
    bool paused_ = false;
    bool hasMain_ = false;
    Voice main_;
    std::vector<Voice> shots_;
};

}  // namespace kq
