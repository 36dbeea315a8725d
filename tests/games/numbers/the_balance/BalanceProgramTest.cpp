// The program itself on a first play of the balance (`kivoquest --open-game 4 --script
// balance.script`): the tutorial, its skip, a play to the clock's end, and exactly one result on
// the service with the board's points.
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "games/numbers/the_balance/Scene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScriptDump.h"

namespace kq {
namespace {

class BalanceProgram : public testing::GameTest {};

TEST_F(BalanceProgram, FirstPlayFromTutorialToOneResult) {
    EXPECT_EQ(TutorialStatus(4), std::nullopt);
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/games/numbers/the_balance/balance.script";
    const std::vector<std::string> args = {
        "--data-dir", ProgramDataFolder(), "--open-game",  "4", "--script",
        script,       "--screenshot-dir",  ScreenshotDir()};
    ASSERT_EQ(RunProgram(args, 400), 0) << "the script failed; see its message above";
    EXPECT_EQ(Results(4), 1) << "exactly one result for the play";
    const std::string points =
        testing::DumpedText(ScreenshotDir() + "/balance_program_board.json", "EarnedPoints");
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(std::to_string(LastScore(4).value_or(-1)), points);
    EXPECT_EQ(TutorialStatus(4), 1);
}

}  // namespace
}  // namespace kq
