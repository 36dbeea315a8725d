// The sounds and clip animations the frame asks for, in one place: every request is heard by a
// listener (tests, the log), and the engine's audio and clip animation play it where they exist.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kq {

class AudioClip;
class GameObject;
using AudioClipPtr = std::shared_ptr<AudioClip>;

struct MediaRequest {
    enum class Kind { Sound, Clip, PauseAll, ResumeAll } kind = Kind::Sound;
    std::string what;    // the sound's purpose ("praise", "wrong", "power", ...) or the clip name
    std::string object;  // the object it plays on
    float volume = 0.0f;
};

class Media {
  public:
    // Plays `clip` on the audio source of `on` at `volume`, cutting what it played before.
    static void PlaySound(GameObject* on, const AudioClipPtr& clip, float volume,
                          const std::string& purpose);
    // Restarts the named clip on the animation of `on` (nothing when it has none).
    static void PlayClip(GameObject* on, const std::string& clipName);
    // The length in seconds of a clip of the frame (the generic answer clip and its kin).
    static float ClipLength(const std::string& clipName);
    // Pauses and resumes every sound.
    static void PauseAll(bool paused);

    using Listener = std::function<void(const MediaRequest&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

  private:
    static void Tell(const MediaRequest& request);
};

}  // namespace kq
