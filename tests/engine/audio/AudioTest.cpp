// Clips and their lengths, the named sounds, playback clocks and the listener's global pause.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace kq::test {
namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        AudioListener::set_pause(false);
        listener = Debug::AddListener([this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) problems.push_back(line);
        });
    }
    void TearDown() override {
        Debug::RemoveListener(listener);
        AudioListener::set_pause(false);
        Engine::Reset();
    }
    static void Seconds(double s) {
        for (int i = 0, n = int(std::lround(s * 60)); i < n; ++i) Engine::Step(1.0 / 60);
    }
    AudioSource* Source(const char* name, AudioClipPtr clip, bool loop = false) {
        GameObject* go = GameObject::Create(name);
        auto* src = go->AddComponent<AudioSource>();
        src->playOnAwake = false;
        src->clip = std::move(clip);
        src->loop = loop;
        return src;
    }
    AudioSource* Source(const char* name, const char* clip, bool loop = false) {
        return Source(name, AudioClips::Get(clip), loop);
    }
    AudioSource* Source(const char* name, float seconds, bool loop = false) {
        return Source(name, Tone(seconds), loop);
    }
    // A quiet tone of an exact length, for the clocks of the sources.
    static AudioClipPtr Tone(float seconds) {
        Pcm pcm;
        pcm.rate = 44100;
        for (int i = 0, n = int(std::lround(seconds * 44100)); i < n; ++i)
            pcm.samples.push_back(int16_t(3000 * std::sin(2 * M_PI * 330 * i / 44100.0)));
        return AudioClip::FromPcm("tone", pcm);
    }
    int listener = 0;
    std::vector<std::string> problems;
};

// The length of a rendered sound file, from its own header.
float FileSeconds(const std::string& name) {
    std::ifstream in(AudioClips::Folder() + "/" + name + ".wav", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto info = ReadWavInfo(bytes);
    return info ? info->seconds() : -1.0f;
}

TEST_F(AudioTest, NamedClipsAreTheRenderedSoundsCachedByName) {
    for (const char* name : {"correct", "wrong", "tick", "power", "gameEnd", "button", "coin",
                             "splash", "flip1", "balanceTune"}) {
        AudioClipPtr clip = AudioClips::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->frequency(), 44100) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_NEAR(clip->length(), FileSeconds(name), 1e-4f) << name;
        EXPECT_EQ(AudioClips::Get(name), clip);  // cached
    }
    EXPECT_TRUE(problems.empty()) << problems.front();

    // A name without a sound plays nothing and says so, once; no name reaches outside the folder.
    for (const char* name : {"noSuchClip", "../sounds/correct", "", "a/b"}) {
        EXPECT_EQ(AudioClips::Get(name), nullptr) << name;
        EXPECT_EQ(AudioClips::Get(name), nullptr) << name;
    }
    EXPECT_EQ(problems.size(), 4u);
    AudioSource* src = Source("Nothing", "noSuchClip");
    src->Play();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, SoundsAskedForByPurposeHaveTheirClips) {
    const struct {
        const char* purpose;
        const char* clip;
    } rows[] = {{"praise", "correct"}, {"end", "gameEnd"},           {"click", "button"},
                {"submit", "button"},  {"count-down", "countdown1"}, {"star", "star"},
                {"jet", "jet"}};
    for (const auto& r : rows) {
        EXPECT_EQ(AudioClips::ForPurpose(r.purpose), r.clip) << r.purpose;
        EXPECT_NE(AudioClips::Get(AudioClips::ForPurpose(r.purpose)), nullptr) << r.purpose;
    }
}

TEST_F(AudioTest, WavFilesRoundTripAndBadOnesAreRefused) {
    // A folder of this process's own: the suites of several builds may run side by side.
    auto dir =
        std::filesystem::temp_directory_path() / ("kq_audio_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Pcm tone;  // 1.2 s of a 440 Hz tone, mono 22.05 kHz
    for (int i = 0; i < 22050 * 12 / 10; ++i)
        tone.samples.push_back(int16_t(8000 * std::sin(2 * M_PI * 440 * i / 22050.0)));
    ASSERT_TRUE(WriteWav((dir / "tone.wav").string(), tone));
    std::ifstream in(dir / "tone.wav", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto info = ReadWavInfo(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->rate, 22050);
    EXPECT_EQ(info->channels, 1);
    EXPECT_NEAR(info->seconds(), 1.2f, 1e-3f);
    auto clip = AudioClip::FromWav("x", bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 1.2f, 1e-3f);

    // A stereo 44.1 kHz sound of 0.25 s.
    Pcm stereo;
    stereo.rate = 44100;
    stereo.channels = 2;
    stereo.samples.assign(44100 / 2, 0);
    EXPECT_NEAR(AudioClip::FromPcm("s", stereo)->length(), 0.25f, 1e-4f);

    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 44 + 2205 * 2);  // the first 0.1 s only
    EXPECT_NEAR(AudioClip::FromWav("cut", cut)->length(), 0.1f, 1e-3f);
    EXPECT_EQ(AudioClip::FromWav("junk", {'R', 'I', 'F', 'F', 0, 0}), nullptr);
    EXPECT_EQ(AudioClip::FromWav("empty", {}), nullptr);
    EXPECT_EQ(problems.size(), 2u);  // the two refusals, logged
    in.close();
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, SoundPlaysHeadlessAndEnds) {
    AudioSource* src = Source("Scorer", 0.35f);
    src->Play();
    EXPECT_TRUE(AudioDevice::isOpen()) << "the dummy driver stands in for a missing sound card";
    EXPECT_TRUE(src->isPlaying());
    EXPECT_GE(Mix_Playing(-1), 1);
    Seconds(0.2);
    EXPECT_NEAR(src->time(), 0.2f, 0.02f);
    EXPECT_TRUE(src->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(src->isPlaying());

    // A rendered sound plays for as long as its file lasts.
    src->clip = AudioClips::Get("correct");
    src->Play();
    EXPECT_GE(Mix_Playing(-1), 1);
    Seconds(src->clip->length() - 0.05);
    EXPECT_TRUE(src->isPlaying());
    Seconds(0.1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AudioTest, GlobalPauseHoldsEverySourceAndResumeContinues) {
    AudioSource* music = Source("Music", 0.6f, true);
    AudioSource* end = Source("End", 1.2f);
    AudioSource* ui = Source("Ui", 0.05f, true);
    ui->ignoreListenerPause = true;
    music->Play();
    end->Play();
    ui->Play();
    end->PlayOneShot(Tone(0.3f));
    Seconds(0.25);
    AudioListener::set_pause(true);
    EXPECT_TRUE(AudioListener::pause());
    float musicAt = music->time(), endAt = end->time();
    int active = Mix_Playing(-1);
    Seconds(3);  // longer than any of the clips
    EXPECT_FLOAT_EQ(music->time(), musicAt);
    EXPECT_FLOAT_EQ(end->time(), endAt);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(end->isPlaying());
    EXPECT_GE(Mix_Paused(-1), 3);  // music, the end sound and its coin; the tick keeps going
    EXPECT_GE(active, 4);

    AudioListener::set_pause(false);
    Seconds(0.5);
    EXPECT_NEAR(end->time(), endAt + 0.5f, 0.02f);
    EXPECT_NEAR(music->time(), std::fmod(musicAt + 0.5f, 0.6f), 0.02f);  // looped round
    Seconds(0.6);
    EXPECT_FALSE(end->isPlaying());  // 1.2 s of play in all
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioTest, PlayAgainCutsOffAndStopEndsOneShots) {
    AudioSource* src = Source("Scorer", 0.6f);
    src->set_volume(0.1f);
    src->Play();
    Seconds(0.3);
    // The mixer channels playing a clip (other tests' sounds may still be dying away).
    auto channels = [](const AudioClipPtr& clip) {
        std::vector<int> out;
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_Playing(c) && Mix_GetChunk(c) == clip->chunk()) out.push_back(c);
        return out;
    };
    const AudioClipPtr first = src->clip;
    ASSERT_EQ(channels(first).size(), 1u);
    const int firstChannel = channels(first)[0];
    src->clip = Tone(0.45f);  // set the clip, stop and play: what played before is cut
    src->Stop();
    // Cut without a click: the old sound dies away over a few milliseconds.
    EXPECT_EQ(Mix_FadingChannel(firstChannel), MIX_FADING_OUT);
    src->Play();
    EXPECT_FLOAT_EQ(src->time(), 0);
    // Restarted again and again within one frame: one sound plays, none pile up.
    for (int i = 0; i < 12; ++i) {
        src->Stop();
        src->Play();
    }
    EXPECT_EQ(channels(src->clip).size(), 1u);
    Seconds(0.4);
    EXPECT_TRUE(src->isPlaying());
    Seconds(0.1);
    EXPECT_FALSE(src->isPlaying());
    src->PlayOneShot(Tone(1.2f));
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSource::playingVoices(), 0);

    // Disabled sources stop; deactivated objects do too.
    src->Play();
    src->set_enabled(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeAndDelayedPlay) {
    GameObject* go = GameObject::Create("Spray");
    Engine::BeginBuild();
    auto* src = go->AddComponent<AudioSource>();
    src->clip = Tone(0.5f);
    Engine::EndBuild();
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    src->PlayDelayed(0.5f);
    EXPECT_TRUE(src->isPlaying());
    Seconds(0.4);
    EXPECT_FLOAT_EQ(src->time(), 0);
    Seconds(0.3);
    EXPECT_GT(src->time(), 0.1f);
}

// A scene's sounds go with it: once it unloads, the clips no one holds are dropped (one still
// sounding is cut), a persistent object's clip stays the same one, and a name without a sound is
// not warned about again.
TEST_F(AudioTest, LeavingASceneReleasesTheClipsNoOneHolds) {
    auto cached = [](const std::string& name) {
        const std::vector<std::string> names = AudioClips::CachedNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_EQ(AudioClips::Get("noSuchClip"), nullptr);
    problems.clear();
    AudioSource* kept = nullptr;
    SceneManager::AddScene("SoundsA", [&] {
        Source("Fanfare", "balanceTune")->Play();
        Source("Coin", "coin")->PlayOneShot(AudioClips::Get("splash"));
        kept = Source("Keeper", "flip1");
        GameObject::DontDestroyOnLoad(kept->gameObject());
    });
    SceneManager::AddScene("SoundsB", [] {});
    SceneManager::LoadScene("SoundsA");
    Seconds(0.2);
    ASSERT_NE(kept, nullptr);
    const AudioClip* keeperClip = kept->clip.get();
    for (const char* name : {"balanceTune", "coin", "splash", "flip1"}) EXPECT_TRUE(cached(name));

    SceneManager::LoadScene("SoundsB");
    Seconds(0.2);
    for (const char* name : {"balanceTune", "coin", "splash"}) EXPECT_FALSE(cached(name)) << name;
    EXPECT_TRUE(cached("flip1"));
    EXPECT_EQ(AudioClips::Get("flip1").get(), keeperClip);
    kept->Play();
    EXPECT_TRUE(kept->isPlaying());
    // Asked for again, a released clip is loaded afresh and plays.
    AudioSource* again = Source("Again", "coin");
    again->Play();
    Seconds(0.05);
    EXPECT_TRUE(again->isPlaying());
    EXPECT_EQ(AudioClips::Get("noSuchClip"), nullptr);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace kq::test
