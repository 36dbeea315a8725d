// A scene's sounds as they are heard: the balance's tune loops under the play, well under the
// answer sounds, falls silent with the pause and the sound setting, and stops when the scene goes.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLevels.h"
#include "engine/audio/Wav.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/numbers/the_balance/Scene.h"
#include "services/ApiHandler.h"
#include "services/SoundPause.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

// The loudness of a rendered sound, as its file holds it.
float FileLoudness(const std::string& name) {
    std::ifstream in(AudioClips::Folder() + "/" + name + ".wav", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto info = ReadWavInfo(bytes);
    if (!info) return -200;
    Pcm pcm;
    pcm.rate = info->rate;
    pcm.channels = info->channels;
    for (size_t i = bytes.size() - info->dataBytes; i + 1 < bytes.size(); i += 2)
        pcm.samples.push_back(int16_t(bytes[i] | (bytes[i + 1] << 8)));
    return LoudnessDb(ToFloat(pcm), pcm.rate);
}

// Mixer channels playing on, not counting those dying away over their last milliseconds.
int Sounding() {
    int n = 0;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c) && Mix_FadingChannel(c) != MIX_FADING_OUT) ++n;
    return n;
}

class BalanceSound : public testing::SceneTest {
  protected:
    BalanceSound() : SceneTest(games::the_balance()) {}
    static AudioSource* Tune() {
        GameObject* go = GameObject::Find("BalanceBGAudio");
        return go ? go->GetComponent<AudioSource>() : nullptr;
    }
};

TEST_F(BalanceSound, TheTuneLoopsUnderThePlayAndStopsWithTheScene) {
    // The app's wiring: the services' sound pause drives the mixer.
    SoundPause::apply = [](bool paused) { AudioListener::set_pause(paused); };
    PlayerPrefs::SetInt("app_sound", 1);
    ApiHandler::SoundsStatus();
    PlayerPrefs::SetInt("TutorialBalance", 1);  // straight to the count-down and the play
    LoadGame();
    ASSERT_TRUE(StepUntil([] { return Tune() && Tune()->isPlaying(); }, 30));
    AudioSource* tune = Tune();
    ASSERT_NE(tune->clip, nullptr);
    EXPECT_EQ(tune->clip->name, "balanceTune");
    EXPECT_TRUE(tune->loop);
    Step(tune->clip->length() + 0.5);  // round the loop and on
    EXPECT_TRUE(Tune()->isPlaying());
    EXPECT_GE(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);

    // Heard under the answer sounds: the file's level and the source's volume together sit
    // 10 dB or more below a praise sound at the scorer's volume.
    KivoScoringSystem* k = KivoScoringSystem::instance();
    ASSERT_NE(k, nullptr);
    const float tuneDb = FileLoudness("balanceTune") + ToDb(tune->volume());
    const float praiseDb = FileLoudness("correct") + ToDb(k->audioVolume);
    EXPECT_GE(praiseDb - tuneDb, 10.0f) << tuneDb << " vs " << praiseDb;

    // The pause holds it, the resume lets it go on; the sound setting off holds it too.
    Media::PauseAll(true);
    EXPECT_GE(Mix_Paused(-1), 1);
    const float at = tune->time();
    Step(1);
    EXPECT_FLOAT_EQ(tune->time(), at);
    Media::PauseAll(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    PlayerPrefs::SetInt("app_sound", 0);
    ApiHandler::SoundsStatus();
    EXPECT_GE(Mix_Paused(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), Mix_Playing(-1)) << "every sound is held";
    PlayerPrefs::SetInt("app_sound", 1);
    ApiHandler::SoundsStatus();
    EXPECT_EQ(Mix_Paused(-1), 0);

    // Leaving the scene ends it: nothing plays on.
    SceneManager::AddScene("Quiet", [] { GameObject::Create("Nothing"); });
    SceneManager::LoadScene("Quiet");
    Step(0.1);
    EXPECT_EQ(Tune(), nullptr);
    EXPECT_EQ(AudioSource::playingVoices(), 0);
    EXPECT_EQ(Sounding(), 0);
}

}  // namespace
}  // namespace kq
