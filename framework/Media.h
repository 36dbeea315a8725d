// The sounds and clip animations the frame asks for, in one place: every request is heard by a
// listener (tests, the log), and the engine's audio and clip animation play it where they exist.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace kq {

class GameObject;

struct MediaRequest {
    enum class Kind { Sound, Clip, PauseAll, ResumeAll } kind = Kind::Sound;
    std::string what;    // the sound's purpose ("praise", "wrong", "power", ...) or the clip name
    std::string object;  // the object it plays on
    float volume = 0.0f;
};

class Media {
  public:
    // Plays `clip` on the audio source of `on` (added when it has none) at `volume`, cutting what
    // it played before; without a clip, the app's sound for the purpose.
    static void PlaySound(GameObject* on, const AudioClipPtr& clip, float volume,
                          const std::string& purpose);
    // Restarts the clip `clipName` on `on`: a clip of the object's own Animation when it has one
    // of that name, else one of the frame's clips ("AnswerPop", "CountPop", "KeyPress"), which
    // play in real time so that they also animate while the scene is frozen. Any other name is
    // reported in the log and plays nothing.
    static void PlayClip(GameObject* on, const std::string& clipName);
    // The length in seconds that PlayClip(on, clipName) plays for (0 for a name it cannot play):
    // the clip's length over its speed on the object's own Animation, or a frame clip's length.
    static float ClipLength(GameObject* on, const std::string& clipName);
    // The length of one of the frame's clips (0 for other names).
    static float ClipLength(const std::string& clipName);
    // Whether PlayClip on `on` runs on real time (frame clips, or an unscaled Animation).
    static bool ClipIsRealTime(GameObject* on, const std::string& clipName);
    // Pauses and resumes every sound.
    static void PauseAll(bool paused);

    using Listener = std::function<void(const MediaRequest&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

  private:
    static void Tell(const MediaRequest& request);
};

}  // namespace kq
