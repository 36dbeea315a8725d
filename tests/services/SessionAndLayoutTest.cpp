// Session state, right-to-left line layout, menu events, analytics, and the neighbours' services.
#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/files/PersistentData.h"
#include "engine/kits/Kits.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Utf8.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/puzzles/constellations/AstronomyManager.h"
#include "legacy/FacebookManager.h"
#include "services/DelegateHandler.h"
#include "services/FirebaseHandler.h"
#include "services/GlobalScript.h"
#include "services/OverlayLogic.h"
#include "services/rtl/ArabicLineLayout.h"

namespace kq::test {
namespace {

using SessionTest = ServicesTest;

// Exercises the services around the games: stored session values, text layout, menu events, error
// texts, analytics and a few singletons. Tests based on SessionTest run on the services fixture,
// so they start in a fresh data folder, and its teardown searches their log for secrets. The plain
// TEST cases have no such fixture; the one for menu events clears the static handler lists itself.
// Tests that wait for a kit or server answer do so by stepping the engine.
TEST_F(SessionTest, FirstStartValuesAndCountryRule) {
    EXPECT_EQ(GlobalScript::LanguageInd(), 0);
    EXPECT_EQ(GlobalScript::UserLogIn(), 0);
    EXPECT_EQ(GlobalScript::languageDir(), "");
    EXPECT_TRUE(GlobalScript::SelectedDomainsIndex().empty());
    EXPECT_EQ(GlobalScript::CountryCode(), "UAE");
    EXPECT_EQ(PlayerPrefs::GetString("countryCode"), "UAE");  // reading stored it
    // The rule rewrites the exact text "AE" and nothing else tried here: lower-case "ae", "0" and
    // "BH" come back unchanged, while "AE" below is stored as "UAE".
    for (const char* kept : {"ae", "0", "BH"}) {
        GlobalScript::SetCountryCode(kept);
        EXPECT_EQ(GlobalScript::CountryCode(), kept);
    }
    GlobalScript::SetCountryCode("AE");
    EXPECT_EQ(GlobalScript::CountryCode(), "UAE");
    EXPECT_EQ(PlayerPrefs::GetString("countryCode"), "UAE");
    GlobalScript::SetSelectedDomainsIndex({0, 3, 6});
    EXPECT_EQ(GlobalScript::SelectedDomainsIndex(), (std::vector<int>{0, 3, 6}));
}

TEST_F(SessionTest, SessionTokenLivesInTheCredentialStoreAndGoesAtLogOut) {
    GlobalScript::SetSessionToken(std::string("Bearer ") + kToken);
    GlobalScript::SetUserLogIn(1);
    PlayerPrefs::SetInt("DeviceInfo", 1);
    EXPECT_EQ(GlobalScript::SessionToken(), std::string("Bearer ") + kToken);
    EXPECT_FALSE(PlayerPrefs::HasKey("sessionToken"));
    // The raw file is searched for the token's text, because HasKey would miss a token saved under
    // another key. A file that does not exist counts as empty.
    const std::string prefsFile = files::ReadFile(PlayerPrefs::Path()).value_or("");
    EXPECT_EQ(prefsFile.find(kToken), std::string::npos);
    // One call must clear the token in the credential store as well as the sign-in and device keys
    // in the preferences.
    GlobalScript::DeleteSignInKeys();
    EXPECT_EQ(GlobalScript::SessionToken(), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("UserLogIn"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DeviceInfo"));
}

TEST_F(SessionTest, TodayNotificationIsCultureFree) {
    // The answer is true when the first argument is above zero and the stored date is not the
    // given day. With 3 and "2024-05-02", a stored "2024-05-01" gives true and a stored
    // "2024-05-02" gives false; with 0 it is false either way.
    EXPECT_FALSE(GlobalScript::GetTodayNotification(0, "2024-05-02"));
    EXPECT_TRUE(GlobalScript::GetTodayNotification(3, "2024-05-02"));  // nothing stored
    GlobalScript::SetTodayNotification("2024-05-01");
    EXPECT_TRUE(GlobalScript::GetTodayNotification(3, "2024-05-02"));
    EXPECT_FALSE(GlobalScript::GetTodayNotification(0, "2024-05-02"));
    GlobalScript::SetTodayNotification("2024-05-02");
    EXPECT_FALSE(GlobalScript::GetTodayNotification(3, "2024-05-02"));
    // A value in some culture's long form is unreadable: it counts as not today.
    GlobalScript::SetTodayNotification("02/05/2024 00:00:00");
    EXPECT_TRUE(GlobalScript::GetTodayNotification(3, "2024-05-02"));
    GlobalScript::MarkTodayNotification();
    EXPECT_EQ(GlobalScript::todayNotification(), GlobalScript::TodayIsoDate());
    // Without a date argument the comparison is with today, which the call above has just stored.
    EXPECT_FALSE(GlobalScript::GetTodayNotification(3));
}

TEST_F(SessionTest, HelpersOfTextsAndFiles) {
    EXPECT_EQ(GlobalScript::UppercaseFirst(""), "");
    EXPECT_EQ(GlobalScript::UppercaseFirst("english"), "English");
    // The first letter takes two bytes in UTF-8, so changing case byte by byte would fail here.
    // Arabic letters have no case and stay as they are.
    EXPECT_EQ(GlobalScript::UppercaseFirst("élan"), "Élan");
    EXPECT_EQ(GlobalScript::UppercaseFirst("عربي"), "عربي");

    const std::string path = GlobalScript::GetFilePath("AppTranslation.json");
    EXPECT_EQ(path, files::PersistentDataPath() + "/Translation/AppTranslation.json");
    // Asking for the path also creates the file, and it is empty. The "x" fallback below tells an
    // unreadable file from an empty one.
    EXPECT_TRUE(files::Exists(path));
    EXPECT_EQ(files::ReadFile(path).value_or("x"), "");
    // A name cannot leave the folder.
    EXPECT_EQ(GlobalScript::GetFilePath("../x.json"),
              files::PersistentDataPath() + "/Translation/.._x.json");

    // Until translations are set there is no name to give, and the result is an empty text, not an
    // error.
    EXPECT_EQ(GlobalScript::GetDomainName(DomainType::Flexibility), "");
    AppTranslation texts;
    // Names are looked up by position in this list. Flexibility takes the seventh entry, "Flex",
    // and the server's ids count from 1, so id 7 leads to the same name.
    texts.mainMenuPanels.homePanel.gameType = {"A", "M", "P", "Ma", "S", "Mu", "Flex"};
    GlobalScript::app_Translation = texts;
    EXPECT_EQ(GlobalScript::GetDomainName(DomainType::Flexibility), "Flex");
    EXPECT_EQ(GlobalScript::GetDomainName(*DomainFromServerId(7)), "Flex");
    EXPECT_EQ(DomainFromServerId(1), DomainType::Attention);
    EXPECT_EQ(DomainFromServerId(4), DomainType::Math);
    // An id past the last domain gives an empty optional, so callers must test the result before
    // dereferencing it.
    EXPECT_FALSE(DomainFromServerId(8));
}

// --- Right-to-left layout ---

std::vector<std::string> Words(int n) {
    std::vector<std::string> words;
    for (int i = 0; i < n; ++i) words.push_back("w" + std::to_string(i));
    return words;
}

std::string Join(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    // The separator goes in front of each part except the first, so an empty list gives an empty
    // text and a single part gets no separator.
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
    return out;
}

// Lines top to bottom, each listing word numbers in reading order.
std::string Expect(const std::vector<std::vector<int>>& lines) {
    // Builds the expected text from word numbers: {{0, 1}, {2}} becomes "w0 w1", a line break,
    // then "w2".
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::vector<std::string> words;
        for (int w : line) words.push_back("w" + std::to_string(w));
        out.push_back(Join(words, " "));
    }
    return Join(out, "\n");
}

TEST(ArabicLineLayout, AtMostTheGivenWordsALineFirstWordsOnTop) {
    struct Case {
        std::string text;
        int perLine;
        std::string expected;
    };
    // Twelve words at five a line give lines of 5, 5 and 2, with the remainder at the bottom. A
    // limit of 0 means no limit: four words stay on one line.
    const Case cases[] = {
        {Join(Words(12), " "), 5, Expect({{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11}})},
        {Join(Words(7), " "), 4, Expect({{0, 1, 2, 3}, {4, 5, 6}})},
        {Join(Words(3), " "), 5, Expect({{0, 1, 2}})},
        {Join(Words(2), " "), 1, Expect({{0}, {1}})},
        {Join(Words(4), " "), 0, Expect({{0, 1, 2, 3}})},
        {"w0  w1 ", 5, Expect({{0, 1}})},  // empty words add nothing
        {"مرحبا", 5, "مرحبا"},
        {"", 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutArabicText(c.text, c.perLine), c.expected)
            << c.text << ", " << c.perLine << " a line";
}

// --- Menu events ---

TEST(DelegateHandlerEvents, RaiseReachesOnlyCurrentSubscribers) {
    // The handler lists are static, so handlers left by an earlier test would also be called.
    DelegateHandler::ClearAll();
    DelegateHandler::SelectDomainFromHome(DomainType::Math);  // nobody listens: nothing happens
    std::vector<std::string> heard;
    int home = DelegateHandler::DomainFromHome.Add(
        [&](DomainType d) { heard.push_back("home " + std::to_string(int(d))); });
    int games = DelegateHandler::DomainFromGames.Add(
        [&](DomainType d) { heard.push_back("games " + std::to_string(int(d))); });
    // The two domain events are separate although both carry a DomainType. Speed has the value 4,
    // so the games handler records "games 4" and the home handler stays silent.
    DelegateHandler::SelectDomainFromGames(DomainType::Speed);
    EXPECT_EQ(heard, std::vector<std::string>{"games 4"});
    // A handler that removes itself during a raise does not disturb the raise.
    int second = 0;
    int self = 0;
    // The id is known only once Add returns, so the handler captures the variable by reference and
    // reads it when the event is raised.
    self = DelegateHandler::GamesBack.Add([&] { DelegateHandler::GamesBack.Remove(self); });
    DelegateHandler::GamesBack.Add([&] { ++second; });
    // The first raise runs both handlers and the first one leaves; the second raise runs just the
    // counter. That makes the count 2 with one handler remaining.
    DelegateHandler::ClickGamesBack();
    DelegateHandler::ClickGamesBack();
    EXPECT_EQ(second, 2);
    EXPECT_EQ(DelegateHandler::GamesBack.size(), 1u);
    DelegateHandler::DomainFromHome.Remove(home);
    DelegateHandler::DomainFromGames.Remove(games);
    DelegateHandler::SelectDomainFromHome(DomainType::Memory);
    // Still the single entry from the Speed event: the raise above finds no handler, since both
    // were removed by their ids.
    EXPECT_EQ(heard.size(), 1u);
    std::string from;
    DelegateHandler::selectGame.Add(
        [&](const GameListData& g, GameData d, const std::string& f, DomainType) {
            from = f + " " + std::to_string(g.game_id) + " " + d.sceneName;
        });
    GameListData entry;
    entry.game_id = 15;
    GameData data;
    data.sceneName = "15-CalculationSearch";
    // The entry, the scene data and the name of the opening screen must reach the handler
    // unchanged, which the joined text checks in one comparison.
    DelegateHandler::OpenGame(entry, data, "Home", DomainType::Math);
    EXPECT_EQ(from, "Home 15 15-CalculationSearch");
    // The remaining handlers refer to local variables of this test, so they must be gone before it
    // returns.
    DelegateHandler::ClearAll();
}

// --- Overlay decisions ---

TEST(OverlayDecisions, CanvasScalingAndErrorMessage) {
    // The decision follows height divided by width: 1920/1080 is about 1.78 and shrinks, while
    // 1920/1200 is 1.6 and 2048/1536 about 1.33, and neither of these does.
    EXPECT_TRUE(CanvasShouldShrink(1080, 2340));
    EXPECT_TRUE(CanvasShouldShrink(1080, 1920));
    EXPECT_FALSE(CanvasShouldShrink(1200, 1920));
    EXPECT_FALSE(CanvasShouldShrink(1536, 2048));
    // The argument is height over width: 2340/1080 is about 2.167, the same as 19.5/9.
    EXPECT_EQ(AspectRatioClass(2340.0f / 1080.0f), "19.5:9");
    EXPECT_EQ(AspectRatioClass(1920.0f / 1080.0f), "16:9");
    EXPECT_EQ(AspectRatioClass(1.6f), "16:10");
    EXPECT_EQ(AspectRatioClass(1.5f), "3:2");
    EXPECT_EQ(AspectRatioClass(1.33f), "4:3 or other");
    EXPECT_EQ(ErrorBoxMessage(R"({"status":"error","message":"Wrong e-mail"})"), "Wrong e-mail");
    // Field by field: a status or status message of another type does not hide the message.
    EXPECT_EQ(ErrorBoxMessage(R"({"status":false,"message":"Unauthenticated."})"),
              "Unauthenticated.");
    EXPECT_EQ(ErrorBoxMessage(R"({"status":"error","statusMessage":503,"message":"Later"})"),
              "Later");
    // The status message is used when there is no message text; in the case before, a number in
    // that field is passed over and the message wins.
    EXPECT_EQ(ErrorBoxMessage(R"({"status":"error","statusMessage":"Service Unavailable"})"),
              "Service Unavailable");
    // Without a message text a person still reads something.
    EXPECT_EQ(ErrorBoxMessage(R"({"status":"error"})"), ServerErrorText());
    EXPECT_EQ(ErrorBoxMessage(R"({"status":"error","message":{"email":["taken"]}})"),
              ServerErrorText());
    // Text that is not JSON can be a finished sentence from the program itself, so it passes
    // through unchanged.
    EXPECT_EQ(ErrorBoxMessage("Something wrong. Please try again later"),
              "Something wrong. Please try again later");
}

// Unbroken runs get a break every few code points, never inside a character; text with spaces
// stays as it is.
TEST(ErrorBoxWrap, LongRunsAreBrokenForTheBox) {
    // A run exactly as long as the limit stays whole: "short" and "words" have five letters each.
    EXPECT_EQ(BreakLongRuns("short words stay", 5), "short words stay");
    EXPECT_EQ(BreakLongRuns("abcdefghij", 4), "abcd efgh ij");
    // Counting starts again after a space, so "ab" is left alone and the six letters that follow
    // split into four and two.
    EXPECT_EQ(BreakLongRuns("ab cdefgh", 4), "ab cdef gh");
    // Two-byte letters count as one each.
    EXPECT_EQ(BreakLongRuns("ععععع", 2), "عع عع ع");
    const std::string word(600, 'x');
    const std::string broken = BreakLongRuns(word);
    // The word is plain ASCII, so the byte size of a part equals its number of code points and can
    // be compared with the limit.
    for (const std::string& part : text::Split(broken, ' '))
        EXPECT_LE(part.size(), kMaxErrorRunCodePoints);
}

// A server's body that is no readable refusal never reaches the box as it is, nor does an empty
// text or one of megabytes.
TEST_F(SessionTest, EveryBodyGivesTheErrorBoxAShortSentence) {
    struct Case {
        std::string msg;
        std::string shown;  // "" for ServerErrorText()
    } cases[] = {
        {"", ""},
        {"  \n", ""},
        {"<html><body>Internal Server Error</body></html>", ""},
        {R"({"status":"success","data":{"access_tok)", ""},
        {"[1,2", ""},
        {R"({"status":"error","message":""})", ""},
        {R"({"status":"error","message":"   "})", ""},
        {R"({"status":"error","message":null})", ""},
        {R"({"status":"error","message":"<h1>502 Bad Gateway</h1>"})", ""},
        {R"({"status":"error","message":"","statusMessage":"Try later"})", "Try later"},
        {"\u062e\u0637\u0623", "\u062e\u0637\u0623"},
    };
    // Blank text, markup, broken JSON and a null message all end in the general sentence, also
    // when the markup sits inside a valid message field. A usable statusMessage steps in for an
    // empty message, and a readable plain text is kept.
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorBoxMessage(c.msg), c.shown.empty() ? ServerErrorText() : c.shown) << c.msg;
    }
    // 5 << 20 is 5242880 bytes. The result may exceed the limit by at most three bytes and must
    // still begin with the message's own text.
    std::string huge =
        ErrorBoxMessage(R"({"status":"error","message":")" + std::string(5 << 20, 'x') + R"("})");
    EXPECT_LE(huge.size(), kMaxErrorMessageBytes + 3);
    EXPECT_EQ(huge.rfind("xxx", 0), 0u);
    EXPECT_LE(ErrorBoxMessage(std::string(5 << 20, 'y')).size(), kMaxErrorMessageBytes + 3);

    // The log keeps a shortened answer that names its full size; the 40 extra bytes leave room for
    // that note. A short answer is logged unchanged.
    std::string logged = AnswerForLog(std::string(5 << 20, 'z'));
    EXPECT_LT(logged.size(), kMaxLoggedAnswerBytes + 40);
    EXPECT_NE(logged.find("(5242880 bytes)"), std::string::npos) << logged.substr(2000);
    EXPECT_EQ(AnswerForLog("{\"status\":\"success\"}"), "{\"status\":\"success\"}");
}

// --- Analytics and neighbours ---

TEST_F(SessionTest, AnalyticsWaitsForTheKitAndKeepsTheTokenOutOfTheLog) {
    FirebaseHandler* firebase = GameObject::Create("Firebase")->AddComponent<FirebaseHandler>();
    firebase->CustomEventNoParameters("MainMenu_App");  // before the kit's answer: dropped
    // The token arrives through the kit polling that each engine step performs, so the test has to
    // step until it is there.
    ASSERT_TRUE(StepUntil([&] { return !firebase->fireBaseToken.empty(); }));
    // The token is known only at run time, so it joins the texts that teardown searches the log
    // for.
    secrets.push_back(firebase->fireBaseToken);
    EXPECT_TRUE(firebase->dependencyStatusFlag);
    firebase->CustomEventNoParameters("Stat_Fish Arithmetic");
    const auto& events = kits::Kits::Analytics().LoggedEvents();
    // One event, not two: the one raised before the kit answered was dropped and is not sent
    // later.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Stat_Fish Arithmetic");

    ApiHandler* api = MakeApi();
    api->ApiUserDeviceInfoUpload();
    // The upload is finished only after some frames, so the test waits for the server to have
    // counted the request before it parses the body.
    ASSERT_TRUE(StepUntil([&] { return server.Count("add-user-device") == 1; }));
    UserDeviceData sent;
    ASSERT_TRUE(json::FromJson(server.Last("add-user-device")->body, sent));
    EXPECT_EQ(sent.token, firebase->fireBaseToken);
    secrets.push_back(sent.device_dui);
}

TEST_F(SessionTest, UnavailableAnalyticsSendsNothing) {
    // Set before the component is created, so that it finds the kit unavailable from its first
    // frame.
    kits::Kits::Config().Set("analytics", "dependencies", "unavailable");
    FirebaseHandler* firebase = GameObject::Create("Firebase")->AddComponent<FirebaseHandler>();
    // There is no event to wait for when nothing should happen, so a few frames give a wrong
    // answer time to show up.
    StepFrames(5);
    firebase->CustomEventNoParameters("LogOut");
    EXPECT_FALSE(firebase->dependencyStatusFlag);
    EXPECT_TRUE(firebase->fireBaseToken.empty());
    EXPECT_TRUE(kits::Kits::Analytics().LoggedEvents().empty());
}

TEST_F(SessionTest, NeighbourServicesReadTheirStoredValues) {
    AstronomyManager* astronomy = GameObject::Create("Astro")->AddComponent<AstronomyManager>();
    EXPECT_EQ(AstronomyManager::Instance(), astronomy);
    // The two stars separate the easy list from the hard one. With nothing stored both sides are
    // empty; with "1,2" and "7" the text is "1,2**7".
    EXPECT_EQ(astronomy->savedDataStr(), "**");
    PlayerPrefs::SetString("EasyCompletedAtm", "1,2");
    PlayerPrefs::SetString("hardCompletedAtm", "7");
    EXPECT_EQ(astronomy->savedDataStr(), "1,2**7");

    EXPECT_EQ(MeteorSpawner::Instance(), nullptr);
    GameObject* gun = GameObject::Create("Spawner");
    MeteorSpawner* spawner = gun->AddComponent<MeteorSpawner>();
    EXPECT_EQ(MeteorSpawner::Instance(), spawner);
    // With nothing stored, an upgrade count reads as 1, not 0.
    EXPECT_EQ(spawner->bulletFrequencyUpgradesBought(), 1);
    EXPECT_EQ(spawner->bulletPowerUpgradesBought(), 1);
    PlayerPrefs::SetInt("Spacegun_BPS", 3);
    PlayerPrefs::SetInt("Spacegun_firePower", 4);
    // The new values show up in the same component, so the counts are read from the preferences on
    // each call and not kept from its creation.
    EXPECT_EQ(spawner->bulletFrequencyUpgradesBought(), 3);
    EXPECT_EQ(spawner->bulletPowerUpgradesBought(), 4);
    Object::Destroy(gun);
    // Destroying the object must also clear the static instance, or later callers would hold a
    // pointer to a dead component.
    EXPECT_EQ(MeteorSpawner::Instance(), nullptr);

    // No object is created for this one beforehand: the instance is there on request, a second
    // call gives the same one, and its object can be found by name.
    FacebookManager* facebook = FacebookManager::Instance();
    ASSERT_NE(facebook, nullptr);
    EXPECT_EQ(FacebookManager::Instance(), facebook);
    EXPECT_NE(GameObject::Find("FBManager"), nullptr);
    facebook->Logout();
    EXPECT_FALSE(kits::Kits::Log().Find("facebook", "LogOut").empty());
}

}  // namespace
}  // namespace kq::test
