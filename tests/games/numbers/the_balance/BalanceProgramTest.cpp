// The program itself on a first play of the balance (`kivoquest --open-game 4 --script
// balance.script`): the tutorial, its skip, a play to the clock's end, and exactly one result on
// the service with the board's points.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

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

// In Arabic the cubes' negative numbers keep their sign in front and the clock reads "1 :24", as
// in English: numbers stay left to right inside right-to-left screens.
TEST_F(BalanceProgram, ArabicCubesAndClockDrawNumbersLeftToRight) {
    Language(2);
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/games/numbers/the_balance/balance_arabic.script";
    const std::string shots = ScreenshotDir() + "/arabic";
    std::filesystem::create_directories(shots);
    const std::vector<std::string> args = {
        "--data-dir", ProgramDataFolder(), "--open-game", "4", "--seed", "99", "--script",
        script,       "--screenshot-dir",  shots};
    ASSERT_EQ(RunProgram(args, 200), 0) << "the script failed; see its message above";
    int negatives = 0;
    bool clock = false;
    std::vector<std::string> dumps = {"/balance_tutorial.json", "/balance_play.json"};
    for (int round = 2; round <= 7; ++round)
        dumps.push_back("/balance_play_" + std::to_string(round) + ".json");
    for (const std::string& dump : dumps) {
        for (const testing::DumpedLabel& l : testing::DumpedLabels(shots + dump)) {
            if (l.name.find("CubeText") != std::string::npos && !l.text.empty()) {
                // A cube holds digits and signs only: drawn exactly as written.
                EXPECT_EQ(l.drawn, l.text) << l.name;
                negatives += l.text.find('-') != std::string::npos;
            }
            if (l.name == "TimeText" && !l.text.empty()) {
                clock = true;
                EXPECT_TRUE(std::regex_match(l.drawn, std::regex(R"(\d+ :\d\d)"))) << l.drawn;
                EXPECT_EQ(l.drawn, l.text);
            }
        }
    }
    EXPECT_GT(negatives, 0) << "seed 99 deals a cube with a minus sign";
    EXPECT_TRUE(clock) << "the play's clock was dumped";
}

}  // namespace
}  // namespace kq
