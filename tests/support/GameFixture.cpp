// The games' fixture.
#include "tests/support/GameFixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/files/PersistentData.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "framework/GamePlayUIController.h"
#include "framework/OpenGame.h"
#include "framework/Timer.h"
#include "services/GlobalScript.h"
#include "tests/support/Headless.h"
#include "tests/support/ServiceData.h"
#include "tests/testservice/Client.h"

// Lets a test play a game's scene against a local service and then read what the service stored.
// SetUp signs up a new player, puts that session into a fresh data folder and starts the headless
// renderer. OpenGame brings up the scene, the script driver taps and waits in it, and StepUntil
// leaves time for answers to arrive. The queries by game id select rows by this player's email.
// RunProgram instead starts the app itself as a child process on the same service, and
// ProgramDataFolder prepares a folder holding the session for it.
extern char** environ;

namespace kq::testing {

void GameTest::SetUp() {
    service = std::make_unique<LocalService>(ServiceArgs());
    ASSERT_TRUE(service->ok()) << service->error();
    static int counter = 0;
    // The process id separates test programs running side by side, and the counter separates the
    // tests within one, so each signs up a new player.
    email =
        "player" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "@example.com";
    ServiceClient client(*service);
    ASSERT_EQ(client.SignUp("Game Player", email, "game-pass-7731").status, 200);
    token = client.token;

    // Opened before the session is stored, because opening resets the session and switches to this
    // folder's settings.
    data = std::make_unique<DataFolder>("kq-game");
    GamePlayUIController::tutorialBool = false;
    // The session holds the token with its "Bearer " prefix, while the member token stays bare.
    GlobalScript::SetSessionToken("Bearer " + token);
    GlobalScript::SetUserLogIn(1);
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    ASSERT_TRUE(StartHeadless(720, 1280));
    Input::Install();
    UISystem::Install();
    // Comes after the folder, whose opening resets the engine.
    hook_ = Engine::AddHook(FramePhase::Input, [] { HttpClient::Main().Poll(); });
    // An almost empty scene under the menu's name, so a game that goes back to the menu finds a
    // scene to load.
    SceneManager::AddScene("0-GamesMenu", [] { GameObject::Create("GamesMenuStandIn"); });
    driver = std::make_unique<ScriptDriver>();
    driver->outputDir = ScreenshotDir();
}

void GameTest::TearDown() {
    Engine::RemoveHook(hook_);
    driver.reset();
    GamePlayUIController::tutorialBool = false;
    data.reset();  // the world first, while the renderer is still there
    RenderSystem::Shutdown();
    service.reset();
}

bool GameTest::OpenGame(const GameRegistration& game, double seconds) {
    // The scene is registered only once, so a test may open the same game again.
    if (!SceneManager::HasScene(GameSceneName(game)) && !AddGameScene(game)) return false;
    std::string error;
    if (!OpenGameAtStart(std::to_string(game.gameId), service->BaseUrl(), error)) {
        ADD_FAILURE() << error;
        return false;
    }
    const std::string scene = GameSceneName(game);
    // Running out of time returns false without recording a failure, unlike the error above, so
    // the caller has to check the result.
    return StepUntil([&] { return SceneManager::GetActiveScene().name == scene; }, seconds);
}

void GameTest::PlayFromStartPanel() {
    ASSERT_TRUE(StepUntil(
        [] {
            // There may be no controller yet while the scene is coming up.
            GamePlayUIController* c = GamePlayUIController::instance();
            return c && c->waitingForPlay();
        },
        20))
        << "the start panel never waited for its play button";
    Run("expect-active MainMenu");
    Run("tap PlayButton");
}

void GameTest::Language(int index) {
    GlobalScript::SetLanguageInd(index);
    GlobalScript::SetLanguageDir(index == 2 ? "rtl" : "ltr");
}

void GameTest::Run(const std::string& line) {
    // A fatal assertion leaves only this method: after a failed line the caller goes on with its
    // next one unless it checks for the failure.
    ASSERT_TRUE(driver->RunLine(line)) << line << ": " << driver->error();
}

bool GameTest::StepUntil(const std::function<bool()>& done, double seconds) {
    // The limit is in game time: 20 seconds are 1200 frames, however long they really take.
    for (int f = 0; f < int(seconds * 60); ++f) {
        if (done()) return true;
        Engine::Step(1.0 / 60.0);
        // Gives the network a moment of real time after each frame; the hook from SetUp then polls
        // the answers in a following step. Without it the frames could run out before the service
        // has answered.
        HttpClient::Main().WaitForActivity(1);
    }
    return done();
}

void GameTest::StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame instead of cutting off, so a product just under a
    // whole number loses no frame. Unlike StepUntil, this does not wait for the network.
    for (int f = 0; f < int(seconds * 60 + 0.5); ++f) Engine::Step(1.0 / 60.0);
}

std::string GameTest::Shown(const std::string& name) {
    std::string text;
    ScriptDriver::TextOf(ScriptDriver::FindObject(name, false), text);
    return text;
}

void GameTest::ExpectOneResultAtTheClockEnd(int gameId, const std::string& screenshot) {
    GameObject* go = GameObject::Find("Clock");
    ASSERT_NE(go, nullptr) << "no clock";
    Timer* clock = go->GetComponent<Timer>();
    ASSERT_NE(clock, nullptr) << "the object Clock has no timer";
    clock->min = 0;
    // Shortens the game to three seconds at most: 1:30 becomes 0:03, while a clock already at 0:02
    // keeps its two seconds.
    clock->sec = std::min(clock->sec, 3.0f);
    Run("wait-until-active ScoreBoardPanel 10");
    Run("wait 5");
    Run("tap ContinueButton");
    Run("wait 1.6");
    if (!screenshot.empty()) Run("screenshot " + screenshot);
    // Waits for one or more, not exactly one, so that a double upload also ends the wait and is
    // then caught by the count below.
    ASSERT_TRUE(StepUntil([&] { return Results(gameId) >= 1; }, 10));
    StepSeconds(0.5);  // a second upload, if any, would land by now
    EXPECT_EQ(Results(gameId), 1);
    // With no stored score the left side is "-1", which fails against the points shown instead of
    // throwing.
    EXPECT_EQ(std::to_string(LastScore(gameId).value_or(-1)), Shown("EarnedPoints"));
}

std::optional<std::string> GameTest::QueryText(const std::string& sql, int gameId) const {
    // Binds the email as ?1 and the game id as ?2; the SQL of the queries below relies on this
    // order.
    return ServiceText(*service, sql, {email, std::to_string(gameId)});
}

std::optional<int> GameTest::QueryInt(const std::string& sql, int gameId) const {
    const std::optional<std::string> text = QueryText(sql, gameId);
    // No value is passed on as such, whereas a text that does not start with a number makes stoi
    // throw.
    if (!text) return std::nullopt;
    return std::stoi(*text);
}

namespace {
// Finds the player's id from the email bound as ?1, ignoring case, so it fits only statements run
// through QueryText or QueryInt.
const char* kUser = "(SELECT id FROM users WHERE lower(email) = lower(?1))";
}

int GameTest::Results(int gameId) const {
    // A count gives a row even when nothing matches, so 0 means no results and -1 means that the
    // query gave no value.
    return QueryInt(std::string("SELECT count(*) FROM results WHERE user_id = ") + kUser +
                        " AND game_id = ?2",
                    gameId)
        .value_or(-1);
}

// The highest id is taken as the latest result; without one there is no value.
std::optional<int> GameTest::LastScore(int gameId) const {
    return QueryInt(std::string("SELECT score FROM results WHERE user_id = ") + kUser +
                        " AND game_id = ?2 ORDER BY id DESC LIMIT 1",
                    gameId);
}

std::optional<std::string> GameTest::LastResultText(int gameId, const std::string& column) const {
    // A column name cannot be bound as a parameter and is joined into the SQL, so only these names
    // are let through.
    if (column != "stat_1" && column != "stat_2") {
        ADD_FAILURE() << "not a text column of results: " << column;
        return std::nullopt;
    }
    return QueryText("SELECT " + column + " FROM results WHERE user_id = " + kUser +
                         " AND game_id = ?2 ORDER BY id DESC LIMIT 1",
                     gameId);
}

std::optional<int> GameTest::LastResult(int gameId, const std::string& column) const {
    static const std::set<std::string> columns = {"score", "highscore", "unlock_level",
                                                  "level", "rating",    "custom"};
    // The same check for the number columns, whose values QueryInt can convert.
    if (!columns.count(column)) {
        ADD_FAILURE() << "not a number column of results: " << column;
        return std::nullopt;
    }
    return QueryInt("SELECT " + column + " FROM results WHERE user_id = " + kUser +
                        " AND game_id = ?2 ORDER BY id DESC LIMIT 1",
                    gameId);
}

int GameTest::TrainingResults(int gameId, const std::string& group) const {
    static const std::set<std::string> groups = {"easy", "intermediate", "advance"};
    // The group is joined into the SQL as a literal, so it has to be one of the three known names.
    if (!groups.count(group)) {
        ADD_FAILURE() << "not a training group: " << group;
        return -1;
    }
    return QueryInt(std::string("SELECT count(*) FROM results WHERE user_id = ") + kUser +
                        " AND game_id = ?2 AND training_group = '" + group + "'",
                    gameId)
        .value_or(-1);
}

std::optional<int> GameTest::UnlockLevel(int gameId) const {
    // Reads the level kept in the player's progress, not the unlock_level column of a single
    // result.
    return QueryInt(std::string("SELECT unlock_level FROM progress WHERE user_id = ") + kUser +
                        " AND game_id = ?2",
                    gameId);
}

std::optional<int> GameTest::TutorialStatus(int gameId) const {
    return QueryInt(
        std::string("SELECT status FROM tutorials WHERE user_id = ") + kUser + " AND game_id = ?2",
        gameId);
}

int GameTest::ServiceInt(const std::string& sql) const {
    // The qualifier is needed: the member of the same name hides the free function.
    return testing::ServiceInt(*service, sql);
}

std::string GameTest::UserRow() const {
    return testing::UserRow(email);
}

bool GameTest::PlanTraining(const std::string& easyIds) const {
    return testing::PlanTraining(*service, email, easyIds);
}

std::string GameTest::ProgramDataFolder(const std::string& name) {
    // Lies inside the test's data folder and is deleted with it.
    const std::string folder = data->path() + "/" + name;
    std::filesystem::create_directories(folder);
    // Taken before the settings file is switched, so the program starts in the test's current
    // language.
    const int language = GlobalScript::LanguageInd();
    const std::string direction = GlobalScript::languageDir();
    // The program opens its own settings file in its folder: write the session there, then
    // return to the test's own.
    PlayerPrefs::Close();
    files::SetPersistentDataPath(folder);
    CredentialStore::SetFolder("");
    PlayerPrefs::Open(folder + "/PlayerPrefs.sqlite");
    GlobalScript::SetSessionToken("Bearer " + token);
    GlobalScript::SetUserLogIn(1);
    GlobalScript::SetLanguageInd(language);
    GlobalScript::SetLanguageDir(direction);
    // Closed before the program opens the same file.
    PlayerPrefs::Close();
    // The path, the credentials and the settings all go back to the test's own, or its later
    // writes would land in the program's folder.
    files::SetPersistentDataPath(data->path());
    CredentialStore::SetFolder(data->path() + "/credentials");
    PlayerPrefs::Open(data->PrefsPath());
    return folder;
}

namespace {
// The processor time a running child has used so far (user and system, all its threads), from
// /proc; 0 when it cannot be read.
double ProcessorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // The fields after the command's closing parenthesis, from the state (field 3) on; user and
    // system time are fields 14 and 15, in clock ticks.
    const auto close = stat.rfind(')');
    // The search ran from the end because a command name may itself contain a parenthesis. None is
    // found when the file could not be read.
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    double ticks = 0;
    // Counting starts at 3, the first field after the name, so n matches the field numbers of
    // /proc; only 14 and 15 are added up.
    for (int n = 3; n <= 15 && fields >> field; ++n)
        if (n >= 14) ticks += std::atof(field.c_str());
    // At 100 ticks a second, 250 ticks are 2.5 seconds.
    return ticks / double(sysconf(_SC_CLK_TCK));
}
}  // namespace

std::string GameTest::AppBinary() {
    return KQ_APP_BINARY;
}

int GameTest::RunProgram(const std::vector<std::string>& args, double timeoutSeconds,
                         double* elapsed) const {
    std::vector<std::string> all = {KQ_APP_BINARY, "--headless", "--server", service->BaseUrl()};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers refer to the strings in `all`, which must stay unchanged until the child is
    // started. The null pointer at the end marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawn returns an error number, 0 on success. When it fails, elapsed is left untouched.
    if (posix_spawn(&pid, KQ_APP_BINARY, nullptr, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "cannot start " << KQ_APP_BINARY;
        return -1;
    }
    // The timeout itself applies to the child's processor time, so a busy machine does not use it
    // up. This wider limit in real time ends a child that hangs without computing: a timeout of 10
    // gives 70 seconds.
    const auto until = start + std::chrono::duration<double>(4 * timeoutSeconds + 30);
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child is still running, which leads to the checks and the
        // short sleep below.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 || ProcessorSeconds(pid) > timeoutSeconds ||
            std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(pid, &status, 0);
            if (elapsed)
                *elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (elapsed)
        *elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child ended by a signal gives -1, the same as a timeout or a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameTest::ScreenshotDir() {
    std::string dir = std::string(KQ_SOURCE_DIR) + "/build/screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace kq::testing
