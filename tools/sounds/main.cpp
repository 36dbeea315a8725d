// kivoquest-sounds: renders the clip table into one 44.1 kHz WAV per clip name. Scored sounds play
// on FluidSynth with the General MIDI soundfont; made effects come from SoundSynth. Every sound is
// finished the same way (SoundLevels): no DC, 5 ms fades, effects equally loud, backgrounds lower.
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SoundLevels.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/SoundTable.h"
#include "engine/audio/Wav.h"

namespace kq {
namespace {

// Renders each table entry to samples, with SynthEffect when it names an effect and PlayScore
// otherwise. FoldLoop or TrimTail then settles the length, a silence check follows, and
// FinishSound and WriteWav produce the file. Run drives this one clip at a time; a clip that fails
// is reported and counted while the others go on. The stamp file is written only when no clip
// failed.
constexpr float kTailSeconds = 2.0f;  // the longest a note may ring on after its release

// One note becomes two of these, an on and an off, placed by sample frame from the start of the
// sound.
struct Event {
    int frame;
    bool on;
    int channel, key, velocity;
};

// The notes on the synthesiser, one MIDI channel per instrument (channel 10 is the drum kit).
std::vector<float> PlayScore(const SoundSpec& s, const std::string& soundfont) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSoundRate);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.gain", 0.4);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    // A small room: enough air around the notes, short enough for the sounds to end cleanly.
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.35);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.3);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.5);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.25);
    // The synthesiser is created from the settings, so they are filled in first, and it is deleted
    // before them.
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::vector<float> out;
    // A failure returns no samples. The length step then pads them with zeros, so Run reports the
    // clip as silent.
    if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return out;
    }
    std::vector<int> programs;  // channel -> program
    std::vector<Event> events;
    float end = 0;
    for (const ScoreNote& n : s.notes) {
        // Channels count from 0 here, so 9 is the drum channel. A note with a negative program
        // stays on it.
        int ch = 9;
        if (n.program >= 0) {
            auto it = std::find(programs.begin(), programs.end(), n.program);
            int index = int(it - programs.begin());
            if (it == programs.end()) programs.push_back(n.program);
            // Programs get channels in order of first use, stepping over 9: the ninth gets channel
            // 8, the tenth channel 10. Fifteen programs fill sixteen channels.
            ch = index < 9 ? index : index + 1;
            fluid_synth_program_change(synth, ch, n.program);
        }
        events.push_back({int(n.start * kSoundRate), true, ch, n.key, n.velocity});
        events.push_back({int((n.start + n.seconds) * kSoundRate), false, ch, n.key, 0});
        end = std::max(end, n.start + n.seconds);
    }
    // Stability matters when a note ends on the frame where a later listed note of the same key
    // starts: the off stays ahead of the on, so the new note is not cut.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    // A loop renders its set length, other scores run to their last release, and both get the
    // tail: a last release at 0.5 s gives 2.5 s, or 110250 frames.
    const int total = int((s.loop ? s.length : end) * kSoundRate + kTailSeconds * kSoundRate);
    std::vector<float> left(static_cast<size_t>(total)), right(static_cast<size_t>(total));
    size_t next = 0;
    for (int at = 0; at < total;) {
        // Everything due by this frame is sent before the frames that should sound it are
        // rendered.
        while (next < events.size() && events[next].frame <= at) {
            const Event& e = events[next++];
            if (e.on)
                fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(synth, e.channel, e.key);
        }
        int block = std::min(64, total - at);
        // Shortens the block to stop at the next event: at frame 100 with an event at 130 it
        // renders 30 frames, not 64. The lower bound of 1 keeps the loop advancing.
        if (next < events.size()) block = std::clamp(events[next].frame - at, 1, block);
        fluid_synth_write_float(synth, block, left.data(), at, 1, right.data(), at, 1);
        at += block;
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    out.resize(size_t(total));
    // Averaging, not adding, keeps the mono mix within the range of the two channels.
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (left[i] + right[i]);
    return out;
}

// A loop is exactly its length: what rings on past the end sounds again from the start.
void FoldLoop(std::vector<float>& x, float seconds) {
    const size_t len = size_t(seconds * kSoundRate);
    if (x.size() <= len) {
        x.resize(len, 0.0f);
        return;
    }
    // The modulo lets a tail longer than the loop wrap more than once: with a length of 4, sample
    // 9 is added to sample 1.
    for (size_t i = len; i < x.size(); ++i) x[i % len] += x[i];
    x.resize(len);
}

// Ends the sound where it has died away (50 dB under its peak), or at its set length.
void TrimTail(std::vector<float>& x, float length) {
    // For pure silence this is 0 and no sample lies below it, so nothing is trimmed.
    const float floor = PeakOf(x) * 0.003f;
    size_t last = x.size();
    while (last > 0 && std::fabs(x[last - 1]) < floor) --last;
    // Keeps 10 ms, 441 frames, past the last audible sample.
    last = std::min(x.size(), last + size_t(0.01f * kSoundRate));
    // A set length replaces the search result but cannot extend past the samples there are.
    if (length > 0) last = std::min(x.size(), size_t(length * kSoundRate));
    // At least 20 ms, 882 frames, remain, padded with zeros if needed.
    x.resize(std::max<size_t>(last, size_t(0.02f * kSoundRate)), 0.0f);
}

// Returns 2 for a wrong argument count, 1 when the table, the soundfont or a clip fails, and 0
// otherwise.
int Run(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kivoquest-sounds TABLE SOUNDFONT OUT_FOLDER\n");
        return 2;
    }
    const std::string soundfont = argv[2];
    const std::filesystem::path outDir = argv[3];
    SoundTable table = LoadSoundTable(argv[1]);
    if (!table.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], table.error.c_str());
        return 1;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(soundfont, ec)) {
        std::fprintf(stderr, "kivoquest-sounds: no soundfont at %s\n", soundfont.c_str());
        return 1;
    }
    std::filesystem::create_directories(outDir, ec);
    // A null handler silences these levels; the error and panic levels keep theirs.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    int failures = 0;
    for (const SoundSpec& s : table.sounds) {
        std::vector<float> x;
        // A named effect takes precedence over any notes in the same entry.
        if (!s.synth.empty()) {
            auto made = SynthEffect(s.synth, s.synthArgs);
            if (!made) {
                std::fprintf(stderr, "%s: clip \"%s\": no effect \"%s\"\n", argv[1], s.name.c_str(),
                             s.synth.c_str());
                ++failures;
                continue;
            }
            x = std::move(*made);
        } else {
            x = PlayScore(s, soundfont);
        }
        if (s.loop)
            FoldLoop(x, s.length);
        else
            TrimTail(x, s.length);
        // Tested before FinishSound changes the level, so the limit applies to what was rendered.
        if (PeakOf(x) < 1e-4f) {
            std::fprintf(stderr, "%s: clip \"%s\" rendered silent\n", argv[1], s.name.c_str());
            ++failures;
            continue;
        }
        Pcm pcm = FinishSound(std::move(x), kSoundRate,
                              s.background ? kBackgroundLoudnessDb : kEffectLoudnessDb);
        if (!WriteWav((outDir / (s.name + ".wav")).string(), pcm)) {
            std::fprintf(stderr, "kivoquest-sounds: cannot write %s.wav\n", s.name.c_str());
            ++failures;
        }
    }
    if (failures) return 1;
    // A failed run returns before this and leaves any earlier stamp as it was.
    std::ofstream((outDir / "rendered.stamp").string()) << table.sounds.size() << " sounds\n";
    std::printf("kivoquest-sounds: %zu sounds in %s\n", table.sounds.size(),
                outDir.string().c_str());
    return 0;
}

}  // namespace
}  // namespace kq

int main(int argc, char** argv) {
    return kq::Run(argc, argv);
}
