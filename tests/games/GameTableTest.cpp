// The game table: each registration names a catalogue game once, its scene goes in under the
// catalogue's name, and every game's scene builds and runs a few frames headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/files/PersistentData.h"
#include "engine/store/PlayerPrefs.h"
#include "games/GameTable.h"
#include "services/GlobalScript.h"
#include "services/ui/GameCatalog.h"

namespace kq {
namespace {

TEST(GameTable, EveryRegistrationIsACatalogueGameOnce) {
    ASSERT_FALSE(GameTable().empty());
    std::set<int> ids;
    for (const GameRegistration& game : GameTable()) {
        EXPECT_TRUE(FindGameEntry(game.gameId)) << game.gameId;
        EXPECT_TRUE(game.buildScene) << game.gameId;
        EXPECT_TRUE(ids.insert(game.gameId).second) << "game " << game.gameId << " twice";
    }
}

TEST(GameTable, ScenesGoInUnderTheCatalogueNames) {
    SceneManager::ClearScenes();
    EXPECT_TRUE(RegisterGameScenes());
    for (const GameRegistration& game : GameTable())
        EXPECT_TRUE(SceneManager::HasScene(FindGameEntry(game.gameId)->sceneName));
    // A second copy, an unknown id and a missing builder are refused.
    EXPECT_FALSE(AddGameScene(GameTable().front()));
    EXPECT_FALSE(AddGameScene({9999, [] {}}));
    EXPECT_EQ(GameSceneName({9999, [] {}}), "");
    SceneManager::ClearScenes();
    EXPECT_FALSE(AddGameScene({GameTable().front().gameId, nullptr}));
    EXPECT_FALSE(SceneManager::HasScene(GameSceneName(GameTable().front())));
}

TEST(GameTable, EverySceneBuildsAndRuns) {
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("kq-game-table-" + std::to_string(std::random_device{}())))
                                .string();
    std::filesystem::create_directories(dir);
    files::SetPersistentDataPath(dir);
    PlayerPrefs::Open(dir + "/prefs.sqlite");
    SceneManager::ClearScenes();
    ASSERT_TRUE(RegisterGameScenes());
    for (const GameRegistration& game : GameTable()) {
        SCOPED_TRACE(game.gameId);
        Engine::Reset();
        GlobalScript::ResetSession();
        GlobalScript::gameData.game_id = std::to_string(game.gameId);
        SceneManager::LoadScene(GameSceneName(game));
        for (int f = 0; f < 30; ++f) Engine::Step(1.0 / 60.0);
        EXPECT_EQ(SceneManager::GetActiveScene().name, GameSceneName(game));
    }
    Engine::Reset();
    SceneManager::ClearScenes();
    Time::timeScale = 1.0f;
    PlayerPrefs::Close();
    files::SetPersistentDataPath("");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kq
