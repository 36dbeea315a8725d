// Clips from PCM, WAV bytes and asset files; the named placeholder table.
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace kq {

AudioClip::~AudioClip() {
    if (chunk_ && AudioDevice::isOpen()) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(const std::string& name, const Pcm& pcm) {
    return FromWav(name, EncodeWav(pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, std::vector<uint8_t> bytes) {
    auto info = ReadWavInfo(bytes);
    if (!info) {
        Debug::LogError("AudioClip \"" + name + "\": not a PCM WAV sound");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length_ = info->seconds();
    clip->frequency_ = info->rate;
    clip->channels_ = info->channels;
    clip->wav_ = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto file = Resources::Resolve(path, {".wav"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return FromWav(std::filesystem::path(*file).stem().string(), std::move(bytes));
}

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ || wav_.empty() || !AudioDevice::Open()) return chunk_;
    SDL_RWops* rw = SDL_RWFromConstMem(wav_.data(), int(wav_.size()));
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk_)
        Debug::LogWarning("AudioClip \"" + name + "\": the mixer refused it: " + Mix_GetError());
    return chunk_;
}

namespace {
std::map<std::string, AudioClipPtr>& Cache() {
    static std::map<std::string, AudioClipPtr> cache;
    return cache;
}
}  // namespace

AudioClipPtr AudioClips::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    AudioClipPtr clip = AudioClip::Load("Sounds/" + name);
    if (!clip) clip = AudioClip::FromPcm(name, Synthesize(name));
    if (clip) clip->name = name;
    cache[name] = clip;
    return clip;
}

bool AudioClips::WritePlaceholders(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    for (const std::string& n : SynthNames())
        ok = WriteWav(folder + "/" + n + ".wav", Synthesize(n)) && ok;
    return ok;
}

void AudioClips::Clear() {
    Cache().clear();
}

}  // namespace kq
