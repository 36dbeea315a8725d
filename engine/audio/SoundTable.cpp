// Reading the clip table.
#include "engine/audio/SoundTable.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace kq {

// Turns the text of the clip table into a list of sounds, one line at a time. A clip line opens a
// new sound, and the play, synth and note lines after it apply to the last one opened, so the
// order of lines carries meaning. Reading stops at the first problem, and the sounds read before
// it stay in the table, so the error has to be checked before the list is used. A last pass over
// the finished list checks what a single line cannot show.
const SoundSpec* SoundTable::Find(const std::string& name) const {
    // The result points into the vector, so it holds only while `sounds` is left unchanged.
    for (const SoundSpec& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

std::optional<int> ParseNoteName(const std::string& t) {
    if (t.empty()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(t[0]))) {
        for (char c : t)
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        int v = std::stoi(t);
        // 127 passes and 128 gives nothing; a minus sign is no digit, so "-1" never gets this far.
        return v <= 127 ? std::optional<int>(v) : std::nullopt;
    }
    // Semitones above C, since an octave number changes at C and not at A.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = char(std::toupper(static_cast<unsigned char>(t[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int key = steps[letter - 'A'];
    size_t at = 1;
    // The first letter may be in either case, but a flat is a lowercase b. The shift may cross an
    // octave: "Cb4" ends as 59, one below C4.
    if (at < t.size() && (t[at] == '#' || t[at] == 'b')) key += t[at++] == '#' ? 1 : -1;
    if (at >= t.size()) return std::nullopt;
    int octave = 0;
    for (; at < t.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(t[at]))) return std::nullopt;
        octave = octave * 10 + (t[at] - '0');
    }
    // "F#5" has key 5 + 1 = 6, so (5 + 1) * 12 + 6 = 78. "G9" gives 127, the highest key, and
    // "G#9" is refused.
    int v = (octave + 1) * 12 + key;
    return v >= 0 && v <= 127 ? std::optional<int>(v) : std::nullopt;
}

namespace {
// The whole word must be a number: "1.5s" uses three of its four characters and is refused. The
// exceptions of stof, for no number or one out of range, become false too.
bool ToFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

SoundTable ParseSoundTable(const std::string& text) {
    SoundTable table;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0, program = 0;
    std::set<std::string> names;
    // Keeps the first error only. Callers write `return fail(...), table`, which records the error
    // and then returns the table holding it.
    auto fail = [&](const std::string& why) {
        if (table.error.empty()) table.error = "line " + std::to_string(lineNo) + ": " + why;
    };
    while (std::getline(in, raw) && table.error.empty()) {
        ++lineNo;
        // A comment starts with a "#" of its own; the "#" of a sharp note is no comment.
        for (size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
                raw.erase(i);
                break;
            }
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        if (w[0] == "clip") {
            if (w.size() < 3 || (w[2] != "effect" && w[2] != "background"))
                return fail("clip NAME effect|background [loop] [length SECONDS]"), table;
            if (!names.insert(w[1]).second) return fail("clip \"" + w[1] + "\" twice"), table;
            SoundSpec s;
            s.name = w[1];
            s.background = w[2] == "background";
            s.line = lineNo;
            for (size_t i = 3; i < w.size(); ++i) {
                if (w[i] == "loop") {
                    s.loop = true;
                } else if (w[i] == "length" && i + 1 < w.size() && ToFloat(w[i + 1], s.length) &&
                           s.length > 0) {
                    // Steps over the number, which the condition above has already stored in the
                    // length.
                    ++i;
                } else {
                    return fail("unknown word \"" + w[i] + "\""), table;
                }
            }
            // Checked after all the words, so "loop length 2" and "length 2 loop" both pass.
            if (s.loop && s.length <= 0) return fail("a loop needs its length"), table;
            table.sounds.push_back(s);
            // An instrument chosen in one clip does not carry over into the next.
            program = 0;
            continue;
        }
        if (table.sounds.empty()) return fail("a score line before the first clip"), table;
        // Taken afresh for each line, because adding a clip may move the vector's elements.
        SoundSpec& s = table.sounds.back();
        if (w[0] == "play") {
            // "play 12 marimba": the name after the number is for the reader.
            if (w.size() >= 2 && w[1] == "drums") {
                program = -1;
            } else {
                auto p = w.size() >= 2 ? ParseNoteName(w[1]) : std::nullopt;
                // ParseNoteName also takes names such as "C4", so the digit test keeps this to
                // plain numbers. A value in `p` means w[1] exists and is not empty.
                if (!p || !std::isdigit(static_cast<unsigned char>(w[1][0])))
                    return fail("play PROGRAM (0..127) or play drums"), table;
                program = *p;
            }
        } else if (w[0] == "synth") {
            if (w.size() < 2) return fail("synth RECIPE [NUMBERS]"), table;
            s.synth = w[1];
            for (size_t i = 2; i < w.size(); ++i) {
                float v = 0;
                if (!ToFloat(w[i], v)) return fail("not a number: \"" + w[i] + "\""), table;
                s.synthArgs.push_back(v);
            }
        } else {
            ScoreNote n;
            float vel = 0;
            auto key = w.size() == 4 ? ParseNoteName(w[2]) : std::nullopt;
            // The word count is tested first, so the indexes after it exist.
            if (w.size() != 4 || !ToFloat(w[0], n.start) || !ToFloat(w[1], n.seconds) || !key ||
                !ToFloat(w[3], vel) || n.start < 0 || n.seconds <= 0 || vel < 1 || vel > 127)
                return fail("a note is START SECONDS NOTE VELOCITY"), table;
            n.key = *key;
            // Fractions are dropped, so 90.7 plays as 90; the range was checked before this.
            n.velocity = int(vel);
            n.program = program;
            s.notes.push_back(n);
        }
    }
    for (const SoundSpec& s : table.sounds) {
        if (!table.error.empty()) break;
        // Makes the message name the line where the clip starts, not the last line of the table.
        lineNo = s.line;
        // The two are equal when both are empty or both are filled, and either case is an error.
        if (s.notes.empty() == s.synth.empty())
            fail("clip \"" + s.name + "\" needs notes or one synth line, not both");
    }
    return table;
}

SoundTable LoadSoundTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        SoundTable t;
        t.error = "cannot read " + path;
        return t;
    }
    std::stringstream all;
    all << in.rdbuf();
    return ParseSoundTable(all.str());
}

}  // namespace kq
