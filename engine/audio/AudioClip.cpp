// Clips from PCM, WAV bytes and sound files; the app's sounds by name.
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "BuildPaths.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace kq {

// Wraps WAV bytes as clips and caches them by name. The loading paths end in FromWav, which takes
// length and format from the header; the mixer's chunk is made later, when chunk() is first called
// with a device available. AudioClips::Get tries the cache, then the assets, then the rendered
// folder, and remembers misses as well. When a scene unloads, a listener drops the clips that only
// the cache still holds.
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
    // The length comes from the header, not from the mixer, so a clip can be timed even without a
    // device.
    clip->length_ = info->seconds();
    clip->frequency_ = info->rate;
    clip->channels_ = info->channels;
    clip->wav_ = std::move(bytes);
    return clip;
}

namespace {
std::shared_ptr<AudioClip> LoadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return AudioClip::FromWav(std::filesystem::path(file).stem().string(), std::move(bytes));
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto file = Resources::Resolve(path, {".wav"});
    return file ? LoadFile(*file) : nullptr;
}

Mix_Chunk* AudioClip::chunk() {
    // Without a device this returns null and the clip stays usable for its length. A refused chunk
    // also stays null, so the next call tries again.
    if (chunk_ || wav_.empty() || !AudioDevice::Open()) return chunk_;
    // This reads wav_ in place without copying, so the bytes must stay put during the load. The 1
    // passed below makes the mixer close the reader, also on failure.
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

// A scene's sounds go with it: once its sources are gone, the clips only the cache holds are let
// go before the next scene loads its own (a clip still fading out is halted by the mixer first).
const int kReleaseOnSceneUnload =
    SceneManager::AddSceneUnloadedListener([](const Scene&) { AudioClips::ReleaseUnused(); });
}  // namespace

std::string AudioClips::Folder() {
    const char* env = std::getenv("KQ_SOUNDS");
    // A variable set to an empty string counts as unset.
    return env && *env ? env : KQ_SOUNDS_DIR;
}

AudioClipPtr AudioClips::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    AudioClipPtr clip;
    // Clip names are plain words: a name that could leave the sounds folder is no clip.
    const bool plain = !name.empty() && name.find_first_of("/\\.") == std::string::npos;
    if (plain) {
        clip = AudioClip::Load("Sounds/" + name);
        std::error_code ec;
        const std::string rendered = Folder() + "/" + name + ".wav";
        // The error code overload makes an unreadable path count as no file instead of throwing.
        if (!clip && std::filesystem::is_regular_file(rendered, ec)) clip = LoadFile(rendered);
    }
    if (clip)
        clip->name = name;
    else
        Debug::LogWarning("no sound for the clip \"" + name + "\" in " + Folder() +
                          " (is it in assets/sounds/clips.txt?)");
    // A null is stored too, so a missing name is searched for and logged once, then answered from
    // the cache until Clear.
    cache[name] = clip;
    return clip;
}

std::string AudioClips::ForPurpose(const std::string& purpose) {
    static const std::map<std::string, std::string> names = {
        {"praise", "correct"}, {"wrong", "wrong"},   {"power", "power"},
        {"end", "gameEnd"},    {"tick", "tick"},     {"click", "button"},
        {"key", "key"},        {"submit", "button"}, {"count-down", "countdown1"},
        {"splash", "splash"},  {"pop", "highlight"}};
    auto it = names.find(purpose);
    // "end" gives "gameEnd", while a name not in the table, such as "coin", comes back unchanged.
    return it == names.end() ? purpose : it->second;
}

void AudioClips::Clear() {
    Cache().clear();
}

size_t AudioClips::ReleaseUnused() {
    // A count of 1 means the cache is the last holder. A remembered miss is a null pointer with
    // count 0, so it stays.
    return std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::vector<std::string> AudioClips::CachedNames() {
    std::vector<std::string> names;
    for (const auto& [name, clip] : Cache())
        if (clip) names.push_back(name);
    return names;
}

}  // namespace kq
