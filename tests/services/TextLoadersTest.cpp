// App texts and game texts: first start, unchanged and raised versions, failures, error pages.
#include <optional>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/files/PersistentData.h"
#include "engine/store/PlayerPrefs.h"
#include "services/CommanMethods.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq::test {
namespace {

// Drives the two text loaders against a test server whose answers are set per endpoint, then
// compares what the callback says with the cache file, the stored preferences and the parsed
// record in memory. App texts go through callbacks, which Run awaits; game texts go through two
// coroutines on a GamesTranslationManager, watched through a counter and static flags. Language,
// preferences, files and request counts carry over from one step of a test to the next, so the
// steps inside a test cannot be reordered. Answers must be set before the loader that asks for
// them is started.
std::string AppTexts(int version, const std::string& restart = "Restart") {
    // The version goes in as a bare number: AppTexts(5) contains "version":5. Equal arguments give
    // equal bytes, which lets the tests compare the cache file with a fresh AppTexts call.
    return R"({"status":"success","version":)" + std::to_string(version) +
           R"(,"RegisterationPanels":{},"mainMenuPanels":{"Settings":{"restartAppBtn_Text":")" +
           restart + R"("}}})";
}
// A successful load needs a valid country answer as well as the texts, so SetUp installs this one
// and only tests about country failures replace it.
const char* kCountries = R"({"status":"success","data":[{"name":"UAE","country_code":"AE"}]})";

// Fixture for the app texts. It starts in language 1 with the country list answering, so a test
// has to supply only the version and text answers.
class AppTextsTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        GlobalScript::SetLanguageInd(1);
        api = MakeApi();
        server.Answer("global-countries", 200, kCountries);
    }
    // Runs the loader to its callback; the callback must come exactly once.
    std::pair<bool, std::string> Run(bool checkVersion) {
        // The callback writes to these locals by reference, so it may be used only while Run is
        // still on the stack.
        int calls = 0;
        std::pair<bool, std::string> result;
        auto done = [&](bool ok, const std::string& message) {
            ++calls;
            result = {ok, message};
        };
        // The first branch asks the server for its version and may settle for the cache; the
        // second goes to the download and needs no get-version answer.
        if (checkVersion) {
            CommanMethods::CheckTranslationVersion(GlobalScript::fileName, done);
        } else {
            CommanMethods::CheckAppTranslation(GlobalScript::fileName, done);
        }
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        // Five further frames give a wrong second callback time to arrive. Without them the count
        // would be read right after the first call and would prove little.
        StepFrames(5);
        EXPECT_EQ(calls, 1);
        return result;
    }
    // A missing file and an empty one both read as "", so an empty result means there is no usable
    // cache in either case.
    std::string Cache() {
        return files::ReadFile(GlobalScript::GetFilePath("AppTranslation.json")).value_or("");
    }
    // Kept from SetUp so that a test can point baseUrl at an address where nothing answers.
    ApiHandler* api = nullptr;
};

TEST_F(AppTextsTest, FirstStartUnchangedAndRaisedVersions) {
    server.Answer("get-version", 200, R"({"status":"success","version":5})");
    server.Answer("get-app-translate", 200, AppTexts(5));
    // Success comes with an empty message; a failure has to bring a text.
    EXPECT_EQ(Run(true), std::make_pair(true, std::string()));
    EXPECT_EQ(PlayerPrefs::GetInt("appTransVer"), 5);
    // The cache holds the server's body byte for byte, not a record written out again.
    EXPECT_EQ(Cache(), AppTexts(5));
    ASSERT_TRUE(GlobalScript::app_Translation);
    EXPECT_EQ(GlobalScript::app_Translation->mainMenuPanels.Settings.restartAppBtn_Text, "Restart");
    ASSERT_TRUE(GlobalScript::countries);
    EXPECT_EQ(GlobalScript::countries->data.at(0).name, "UAE");

    // Unchanged: no download, the cache is read, the countries fetched again.
    EXPECT_TRUE(Run(true).first);
    // Counts run on through the whole test: 1 is still the download of the first start, while 2 is
    // one country request from each of the two runs.
    EXPECT_EQ(server.Count("get-app-translate"), 1u);
    EXPECT_EQ(server.Count("global-countries"), 2u);

    // Version 6 against the stored 5 forces a download. The changed word "Again" shows that the
    // record in memory is replaced too, not just the file and the version number.
    server.Answer("get-version", 200, R"({"status":"success","version":6})");
    server.Answer("get-app-translate", 200, AppTexts(6, "Again"));
    EXPECT_TRUE(Run(true).first);
    EXPECT_EQ(server.Count("get-app-translate"), 2u);
    EXPECT_EQ(PlayerPrefs::GetInt("appTransVer"), 6);
    EXPECT_EQ(GlobalScript::app_Translation->mainMenuPanels.Settings.restartAppBtn_Text, "Again");
}

// One row of the failure table. The text answer matters only if the loader gets as far as
// downloading, so rows that stop at the version leave its body empty.
struct FailureCase {
    const char* what;
    bool cached;  // a good cache of version 5 exists
    int versionStatus;
    const char* versionBody;
    int textStatus;
    const char* textBody;
    bool ok;  // what the callback says
};

// In each row the expected result equals the cached flag: a failure is survivable exactly when a
// good cache of the current language exists.
TEST_F(AppTextsTest, FailuresEndOnceAndNeverSpoilTheCache) {
    const FailureCase cases[] = {
        {"500 page in place of the texts, cache", true, 200, R"({"status":"success","version":6})",
         500, "<html>Internal error</html>", true},
        {"500 page, no cache", false, 200, R"({"status":"success","version":6})", 500,
         "<html>Internal error</html>", false},
        {"texts with another status", true, 200, R"({"status":"success","version":6})", 200,
         R"({"status":"error","message":"later"})", true},
        {"version not success, cache", true, 200, R"({"status":"error"})", 200, "", true},
        {"version not success, no cache", false, 200, R"({"status":"error"})", 200, "", false},
        {"version not JSON, no cache", false, 502, "Bad gateway", 200, "", false},
        {"same version but empty cache", false, 200, R"({"status":"success","version":5})", 500, "",
         false},
    };
    for (const FailureCase& c : cases) {
        // Rows run in one test, so file, preferences, record and answers are all set anew for
        // each. "Not cached" is an empty file here, not a missing one.
        files::WriteFileAtomic(GlobalScript::GetFilePath("AppTranslation.json"),
                               c.cached ? AppTexts(5) : "");
        PlayerPrefs::SetInt("appTransVer", 5);
        // The cache is marked with the language chosen in SetUp. With another number it would not
        // count as a fallback and the cached rows would fail.
        PlayerPrefs::SetInt(CommanMethods::kCacheLanguageKey, 1);
        // Dropping the old record makes the later check meaningful: a record found afterwards was
        // loaded by this run.
        GlobalScript::app_Translation.reset();
        server.Answer("get-version", c.versionStatus, c.versionBody);
        server.Answer("get-app-translate", c.textStatus, c.textBody);
        const auto [ok, message] = Run(true);
        EXPECT_EQ(ok, c.ok) << c.what;
        // Holds also for the answer that arrives with HTTP 200 but a status other than success:
        // neither the HTTP code nor a readable JSON body is enough to overwrite the cache.
        EXPECT_EQ(Cache(), c.cached ? AppTexts(5) : "") << c.what;
        EXPECT_EQ(bool(GlobalScript::app_Translation), c.ok) << c.what;
        if (!ok) {
            EXPECT_FALSE(message.empty()) << c.what;
        }
        // The version must stay 5 even where the server announced 6. Storing 6 beside the old
        // texts would make the next check see no difference and skip the download.
        EXPECT_EQ(PlayerPrefs::GetInt("appTransVer"), 5) << c.what;
    }
}

// The cache belongs to one language as well as one version; a matching version number alone must
// not let it be used.
TEST_F(AppTextsTest, TheCacheKeepsItsLanguage) {
    server.Answer("get-version", 200, R"({"status":"success","version":5})");
    server.Answer("get-app-translate", 200, AppTexts(5, "Restart"));
    ASSERT_TRUE(Run(true).first);
    EXPECT_EQ(CommanMethods::CacheLanguage(), 1);

    // Arabic chosen, same version number: the English cache is no answer, the texts come down.
    GlobalScript::SetLanguageInd(2);
    // The version stays at 5, so the language is the only thing that can cause the second
    // download.
    server.Answer("get-app-translate", 200, AppTexts(5, "إعادة"));
    EXPECT_TRUE(Run(true).first);
    EXPECT_EQ(server.Count("get-app-translate"), 2u);
    EXPECT_EQ(server.Last("get-app-translate")->query, "language_id=2");
    EXPECT_EQ(GlobalScript::app_Translation->mainMenuPanels.Settings.restartAppBtn_Text, "إعادة");
    EXPECT_EQ(CommanMethods::CacheLanguage(), 2);

    // Back to English with the download failing: the Arabic cache is never a fallback.
    GlobalScript::SetLanguageInd(1);
    // With the record gone, a pass cannot come from the Arabic texts loaded above.
    GlobalScript::app_Translation.reset();
    // The first round reaches the server and gets an error page; the second finds nothing
    // listening, so the version check fails as well. Both must end in failure although an Arabic
    // cache file exists.
    for (bool connected : {true, false}) {
        server.Answer("get-app-translate", 500, "<html>Internal error</html>");
        if (!connected) api->baseUrl = "http://127.0.0.1:1/api/auth/";
        const auto [ok, message] = Run(true);
        EXPECT_FALSE(ok) << connected;
        EXPECT_FALSE(message.empty());
        // The message is meant for display, so the body of an error page must not leak into it.
        EXPECT_EQ(message.find("html"), std::string::npos) << message;
        EXPECT_FALSE(GlobalScript::app_Translation) << connected;
        // The file still holds Arabic texts. Marking it as language 1 after a failed download
        // would offer them as English next time.
        EXPECT_EQ(CommanMethods::CacheLanguage(), 2);
    }
}

// A language change is all or nothing: whichever request fails, language, direction, record,
// cache, version and loading text must be those from before.
TEST_F(AppTextsTest, AFailedLanguageChangeRollsBack) {
    // The settings' change to Arabic, run to its callback.
    auto changeToArabic = [&] {
        // Empty until the callback comes, which keeps "no answer yet" apart from a reported
        // failure.
        std::optional<bool> result;
        CommanMethods::ChangeLanguage(2, "rtl", "Loading in Arabic", GlobalScript::fileName,
                                      [&](bool ok, const std::string&) { result = ok; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        // If the callback never comes, true is returned, so that callers expecting a failed change
        // fail too.
        return result.value_or(true);
    };
    GlobalScript::SetLanguageDir("ltr");
    server.Answer("get-app-translate", 200, AppTexts(5, "Restart"));
    // Lays down the English state that the rollbacks are measured against: cache, version 5 and
    // record.
    ASSERT_TRUE(Run(false).first);

    server.Answer("get-app-translate", 500, "<html>Internal error</html>");
    EXPECT_FALSE(changeToArabic());
    // Shows that the download was asked for in the new language, even though the index is back at
    // 1 by now.
    EXPECT_EQ(server.Last("get-app-translate")->query, "language_id=2");
    EXPECT_EQ(GlobalScript::LanguageInd(), 1);
    EXPECT_EQ(GlobalScript::languageDir(), "ltr");
    ASSERT_TRUE(GlobalScript::app_Translation);
    EXPECT_EQ(GlobalScript::app_Translation->mainMenuPanels.Settings.restartAppBtn_Text, "Restart");
    EXPECT_EQ(CommanMethods::CacheLanguage(), 1);

    // The country list failing after the new texts are in: the app stays in English, with the
    // English cache, its version and loading text as they were.
    PlayerPrefs::SetString("loadingText", "Loading");
    // The late failure is the harder one: the new texts arrive with version 6 before the country
    // request fails, so there is more to undo. The stored version must be 5 again, since it
    // describes the restored English file.
    server.Answer("get-app-translate", 200, AppTexts(6, "إعادة"));
    server.Answer("global-countries", 500, "<html/>");
    EXPECT_FALSE(changeToArabic());
    EXPECT_EQ(GlobalScript::LanguageInd(), 1);
    EXPECT_EQ(GlobalScript::app_Translation->mainMenuPanels.Settings.restartAppBtn_Text, "Restart");
    EXPECT_EQ(CommanMethods::CacheLanguage(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("appTransVer"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("loadingText"), "Loading");
    EXPECT_EQ(Cache(), AppTexts(5, "Restart"));

    // A cached copy of the new language is no fallback: a failed download reports the failure.
    server.Answer("global-countries", 200, kCountries);
    GlobalScript::SetLanguageInd(2);
    server.Answer("get-app-translate", 200, AppTexts(6, "إعادة"));
    ASSERT_TRUE(Run(false).first);
    GlobalScript::SetLanguageInd(1);
    server.Answer("get-app-translate", 200, AppTexts(5, "Restart"));
    ASSERT_TRUE(Run(false).first);
    const std::string englishCache = Cache();
    // The change to language 2 now finds a cache marked as its own. Were it taken as a fallback,
    // the callback would report success despite the 500 answer.
    PlayerPrefs::SetInt(CommanMethods::kCacheLanguageKey, 2);  // as if the cache were Arabic
    server.Answer("get-app-translate", 500, "<html/>");
    EXPECT_FALSE(changeToArabic());
    EXPECT_EQ(GlobalScript::LanguageInd(), 1);
    // The rollback puts back the mark as it stood before the change, 2, and does not work it out
    // from the language now in use.
    EXPECT_EQ(CommanMethods::CacheLanguage(), 2);
    EXPECT_EQ(Cache(), englishCache);
    // Undoes the false mark so that the successful change below starts from a consistent English
    // state.
    PlayerPrefs::SetInt(CommanMethods::kCacheLanguageKey, 1);
    server.Answer("get-app-translate", 200, AppTexts(6, "إعادة"));

    server.Answer("global-countries", 200, kCountries);
    EXPECT_TRUE(changeToArabic());
    EXPECT_EQ(GlobalScript::LanguageInd(), 2);
    EXPECT_EQ(GlobalScript::languageDir(), "rtl");
    EXPECT_EQ(PlayerPrefs::GetString("loadingText"), "Loading in Arabic");
    EXPECT_EQ(GlobalScript::app_Translation->mainMenuPanels.Settings.restartAppBtn_Text, "إعادة");
}

TEST_F(AppTextsTest, ConnectionFailuresOfEachRequest) {
    // The texts are in place when only the country request fails.
    server.Answer("get-app-translate", 200, AppTexts(3));
    // HTTP 200 with a body that is not JSON: the country request fails on its content, not on its
    // status.
    server.Answer("global-countries", 200, "not a country record");
    auto result = Run(false);
    EXPECT_FALSE(result.first);
    // The overall result is false, yet texts and version 3 are kept, because that part had already
    // succeeded.
    EXPECT_TRUE(GlobalScript::app_Translation);
    EXPECT_EQ(PlayerPrefs::GetInt("appTransVer"), 3);

    // Nothing listens: the version check and the download fail; no cache, so (false, error).
    files::WriteFileAtomic(GlobalScript::GetFilePath("AppTranslation.json"), "");
    api->baseUrl = "http://127.0.0.1:1/api/auth/";
    // The record from the first half is still in memory, but it does not turn either call into a
    // success.
    EXPECT_FALSE(Run(true).first);
    EXPECT_FALSE(Run(false).first);
}

// --- Game texts ---

std::string GameTexts(int version, const std::string& name) {
    return R"({"status":"success","version":)" + std::to_string(version) +
           R"(,"games":{"gameInfo":{"gameName_15":")" + name + R"("}}})";
}

// Fixture for the texts of game 15 in language 2. The cache file name is taken from gameData, so
// it must be set before a routine starts.
class GameTextsTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        GlobalScript::SetLanguageInd(2);
        GlobalScript::gameData.game_id = "15";
        GlobalScript::gameData.fileName = "CalculationSearch.json";
        MakeApi();
        manager = GameObject::Create("Texts")->AddComponent<GamesTranslationManager>();
    }
    // What the scene's binder supplies: counts its applies.
    GamesTranslationManager::GamesDataFetching Binder() {
        // The function captures the fixture, so each apply by either routine lands in the same
        // counter.
        return [this]() { ++applies; };
    }
    // The binder starts both routines together.
    void StartBoth() {
        // The key is the base of two preferences: "calcTrans" itself and "calcTransVer" for the
        // version. Both routines work on them, which is why their order matters.
        manager->StartCoroutine(manager->GameVersionCheck("calcTrans", 15, Binder()));
        manager->StartCoroutine(manager->GameTranslation("calcTrans", 15, Binder()));
    }
    GamesTranslationManager* manager = nullptr;
    int applies = 0;
};

// Holding one answer at a time fixes which routine finishes first, so both orders are tested
// without relying on timing.
TEST_F(GameTextsTest, BothOrdersOfTheTwoRoutines) {
    server.Answer("get-game-translate", 200, GameTexts(3, "Calc"), 0);
    server.Answer("get-version", 200, R"({"status":"success","version":3})", 0);
    server.Hold("get-version");
    StartBoth();  // the download's parse comes first: one download
    ASSERT_TRUE(StepUntil([&] { return server.Count("get-version") == 1 && applies >= 1; }));
    server.Release("get-version");
    // Waits until the version answer has been logged, then lets twenty frames pass, so that an
    // unneeded second download would have shown up in the count.
    ASSERT_TRUE(
        StepUntil([&] { return LogContains("get-version?language_id=2&game_id=15 -> 200"); }));
    StepFrames(20);
    // The download had already stored version 3, so the version check finds nothing newer and asks
    // for no texts.
    EXPECT_EQ(server.Count("get-game-translate"), 1u);
    EXPECT_EQ(applies, 1);
    EXPECT_TRUE(GamesTranslationManager::gameTranslationDone);
    EXPECT_EQ(GamesTranslationManager::game_Translation->games.gameInfo.gameName_15, "Calc");
    EXPECT_EQ(PlayerPrefs::GetInt("calcTransVer"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("calcTrans"), 1);
    const auto sent = server.Last("get-game-translate");
    EXPECT_EQ(sent->query, "language_id=2&game_id=15");
    // Game texts are requested without a login, so they are available to guests too.
    EXPECT_FALSE(sent->Header("authorization"));

    // The version check ends first with a new version: two downloads, two applies.
    server.Answer("get-version", 200, R"({"status":"success","version":4})", 0);
    server.Answer("get-game-translate", 200, GameTexts(4, "Calc4"), 0);
    server.Hold("get-game-translate");
    applies = 0;
    StartBoth();
    // The stored version is still 3 while the download is held, so the check sees 4 and starts its
    // own: one download from before plus two now makes three.
    ASSERT_TRUE(StepUntil([&] { return server.Count("get-game-translate") == 3; }));
    server.Release("get-game-translate");
    ASSERT_TRUE(StepUntil([&] { return applies == 2; }));
    EXPECT_EQ(server.Count("get-game-translate"), 3u);
    EXPECT_EQ(PlayerPrefs::GetInt("calcTransVer"), 4);
}

TEST_F(GameTextsTest, FailuresShowTheErrorBoxAndEndTheWait) {
    // No cache yet: an error page is neither cached nor parsed; the box says so.
    server.Answer("get-version", 200, R"({"status":"error"})");
    server.Answer("get-game-translate", 500, "<html>Internal error</html>");
    StartBoth();
    // The done flag is set on failure as well, so whoever waits for it does not hang; the failed
    // flag tells the outcomes apart.
    ASSERT_TRUE(StepUntil([] { return GamesTranslationManager::gameTranslationDone; }));
    EXPECT_TRUE(GamesTranslationManager::gameTranslationFailed);
    EXPECT_EQ(applies, 0);
    // Stops the test if the list is empty, since the next line reads its first entry. It also
    // proves that the two failing answers bring up just one box.
    ASSERT_EQ(overlay.errors.size(), 1u);
    EXPECT_EQ(overlay.errors[0].first, "ERROR");
    // The fallback "x" makes a missing file fail the check: the file must exist and be empty.
    EXPECT_EQ(files::ReadFile(GlobalScript::GetFilePath("CalculationSearch.json")).value_or("x"),
              "");

    // With a good cache from an earlier play, a failed download goes on with it.
    server.Answer("get-game-translate", 200, GameTexts(2, "Cached"));
    manager->StartCoroutine(manager->GameTranslation("calcTrans", 15, Binder()));
    ASSERT_TRUE(StepUntil([&] { return applies == 1; }));
    // Creating another component clears the static done flag. Otherwise the wait below would end
    // at once on the flag left by the earlier load.
    GameObject::Create("Copy")->AddComponent<GamesTranslationManager>();  // a new scene's copy
    EXPECT_FALSE(GamesTranslationManager::gameTranslationDone);
    server.Answer("get-game-translate", 200, R"({"status":"error","message":"no texts"})");
    manager->StartCoroutine(manager->GameTranslation("calcTrans", 15, Binder()));
    ASSERT_TRUE(StepUntil([] { return GamesTranslationManager::gameTranslationDone; }));
    EXPECT_FALSE(GamesTranslationManager::gameTranslationFailed);
    // The second apply comes from the cached texts, as the server sent none.
    EXPECT_EQ(applies, 2);
    EXPECT_EQ(GamesTranslationManager::game_Translation->games.gameInfo.gameName_15, "Cached");
    // Still the box from the first half: falling back to the cache is silent.
    EXPECT_EQ(overlay.errors.size(), 1u);
    EXPECT_EQ(files::ReadFile(GlobalScript::GetFilePath("CalculationSearch.json")).value_or(""),
              GameTexts(2, "Cached"));
}

}  // namespace
}  // namespace kq::test
