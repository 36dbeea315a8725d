// --open-game of a catalogue game that has no scene yet: the program says so and stops at once,
// instead of waiting under the loading overlay for a scene that never comes.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/GameTable.h"
#include "services/ui/GameCatalog.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class OpenGame : public testing::GameTest {};

TEST_F(OpenGame, AGameWithoutASceneFailsAtOnce) {
    const auto& table = GameTable();
    const GameCatalogEntry* unbuilt = nullptr;
    for (const GameCatalogEntry& entry : GameCatalog())
        if (std::none_of(table.begin(), table.end(),
                         [&](const GameRegistration& g) { return g.gameId == entry.gameId; })) {
            unbuilt = &entry;
            break;
        }
    if (!unbuilt) GTEST_SKIP() << "every catalogue game has its scene";
    const std::string folder = ProgramDataFolder();
    // Before the fix the program sat under the loading overlay until it was killed (-1).
    double elapsed = 0;
    const int rc = RunProgram(
        {"--data-dir", folder, "--open-game", std::to_string(unbuilt->gameId)}, 1.0, &elapsed);
    EXPECT_EQ(rc, 2) << unbuilt->name << ": still running after " << elapsed << " s";
}

}  // namespace
}  // namespace kq
