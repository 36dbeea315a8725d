// The pictures, sounds and drawn texts of a game live as long as its scene: five games opened and
// left in turn leave no picture or sound of theirs in the caches, while a persistent object keeps
// its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "games/GameTable.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class ScenePictures : public testing::GameTest {
  protected:
    // The cached files under a folder of assets/ ("file:pigeon/..." for "pigeon").
    static std::vector<std::string> CachedFrom(const std::string& folder) {
        std::vector<std::string> found;
        for (const std::string& key : Sprites::CachedKeys())
            if (key.rfind("file:" + folder + "/", 0) == 0) found.push_back(key);
        return found;
    }
    static const GameRegistration* Game(int id) {
        for (const GameRegistration& game : GameTable())
            if (game.gameId == id) return &game;
        return nullptr;
    }
};

TEST_F(ScenePictures, LeavingAGameReleasesItsPicturesAndKeepsThePersistentOnes) {
    // A persistent object showing a picture of the menu's, from before the first game.
    GameObject* keeper = GameObject::Create("PictureKeeper");
    GameObject::DontDestroyOnLoad(keeper);
    auto* shown = keeper->AddComponent<SpriteRenderer>();
    shown->sprite = Sprites::Load("menu/streak_hot");
    const Sprite* kept = shown->sprite.get();
    auto* heard = keeper->AddComponent<AudioSource>();
    heard->playOnAwake = false;
    heard->clip = AudioClips::Get("button");
    ASSERT_NE(heard->clip, nullptr);
    const AudioClip* keptSound = heard->clip.get();
    ASSERT_EQ(CachedFrom("menu").size(), 1u);

    // Each game's pictures sit in the asset folder named as the game's folder.
    const std::vector<std::pair<int, std::string>> games = {{1, "fish_arithmetic"},
                                                            {9, "space_gun"},
                                                            {8, "pigeon"},
                                                            {18, "sliding_blocks"},
                                                            {15, "calculation_search"}};
    for (const auto& [id, folder] : games) {
        SCOPED_TRACE(folder);
        const GameRegistration* game = Game(id);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(OpenGame(*game));
        StepSeconds(2);
        EXPECT_FALSE(CachedFrom(folder).empty()) << "the game shows no picture of its folder";
        const std::vector<std::string> sounds = AudioClips::CachedNames();
        EXPECT_GT(sounds.size(), 1u) << "the game loads no sound of its own";
        ASSERT_NE(RenderSystem::context(), nullptr);
        EXPECT_GT(RenderSystem::context()->cachedRuns(), 0u) << "the game draws no text";

        ASSERT_GT(Font::OpenFaceCount(), 0u);
        // Each scene load closes the faces of the scene before; they open again when asked.
        size_t facesAtUnload = 1, runsAtUnload = 1;
        std::vector<std::string> soundsAtUnload;
        const int listener = SceneManager::AddSceneUnloadedListener([&](const Scene&) {
            facesAtUnload = Font::OpenFaceCount();
            runsAtUnload = RenderSystem::context()->cachedRuns();
            soundsAtUnload = AudioClips::CachedNames();
        });
        SceneManager::LoadScene("0-GamesMenu");
        StepSeconds(0.5);
        SceneManager::RemoveSceneUnloadedListener(listener);
        EXPECT_EQ(facesAtUnload, 0u);
        EXPECT_EQ(runsAtUnload, 0u);
        // Of the game's sounds only the persistent object's is left.
        EXPECT_EQ(soundsAtUnload, std::vector<std::string>{"button"});
        EXPECT_EQ(heard->clip.get(), keptSound);
        EXPECT_EQ(AudioClips::Get("button").get(), keptSound);
        EXPECT_GT(Font::Default()->Width("Kivo", 20, true), 0);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "0-GamesMenu");
        EXPECT_EQ(CachedFrom(folder), std::vector<std::string>{});
        // The persistent picture is still the one loaded first, not a copy loaded again.
        EXPECT_EQ(shown->sprite.get(), kept);
        EXPECT_EQ(Sprites::Load("menu/streak_hot").get(), kept);
        ASSERT_NE(kept->texture, nullptr);
        EXPECT_GT(kept->texture->width(), 0);
    }
    // Nothing of any of the five is left once the last one is gone.
    for (const auto& [id, folder] : games) EXPECT_EQ(CachedFrom(folder).size(), 0u) << folder;
}

}  // namespace
}  // namespace kq
