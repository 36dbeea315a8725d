// The placeholder sound recipes.
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace kq {
namespace {

constexpr int kRate = 22050;
constexpr float kTau = 6.2831853f;

// One voice: a frequency sweep with an attack/decay envelope and an optional share of noise.
struct Note {
    float start, seconds, fromHz, toHz;
    float volume = 0.5f;
    float noise = 0;
    bool square = false;
};

Pcm Render(float total, const std::vector<Note>& notes) {
    Pcm pcm;
    pcm.rate = kRate;
    pcm.channels = 1;
    std::vector<float> mix(size_t(total * kRate), 0.0f);
    uint32_t seed = 12345;
    for (const Note& n : notes) {
        float phase = 0;
        size_t first = size_t(n.start * kRate), count = size_t(n.seconds * kRate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            float t = float(i) / float(count);
            float hz = n.fromHz + (n.toHz - n.fromHz) * t;
            phase += kTau * hz / kRate;
            float tone = n.square ? (std::sin(phase) >= 0 ? 1.0f : -1.0f) : std::sin(phase);
            seed = seed * 1664525u + 1013904223u;
            float noise = float(int32_t(seed >> 8) % 65536) / 32768.0f - 1.0f;
            float env = std::min(1.0f, t * 40.0f) * std::pow(1.0f - t, 1.5f);
            mix[first + i] += n.volume * env * ((1 - n.noise) * tone + n.noise * noise);
        }
    }
    pcm.samples.reserve(mix.size());
    for (float v : mix)
        pcm.samples.push_back(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000.0f)));
    return pcm;
}

const std::map<std::string, std::function<Pcm()>>& Recipes() {
    static const std::map<std::string, std::function<Pcm()>> recipes = {
        {"correct",
         [] {
             return Render(0.35f, {{0, 0.15f, 660, 660}, {0.12f, 0.23f, 990, 990}});
         }},
        {"correct2",
         [] {
             return Render(0.4f,
                           {{0, 0.13f, 523, 523}, {0.1f, 0.13f, 659, 659}, {0.2f, 0.2f, 784, 784}});
         }},
        {"correct3",
         [] {
             return Render(0.3f, {{0, 0.3f, 700, 1400}});
         }},
        {"wrong",
         [] {
             return Render(0.45f, {{0, 0.45f, 220, 140, 0.5f, 0, true}});
         }},
        {"tick",
         [] {
             return Render(0.05f, {{0, 0.05f, 1800, 1800, 0.6f, 0.3f}});
         }},
        {"power",
         [] {
             return Render(0.6f, {{0, 0.6f, 300, 1500, 0.45f}, {0.1f, 0.5f, 450, 2200, 0.2f}});
         }},
        {"gameEnd",
         [] {
             return Render(1.2f, {{0, 0.3f, 523, 523},
                                  {0.3f, 0.3f, 659, 659},
                                  {0.6f, 0.6f, 784, 784},
                                  {0.6f, 0.6f, 1046, 1046, 0.3f}});
         }},
        {"button",
         [] {
             return Render(0.08f, {{0, 0.08f, 900, 600, 0.5f}});
         }},
        {"coin",
         [] {
             return Render(0.3f, {{0, 0.08f, 988, 988}, {0.07f, 0.23f, 1319, 1319}});
         }},
        {"pop",
         [] {
             return Render(0.12f, {{0, 0.12f, 500, 120, 0.6f, 0.6f}});
         }},
        {"splash",
         [] {
             return Render(0.5f, {{0, 0.5f, 200, 80, 0.5f, 0.9f}});
         }},
        {"hit",
         [] {
             return Render(0.15f, {{0, 0.15f, 160, 60, 0.7f, 0.4f}});
         }},
        {"whoosh",
         [] {
             return Render(0.4f, {{0, 0.4f, 400, 1200, 0.35f, 0.85f}});
         }},
        {"bonus",
         [] {
             return Render(
                 0.7f, {{0, 0.2f, 784, 784}, {0.15f, 0.2f, 988, 988}, {0.3f, 0.4f, 1175, 1568}});
         }},
        {"blast",
         [] {
             return Render(0.6f, {{0, 0.6f, 90, 30, 0.8f, 0.8f}});
         }},
        {"slide",
         [] {
             return Render(0.25f, {{0, 0.25f, 300, 500, 0.3f, 0.7f}});
         }},
    };
    return recipes;
}

}  // namespace

const std::vector<std::string>& SynthNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [k, v] : Recipes()) n.push_back(k);
        return n;
    }();
    return names;
}

bool HasSynth(const std::string& name) {
    return Recipes().count(name) > 0;
}

Pcm Synthesize(const std::string& name) {
    auto it = Recipes().find(name);
    if (it != Recipes().end()) return it->second();
    return Render(0.1f, {{0, 0.1f, 440, 440, 0.3f}});
}

}  // namespace kq
