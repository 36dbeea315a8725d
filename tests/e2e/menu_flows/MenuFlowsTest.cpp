// The games menu end to end: the kivoquest program itself, headless, on a data folder holding a
// signed-in session, driven by the scripts next to this file against the real local service. The
// program starts on its splash, which hands over to the menu; checks on the screen are in the
// scripts, checks on the service and the data folder are here, after the program has ended.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/files/PersistentData.h"
#include "engine/kits/DeviceInfo.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "services/GlobalScript.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ServiceData.h"
#include "tests/testservice/Client.h"

extern char** environ;

namespace kq {
namespace {

using testing::Json;

// Where people look at the flows' screenshots.
std::string ScreenshotDir() {
    std::string dir = std::string(KQ_SOURCE_DIR) + "/build/screenshots/menu";
    std::filesystem::create_directories(dir);
    return dir;
}

// Copies the run's screenshots to the shared folder, each replaced whole (written aside, then
// renamed), so that a run beside this one never leaves half a picture there.
void KeepScreenshots(const std::string& from) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(from, ignored)) {
        if (entry.path().extension() != ".png") continue;
        const std::filesystem::path to = ScreenshotDir() / entry.path().filename();
        std::filesystem::path aside = to;
        aside += "." + std::to_string(::getpid()) + ".part";
        std::filesystem::copy_file(entry.path(), aside,
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        std::filesystem::rename(aside, to, ignored);
    }
}

std::string ScriptPath(const std::string& name) {
    return std::string(KQ_SOURCE_DIR) + "/tests/e2e/menu_flows/" + name;
}

// The first object of a dump (the script's `dump`) with that name, or null.
const Json* FindInDump(const Json& node, const std::string& name) {
    if (node.is_object() && node.value("name", std::string()) == name) return &node;
    const Json* children = nullptr;
    if (node.is_object() && node.contains("children")) children = &node["children"];
    if (node.is_object() && node.contains("objects")) children = &node["objects"];
    if (children)
        for (const Json& child : *children)
            if (const Json* found = FindInDump(child, name)) return found;
    return nullptr;
}

// The signed-in user of every flow.
constexpr const char* kEmail = "layla@example.com";

// The start-up requests of the menu, as the service logs their paths.
const char* kStartRequests[] = {"/user-general-settings/",
                                "/user ",
                                "/game-list ",
                                "/get-ad ",
                                "/get-user-setting ",
                                "/game-training ",
                                "/today-training-count ",
                                "/get-privacy-policy-duplicated ",
                                "/get-eula-terms ",
                                "/get-terms-conditions-duplicated ",
                                "/add-user-device "};

class MenuFlows : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(service.ok()) << service.error();
        ASSERT_EQ(client.SignUp("Layla Haddad", kEmail, "layla-pass-42").status, 200);
        // The program owns the folder while it runs: the test opens it only to set it up.
        data = std::make_unique<testing::DataFolder>("kq-menu-e2e");
        data->Close();
        dir = data->path();
        // The run's screenshots and dumps: in the test's own folder, since tests that run one
        // script at once (ctest -j) must not read each other's dumps.
        outputDir = dir + "/script-output";
        std::filesystem::create_directories(outputDir);
    }
    void TearDown() override { data.reset(); }

    // Opens the program's stored settings and credentials in the test, runs `body`, closes them.
    void WithDataFolder(const std::function<void()>& body) {
        data->Open();
        body();
        data->Close();
    }

    // A device that signed in before: session, language, walkthrough seen, three domains chosen
    // (math first), the fish tutorial seen on this device.
    void SignedIn(int language, const std::string& direction) {
        const std::string token = client.token;
        WithDataFolder([&] {
            GlobalScript::SetSessionToken("Bearer " + token);
            GlobalScript::SetUserLogIn(1);
            GlobalScript::SetLanguageInd(language);
            GlobalScript::SetLanguageDir(direction);
            PlayerPrefs::SetInt("GameFirstStart", 1);
            PlayerPrefs::SetInt("TutorialFish", 1);
            GlobalScript::SetSelectedDomainsIndex({3, 0, 1});
        });
    }

    // Runs the program on the data folder with a script; `beside` runs on a thread of its own
    // while the program runs. Returns the program's exit code (-1 when it did not exit).
    int RunProgram(const std::string& script, const std::function<void()>& beside = {}) {
        std::vector<std::string> args = {KQ_APP_BINARY,      "--headless",       "--server",
                                         service.BaseUrl(),  "--data-dir",       dir,
                                         "--size",           "540x960",          "--script",
                                         ScriptPath(script), "--screenshot-dir", outputDir};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, KQ_APP_BINARY, nullptr, nullptr, argv.data(), environ) != 0)
            return -1;
        std::thread side;
        if (beside) side = std::thread(beside);
        int status = 0;
        const bool waited = waitpid(pid, &status, 0) == pid;
        if (side.joinable()) side.join();
        KeepScreenshots(outputDir);
        return waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Log lines of the service that contain `path`.
    int ServiceRequests(const std::string& path) const {
        return testing::ServiceLogLines(service, path);
    }
    bool AllStartRequestsLogged() const {
        for (const char* path : kStartRequests)
            if (ServiceRequests(path) == 0) return false;
        return true;
    }

    // One integer from the service's database (-1 when the query fails or finds nothing).
    int ServiceInt(const std::string& sql) const { return testing::ServiceInt(service, sql); }
    static std::string UserRow() { return testing::UserRow(kEmail); }

    // A dump the script wrote; a failed test when it is missing or unreadable.
    Json Dump(const std::string& file) {
        std::ifstream in(outputDir + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        Json j = Json::parse(text.str(), nullptr, false);
        EXPECT_TRUE(j.is_object()) << file << " is missing or not JSON";
        return j;
    }
    // Whether the named object of a dump is shown; false when it is missing.
    static bool Shown(const Json& dump, const std::string& name) {
        const Json* node = FindInDump(dump, name);
        return node && node->value("activeInHierarchy", false);
    }
    // The text of a named object, or of its child when the name is "Parent/Child".
    static std::string TextIn(const Json& dump, const std::string& name) {
        const auto slash = name.find('/');
        const Json* node = FindInDump(dump, name.substr(0, slash));
        if (node && slash != std::string::npos) node = FindInDump(*node, name.substr(slash + 1));
        return node ? node->value("text", std::string()) : std::string();
    }

    void SetFault(const Json& fault) {
        ASSERT_EQ(client.Raw("POST", "/test/faults", fault.dump()).status, 200);
    }

    // The local service's options for a fixture's tests, set before the fixture is made.
    static inline std::vector<std::string> serviceArgs;
    testing::LocalService service{serviceArgs};
    testing::ServiceClient client{service};
    std::unique_ptr<testing::DataFolder> data;
    std::string dir;
    std::string outputDir;  // screenshots and dumps
};

TEST_F(MenuFlows, SignedInStartSendsTheElevenRequestsAndShowsTheHomeTab) {
    SignedIn(1, "ltr");
    // The profile answers a second late: the menu stays behind its overlay until it is in.
    SetFault({{"route", "user"}, {"delay_ms", 1000}});
    ASSERT_EQ(RunProgram("menu_start.script"), 0) << "the script failed; see its message above";
    for (const char* path : kStartRequests) EXPECT_EQ(ServiceRequests(path), 1) << path;
    // The device registration carries the push kit's token, fetched since the splash.
    EXPECT_EQ(ServiceInt("SELECT count(*) FROM devices WHERE token <> ''"), 1);

    const Json waiting = Dump("menu_waiting.json");
    EXPECT_TRUE(Shown(waiting, "LoadingScreen"));
    EXPECT_EQ(FindInDump(waiting, "HomeTile_1"), nullptr) << "no tiles before the three answers";
    const Json home = Dump("menu_home.json");
    EXPECT_FALSE(Shown(home, "LoadingScreen"));
    EXPECT_FALSE(Shown(home, "SplashScreen")) << "the splash cover fades out over the menu";
    EXPECT_FALSE(Shown(home, "ErroeMsg"));
    EXPECT_TRUE(Shown(home, "HomePage"));
    EXPECT_FALSE(Shown(home, "GamesPage"));
}

TEST_F(MenuFlows, ArabicStartShowsTheTabsRightToLeft) {
    SignedIn(2, "rtl");
    ASSERT_EQ(RunProgram("menu_start_ar.script"), 0) << "the script failed; see its message above";
    const Json home = Dump("menu_home_ar.json");
    EXPECT_TRUE(Shown(home, "HomePage"));
    EXPECT_FALSE(Shown(home, "LoadingScreen"));
    EXPECT_EQ(TextIn(home, "NameText"), " Layla Haddad");
}

TEST_F(MenuFlows, FishPageOpensOnAShortTapAndAPlayComesBackToTheMenu) {
    SignedIn(1, "ltr");
    ASSERT_EQ(RunProgram("menu_fish_play.script"), 0) << "the script failed; see its message above";
    // Neither the long press nor the drag opened the page.
    for (const char* file : {"after_long_press.json", "after_drag.json"}) {
        const Json dump = Dump(file);
        EXPECT_TRUE(Shown(dump, "GamesPage")) << file;
        EXPECT_FALSE(Shown(dump, "GameDataPage")) << file;
    }
    EXPECT_EQ(
        ServiceInt("SELECT count(*) FROM results WHERE game_id = 1 AND user_id = " + UserRow()), 1)
        << "the service holds the play's result";
    EXPECT_EQ(ServiceRequests("/game-list "), 2) << "the menu started again after the play";
}

// The service stores the play's result and then loses the answer, with the connection: the client
// must not send the play again (libcurl would, on a kept-alive connection), or one play counts as
// several.
// A service that keeps idle connections as long as a play lasts, so that the result goes out on
// a connection kept alive since the game's start.
class PatientServiceMenuFlows : public MenuFlows {
  protected:
    static void SetUpTestSuite() { serviceArgs = {"--keep-alive", "300"}; }
    static void TearDownTestSuite() { serviceArgs.clear(); }
};

TEST_F(PatientServiceMenuFlows, APlayWhoseAnswerIsLostIsStoredOnce) {
    SignedIn(1, "ltr");
    SetFault({{"route", "user-game-status"}, {"bent", "lost"}, {"times", 1}});
    ASSERT_EQ(RunProgram("menu_fish_play.script"), 0) << "the script failed; see its message above";
    EXPECT_EQ(ServiceRequests("/user-game-status "), 1);
    EXPECT_EQ(
        ServiceInt("SELECT count(*) FROM results WHERE game_id = 1 AND user_id = " + UserRow()), 1)
        << "one play, one result";
}

// The log-out is done on the service and its answer lost; then a kept-alive connection that the
// service closed after an answer: each request went out once.
TEST_F(MenuFlows, LostAndHungUpConnectionsSendNothingTwice) {
    SignedIn(1, "ltr");
    SetFault({{"route", "logout"}, {"bent", "lost"}, {"times", 1}});
    SetFault({{"route", "get-user-setting"}, {"bent", "hangup"}});
    ASSERT_EQ(RunProgram("menu_log_out_lost.script"), 0)
        << "the script failed; see its message above";
    EXPECT_EQ(ServiceRequests("/logout "), 1);
    EXPECT_EQ(ServiceRequests("/get-user-setting "), 1);
    EXPECT_EQ(ServiceInt("SELECT count(*) FROM tokens WHERE user_id = " + UserRow()), 0)
        << "the service did sign out";
    const Json box = Dump("log_out_lost.json");
    EXPECT_TRUE(Shown(box, "ErroeMsg"));
    const std::string message = TextIn(box, "MsgText");
    EXPECT_NE(message.find("connection"), std::string::npos) << message;
}

// A "success" without its games is a failure with a message, and the tab asks again.
TEST_F(MenuFlows, AGameListWithoutGamesIsAskedForAgainWhenTheTabOpens) {
    SignedIn(1, "ltr");
    SetFault({{"route", "game-list"}, {"bent", "nulls"}, {"times", 1}});
    ASSERT_EQ(RunProgram("menu_games_again.script"), 0)
        << "the script failed; see its message above";
    EXPECT_EQ(ServiceRequests("/game-list "), 2);
}

TEST_F(MenuFlows, HelpOpensTheGameOnItsTutorial) {
    SignedIn(1, "ltr");
    // The tutorial was seen on the service too: only the help button brings it back.
    ASSERT_EQ(
        client.PostJson("set-tutorial-status", {{"game_id", 1}, {"tutorial_status", 1}}).status,
        200);
    ASSERT_EQ(RunProgram("menu_help.script"), 0) << "the script failed; see its message above";
}

TEST_F(MenuFlows, TrainingRunPlaysThePlanThroughTheBoardsNextButton) {
    SignedIn(1, "ltr");
    // Today's plan: fish arithmetic twice (the one game with a scene so far).
    ASSERT_TRUE(testing::PlanTraining(service, kEmail, "1,1"));
    ASSERT_EQ(RunProgram("menu_training.script"), 0) << "the script failed; see its message above";
    EXPECT_EQ(ServiceInt("SELECT easy_index FROM training WHERE user_id = " + UserRow()), 2);
    EXPECT_EQ(ServiceInt("SELECT count(*) FROM results WHERE game_id = 1 AND "
                         "training_group = 'easy' AND user_id = " +
                         UserRow()),
              2);
    // Back from the first game the run went on: the next game's page, over a home tab that
    // offers to continue.
    const Json next = Dump("training_next.json");
    EXPECT_TRUE(Shown(next, "GameDataPage"));
    EXPECT_EQ(TextIn(next, "TrainingButton/Text"), "Continue training");
    const Json done = Dump("training_done.json");
    EXPECT_TRUE(Shown(done, "HomePage"));
    EXPECT_FALSE(Shown(done, "GameDataPage")) << "a finished plan opens no game page";
}

// The app and the service stand on the same day, moved a day on: the sign-up's welcome is
// yesterday's and a play made on the moved day counts for its month.
TEST_F(MenuFlows, PagesShowTheServicesDataOnTheAppsClock) {
    SignedIn(1, "ltr");
    std::time_t now = std::time(nullptr) + 24 * 3600;
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", std::localtime(&now));
    ASSERT_EQ(client.Raw("POST", "/test/today", Json{{"date", day}}.dump()).status, 200);
    ASSERT_EQ(client.PostJson("user-game-status", {{"game_id", 1}, {"score", 120}}).status, 200);
    ::setenv("KQ_TODAY", day, 1);
    const int code = RunProgram("menu_pages.script");
    ::unsetenv("KQ_TODAY");
    ASSERT_EQ(code, 0) << "the script failed; see its message above";

    EXPECT_FALSE(Shown(Dump("pages_home.json"), "NotificationDot"));
    const Json board = Dump("pages_leaderboard.json");
    EXPECT_EQ(TextIn(board, "TopPlayer_0/Name"), "Mariam Saeed");
    EXPECT_EQ(TextIn(board, "TopPlayer_0/Points"), "16,250");
    EXPECT_EQ(TextIn(Dump("pages_global.json"), "TopPlayer_1/Name"), "Faisal Al Otaibi");
    const Json stats = Dump("pages_statistics.json");
    static const char* kMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                    "MAY",       "JUNE",     "JULY",     "AUGUST",
                                    "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    EXPECT_EQ(TextIn(stats, "MonthsDropDown/Label"), kMonths[std::localtime(&now)->tm_mon]);
    EXPECT_EQ(TextIn(stats, "StatisticsCard_3/Percent"), "16%");
    EXPECT_EQ(TextIn(stats, "StatisticsCard_4/Percent"), "20%");
    EXPECT_EQ(TextIn(stats, "StatisticsCard_0/Percent"), "0%");
    const Json notes = Dump("pages_notifications.json");
    EXPECT_EQ(FindInDump(notes, "NotificationGroup_today"), nullptr);
    EXPECT_TRUE(Shown(notes, "NotificationGroup_yesterday"));
    EXPECT_EQ(TextIn(Dump("pages_profile.json"), "TodayGroup/GameName"), "Fish Arithmetic");
    WithDataFolder([&] {
        EXPECT_EQ(GlobalScript::todayNotification(), day) << "stored on the app's day";
        EXPECT_EQ(GlobalScript::SelectedDomainsIndex(), (std::vector<int>{3, 0, 1, 4}));
    });
    EXPECT_EQ(ServiceRequests("/users-points "), 2);
}

// The streak lines of a calendar dump, in the order the calendar drew them.
std::vector<std::string> StreakLines(const Json& dump) {
    std::vector<std::string> names;
    const Json* lines = FindInDump(dump, "StreakLines");
    if (lines && lines->contains("children"))
        for (const Json& line : (*lines)["children"]) names.push_back(line.value("name", ""));
    return names;
}

TEST_F(MenuFlows, StreakStripAndCalendarOnTheSharedDay) {
    SignedIn(1, "ltr");
    // Plays on June 4-16, 20-23 and 26-27 of 2026; the app and the service stand on Saturday 27.
    for (int d : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 26, 27}) {
        char iso[16];
        std::snprintf(iso, sizeof iso, "2026-06-%02d", d);
        ASSERT_EQ(client.PostResultOn(iso, 1, 200).status, 200);
    }
    ASSERT_EQ(client.Raw("POST", "/test/today", Json{{"date", "2026-06-27"}}.dump()).status, 200);
    ::setenv("KQ_TODAY", "2026-06-27", 1);
    const int code = RunProgram("menu_calendars.script");
    ::unsetenv("KQ_TODAY");
    ASSERT_EQ(code, 0) << "the script failed; see its message above";

    const Json home = Dump("calendars_home.json");
    EXPECT_EQ(TextIn(home, "StreakStrip/MonthAndYear"), "JUN, 2026");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TextIn(home, "Day" + std::to_string(i) + "/date"), std::to_string(21 + i));
    const Json june = Dump("calendars_june.json");
    const std::vector<std::string> lines = {"StreakLine_4_6", "StreakLine_7_13", "StreakLine_14_16",
                                            "StreakLine_21_23", "StreakLine_26_27"};
    EXPECT_EQ(StreakLines(june), lines);
    EXPECT_EQ(TextIn(june, "CalendarCard/MonthAndYear"), "JUNE, 2026");
    EXPECT_EQ(TextIn(june, "Day_1/Num"), "01");  // June 2026 starts on a Monday
    EXPECT_FALSE(Shown(june, "Day_0"));
    const Json* history = FindInDump(june, "StreakHistory");
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(TextIn(*history, "Date"), "4-16 JUNE, 2026");
    const Json may = Dump("calendars_may.json");
    EXPECT_TRUE(StreakLines(may).empty());
    EXPECT_EQ(TextIn(may, "Day_5/Num"), "01");  // May 2026 starts on a Friday
    EXPECT_EQ(FindInDump(*FindInDump(may, "StreakHistory"), "StreakPart"), nullptr);
    EXPECT_EQ(StreakLines(Dump("calendars_june_again.json")), lines);
    EXPECT_EQ(ServiceRequests("/get-game-play-dates/2026/6 "), 2);
    EXPECT_EQ(ServiceRequests("/get-game-play-dates/2026/5 "), 1);
}

// In Arabic the months are headed with the Arabic comma and the AM/PM picker reads "ص" / "م",
// while the time reaches the service as "12-00-PM".
TEST_F(MenuFlows, ArabicDatesAndTimesReadInArabic) {
    SignedIn(2, "rtl");
    for (int d : {4, 5, 6, 7, 8})
        ASSERT_EQ(client.PostResultOn("2026-06-0" + std::to_string(d), 1, 200).status, 200);
    ASSERT_EQ(client.Raw("POST", "/test/today", Json{{"date", "2026-06-27"}}.dump()).status, 200);
    ::setenv("KQ_TODAY", "2026-06-27", 1);
    const int code = RunProgram("menu_dates_ar.script");
    ::unsetenv("KQ_TODAY");
    ASSERT_EQ(code, 0) << "the script failed; see its message above";
    const std::string june = "\u064A\u0648\u0646\u064A\u0648";  // "June"
    const std::string juneShort = TextIn(Dump("dates_ar_home.json"), "StreakStrip/MonthAndYear");
    EXPECT_EQ(juneShort.find(','), std::string::npos) << juneShort;
    EXPECT_NE(juneShort.find("\u060C 2026"), std::string::npos) << juneShort;
    const Json calendar = Dump("dates_ar_calendar.json");
    EXPECT_EQ(TextIn(calendar, "CalendarCard/MonthAndYear"), june + "\u060C 2026");
    const Json* history = FindInDump(calendar, "StreakHistory");
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(TextIn(*history, "Date"), "4-8 " + june + "\u060C 2026");
    const Json reminders = Dump("dates_ar_reminders.json");
    EXPECT_EQ(TextIn(reminders, "AmPmPicker/AM"), "\u0635");
    EXPECT_EQ(TextIn(reminders, "AmPmPicker/PM"), "\u0645");
    EXPECT_EQ(TextIn(reminders, "RemindersMonthAndYear"), june + "\u060C 2026");
    EXPECT_EQ(client.Get("user").json["reminders"]["time"], "12-00-PM");
}

TEST_F(MenuFlows, RemindersChosenOnTheSettingsTabReachTheServiceAndComeBack) {
    SignedIn(1, "ltr");
    ASSERT_EQ(client.Raw("POST", "/test/today", Json{{"date", "2026-12-27"}}.dump()).status, 200);
    ::setenv("KQ_TODAY", "2026-12-27", 1);
    const int first = RunProgram("menu_reminders.script");
    Json saved = client.Get("user").json["reminders"];
    const int saves = ServiceRequests("/notification-reminder ");
    const int second = first == 0 ? RunProgram("menu_reminders_again.script") : -1;
    ::unsetenv("KQ_TODAY");
    ASSERT_EQ(first, 0) << "the script failed; see its message above";
    EXPECT_EQ(saved["time"], "12-00-AM");
    EXPECT_EQ(saved["dates"], Json::parse(R"(["05-12-2026", "28-12-2026", "03-01-2027"])"));
    EXPECT_EQ(saved["time_zone"], kits::LocalTimeZoneName());
    EXPECT_EQ(saves, 1);

    ASSERT_EQ(second, 0) << "the script failed; see its message above";
    const Json december = Dump("reminders_december.json");
    for (int day : {5, 28})
        EXPECT_TRUE(Shown(*FindInDump(december, "ReminderDay_" + std::to_string(day)), "Selected"))
            << day;
    EXPECT_FALSE(Shown(*FindInDump(december, "ReminderDay_6"), "Selected"));
    EXPECT_TRUE(Shown(*FindInDump(Dump("reminders_january.json"), "ReminderDay_6"), "Selected"));
    saved = client.Get("user").json["reminders"];
    EXPECT_EQ(saved["time"], "7-30-PM");
    EXPECT_EQ(saved["dates"].size(), 3u);
}

TEST_F(MenuFlows, LogOutSignsOutAndLoadsRegistration) {
    SignedIn(1, "ltr");
    ASSERT_EQ(RunProgram("menu_log_out.script"), 0) << "the script failed; see its message above";
    EXPECT_EQ(ServiceRequests("/logout "), 1);
    WithDataFolder([] {
        EXPECT_FALSE(PlayerPrefs::HasKey("UserLogIn"));
        EXPECT_FALSE(PlayerPrefs::HasKey("DeviceInfo"));
        EXPECT_TRUE(GlobalScript::SessionToken().empty());
        EXPECT_EQ(PlayerPrefs::GetInt("language"), 1) << "the language choice stays";
    });
}

TEST_F(MenuFlows, LogOutWithTheServiceStoppedShowsTheErrorAndKeepsTheSession) {
    SignedIn(1, "ltr");
    // Whether the log-out reaches the service before it stops or not, it gets no answer: a held
    // request is cut when the service is killed.
    SetFault({{"route", "logout"}, {"delay_ms", 20000}});
    const std::string marker = outputDir + "/before_log_out.json";
    auto stopService = [&] {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until &&
               !(std::filesystem::exists(marker) && AllStartRequestsLogged()))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        service.Stop();
    };
    ASSERT_EQ(RunProgram("menu_log_out_stopped.script", stopService), 0)
        << "the script failed; see its message above";
    const std::string token = "Bearer " + client.token;
    WithDataFolder([&] {
        EXPECT_EQ(GlobalScript::UserLogIn(), 1);
        EXPECT_EQ(GlobalScript::SessionToken(), token);
        EXPECT_EQ(PlayerPrefs::GetInt("DeviceInfo"), 1);
    });
}

TEST_F(MenuFlows, SettingsSoundFeedbackFaqAndALanguageChangeToArabic) {
    SignedIn(1, "ltr");
    WithDataFolder([] { PlayerPrefs::SetInt("app_sound", 1); });
    ASSERT_EQ(RunProgram("menu_settings.script"), 0) << "the script failed; see its message above";
    // One change by the user, one request; the service keeps it for the next start.
    EXPECT_EQ(ServiceRequests("/update-user-setting "), 1);
    EXPECT_EQ(client.Get("get-user-setting").json["data"]["app_sound"], false);
    EXPECT_EQ(ServiceInt("SELECT count(*) FROM feedback WHERE message = 'Great app'"), 1);

    const Json about = Dump("settings_about.json");
    EXPECT_EQ(TextIn(about, "AboutTitle/text"), "What is Kivoquest?");
    const Json feedback = Dump("settings_feedback.json");
    EXPECT_EQ(TextIn(feedback, "FeedbackStatusBar/text"),
              "\u201CThank you for sharing this with us\u201D");
    const Json faq = Dump("settings_faq.json");
    const Json* rows = FindInDump(faq, "FaqScroll");
    ASSERT_TRUE(rows);
    EXPECT_TRUE(Shown(faq, "FaqQuestionRow"));
    EXPECT_EQ(TextIn(faq, "FaqTitle"), "FAQ");

    // The app came back in Arabic: its texts, its direction, the settings stored.
    const Json arabic = Dump("settings_arabic.json");
    EXPECT_TRUE(Shown(arabic, "SettingsPage"));
    const std::string title = TextIn(arabic, "HeaderTitle");
    EXPECT_FALSE(title.empty());
    EXPECT_NE(title, "SETTINGS");
    EXPECT_EQ(TextIn(arabic, "SelectedLanguage").empty(), false);
    EXPECT_GE(ServiceRequests("/get-app-translate "), 2);
    WithDataFolder([] {
        EXPECT_EQ(GlobalScript::LanguageInd(), 2);
        EXPECT_EQ(GlobalScript::languageDir(), "rtl");
        EXPECT_EQ(PlayerPrefs::GetInt("app_sound"), 0);
        EXPECT_EQ(GlobalScript::UserLogIn(), 1);
    });
}

}  // namespace
}  // namespace kq
