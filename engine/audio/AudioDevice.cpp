// Opening SDL_mixer with a fallback to the dummy driver.
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace kq {
namespace {
// Opens the mixer at most once and keeps the outcome in one shared State. Open picks the dummy
// driver when no sound output seems likely, tries to open, and on failure tries once more with the
// dummy. Later calls return the stored result until Close resets it. The query methods read the
// state and do not open anything.
struct State {
    bool tried = false, open = false;
    std::string driver;
    uint64_t openedAt = 0;  // SDL ticks (ms)
};
State& S() {
    static State s;
    return s;
}

// No sound card and no sound server: asking ALSA only fills the log with its complaints.
bool SoundOutputLikely() {
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    for (const char* socket : {"/pulse/native", "/pipewire-0"})
        if (std::filesystem::exists(std::string(runtime) + socket, ec)) return true;
    return false;
}

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Shutting audio down again lets a second attempt choose its driver afresh from the
        // changed environment variable.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    return true;
}
}  // namespace

bool AudioDevice::Open() {
    State& s = S();
    if (s.tried) return s.open;
    // Set before the attempt, so a failure is remembered and not retried on every sound.
    s.tried = true;
    // A driver named in the environment skips this guess and gets the first attempt.
    if (!std::getenv("SDL_AUDIODRIVER") && !SoundOutputLikely())
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    s.open = TryOpen();
    if (!s.open) {
        // Headless machines have no sound card: the dummy driver plays into nothing.
        std::string why = SDL_GetError();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        s.open = TryOpen();
        if (s.open)
            Debug::Log("audio: no sound device (" + why + "); using the dummy driver");
        else
            Debug::LogWarning(std::string("audio: no mixer at all, running silent: ") +
                              SDL_GetError());
    }
    if (s.open) {
        s.driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
        s.openedAt = SDL_GetTicks64();
    }
    return s.open;
}

bool AudioDevice::isOpen() {
    return S().open;
}
bool AudioDevice::silent() {
    // Before the first Open this is false, although isOpen is false too.
    return S().tried && !S().open;
}
const char* AudioDevice::driver() {
    return S().driver.c_str();
}

double AudioDevice::secondsOpen() {
    return S().open ? double(SDL_GetTicks64() - S().openedAt) / 1000.0 : 0.0;
}

bool AudioDevice::logPlays() {
    // Read once, so changing the variable later has no effect.
    static const bool on = std::getenv("KQ_AUDIO_LOG") != nullptr;
    return on;
}

void AudioDevice::Close() {
    State& s = S();
    if (s.open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Clearing `tried` as well lets the next Open start over.
    s = State{};
}

}  // namespace kq
