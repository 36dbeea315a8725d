// The rendered sounds as a player hears them: every clip of the table is a clean 44.1 kHz file
// (peak under -1 dBFS, no DC, faded edges), the effects equally loud, the background sounds well
// under them; and the table reader and the finishing pass on inputs that show their faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "BuildPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLevels.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/SoundTable.h"
#include "engine/audio/Wav.h"

namespace kq::test {
namespace {

// Checks the sounds at three stages: the rendered WAV files named by the clip table, the table
// parser fed with small texts, and the synthesis and finishing steps run on made samples. The
// table is loaded once, on the first call, and shared by the tests that walk it, so each of them
// asserts on its entries before using them. The file checks decode samples through one reader,
// then compare sounds with each other as well as with fixed limits, since equal loudness and
// distinctness are properties of the whole set.
const SoundTable& Table() {
    static const SoundTable table =
        LoadSoundTable(std::string(KQ_ASSETS_DIR) + "/sounds/clips.txt");
    return table;
}

// One decoded file: the header's facts beside its samples, so a test can check the format and the
// sound from a single read.
struct Rendered {
    WavInfo info;
    std::vector<int16_t> samples;
};

std::optional<Rendered> ReadRendered(const std::string& name) {
    std::ifstream in(AudioClips::Folder() + "/" + name + ".wav", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto info = ReadWavInfo(bytes);
    // Only 16-bit data goes on, because the loop below takes two bytes for each sample.
    if (!info || info->bits != 16) return std::nullopt;
    Rendered r{*info, {}};
    const size_t start = bytes.size() - info->dataBytes;  // the data chunk ends the file
    // Samples are little-endian: bytes FF FF join to 65535, which the cast turns into -1. A lone
    // last byte is left out.
    for (size_t i = start; i + 1 < bytes.size(); i += 2)
        r.samples.push_back(int16_t(bytes[i] | (bytes[i + 1] << 8)));
    return r;
}

TEST(SoundFiles, EverySoundIsCleanAndTheEffectsAreEquallyLoud) {
    ASSERT_TRUE(Table().error.empty()) << Table().error;
    ASSERT_GE(Table().sounds.size(), 30u);
    const int minus1dB = int(32768 * std::pow(10.0, -1.0 / 20));  // 29204
    std::map<std::string, float> effects, backgrounds;
    std::map<std::string, std::vector<int16_t>> seen;
    for (const SoundSpec& spec : Table().sounds) {
        SCOPED_TRACE(spec.name);
        auto r = ReadRendered(spec.name);
        ASSERT_TRUE(r) << "not rendered into " << AudioClips::Folder();
        EXPECT_EQ(r->info.rate, 44100);
        EXPECT_EQ(r->info.channels, 1);
        const auto& x = r->samples;
        // More than 882 samples, or 20 ms. The fade loop below indexes 220 samples from either
        // end, so this has to be an assertion that stops the test.
        ASSERT_GT(x.size(), 44100u / 50);
        if (spec.loop) {
            // A loop has to match its stated length to the sample, or each repeat would drift from
            // the beat: 2 seconds is exactly 88200 samples.
            EXPECT_EQ(x.size(), size_t(std::lround(spec.length * 44100)));
        }

        int peak = 0;
        double sum = 0;
        for (int16_t v : x) {
            peak = std::max(peak, std::abs(int(v)));
            sum += v;
        }
        EXPECT_LT(peak, minus1dB);
        EXPECT_GT(peak, 32768 / 20) << "hardly audible";
        // The mean may lie at most about 32 steps from zero, a thousandth of full scale.
        EXPECT_LT(std::fabs(sum / double(x.size())), 0.001 * 32768) << "DC offset";

        // The first and last 5 ms rise from and fall to silence: no sample above a straight ramp.
        const size_t fade = 44100 * 5 / 1000;
        for (size_t i = 0; i < fade; ++i) {
            // The ramp climbs to the peak limit over 220 samples: about 134 at i = 0, 14604 at i =
            // 109 and 29206 at i = 219. The extra 2 leaves room for rounding.
            const double bound = minus1dB * double(i + 1) / double(fade) + 2;
            ASSERT_LE(std::abs(int(x[i])), bound) << "click at the start, sample " << i;
            ASSERT_LE(std::abs(int(x[x.size() - 1 - i])), bound) << "click at the end, " << i;
        }
        (spec.background ? backgrounds : effects)[spec.name] =
            LoudnessDb(ToFloat({44100, 1, x}), 44100);
        // Compares with the sounds already visited, so each pair is checked once. The current one
        // is stored only afterwards, or it would be found equal to itself.
        for (const auto& [other, samples] : seen) EXPECT_NE(samples, x) << "same as " << other;
        seen[spec.name] = x;
    }

    ASSERT_FALSE(effects.empty());
    ASSERT_FALSE(backgrounds.empty());
    // Both iterators are dereferenced below, which needs the non-empty check above.
    auto [quietest, loudest] = std::minmax_element(
        effects.begin(), effects.end(), [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 3.0f)
        << quietest->first << " " << quietest->second << " dB, " << loudest->first << " "
        << loudest->second << " dB";
    // The mean is taken over the decibel values themselves. With effects averaging -16 dB, a
    // background sound has to lie between -31 and -26 dB.
    double mean = 0;
    for (const auto& [n, db] : effects) mean += db / double(effects.size());
    for (const auto& [n, db] : backgrounds) {
        EXPECT_GE(mean - db, 10.0) << n << " is too loud under the effects";
        EXPECT_LE(mean - db, 15.0) << n << " is lost under the effects";
    }
}

// Looks only at names and settings in the table. That no two clips hold the same samples is
// checked by the test above, which reads the files.
TEST(SoundFiles, TheScoredPartsOfTheSpecialSoundsAreTheirOwn) {
    // The three card flips, the three praises and the three count-downs are three sounds each.
    for (auto group : {std::vector<std::string>{"flip1", "flip2", "flip3"},
                       std::vector<std::string>{"correct", "correct2", "correct3"},
                       std::vector<std::string>{"countdown1", "countdown2", "countdown3"}})
        for (const std::string& n : group) ASSERT_NE(Table().Find(n), nullptr) << n;
    const SoundSpec* tune = Table().Find("balanceTune");
    ASSERT_NE(tune, nullptr);
    EXPECT_TRUE(tune->background);
    EXPECT_TRUE(tune->loop);
    // Scored sounds name real instruments; made ones name a recipe that exists.
    for (const SoundSpec& s : Table().sounds) {
        // A clip has either a recipe or notes, so a made sound is finished here and has no
        // programs to check.
        if (!s.synth.empty()) {
            EXPECT_TRUE(SynthEffect(s.synth, s.synthArgs)) << s.name;
            continue;
        }
        for (const ScoreNote& n : s.notes) {
            // Programs 0 to 127 are the MIDI instruments; -1 is what the reader stores for notes
            // under "play drums".
            EXPECT_GE(n.program, -1) << s.name;
            EXPECT_LE(n.program, 127) << s.name;
        }
    }
}

// Each row gives the start of the expected message, so the wording after it may change freely. A
// fault in one line is reported at that line, while one that concerns the whole clip, such as
// having no notes, is reported at the clip's opening line. A repeated name is reported where it
// appears the second time.
TEST(SoundFiles, TheTableReaderNamesTheFirstFaultyLine) {
    const struct {
        const char* text;
        const char* error;  // empty: accepted
    } rows[] = {
        {"clip a effect\n  play 12\n  0 0.2 C5 100\n", ""},
        {"clip a effect\n  play drums\n  0 0.1 37 90\n", ""},
        {"clip a background loop length 2\n  synth spray 1\n", ""},
        {"clip a effect\n  0 0.2 H5 100\n", "line 2: a note is"},
        {"clip a effect\n  0 0.2 C5 200\n", "line 2: a note is"},
        {"clip a effect\n  0 -1 C5 100\n", "line 2: a note is"},
        {"  0 0.2 C5 100\n", "line 1: a score line before the first clip"},
        {"clip a loud\n", "line 1: clip NAME"},
        {"clip a effect loop\n  synth spray\n", "line 1: a loop needs its length"},
        {"clip a effect\n synth jet\nclip a effect\n synth jet\n", "line 3: clip \"a\" twice"},
        {"clip a effect\n  play 300\n", "line 2: play PROGRAM"},
        {"clip a effect\n  play 12\n", "line 1: clip \"a\" needs notes or one synth line"},
        {"clip a effect\n synth jet\n 0 0.1 C4 90\n", "line 1: clip \"a\" needs notes"},
        {"clip a effect sometimes\n", "line 1: unknown word \"sometimes\""},
    };
    for (const auto& r : rows) {
        SoundTable t = ParseSoundTable(r.text);
        // An empty expected text means the input must be accepted. It needs its own branch, as
        // every message starts with the empty string.
        if (!*r.error)
            EXPECT_TRUE(t.error.empty()) << r.text << t.error;
        else
            EXPECT_EQ(t.error.rfind(r.error, 0), 0u) << r.text << " gave: " << t.error;
    }
    SoundTable t = ParseSoundTable(
        "# comment\nclip x effect # trailing\n play 9 glockenspiel\n"
        " 0.5 0.25 F#5 90\n play drums\n 0 0.1 49 100\n");
    ASSERT_TRUE(t.error.empty()) << t.error;
    ASSERT_EQ(t.sounds[0].notes.size(), 2u);
    EXPECT_EQ(t.sounds[0].notes[0].program, 9);
    // C4 is 60, so C5 is 72, and F sharp six semitones higher is 78.
    EXPECT_EQ(t.sounds[0].notes[0].key, 78);
    EXPECT_FLOAT_EQ(t.sounds[0].notes[0].start, 0.5f);
    // A play line holds for the notes after it until the next one, so the second note is a drum
    // and the first keeps program 9.
    EXPECT_EQ(t.sounds[0].notes[1].program, -1);
    EXPECT_EQ(t.sounds[0].notes[1].key, 49);
    // An unreadable table must come back with an error, not as a valid table without sounds.
    EXPECT_FALSE(LoadSoundTable("/no/such/table.txt").error.empty());

    // Here -1 means the name is refused. Flats and sharps move by one: B3 is 59, so Bb3 is 58. The
    // number 128 is one past the highest MIDI key.
    for (auto [text, key] : {std::pair{"C4", 60},
                             {"A4", 69},
                             {"Bb3", 58},
                             {"C#6", 85},
                             {"C-1", -1},
                             {"60", 60},
                             {"128", -1},
                             {"", -1},
                             {"E", -1}})
        EXPECT_EQ(ParseNoteName(text).value_or(-1), key) << text;
}

TEST(SoundFiles, FinishingMendsAHarshSound) {
    // A square wave that starts and stops at full swing, sits off centre and clips.
    std::vector<float> harsh(44100 / 4);
    // Swings between -0.9 and 1.5, changing every 50 samples, which makes a 441 Hz wave centred on
    // 0.3.
    for (size_t i = 0; i < harsh.size(); ++i) harsh[i] = 0.3f + ((i / 50) % 2 ? 1.2f : -1.2f);
    // And a quiet click of a few samples.
    std::vector<float> click(44100 / 10, 0.0f);
    for (size_t i = 300; i < 310; ++i) click[i] = 0.02f;
    const struct {
        // Held by reference, so the two vectors above must outlive the rows.
        const std::vector<float>& in;
        float target;
        bool reachable;  // the click is too short to get there without clipping
    } rows[] = {{harsh, kEffectLoudnessDb, true},
                {click, kEffectLoudnessDb, false},
                {harsh, kBackgroundLoudnessDb, true}};
    for (const auto& [in, target, reachable] : rows) {
        Pcm out = FinishSound(in, 44100, target);
        // Finishing may not change the length, since a loop's length is exact.
        ASSERT_EQ(out.samples.size(), in.size());
        std::vector<float> x = ToFloat(out);
        EXPECT_LT(PeakOf(x), FromDb(-1.0f));
        EXPECT_LT(std::fabs(MeanOf(x)), 0.001f);
        // The edges must be exactly zero, even for the square wave that begins and ends at -0.9.
        EXPECT_EQ(out.samples.front(), 0);
        EXPECT_EQ(out.samples.back(), 0);
        // The click can't reach its target under the ceiling, so its peak is checked instead: it
        // must end between about 0.71 and 0.89 of full scale.
        if (reachable)
            EXPECT_NEAR(LoudnessDb(x, 44100), target, 0.5f);
        else
            EXPECT_GT(PeakOf(x), FromDb(-3.0f));  // as loud as the ceiling lets it be
    }
}

TEST(SoundFiles, MadeEffectsRiseAndFallSoftly) {
    for (const std::string& recipe : SynthRecipes()) {
        auto x = SynthEffect(recipe, {});
        ASSERT_TRUE(x) << recipe;
        // More than 2205 samples, or 50 ms, which also covers the 44 read below.
        ASSERT_GT(x->size(), 44100u / 20) << recipe;
        const float peak = PeakOf(*x);
        EXPECT_GT(peak, 0.01f) << recipe;
        // No hard onset: the first millisecond stays well under the sound's peak.
        float onset = 0;
        for (size_t i = 0; i < 44; ++i) onset = std::max(onset, std::fabs((*x)[i]));
        // Measured against the recipe's own peak, so the test holds at whatever level a recipe is
        // made.
        EXPECT_LT(onset, 0.5f * peak) << recipe;
    }
    // An unknown recipe gives no value, which the table test above relies on to catch a misspelt
    // name.
    EXPECT_FALSE(SynthEffect("thunder", {}));
}

}  // namespace
}  // namespace kq::test
