// The program opened on each game with a start-panel demo (--open-game, a first play), in English
// and in Arabic: the start panel waits with its demo on show, two screenshots a second apart
// differ (the demo moves), and Play takes the panel away to what comes next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "services/GlobalScript.h"
#include "services/ui/GameCatalog.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

// Each pairing of a game with a language writes a script, runs the program on it, and judges the
// run by what it leaves behind: its exit code, a series of screenshots and two JSON dumps of the
// object tree, taken before and after the tap on Play. The script and the later checks share no
// data except file names built from the same tag, so a name changed in one place must change in
// the other.
struct DemoGame {
    int id;
    const char* demo;  // an object of the demo
};

// The ids must stay distinct: they form both the test names and the output file names.
const DemoGame kGames[] = {
    {18, "SlidingDemo"},  {13, "PipesDemo"}, {17, "ToolboxDemo"}, {19, "ConstellationDemo"},
    {14, "SquirrelDemo"}, {3, "StartCards"}, {21, "OddDemo"},     {24, "LeavesDemo"},
    {15, "CalcDemo"},     {9, "DemoCannon"}, {16, "DemoTrack"},
};

// Four shots give three neighbouring pairs, so a demo at rest during one pair can still be seen
// moving in another.
constexpr int kShots = 4;

// Binary mode keeps the PNG bytes as written; a file that can't be opened gives an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether an object of that name is active in the dump's tree.
bool ActiveIn(const nlohmann::json& node, const std::string& name) {
    // A node lacking either key doesn't match, and an inactive match doesn't end the search: its
    // children and siblings are still visited.
    if (node.value("name", "") == name && node.value("activeInHierarchy", false)) return true;
    for (const auto& child : node.value("children", nlohmann::json::array()))
        if (ActiveIn(child, name)) return true;
    return false;
}
// A missing or malformed dump gives false instead of throwing, so an expected absence proves
// something only beside a check that finds an object in the same dump.
bool ActiveInDump(const std::string& file, const std::string& name) {
    const auto tree = nlohmann::json::parse(Read(file), nullptr, false);
    if (tree.is_discarded()) return false;
    for (const auto& root : tree["objects"])
        if (ActiveIn(root, name)) return true;
    return false;
}

class StartPanels : public testing::GameTest,
                    public ::testing::WithParamInterface<std::tuple<DemoGame, int>> {};

TEST_P(StartPanels, TheProgramOpensOnTheStartPanelWithItsDemoMovingAndPlayLeadsOn) {
    const auto [game, language] = GetParam();
    const GameCatalogEntry* entry = FindGameEntry(game.id);
    ASSERT_NE(entry, nullptr);
    Language(language);
    const std::string folder = ProgramDataFolder();
    // Game 18 in Arabic gives "start_18_ar", and its first shot is start_18_ar_0.png.
    const std::string tag = "start_" + std::to_string(game.id) + (language == 2 ? "_ar" : "_en");
    const std::string dir = ScreenshotDir();
    const std::string script = folder + "/start.script";
    {
        // The enclosing block closes the stream, so the whole script is on disk before the program
        // reads it.
        std::ofstream out(script);
        out << "wait-until-scene " << entry->sceneName << " 20\n"
            << "wait-until-active PlayButton 20\n"
            << "expect-active " << game.demo << "\n"
            << "wait 0.5\n";
        for (int k = 0; k < kShots; ++k)
            out << "screenshot " << tag << "_" << k << ".png\n"
                << "wait 1\n";
        out << "expect-active MainMenu\n"
            << "dump " << tag << "_before.json\n"
            << "tap PlayButton\n"
            << "wait 0.5\n"
            << "dump " << tag << "_after.json\n";
    }
    // Output of an earlier run would otherwise pass for this one's; removing a file that isn't
    // there is no error.
    for (int k = 0; k < kShots; ++k)
        std::filesystem::remove(dir + "/" + tag + "_" + std::to_string(k) + ".png");
    for (const char* f : {"_before.json", "_after.json"})
        std::filesystem::remove(dir + "/" + tag + f);
    const std::vector<std::string> args = {
        "--data-dir", folder, "--open-game",      std::to_string(game.id),
        "--script",   script, "--screenshot-dir", dir};
    ASSERT_EQ(RunProgram(args, 120), 0) << "the script failed; see its message above";

    // Screenshots a second apart: the demo moves between some two of them (a demo may rest
    // for a moment between its moves).
    std::vector<std::string> shots;
    for (int k = 0; k < kShots; ++k) {
        shots.push_back(Read(dir + "/" + tag + "_" + std::to_string(k) + ".png"));
        // A missing shot would differ from a real neighbour and count as movement.
        ASSERT_FALSE(shots.back().empty()) << k;
    }
    bool moved = false;
    for (int k = 1; k < kShots; ++k) moved = moved || shots[size_t(k)] != shots[size_t(k - 1)];
    EXPECT_TRUE(moved) << "the demo moves";
    const std::string before = dir + "/" + tag + "_before.json";
    const std::string after = dir + "/" + tag + "_after.json";
    EXPECT_TRUE(ActiveInDump(before, "MainMenu"));
    EXPECT_FALSE(ActiveInDump(before, "CountDownPanel")) << "nothing starts before Play";
    EXPECT_FALSE(ActiveInDump(before, "TutorialPanel")) << "nothing starts before Play";
    EXPECT_FALSE(ActiveInDump(after, "MainMenu")) << "Play takes the start panel away";
    EXPECT_TRUE(ActiveInDump(after, "TutorialPanel") || ActiveInDump(after, "CountDownPanel") ||
                ActiveInDump(after, "LevelSelectionPanel"))
        << "Play leads to the tutorial, the count-down or the level screen";
}

INSTANTIATE_TEST_SUITE_P(Games, StartPanels,
                         ::testing::Combine(::testing::ValuesIn(kGames), ::testing::Values(1, 2)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, for
                             // example Game18Arabic.
                             return "Game" + std::to_string(std::get<0>(info.param).id) +
                                    (std::get<1>(info.param) == 2 ? "Arabic" : "English");
                         });

}  // namespace
}  // namespace kq
