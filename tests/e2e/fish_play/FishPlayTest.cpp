// One whole play of fish arithmetic against the real local service: a user signed up by the
// fixture, the game opened as --open-game does, driven through the script driver's taps on the
// headless renderer. The answers are read off the balloons, as a player reads them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include "BuildPaths.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/files/PersistentData.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/OpenGame.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"
#include "games/numbers/fish_arithmetic/RandomNumberAssignment.h"
#include "games/numbers/fish_arithmetic/Scene.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "tests/testservice/Client.h"

namespace kq {
namespace {

std::string ScreenshotDir() {
    std::string dir = std::string(KQ_SOURCE_DIR) + "/build/screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

class FishPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(service.ok()) << service.error();
        testing::ServiceClient client(service);
        ASSERT_EQ(client.SignUp("Fish Player", "fish@example.com", "fishpass123").status, 200);
        Engine::Reset();
        std::random_device random;
        dir = (std::filesystem::temp_directory_path() / ("kq-fish-" + std::to_string(random())))
                  .string();
        std::filesystem::create_directories(dir);
        files::SetPersistentDataPath(dir);
        PlayerPrefs::Open(dir + "/prefs.sqlite");
        CredentialStore::SetFolder(dir + "/credentials");
        GlobalScript::ResetSession();
        GamesTranslationManager::game_Translation.reset();
        GamePlayUIController::tutorialBool = false;
        GlobalScript::SetSessionToken("Bearer " + client.token);
        GlobalScript::SetUserLogIn(1);
        RenderSettings rs;
        rs.width = 720;
        rs.height = 1280;
        rs.headless = true;
        std::string error;
        ASSERT_TRUE(RenderSystem::Init(rs, &error)) << error;
        Input::Install();
        UISystem::Install();
        netHook = Engine::AddHook(FramePhase::Input, [] { HttpClient::Main().Poll(); });
        SceneManager::ClearScenes();
        SceneManager::AddScene("0-GamesMenu", [] { GameObject::Create("GamesMenuStandIn"); });
        AddGameScene(games::fish_arithmetic());
        driver.outputDir = ScreenshotDir();
    }
    void TearDown() override {
        Engine::RemoveHook(netHook);
        Engine::Reset();
        SceneManager::ClearScenes();
        RenderSystem::Shutdown();
        Time::timeScale = 1.0f;
        PlayerPrefs::Close();
        files::SetPersistentDataPath("");
        CredentialStore::SetFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void Run(const std::string& line) {
        ASSERT_TRUE(driver.RunLine(line)) << line << ": " << driver.error();
    }
    // Steps frames (as `wait` does) until the predicate holds.
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (done()) return true;
            Engine::Step(1.0 / 60.0);
            HttpClient::Main().WaitForActivity(1);
        }
        return done();
    }
    FishGameManager* manager() const { return FishGameManager::instance(); }
    // Taps the answer of a balloon on screen on the keypad, then Enter.
    void TypeAnswerOf(int slot) {
        for (char c : std::to_string(RandomNumberAssignment::fishGameResult[size_t(slot)]))
            Run(c == '-' ? "frames 1" : std::string("tap Key") + c);
        Run("tap EnterButton");
    }
    std::string Shown(const std::string& name) {
        std::string text;
        ScriptDriver::TextOf(ScriptDriver::FindObject(name, false), text);
        return text;
    }
    // Results the service holds for game 1: their count and the last score.
    std::pair<int, int> Results() {
        sqlite3* db = nullptr;
        std::pair<int, int> out{-1, -1};
        if (sqlite3_open_v2(service.DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db,
                                   "SELECT count(*), coalesce(max(score), -1) FROM results WHERE "
                                   "game_id = 1",
                                   -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                out = {sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)};
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
    void Open() {
        std::string error;
        ASSERT_TRUE(OpenGameAtStart("1", service.BaseUrl(), error)) << error;
        Run("wait-until-scene " + GameSceneName(games::fish_arithmetic()) + " 10");
    }
    // A balloon on screen whose answer the keypad can type (a non-negative one).
    int TypeableSlot() {
        for (int i = 0; i < fish::kSlots; ++i)
            if (manager()->OnScreen(i) && RandomNumberAssignment::fishGameResult[size_t(i)] >= 0)
                return i;
        return -1;
    }

    testing::LocalService service;
    ScriptDriver driver;
    std::string dir;
    int netHook = 0;
};

TEST_F(FishPlay, FirstPlayFromTutorialToBoardReplayAndQuit) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    Open();
    // First play: the server says the tutorial was not seen.
    Run("wait-until-active TutorialPanel 15");
    ASSERT_TRUE(GamePlayUIController::tutorialBool);
    // The tutorial fish stops at the mark and the keypad types its answer; the player presses
    // Enter.
    Run("frames 2");  // the play under the tutorial draws its first problem
    const std::string answer0 = std::to_string(RandomNumberAssignment::fishGameResult[0]);
    ASSERT_TRUE(WaitFor([&] { return Shown("InputText") == answer0; }, 15))
        << "typed: " << Shown("InputText");
    Run("expect-text GuideText \"Solve the sum on the balloon and type the answer on the "
        "keypad.\"");
    Run("screenshot fish_en_tutorial.png");
    Run("tap EnterButton");
    Run("frames 2");
    EXPECT_FALSE(manager()->OnScreen(0)) << "the tutorial balloon pops";
    EXPECT_EQ(KivoScoringSystem::instance()->tutorialGuideIndex, 1);
    Run("tap SkipTutorialButton");
    Run("wait-until-active CountDownPanel 10");
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialFish"), 1);
    EXPECT_FALSE(GamePlayUIController::tutorialBool);
    // The count-down takes three real seconds.
    Run("wait 2.9");
    Run("expect-active CountDownPanel");
    Run("wait 0.2");
    Run("expect-active GamePlayPanel");

    // A typed answer pops its balloon and scores.
    Run("wait 1");
    int slot = TypeableSlot();
    ASSERT_GE(slot, 0);
    TypeAnswerOf(slot);
    Run("frames 2");
    EXPECT_FALSE(manager()->OnScreen(slot));
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
    Run("expect-text ScoreText \"10\"");
    // An over-long entry matches nothing and is cleared.
    for (int i = 0; i < 14; ++i) Run("tap Key9");
    Run("wait 0.3");
    Run("tap EnterButton");
    Run("expect-text InputText \"\"");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
    Run("wait 3");
    Run("screenshot fish_en_play.png");

    // Fish that reach the far side cost lives; the last one ends the play, once.
    Run("expect-active Life2");
    ASSERT_TRUE(WaitFor([] { return !GameObject::Find("Life2"); }, 30)) << "a miss costs a life";
    Run("wait-until-active ScoreBoardPanel 60");
    Run("wait 5");
    Run("tap ContinueButton");
    Run("wait 1.6");
    Run("screenshot fish_en_board.png");
    const std::string boardScore = Shown("EarnedPoints");
    EXPECT_EQ(boardScore, "10");
    ASSERT_TRUE(WaitFor([&] { return Results().first == 1; }, 10));
    EXPECT_EQ(Results(), std::make_pair(1, 10));
    EXPECT_EQ(Time::timeScale, 0.0f);

    // Replay reloads the scene into a new count-down; quit leaves for the games menu.
    Run("tap BoardReplayButton");
    Run("wait-until-active CountDownPanel 10");
    Run("wait 3.2");
    Run("expect-active GamePlayPanel");
    Run("tap PauseButton");
    Run("expect-active PausePanel");
    Run("tap QuitButton");
    Run("wait-until-scene 0-GamesMenu 5");
    EXPECT_EQ(Results(), std::make_pair(1, 10)) << "exactly one result for the one play";
}

TEST_F(FishPlay, ArabicPlayAndBoardRightToLeft) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    PlayerPrefs::SetInt("TutorialFish", 1);
    Open();
    Run("wait-until-active GamePlayPanel 20");
    Run("wait 1");
    int slot = TypeableSlot();
    ASSERT_GE(slot, 0);
    TypeAnswerOf(slot);
    Run("wait 4");
    Run("screenshot fish_ar_play.png");
    Run("wait-until-active ScoreBoardPanel 60");
    Run("wait 5");
    Run("expect-active LegendScoreBoard");  // a first play is the best of all
    Run("screenshot fish_ar_board_top_score.png");
    Run("tap ContinueButton");
    Run("wait 1.6");
    Run("expect-text Rank0 \".1\"");
    Run("screenshot fish_ar_board.png");
    ASSERT_TRUE(WaitFor([&] { return Results().first == 1; }, 10));
}

#ifdef KQ_APP_BINARY
// The program itself, as a person starts it: a session in the data folder, --open-game 1 and a
// script.
TEST_F(FishPlay, TheProgramOpensTheGameFromItsDataFolder) {
    const std::string data = dir + "/program";
    std::filesystem::create_directories(data);
    const std::string token = GlobalScript::SessionToken();
    PlayerPrefs::Close();
    files::SetPersistentDataPath(data);
    CredentialStore::SetFolder("");
    PlayerPrefs::Open(data + "/PlayerPrefs.sqlite");
    GlobalScript::SetSessionToken(token);
    GlobalScript::SetUserLogIn(1);
    GlobalScript::SetLanguageInd(1);
    PlayerPrefs::Close();

    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/e2e/fish_play/fish_open_game.script";
    std::vector<std::string> args = {
        KQ_APP_BINARY, "--headless", "--server",         service.BaseUrl(),
        "--data-dir",  data,         "--open-game",      "1",
        "--script",    script,       "--screenshot-dir", ScreenshotDir()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, KQ_APP_BINARY, nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the script failed; see its message above";
    EXPECT_EQ(Results(), std::make_pair(1, 0)) << "one result, the board's 0 points";

    // Without a session the program says why and stops.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    ASSERT_EQ(posix_spawn(&pid, KQ_APP_BINARY, nullptr, nullptr, argv.data(), environ), 0);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(WEXITSTATUS(status), 2);
}
#endif

}  // namespace
}  // namespace kq
