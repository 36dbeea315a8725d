// AudioClip: a sound in memory with its name and length; loaded from assets/ or synthesised, and
// available by purpose name ("correct", "wrong", "tick", "power", "gameEnd", "button", ...).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Wav.h"

struct Mix_Chunk;

namespace kq {

class AudioClip {
  public:
    ~AudioClip();
    std::string name;
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return int(float(frequency_) * length_ + 0.5f); }

    static std::shared_ptr<AudioClip> FromPcm(const std::string& name, const Pcm& pcm);
    // A WAV file (its bytes); null with a logged reason when it is not one.
    static std::shared_ptr<AudioClip> FromWav(const std::string& name, std::vector<uint8_t> bytes);
    // A sound file under assets/ by resource path without extension ("Sounds/coin").
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // The mixer's copy, made when the audio device is open; null when running silent.
    Mix_Chunk* chunk();

  private:
    std::vector<uint8_t> wav_;
    Mix_Chunk* chunk_ = nullptr;
    float length_ = 0;
    int frequency_ = 0, channels_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// The app's named sounds: a file "Sounds/<name>.wav" under assets/ when there is one, else the
// synthesised placeholder for that purpose. Cached.
class AudioClips {
  public:
    static AudioClipPtr Get(const std::string& name);
    // Writes every placeholder as <folder>/<name>.wav (for shipping or listening to them).
    static bool WritePlaceholders(const std::string& folder);
    static void Clear();
};

}  // namespace kq
