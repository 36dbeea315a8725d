// The clip table: every sound the app plays, by the clip name the scenes ask for, written as a
// short score (instrument, notes, velocities) or as a made effect, with its level (effect or
// background).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kq {

struct ScoreNote {
    float start = 0, seconds = 0;
    int program = 0;  // General MIDI instrument 0..127; -1: the drum kit (key = drum)
    int key = 60;     // MIDI note number
    int velocity = 100;
};

struct SoundSpec {
    std::string name;
    bool background = false;  // plays under a scene, quieter than the effects
    bool loop = false;        // its end joins its start (the tail is folded back)
    float length = 0;         // seconds; 0: until the notes have died away
    std::vector<ScoreNote> notes;
    std::string synth;  // a made effect (SoundSynth) instead of notes
    std::vector<float> synthArgs;
    int line = 0;  // where it starts in the table
};

struct SoundTable {
    std::vector<SoundSpec> sounds;
    std::string error;  // the first problem, with its line; empty when the table is sound
    const SoundSpec* Find(const std::string& name) const;
};

// "C4" = 60, "F#5" = 78, "Bb3" = 58, or a plain number; nothing when it is neither.
std::optional<int> ParseNoteName(const std::string& text);
SoundTable ParseSoundTable(const std::string& text);
// The table file; its error says so when it cannot be read.
SoundTable LoadSoundTable(const std::string& path);

}  // namespace kq
