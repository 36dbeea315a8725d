// Every request of the older client against a recording server, one row each: method, path and
// query, the headers it must send (and no others of the three), its body in declared order, and
// whether it waits while the device is offline.
#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/net/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "legacy/APIsManager.h"
#include "legacy/CalendarController.h"
#include "legacy/FirebaseNotificationController.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/LegacyMenuRules.h"
#include "legacy/LegacyScene.h"
#include "services/GamesTranslationManager.h"
#include "tests/services/ServicesFixture.h"

namespace kq::test {
namespace {

// The client without its per-frame watch, so that a test holds it offline while the network
// itself stays up.
class HeldClient : public APIsManager {
  public:
    void Update() override {}
};

// One request and what must arrive for it. The path is also the key under which the server's
// counts and last request are looked up, so it has to be written as the server records it:
// relative to the base address for the service, with its leading slash for the geolocation.
struct Row {
    const char* request;
    // A function rather than a ready routine, so that the call is made in the loop, after the
    // row's offline state has been set.
    std::function<Routine(APIsManager&)> start;
    const char* method;
    const char* path;
    const char* query;
    // C stands for content-type, X for x-requested-with, A for authorization. A letter left out is
    // checked too: that header must then be absent, except for the content type of a request with
    // files.
    const char* headers;              // the subset of "CXA" that must arrive
    // An empty string is still compared and demands an empty body; only nullopt skips the check.
    // The comparison is of plain text, so key order, spacing and number format such as 0.5 all
    // count.
    std::optional<std::string> body;  // exact; nullopt: not compared (multipart)
    // True makes the loop step frames with the client held and require that nothing went out and
    // that the routine still runs; false skips that stage.
    bool waitsOffline;
};

// The whole header value with its scheme: the client gets it as its session token, and
// CheckHeaders compares the arrived header with the same string.
const std::string kAuth = std::string("Bearer ") + kToken;

class OlderRequestTableTest : public ServicesTest {
  protected:
    // The base fixture comes first because the server addresses below come from it, and the
    // statics are reset before this test's own values go in, so that nothing from an earlier test
    // mixes with them.
    void SetUp() override {
        ServicesTest::SetUp();
        LegacyScene::ResetStatics();
        // This is the 2 that the rows expect as language_id in their queries and bodies.
        PlayerPrefs::SetInt("language", 2);
        // Deliberately not the spelling the prize row expects: the request must carry AE, and the
        // table test reads AE back from this key at its end, which proves something only if the
        // start value differs.
        PlayerPrefs::SetString("countryCode", "UAE");
        GamesTranslationManager::gameTranslationDone = true;
        client = GameObject::Create("APIsManager")->AddComponent<HeldClient>();
        // The geolocation has an address of its own beside the base one, so both must point at the
        // recording server for the country lookup to stay local.
        client->basicURL = server.base();
        client->sessionToken = kAuth;
        client->geolocationURL = server.url("/geo/json");
        // The country detection starts a restriction request of its own: the same country, so
        // that the table's own restriction row reads alike whichever arrives last.
        server.File("/geo/json", R"({"status":"success","countryCode":"AE"})", "application/json");
        FirebaseNotificationController::fireBaseToken = "push-SECRET-1";
        // These strings must stay the same as the ones used elsewhere: the push token set above,
        // and the two passwords that the NewPasswordSet row sends.
        for (const char* s : {"push-SECRET-1", "old-SECRET", "new-SECRET"}) secrets.push_back(s);
    }
    void TearDown() override {
        LegacyScene::ResetStatics();
        ServicesTest::TearDown();
    }
    HeldClient* client = nullptr;
};

// Checks presence in both directions, so a header too many fails just as a missing one does. The
// row's name goes into each message, because the table runs as a single test.
void CheckHeaders(const RecordedRequest& r, const std::string& wanted, const std::string& what) {
    const auto has = [&](char h) { return wanted.find(h) != std::string::npos; };
    // Three cases: with C the type must be JSON; without C and without files there must be none;
    // with files neither branch applies, since a multipart form brings a content type of its own
    // with a boundary.
    if (has('C')) {
        EXPECT_EQ(r.Header("content-type").value_or(""), "application/json") << what;
    } else if (r.files.empty()) {
        EXPECT_FALSE(r.Header("content-type")) << what;
    }
    // Only the presence is compared here, not the value.
    EXPECT_EQ(r.Header("x-requested-with").has_value(), has('X')) << what;
    if (has('A')) {
        EXPECT_EQ(r.Header("authorization").value_or(""), kAuth) << what;
    } else {
        // CurrentCountryData is the one row without A: the geolocation request must not carry the
        // user's session token.
        EXPECT_FALSE(r.Header("authorization")) << what << " sent the token";
    }
}

// Each row runs through the same stages: hold the client, start the request, require silence if it
// should wait, release it, wait for its end, then compare what the server recorded. Two bodies
// that can't be compared as fixed text are looked at after the loop.
TEST_F(OlderRequestTableTest, EveryRequestSendsItsRow) {
    RgbaImage pixels;
    pixels.width = pixels.height = 4;
    // Width times height times four channels: 64 entries for the 4 by 4 picture.
    pixels.pixels.assign(4 * 4 * 4, 200);
    auto avatar = std::make_shared<const RgbaImage>(pixels);
    // UserPlayLogs gets no month as an argument; its row expects these two strings in the path, as
    // 2021/3 with no leading zero.
    CalendarController::year = "2021";
    CalendarController::month = "3";
    // The rows share one client and one server and run in this order, so what a row leaves behind
    // is there for the next. The sign-out that follows NewPasswordSet, for example, must not take
    // the token from the later rows, which still expect it.
    const Row rows[] = {
        {"UserProfile", [](APIsManager& m) { return m.UserProfile({}, {}, "", {}, {}, {}, {}); },
         "GET", "user", "", "XA", "", true},
        {"UploadAvatar", [avatar](APIsManager& m) { return m.UploadAvatar(avatar, 3); }, "POST",
         "upload-avatar", "", "A", std::nullopt, false},
        {"EditPersonalInfo",
         [](APIsManager& m) { return m.EditPersonalInfo("Lina", "31", "female", nullptr); }, "POST",
         "edit-info", "", "CXA",
         R"({"name":"Lina","age":"31","gender":"female","email":"","country_code":"",)"
         R"("option_phone_number":""})",
         true},
        {"NewPasswordSet",
         [](APIsManager& m) {
             return m.NewPasswordSet("old-SECRET", "new-SECRET", "new-SECRET", {}, {}, {});
         },
         "POST", "reset-password-api", "", "CXA",
         R"({"old_password":"old-SECRET","password":"new-SECRET",)"
         R"("password_confirmation":"new-SECRET","language_id":2})",
         true},
        {"PasswordResetByPhone", [](APIsManager& m) { return m.PasswordResetByPhone({}, {}, {}); },
         "POST", "reset-password-by-number", "", "CXA",
         R"({"old_password":"","password":"","password_confirmation":"","language_id":2})", true},
        {"GameList", [](APIsManager& m) { return m.GameList({}, {}); }, "GET", "game-list", "",
         "CXA", "", true},
        {"GameTypes", [](APIsManager& m) { return m.GameTypes(); }, "GET", "game-types", "", "CXA",
         "", true},
        {"UserGames", [](APIsManager& m) { return m.UserGames(); }, "GET", "user-games", "", "CXA",
         "", true},
        {"LastUserLogs", [](APIsManager& m) { return m.LastUserLogs(); }, "GET",
         "last-ten-sign-in-user", "", "CXA", "", true},
        {"UserGameStatus",
         [](APIsManager& m) {
             // The numbers differ where a mix-up should show: 1500 has to land in highscore, 1200
             // in score, 3 in unlock_level and 40 in custom. The last two strings become the two
             // gameplay_stat fields.
             return m.UserGameStatus(9, 1500, 1200, 3, 2, 2, 40, "00:01:30", 0.5f, true, "easy",
                                     "3", "1");
         },
         "POST", "user-game-status", "", "CXA",
         R"({"game_id":9,"name":"","type_id":0,"user_id":0,"highscore":1500,"unlock_level":3,)"
         R"("played_level":0,"level":2,"rating":2,"custom":40,"score":1200,)"
         R"("level_performance":0.5,"time":"00:01:30","has_rating":false,"hasRating":true,)"
         R"("training_group":"","language_id":2,"levels_info":{"level_based":false,)"
         R"("task_based":false,"time_based":false,"level":0,"time_spent":"","rating":0},)"
         R"("gameplay_stat_1":"3","gameplay_stat_2":"1","top_scores":[]})",
         true},
        {"UserGameInfo", [](APIsManager& m) { return m.UserGameInfo(15, {}, {}, {}); }, "POST",
         "user-game-info", "", "CXA", R"({"game_id":15,"language_id":0})", true},
        {"UserPlayLogs", [](APIsManager& m) { return m.UserPlayLogs({}, {}, nullptr); }, "GET",
         "get-game-play-dates/2021/3", "", "A", "", true},
        {"GameActivityBoard", [](APIsManager& m) { return m.GameActivityBoard(0, {}); }, "POST",
         "game-activity-board", "", "CXA", R"({"game_id":1,"language_id":2})", true},
        {"StartTraining",
         [](APIsManager& m) {
             return m.StartTraining(&GameSelectionMenu::easyGames,
                                    &GameSelectionMenu::intermidiateGames,
                                    &GameSelectionMenu::challengingGames, {});
         },
         "GET", "game-training", "language_id=2", "CXA", "", true},
        {"TrainingLogs", [](APIsManager& m) { return m.TrainingLogs(); }, "GET", "get-training-log",
         "", "CXA", "", true},
        {"WeekTrainingDays", [](APIsManager& m) { return m.WeekTrainingDays({}, {}, {}, {}); },
         "POST", "play-count-in-week", "language_id=2", "CXA", "", true},
        {"TrainingState", [](APIsManager& m) { return m.TrainingState({}); }, "GET",
         "today-training-count", "", "CXA", "", true},
        {"SetTutorialStatus", [](APIsManager& m) { return m.SetTutorialStatus(7); }, "POST",
         "set-tutorial-status", "", "CXA",
         R"({"status":"","value":0,"game_id":7,"tutorial_status":1})", true},
        {"GetTutorialStatus", [](APIsManager& m) { return m.GetTutorialStatus(7, "Tutorial7"); },
         "POST", "get-tutorial-status", "", "CXA",
         R"({"status":"","value":0,"game_id":7,"tutorial_status":0})", false},
        {"KivoSetSettings", [](APIsManager& m) { return m.KivoSetSettings("app_sound", true); },
         "POST", "update-user-setting", "", "CXA", R"({"key":"app_sound","status":true})", true},
        {"KivoGetSettings", [](APIsManager& m) { return m.KivoGetSettings({}); }, "GET",
         "get-user-setting", "", "CXA", "", true},
        {"UserDeviceInfoUpload", [](APIsManager& m) { return m.UserDeviceInfoUpload({}); }, "POST",
         "add-user-device", "", "CXA", std::nullopt, true},
        {"AdsSelection", [](APIsManager& m) { return m.AdsSelection(""); }, "POST", "get-ad",
         "screen=end_score", "CXA", "", true},
        {"FAQs", [](APIsManager& m) { return m.FAQs({}); }, "POST", "get-faq", "language_id=2",
         "CXA", "", true},
        {"CurrentCountryData", [](APIsManager& m) { return m.CurrentCountryData(); }, "GET",
         "/geo/json", "", "CX", "", false},
        {"CountryStatus", [](APIsManager& m) { return m.CountryStatus("AE", {}); }, "POST",
         "country-status", "language_id=2&country_code=AE", "CXA", "", false},
        {"CountriesData", [](APIsManager& m) { return m.CountriesData(); }, "GET", "get-countries",
         "", "A", "", true},
        {"CountryPrizeInfo", [](APIsManager& m) { return m.CountryPrizeInfo({}, {}); }, "POST",
         "prizes", "language_id=2&country_code=AE", "CXA", "", false},
    };
    for (const Row& row : rows) {
        // Held offline: only the rows that do not wait go out.
        APIsManager::interNetConnBool = true;
        // Counted afresh for each row instead of assuming zero, because an earlier row can already
        // have reached the path: the country detection sends a country-status request before the
        // CountryStatus row has its turn.
        const size_t before = server.Count(row.path);
        // The handle is kept because a request that has arrived doesn't mean a finished routine;
        // both the offline check and the final wait ask it whether the routine still runs.
        const Coroutine running = client->StartCoroutine(row.start(*client));
        // Mind the sense of the flag: true holds the client back as offline, false lets it send.
        if (row.waitsOffline) {
            // Twenty frames give a request that wrongly ignores the hold time to reach the server.
            // The count then shows that it did not go out, and the running routine shows that it
            // is waiting and has not ended early.
            StepFrames(20);
            EXPECT_EQ(server.Count(row.path), before) << row.request << " went out while offline";
            EXPECT_TRUE(running.isRunning()) << row.request << " gave up while offline";
        }
        APIsManager::interNetConnBool = false;
        // Each row ends (its answer read, its follow-ups such as the sign-out after a password
        // change done) before the next one starts, however slowly the machine serves; the wall
        // budget is only a safety net.
        ASSERT_TRUE(StepUntil(
            [&] { return server.Count(row.path) > before && !running.isRunning(); }, 30.0))
            << row.request;
        // There is a request to read here, since the wait above ended with a count greater than
        // the earlier one. The record is copied, so later traffic can't change it during the
        // checks.
        const RecordedRequest r = *server.Last(row.path);
        EXPECT_EQ(r.method, row.method) << row.request;
        EXPECT_EQ(r.query, row.query) << row.request;
        CheckHeaders(r, row.headers, row.request);
        if (row.body) {
            EXPECT_EQ(r.body, *row.body) << row.request;
        }
    }
    // The two bodies not compared whole: the avatar's form and the device with its dimensions.
    const RecordedRequest upload = *server.Last("upload-avatar");
    // Each file entry pairs the form field with the file name, so the search goes by field and the
    // name is checked afterwards.
    const auto part = std::find_if(upload.files.begin(), upload.files.end(),
                                   [](const auto& f) { return f.first == "avatar"; });
    // Has to be an ASSERT: the next line reads through the iterator, which must not happen at the
    // end position.
    ASSERT_NE(part, upload.files.end());
    EXPECT_EQ(part->second, "avatar.jpg");
    // The ordered variant keeps the keys as they were sent. The default JSON type sorts them,
    // which would put device_dimensions before token and make the first-key check below
    // meaningless.
    const auto device = nlohmann::ordered_json::parse(server.Last("add-user-device")->body);
    EXPECT_EQ(device["token"], "push-SECRET-1");
    // The size depends on the machine, so only its form is checked: two parts with " x " between
    // them.
    EXPECT_NE(device["device_dimensions"].get<std::string>().find(" x "), std::string::npos);
    EXPECT_EQ(device.begin().key(), "token");
    // The prize request stored the country as the server spells it.
    EXPECT_EQ(PlayerPrefs::GetString("countryCode"), "AE");
}

// Covers both sources of a country code, the geolocation answer and the stored preference, and
// expects the exact query each time. A rejected code leaves country_code present but empty.
TEST_F(OlderRequestTableTest, OutsideCountryCodesNeverShapeAnAddress) {
    // The geolocation answer is outside input: a code with query syntax becomes no code.
    server.File("/geo/json", R"({"status":"success","countryCode":"AE&language_id=9"})",
                "application/json");
    // Put into the address unchanged, this code would add a second parameter, language_id=9, to
    // the country-status request that follows the lookup.
    client->StartCoroutine(client->CurrentCountryData());
    ASSERT_TRUE(StepUntil([&] { return server.Count("country-status") == 1; }));
    EXPECT_EQ(server.Last("country-status")->query, "language_id=2&country_code=");
    // A space and a slash this time, and from the preferences, so the prize request has to check
    // the stored code as well.
    PlayerPrefs::SetString("countryCode", "K S/A");
    client->StartCoroutine(client->CountryPrizeInfo({}, {}));
    ASSERT_TRUE(StepUntil([&] { return server.Count("prizes") == 1; }));
    EXPECT_EQ(server.Last("prizes")->query, "language_id=2&country_code=");
}

// An answer for a path, shown to the client the way the service would send it.
TEST_F(OlderRequestTableTest, ErrorAnswersChangeNothingAndTheDeviceIsRegisteredOnlyOnSuccess) {
    GameObject* labels = GameObject::Create("Labels");
    Text* days = labels->AddComponent<Text>();
    // A value to lose: if the client took the error answer for a count, this label would change.
    days->set_text("2");
    // fAQs is static: it is set through the object here and read through the class below.
    client->fAQs.question_1 = "kept";
    APIsManager::adsType = "admob";
    bool questionsCame = false;
    server.Answer("play-count-in-week", 401, R"({"status":"error","message":"Unauthenticated."})");
    server.Answer("get-faq", 500, R"({"status":"error","message":"Server error."})");
    server.Answer("get-ad", 401, R"({"status":"error","message":"Unauthenticated."})");
    server.Answer("add-user-device", 500, R"({"status":"error","message":"Server error."})");
    // The four requests run side by side. Each has its own path, so each gets its own error answer
    // whatever the order of arrival.
    client->StartCoroutine(client->WeekTrainingDays(days, {}, {}, {}));
    client->StartCoroutine(client->FAQs([&] { questionsCame = true; }));
    client->StartCoroutine(client->AdsSelection(""));
    client->StartCoroutine(client->UserDeviceInfoUpload({}));
    ASSERT_TRUE(StepUntil([&] { return server.Count("add-user-device") == 1; }));
    // A counted request only means that the server has it. These frames let the client read the
    // four error answers before the checks that nothing changed.
    StepFrames(30);
    EXPECT_EQ(days->text(), "2");
    EXPECT_EQ(APIsManager::fAQs.question_1, "kept");
    EXPECT_FALSE(questionsCame);
    EXPECT_EQ(APIsManager::adsType, "admob");
    EXPECT_EQ(PlayerPrefs::GetInt("DeviceInfo"), 0);  // the next menu start tries again
    // Replaces the 500 for the same path, so the second attempt succeeds and only now sets the
    // stored flag.
    server.Answer("add-user-device", 200, R"({"status":"success","message":"Saved."})");
    client->StartCoroutine(client->UserDeviceInfoUpload({}));
    ASSERT_TRUE(StepUntil([] { return PlayerPrefs::GetInt("DeviceInfo") == 1; }));
    // The settings answer lands in the six stored flags.
    server.Answer("get-user-setting", 200,
                  R"({"status":"success","data":{"daily_training":true,"game_version":false,)"
                  R"("app_version":true,"new_game":false,"app_sound":false,"tutorials":true}})");
    bool settings = false;
    // The callback tells that the answer has been worked through, so the flags can be read right
    // after it.
    client->StartCoroutine(client->KivoGetSettings([&] { settings = true; }));
    ASSERT_TRUE(StepUntil([&] { return settings; }));
    // The default of -1 keeps a stored false (0) apart from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("app_sound", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorials", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("daily_training", -1), 1);
}

// The easy list decides. With two ids for three places the plan counts as short and is asked for
// again; with three it is accepted, although the other lists are still short.
TEST_F(OlderRequestTableTest, AShortPlanIsAskedForAFewTimesThenGivenUp) {
    server.Answer("game-training", 200,
                  R"({"todayTrainingText":"Today","training":{"easy":{"easyIndex":0,)"
                  R"("game_ids":[1,7]},"intermediate":{"intermediateIndex":0,"game_ids":[1]},)"
                  R"("advance":{"advanceIndex":0,"game_ids":[]}}})");
    // Marker values: if any part of the short plan were copied, a 1 or a 7 would appear among the
    // fours.
    GameSelectionMenu::easyGames = {4, 4, 4};
    client->StartCoroutine(client->StartTraining(&GameSelectionMenu::easyGames,
                                                 &GameSelectionMenu::intermidiateGames,
                                                 &GameSelectionMenu::challengingGames, {}));
    // The condition never holds, so this just lets the client run until the time budget is spent;
    // the result is ignored on purpose.
    StepUntil([] { return false; }, 3.0);
    for (int i = 0; i < 8 * 60; ++i) StepFrames(1);  // well past five pauses of a second
    // The first request plus its retries. An exact count catches both giving up too early and
    // asking without end.
    EXPECT_EQ(server.Count("game-training"), size_t(1 + legacy::kPlanRetries));
    EXPECT_FALSE(client->trainingDataBool);
    EXPECT_EQ(GameSelectionMenu::easyGames, (std::array<int, 3>{4, 4, 4}));
    // A full plan with short other lists: what exists is copied, the rest is "no game".
    server.Answer("game-training", 200,
                  R"({"todayTrainingText":"Today","training":{"easy":{"easyIndex":0,)"
                  R"("game_ids":[1,7,9]},"intermediate":{"intermediateIndex":0,"game_ids":[16]},)"
                  R"("advance":{"advanceIndex":0,"game_ids":[]}}})");
    // Started again by hand after the client gave up, which also shows that the earlier failure
    // doesn't block a new attempt.
    client->StartCoroutine(client->StartTraining(&GameSelectionMenu::easyGames,
                                                 &GameSelectionMenu::intermidiateGames,
                                                 &GameSelectionMenu::challengingGames, {}));
    ASSERT_TRUE(StepUntil([&] { return client->trainingDataBool; }));
    EXPECT_EQ(GameSelectionMenu::easyGames, (std::array<int, 3>{1, 7, 9}));
    // Four places and one id: 16 is copied and the other three become 0, instead of being read
    // past the end of the list.
    EXPECT_EQ(GameSelectionMenu::intermidiateGames, (std::array<int, 4>{16, 0, 0, 0}));
}

// The failure here is a connection that is never made, so no answer arrives and the routine has to
// clean up without one.
TEST_F(OlderRequestTableTest, AGameInfoRequestThatFailsStillResumesPlay) {
    GameObject* loading = GameObject::Create("loadingPanel");
    client->loadingPanel = loading;
    client->basicURL = "http://127.0.0.1:1/api/auth/";  // nothing listens there
    // Set explicitly so that the final check has a known value: whatever the routine does to the
    // time scale while it loads, it must be 1 again once the panel is gone.
    Time::timeScale = 1.0f;
    client->StartCoroutine(client->UserGameInfo(3, {}, {}, {}));
    ASSERT_TRUE(StepUntil([&] { return !loading->activeSelf(); }));
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(OlderRequestTableTest, ServerListsLongerOrShorterThanTheLabelsStayInside) {
    // One game for three labels: the first is filled, and the others must keep their old text.
    server.Answer("game-list", 200, R"({"status":"success","data":[{"game_id":1,"name":"Fish"}]})");
    std::vector<Ref<Text>> names, upper;
    for (int i = 0; i < 3; ++i) {
        names.push_back(GameObject::Create("Name")->AddComponent<Text>());
        upper.push_back(GameObject::Create("Upper")->AddComponent<Text>());
        names.back()->set_text("old");
    }
    client->StartCoroutine(client->GameList(names, upper));
    ASSERT_TRUE(StepUntil([&] { return names[0]->text() == "Fish"; }));
    EXPECT_EQ(upper[0]->text(), "FISH");
    EXPECT_EQ(names[1]->text(), "old");
    // Twelve statistics for ten rows: ten filled, the background at its last place.
    std::string stats;
    // Scores fall from 100 to 89. The day is i % 9 + 1 so that it stays a single digit after the
    // fixed zero: i = 9 gives 1, so 2024-03-01 again.
    for (int i = 0; i < 12; ++i)
        stats += std::string(i ? "," : "") + R"({"date":"2024-03-0)" + std::to_string(i % 9 + 1) +
                 R"(","score":")" + std::to_string(100 - i) + R"(","custom_point":"1"})";
    server.Answer("game-activity-board", 200,
                  R"({"status":"success","data":{"time":"01:00","custom_total_score":"3",)"
                  R"("total_play":"12","game_type":"non_level_based","game_stats":[)" +
                      stats + "]}}");
    ActivityBoardWidgets w;
    GameObject* board = GameObject::Create("Board");
    for (int i = 0; i < 10; ++i) {
        for (auto* list : {&w.countingText, &w.topScoreText, &w.topDateText, &w.topcustomText})
            list->push_back(GameObject::Create("Row")->AddComponent<Text>());
        RectTransform* at =
            GameObject::CreateWith<RectTransform>("bgPos")->GetComponent<RectTransform>();
        // Places go down by 50 a row, so the tenth (i = 9) lies at -450, where the background is
        // expected below.
        at->set_anchoredPosition({0, -50.0f * float(i)});
        w.bgPos.push_back(at);
    }
    w.scoreBGPanel = GameObject::CreateWith<RectTransform>("bg")->GetComponent<RectTransform>();
    w.scoreBoardPanel = board;
    // Hidden first, so that its becoming active can serve as the sign that the answer has been
    // filled in.
    board->SetActive(false);
    client->StartCoroutine(client->GameActivityBoard(0, w));
    ASSERT_TRUE(StepUntil([&] { return board->activeSelf(); }));
    // Index 9 is the last row: 100 - 9 = 91. The scores 90 and 89 have no row and must be dropped
    // without writing past the lists.
    EXPECT_EQ(w.topScoreText[9]->text(), "91");
    EXPECT_EQ(w.countingText[9]->text(), "10");
    EXPECT_FLOAT_EQ(w.scoreBGPanel->anchoredPosition().y, -450.0f);
}

TEST_F(OlderRequestTableTest, OnlyTheNewestPrizeRequestFillsTheList) {
    // Two prizes but one winner, and a picture address that names a local file. The last argument
    // holds the answer back, so the first request is still open when the second starts.
    server.Answer("prizes", 200,
                  R"({"status":"success","prizes":[{"title":"A","value":"5","symbol":"AED",)"
                  R"("image":"file:///etc/passwd"},{"title":"B","value":"3","symbol":"AED",)"
                  R"("image":""}],"winners":["Lina"]})",
                  400);
    GameObject* list = GameObject::CreateWith<RectTransform>("prizeInfoParent");
    // The order of the children matters, as the checks below go by index: 0 is the picture, 1 the
    // winner, 2 the title and 3 the value.
    Prefab row = [] {
        GameObject* r = GameObject::CreateWith<RectTransform>("prizeObject");
        GameObject::CreateWith<RectTransform>("Picture", r->transform())->AddComponent<Image>();
        for (const char* n : {"Winner", "Title", "Value"})
            GameObject::CreateWith<RectTransform>(n, r->transform())->AddComponent<Text>();
        return r;
    };
    client->StartCoroutine(client->CountryPrizeInfo(row, list->transform()));
    // The second request starts only after the server has seen the first, so there is no doubt
    // about which one is the newest.
    ASSERT_TRUE(StepUntil([&] { return server.Count("prizes") == 1; }));
    client->StartCoroutine(client->CountryPrizeInfo(row, list->transform()));
    ASSERT_TRUE(StepUntil([&] { return server.Count("prizes") == 2; }));
    // Lets both delayed answers come in. If the older one also filled the list, there would be
    // four rows instead of two.
    StepUntil([] { return false; }, 1.5);
    ASSERT_EQ(list->transform()->childCount(), 2);
    Transform* second = list->transform()->GetChild(1);
    EXPECT_EQ(second->GetChild(1)->gameObject()->GetComponent<Text>()->text(), "");  // no winner
    EXPECT_EQ(second->GetChild(3)->gameObject()->GetComponent<Text>()->text(), "3  AED");
    // The file address must not be loaded: the picture stays without a sprite.
    EXPECT_FALSE(
        list->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<Image>()->sprite);
}

TEST_F(OlderRequestTableTest, AnOlderMonthsPlayDaysNeverMarkTheNewMonth) {
    // A marked day is recognised below by its sprite, so the client needs a real one to hand out;
    // with none, marked and plain days would look the same.
    client->nonConsSprite = Sprites::Generate({SpriteShape::Circle, Color::white(), "", {}, 8, 8});
    GameObject* grid = GameObject::CreateWith<RectTransform>("Days");
    // Kept inactive while the component is added, so that the calendar starts only after its
    // template and prefab are set; activating the grid further down sets it going.
    grid->SetActive(false);
    Prefab cell = [] {
        GameObject* item = GameObject::CreateWith<RectTransform>("Item");
        item->AddComponent<Image>();
        GameObject::CreateWith<RectTransform>("Day", item->transform())->AddComponent<Text>();
        return item;
    };
    GameObject* templ = cell();
    templ->transform()->SetParent(grid->transform(), false);
    auto* calendar = grid->AddComponent<CalendarController>();
    calendar->_item = templ;
    calendar->itemPrefab = cell;
    grid->SetActive(true);
    ASSERT_EQ(calendar->_dateItems.size(), 43u);
    // March 2021's answer comes late; the user has gone on to April by then.
    server.Answer("get-game-play-dates/2021/3", 200,
                  R"({"status":"success","data":{"dates":["2021-03-03","2021-03-10"]}})", 500);
    server.Answer("get-game-play-dates/2021/4", 200,
                  R"({"status":"success","data":{"dates":["2021-04-20","2021-05-01"]}})");
    // The 31st is chosen because April has no such day: the step to the next month has to end on
    // the 30th.
    calendar->_dateTime = {2021, 3, 31};
    calendar->CreateCalendar();
    // Called at once, without waiting for March, so both months' requests are under way together
    // and April's answer can overtake March's.
    calendar->MonthNext();
    EXPECT_EQ(calendar->_dateTime, (calendar::Date{2021, 4, 30}));
    ASSERT_TRUE(StepUntil([&] { return server.Count("get-game-play-dates/2021/3") == 1; }));
    // Longer than March's delay, so its late answer has arrived by the time the cells are read.
    StepUntil([] { return false; }, 1.5);
    // April starts on a Thursday: day d is entry 3 + d.
    EXPECT_EQ(calendar->firstIndex, 3);
    std::vector<int> marked;
    for (size_t j = 0; j < calendar->_dateItems.size(); ++j)
        if (calendar->_dateItems[j]->GetComponent<Image>()->sprite) marked.push_back(int(j));
    // 20 April is entry 3 + 20 = 23. Taken for April days, March's 3 and 10 would mark 6 and 13,
    // and 1 May would mark 4.
    EXPECT_EQ(marked, std::vector<int>{23});
    // Six weeks of seven days use entries 0 to 41, so the last of the 43 is never a day.
    EXPECT_FALSE(calendar->_dateItems[42]->activeSelf());
    EXPECT_EQ(CalendarController::month, "4");
}

}  // namespace
}  // namespace kq::test
