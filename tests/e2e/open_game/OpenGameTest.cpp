// --open-game refusals: an id that names no game ends the program at once, and a catalogue game
// whose scene is not registered is refused before anything waits under the loading overlay for a
// scene that never comes.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "framework/OpenGame.h"
#include "services/ui/GameCatalog.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class OpenGame : public testing::GameTest {};

TEST_F(OpenGame, AnIdOfNoGameEndsTheProgramAtOnce) {
    const std::string folder = ProgramDataFolder();
    for (const char* id : {"99", "0", "two", "3x"}) {
        double elapsed = 0;
        const int rc = RunProgram({"--data-dir", folder, "--open-game", id}, 1.0, &elapsed);
        EXPECT_EQ(rc, 2) << id << ": still running after " << elapsed << " s";
    }
}

// The fixture registers a game's scene only when a test opens it, so here no game has one.
TEST_F(OpenGame, AGameWithoutASceneIsRefusedBeforeItLoads) {
    const GameCatalogEntry* parking = FindGameEntry(2);
    ASSERT_NE(parking, nullptr);
    ASSERT_FALSE(SceneManager::HasScene(parking->sceneName));
    std::string error;
    EXPECT_FALSE(OpenGameAtStart("2", service->BaseUrl(), error));
    EXPECT_NE(error.find(parking->name + " has no scene yet"), std::string::npos) << error;
    StepSeconds(0.5);
    EXPECT_FALSE(SceneManager::HasPendingLoad());
}

}  // namespace
}  // namespace kq
