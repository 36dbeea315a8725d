// The game table: each registration names a catalogue game once, its scene goes in under the
// catalogue's name, and every game's scene builds and runs a few frames headless.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "games/GameTable.h"
#include "services/GlobalScript.h"
#include "services/ui/GameCatalog.h"
#include "tests/support/DataFolder.h"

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
    testing::DataFolder data("kq-game-table");
    ASSERT_TRUE(RegisterGameScenes());
    for (const GameRegistration& game : GameTable()) {
        SCOPED_TRACE(game.gameId);
        Engine::Reset();
        GlobalScript::gameData.game_id = std::to_string(game.gameId);
        SceneManager::LoadScene(GameSceneName(game));
        for (int f = 0; f < 30; ++f) Engine::Step(1.0 / 60.0);
        EXPECT_EQ(SceneManager::GetActiveScene().name, GameSceneName(game));
    }
}

}  // namespace
}  // namespace kq
