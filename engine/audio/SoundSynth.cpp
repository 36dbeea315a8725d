// The made effects: filtered noise and gliding tones under smooth envelopes.
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/audio/SoundLevels.h"

namespace kq {
namespace {

constexpr float kPi = 3.14159265f;

// Repeatable white noise: every build renders the same files.
struct Noise {
    uint32_t seed = 0x2545F491u;
    float operator()() {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return float(int32_t(seed)) / 2147483648.0f;
    }
};

// A state-variable band-pass filter whose centre may move from sample to sample.
struct BandPass {
    float low = 0, band = 0;
    float operator()(float in, float hz, float q) {
        const float f = 2.0f * std::sin(kPi * std::min(hz, 0.2f * kSoundRate) / kSoundRate);
        low += f * band;
        const float high = in - low - band / q;
        band += f * high;
        return band;
    }
};

// Rises over `attack` seconds along a quarter sine, then dies away over the rest along a half
// cosine: no corner anywhere.
float Soft(float t, float total, float attack) {
    if (t < 0 || t > total) return 0;
    if (t < attack) return std::sin(0.5f * kPi * t / attack);
    const float u = (t - attack) / std::max(1e-4f, total - attack);
    return 0.5f + 0.5f * std::cos(kPi * u);
}

std::vector<float> Frames(float seconds) {
    return std::vector<float>(size_t(std::max(0.02f, seconds) * kSoundRate), 0.0f);
}

float Arg(const std::vector<float>& a, size_t i, float fallback) {
    return i < a.size() && a[i] > 0 ? a[i] : fallback;
}

// Noise through a band whose centre follows `hz(u)` (u: 0..1 over the sound), under a soft
// envelope of `envLen` seconds rising over `attack`.
template <class Hz>
std::vector<float> NoiseBand(float len, float q, float envLen, float attack, Hz hz) {
    auto x = Frames(len);
    Noise n;
    BandPass bp;
    for (size_t i = 0; i < x.size(); ++i) {
        const float t = float(i) / kSoundRate;
        x[i] = bp(n(), hz(t / len), q) * Soft(t, envLen, attack);
    }
    return x;
}

// Adds a tone from `at` for `dur` seconds whose pitch is `hz(u)` (u: 0..1 over the tone), with a
// round onset of `attack` seconds and an exponential decay of `decay` per second.
template <class Hz>
void AddGlide(std::vector<float>& x, float at, float dur, float level, float attack, float decay,
              Hz hz) {
    float phase = 0;
    for (float t = 0; t < dur; t += 1.0f / kSoundRate) {
        const size_t i = size_t((at + t) * kSoundRate);
        if (i >= x.size()) break;
        phase += 2 * kPi * hz(t / dur) / kSoundRate;
        x[i] += level * std::sin(phase) * Soft(t, dur, attack) * std::exp(-decay * t);
    }
}

// Air moving past: noise through a band that sweeps up and back down, swelling in the middle.
std::vector<float> Whoosh(const std::vector<float>& a) {
    const float len = Arg(a, 0, 0.45f);
    return NoiseBand(len, 1.6f, len, 0.45f * len,
                     [](float u) { return 350.0f + 2200.0f * std::sin(kPi * u); });
}

// A plane passing: a low roar that brightens as it comes and fades as it goes, with a faint hiss.
std::vector<float> Jet(const std::vector<float>& a) {
    const float len = Arg(a, 0, 1.0f);
    auto x = Frames(len);
    Noise n;
    BandPass roar, hiss;
    for (size_t i = 0; i < x.size(); ++i) {
        const float t = float(i) / kSoundRate, u = t / len;
        const float hz = 180.0f + 900.0f * std::sin(kPi * std::min(1.0f, u * 1.2f));
        const float v = roar(n(), hz, 0.9f) + 0.25f * hiss(n(), 5000.0f, 0.7f);
        x[i] = v * Soft(t, len, 0.4f * len);
    }
    return x;
}

// Water: a burst of noise whose brightness falls away, with a few rising droplets after it.
std::vector<float> Splash(const std::vector<float>& a) {
    const float len = Arg(a, 0, 0.6f);
    auto x = NoiseBand(len, 0.8f, 0.75f * len, 0.012f,
                       [](float u) { return 2800.0f * std::exp(-3.0f * u) + 300.0f; });
    for (auto [at, hz] : {std::pair{0.3f, 900.0f}, {0.45f, 1300.0f}, {0.6f, 1100.0f}})
        AddGlide(x, at * len, 0.06f, 0.25f, 0.004f, 0.0f,
                 [hz = hz](float u) { return hz * (1.0f + 1.2f * u); });
    return x;
}

// One drop from a tap: a tone gliding up with a round onset, and a quieter echo of it.
std::vector<float> Drip(const std::vector<float>& a) {
    const float len = Arg(a, 0, 0.3f);
    auto x = Frames(len);
    for (auto [at, level] : {std::pair{0.0f, 1.0f}, {0.11f, 0.35f}})
        AddGlide(x, at, std::min(0.12f, len - at), level, 0.006f, 18.0f,
                 [](float u) { return 650.0f + 900.0f * std::sqrt(u); });
    return x;
}

// A card or a page turning: a short band of noise around `hz` with a soft thump under it.
std::vector<float> Flick(const std::vector<float>& a) {
    const float len = Arg(a, 0, 0.14f), hz = Arg(a, 1, 2500.0f);
    auto x = Frames(len);
    Noise n;
    BandPass bp;
    float phase = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const float t = float(i) / kSoundRate;
        phase += 2 * kPi * 140.0f / kSoundRate;
        const float env = Soft(t, len, 0.008f) * std::exp(-6.0f * t / len);
        x[i] = (bp(n(), hz * (1.0f - 0.3f * t / len), 1.2f) + 0.3f * std::sin(phase)) * env;
    }
    return x;
}

// A soft spray of water or air, even in the middle: for sounds that repeat under a scene.
std::vector<float> Spray(const std::vector<float>& a) {
    const float len = Arg(a, 0, 1.2f);
    return NoiseBand(len, 0.6f, len, 0.3f * len, [](float) { return 4200.0f; });
}

using Recipe = std::function<std::vector<float>(const std::vector<float>&)>;
const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> r = {{"whoosh", Whoosh}, {"jet", Jet},
                                                    {"splash", Splash}, {"drip", Drip},
                                                    {"flick", Flick},   {"spray", Spray}};
    return r;
}

}  // namespace

const std::vector<std::string>& SynthRecipes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [k, v] : Recipes()) n.push_back(k);
        return n;
    }();
    return names;
}

std::optional<std::vector<float>> SynthEffect(const std::string& recipe,
                                              const std::vector<float>& args) {
    auto it = Recipes().find(recipe);
    if (it == Recipes().end()) return std::nullopt;
    return it->second(args);
}

}  // namespace kq
