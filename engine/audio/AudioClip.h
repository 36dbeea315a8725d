// AudioClip: a sound in memory with its name and length, loaded from a WAV file, and available by
// the clip name the scenes use ("correct", "wrong", "tick", "power", "gameEnd", "button", ...).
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

// The app's named sounds: a file "Sounds/<name>.wav" under assets/ when there is one, else the one
// the build rendered from the clip table (assets/sounds/clips.txt) into the sounds folder. A name
// with neither is logged and plays nothing. Cached while something plays or holds it.
class AudioClips {
  public:
    static AudioClipPtr Get(const std::string& name);
    // The clip name of a sound asked for by purpose only ("praise", "click", "end", ...); names
    // that are no purpose are clip names themselves.
    static std::string ForPurpose(const std::string& purpose);
    // The rendered sounds (KQ_SOUNDS when set, else the build's own folder).
    static std::string Folder();
    static void Clear();
    // Drops the cached clips that no source or holder keeps any more (each scene load does, once
    // the old scene is gone); the number dropped. A name without a sound stays known as such.
    static size_t ReleaseUnused();
    // The names of the clips the cache holds sounds of.
    static std::vector<std::string> CachedNames();
};

}  // namespace kq
