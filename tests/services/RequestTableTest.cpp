// Every starter of the REST client against a recording server: method, path, query, headers, body.
#include <optional>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "engine/net/Picture.h"
#include "engine/store/PlayerPrefs.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq::test {
namespace {

// A component of the caller's own, for the routines that callers run themselves.
class Caller : public Behaviour {};

// One starter and the request it must produce. An empty body string demands an empty body, while
// nullopt skips the comparison. start receives a component besides the handler, because some
// handler methods only return a routine that the caller has to run.
struct Row {
    const char* starter;
    std::function<void(ApiHandler&, Caller&)> start;
    const char* method;
    const char* path;
    const char* query;
    const char* headers;              // subset of "CXA" that must arrive, all others must not
    std::optional<std::string> body;  // exact body; nullopt: not compared (forms)
};

// The session token is stored with its "Bearer " prefix, so the same string is what the
// authorization header must equal.
const std::string kAuth = std::string("Bearer ") + kToken;

class RequestTableTest : public ServicesTest {
  protected:
    // These values come back in the expected rows: language 2 appears as language_id=2, and
    // country AE is sent as UAE.
    void SetUp() override {
        ServicesTest::SetUp();
        GlobalScript::SetSessionToken(kAuth);
        GlobalScript::SetLanguageInd(2);
        GlobalScript::SetCountryCode("AE");
        // The game-info call waits for the game texts, so they are marked as loaded.
        GamesTranslationManager::gameTranslationDone = true;
        api = MakeApi();
        caller = GameObject::Create("Caller")->AddComponent<Caller>();
    }
    ApiHandler* api = nullptr;
    Caller* caller = nullptr;
};

// Checks three headers both ways: a letter in wanted demands the header with its exact value, a
// missing letter demands that it is absent. "A" alone therefore fails if x-requested-with is sent.
// The order of the letters has no meaning, so "CXA" and "ACX" are the same. formBody lifts only
// the ban on a content type, since a form brings one of its own.
void CheckHeaders(const RecordedRequest& r, const std::string& wanted, const std::string& what,
                  bool formBody = false) {
    const auto has = [&](char h) { return wanted.find(h) != std::string::npos; };
    const auto contentType = r.Header("content-type");
    if (has('C')) {
        EXPECT_EQ(contentType.value_or(""), "application/json") << what;
    } else if (!formBody) {
        EXPECT_FALSE(contentType) << what << " sent Content-Type " << contentType.value_or("");
    }
    if (has('X')) {
        EXPECT_EQ(r.Header("x-requested-with").value_or(""), "XMLHttpRequest") << what;
    } else {
        EXPECT_FALSE(r.Header("x-requested-with")) << what;
    }
    if (has('A')) {
        // A missing header reads as an empty string, so it fails as a mismatch here instead of
        // dereferencing an empty optional.
        EXPECT_EQ(r.Header("authorization").value_or(""), kAuth) << what;
    } else {
        EXPECT_FALSE(r.Header("authorization")) << what;
    }
}

TEST_F(RequestTableTest, EveryStarterSendsItsRow) {
    // The rows below capture these records by reference, so they have to outlive the loop that
    // runs the table.
    LogInSystem login{"a@b.c", kPassword, true, 2};
    SignUpSystem reset;
    reset.email = "a@b.c";
    reset.language_id = 2;
    NewPassword password{kPassword, kPassword, kPassword, 2};
    EditInfo edit{"N", "30", "male", "e@x", nullptr, "UAE", ""};
    const std::string leaderboard = json::ToJson(Leaderboard{});
    // The table looks only at what is sent, so the answers are ignored.
    const ApiCallback ignore = [](bool, const std::string&) {};

    // Bodies written out in full fix the field names, their order and the defaults of unset
    // fields. Those built with json::ToJson check only that the record handed in is sent as it is,
    // and would follow a change in its layout.
    const Row rows[] = {
        {"UserGameInfoCall",
         [](ApiHandler& a, Caller&) { a.UserGameInfoCall(15, nullptr, {}, {}); }, "POST",
         "user-game-info", "", "CXA", R"({"game_id":15,"language_id":0})"},
        {"UserGameStatus",
         [](ApiHandler& a, Caller& c) {
             // The arguments are positional and easy to swap: 1500 arrives as highscore, 1200 as
             // score, 3 as unlock_level and 40 as custom, while the final "3" and "1" become the
             // two gameplay stats.
             c.StartCoroutine(a.UserGameStatus(9, 1500, 1200, 3, 2, 2, 40, "00:01:30", 0.5f, true,
                                               "easy", "3", "1"));
         },
         "POST", "user-game-status", "", "CXA",
         R"({"game_id":9,"name":"","type_id":0,"user_id":0,"highscore":1500,"unlock_level":3,)"
         R"("played_level":0,"level":2,"rating":2,"custom":40,"score":1200,)"
         R"("level_performance":0.5,"time":"00:01:30","has_rating":false,"hasRating":true,)"
         R"("training_group":"","language_id":2,"levels_info":{"level_based":false,)"
         R"("task_based":false,"time_based":false,"level":0,"time_spent":"","rating":0},)"
         R"("gameplay_stat_1":"3","gameplay_stat_2":"1","top_scores":[]})"},
        {"SetTutorialStatus",
         [](ApiHandler& a, Caller& c) { c.StartCoroutine(a.SetTutorialStatus(7)); }, "POST",
         "set-tutorial-status", "", "ACX",
         R"({"status":"","value":0,"game_id":7,"tutorial_status":1})"},
        {"GetTutorialStatus",
         [](ApiHandler& a, Caller& c) { c.StartCoroutine(a.GetTutorialStatus(7, "Tutorial7")); },
         "POST", "get-tutorial-status", "", "ACX",
         R"({"status":"","value":0,"game_id":7,"tutorial_status":0})"},
        {"ApiSignIn", [&](ApiHandler& a, Caller&) { a.ApiSignIn(login, ignore); }, "POST", "login",
         "", "CX", json::ToJson(login)},
        {"ApiSocialSignin",
         [&](ApiHandler& a, Caller&) {
             // The same six values are used again to build the expected body, so both lists must
             // be changed together.
             a.ApiSocialSignin({"google", kToken, "g-1", 2, "Omar", "o@x"}, ignore);
         },
         "POST", "sociallogin", "", "CX",
         json::ToJson(SocialLogInData{"google", kToken, "g-1", 2, "Omar", "o@x"})},
        {"ApiForgotPassword", [&](ApiHandler& a, Caller&) { a.ApiForgotPassword(reset, ignore); },
         "POST", "reset-password", "", "CX",
         R"({"name":"","email":"a@b.c","password":"","password_confirmation":"","age":0,)"
         R"("language_id":2,"gender":"","option_phone_number":"","country_code":""})"},
        {"ApiNewPasswordSet",
         [&](ApiHandler& a, Caller&) { a.ApiNewPasswordSet(password, ignore); }, "POST",
         "reset-password-api", "", "CXA", json::ToJson(password)},
        {"ApiEditPersonalInfo",
         [&](ApiHandler& a, Caller&) { a.ApiEditPersonalInfo(edit, ignore); }, "POST", "edit-info",
         "", "CXA", json::ToJson(edit)},
        {"ApiUploadAvatar", [&](ApiHandler& a, Caller&) { a.ApiUploadAvatar(nullptr, 4, ignore); },
         "POST", "upload-avatar", "", "A", std::nullopt},
        {"ApiUserProfile", [&](ApiHandler& a, Caller&) { a.ApiUserProfile(ignore); }, "GET", "user",
         "language_id=2", "AX", ""},
        {"ApiLogOut", [&](ApiHandler& a, Caller&) { a.ApiLogOut(ignore); }, "POST", "logout", "",
         "CXA", ""},
        {"ApiDeleteAccount", [&](ApiHandler& a, Caller&) { a.ApiDeleteAccount({"busy"}, ignore); },
         "POST", "delete-user-account-and-feedback", "", "CXA", R"({"leaving_feedback":"busy"})"},
        {"ApiUserGeneral", [&](ApiHandler& a, Caller&) { a.ApiUserGeneral(2024, 3, ignore); },
         "POST", "user-general-settings/2024/3", "language_id=2&country_code=UAE", "A", ""},
        {"ApiGameList", [&](ApiHandler& a, Caller&) { a.ApiGameList(ignore); }, "GET", "game-list",
         "language_id=2", "ACX", ""},
        {"ApiKivoGetSettings", [](ApiHandler& a, Caller&) { a.ApiKivoGetSettings(); }, "GET",
         "get-user-setting", "", "CXA", ""},
        {"ApiKivoSetSettings",
         [](ApiHandler& a, Caller&) { a.ApiKivoSetSettings("app_sound", true); }, "POST",
         "update-user-setting", "", "CXA", R"({"key":"app_sound","status":true})"},
        {"ApiLeaderBoardData",
         [&](ApiHandler& a, Caller&) { a.ApiLeaderBoardData("GLOBAL", ignore); }, "POST",
         "users-points", "code=GLOBAL&language_id=2", "ACX", leaderboard},
        {"ApiAdsSelection", [](ApiHandler& a, Caller&) { a.ApiAdsSelection(); }, "POST", "get-ad",
         "screen=end_score", "ACX", ""},
        {"UserDeviceInfoUpload",
         [](ApiHandler& a, Caller& c) { c.StartCoroutine(a.UserDeviceInfoUpload()); }, "POST",
         "add-user-device", "", "ACX", std::nullopt},
        {"ApiUserFeedback",
         [&](ApiHandler& a, Caller&) { a.ApiUserFeedback(R"({"message":"hi"})", ignore); }, "POST",
         "user-feedback", "", "CXA", R"({"message":"hi"})"},
        {"ApiRemindersSave",
         [&](ApiHandler& a, Caller&) { a.ApiRemindersSave(R"({"time":"12-00-AM"})", ignore); },
         "POST", "notification-reminder", "", "CXA", R"({"time":"12-00-AM"})"},
        {"ApiUserPlayLogs",
         [&](ApiHandler& a, Caller&) { a.ApiUserPlayLogs("2024", "03", ignore); }, "GET",
         "get-game-play-dates/2024/03", "", "A", ""},
        {"ApiStartTraining", [](ApiHandler& a, Caller&) { a.ApiStartTraining(); }, "GET",
         "game-training", "language_id=2", "CXA", ""},
        {"ApiTrainingState", [](ApiHandler& a, Caller&) { a.ApiTrainingState(); }, "GET",
         "today-training-count", "", "ACX", ""},
        {"ApiVersionCheck", [&](ApiHandler& a, Caller&) { a.ApiVersionCheck(ignore); }, "POST",
         "get-version", "language_id=2", "", ""},
        {"ApiAppTranslation", [&](ApiHandler& a, Caller&) { a.ApiAppTranslation(ignore); }, "GET",
         "get-app-translate", "language_id=2", "CX", ""},
        {"ApiAccessLanguages", [&](ApiHandler& a, Caller&) { a.ApiAccessLanguages(ignore); }, "GET",
         "get-languages", "", "", ""},
        {"ApiAccessCountries", [&](ApiHandler& a, Caller&) { a.ApiAccessCountries(ignore); },
         "POST", "global-countries", "language_id=2", "", ""},
        {"ApiEULA", [&](ApiHandler& a, Caller&) { a.ApiEULA(ignore); }, "POST", "get-eula-terms",
         "language_id=2", "CX", ""},
        {"ApiPrivacyPolicy", [&](ApiHandler& a, Caller&) { a.ApiPrivacyPolicy(ignore); }, "POST",
         "get-privacy-policy-duplicated", "language_id=2", "CX", ""},
        {"ApiTermsConditions", [&](ApiHandler& a, Caller&) { a.ApiTermsConditions(ignore); },
         "POST", "get-terms-conditions-duplicated", "language_id=2", "CX", ""},
    };
    for (const Row& row : rows) {
        // The count from before the start is the baseline, so a request already recorded for the
        // path cannot end the wait early.
        const size_t before = server.Count(row.path);
        row.start(*api, *caller);
        // This has to stop the test on failure: the next line dereferences Last, which is empty
        // for a path that was never requested.
        ASSERT_TRUE(StepUntil([&] { return server.Count(row.path) > before; })) << row.starter;
        const RecordedRequest r = *server.Last(row.path);
        EXPECT_EQ(r.method, row.method) << row.starter;
        EXPECT_EQ(r.query, row.query) << row.starter;
        // A row without an exact body may carry a content type of its own, as the avatar upload
        // does.
        CheckHeaders(r, row.headers, row.starter, !row.body.has_value());
        if (row.body) {
            EXPECT_EQ(r.body, *row.body) << row.starter;
        }
    }
    // The training log goes out with the game's data while a training run is on.
    api->trainingBool = true;
    api->UserGameInfoCall(15, nullptr, {}, {});
    // A count of exactly 1 also shows that the first game-info call of the table, made with
    // training off, did not send the log.
    ASSERT_TRUE(StepUntil([&] { return server.Count("get-training-log") == 1; }));
    const RecordedRequest logReq = *server.Last("get-training-log");
    EXPECT_EQ(logReq.method, "GET");
    CheckHeaders(logReq, "ACX", "TrainingLogs");
    // The device record carries the device's values and a stored flag afterwards.
    const RecordedRequest device = *server.Last("add-user-device");
    // The body depends on the machine, so it is parsed and checked loosely: some id must be there,
    // and the dimensions must have the form of two values joined by " x ".
    UserDeviceData sent;
    ASSERT_TRUE(json::FromJson(device.body, sent));
    EXPECT_FALSE(sent.device_dui.empty());
    EXPECT_NE(sent.device_dimensions.find(" x "), std::string::npos);
    // The flag is stored after the answer, so frames still have to be stepped for it.
    EXPECT_TRUE(StepUntil([] { return PlayerPrefs::GetInt("DeviceInfo", 0) == 1; }));
}

TEST_F(RequestTableTest, PictureDownloadsDecodeOrFail) {
    RgbaImage image;
    image.width = 2;
    image.height = 3;
    // Four bytes per pixel, so a picture of 2 by 3 needs 24. Width and height differ, so the
    // height of 3 checked below would expose a swap.
    image.pixels.assign(2 * 3 * 4, 200);
    const std::vector<std::uint8_t> png = EncodePng(image);
    // Built from iterators because PNG data contains zero bytes, at which a C string would end.
    server.File("/pic.png", std::string(png.begin(), png.end()), "image/png");

    // The three downloads may finish in any order; an optional for each tells "not answered yet"
    // from a failure.
    std::optional<std::pair<bool, int>> plain, missing, prize;
    api->DownloadImageFromUrl(server.url("/pic.png"), [&](bool ok, std::shared_ptr<RgbaImage> p) {
        plain = {ok, p ? p->height : -1};
    });
    // Nothing is registered under this path, so the server answers 404. The callback then gets
    // false and a null picture, recorded as -1.
    api->DownloadImageFromUrl(server.url("/none.png"), [&](bool ok, std::shared_ptr<RgbaImage> p) {
        missing = {ok, p ? p->height : -1};
    });
    // The index is handed back unchanged, so a caller with several downloads under way knows which
    // prize a picture belongs to.
    api->DownloadPrizeImageFromUrl(server.url("/pic.png"), 4,
                                   [&](bool ok, std::shared_ptr<RgbaImage>, int index) {
                                       prize = {ok, index};
                                   });
    ASSERT_TRUE(StepUntil([&] { return plain && missing && prize; }));
    EXPECT_EQ(*plain, std::make_pair(true, 3));
    EXPECT_EQ(*missing, std::make_pair(false, -1));
    EXPECT_EQ(*prize, std::make_pair(true, 4));
}

TEST_F(RequestTableTest, SignUpIsAFormOfSevenFieldsOrAMultipartOfEight) {
    // The country comes from this stored setting and not from the form, and leaves as UAE.
    PlayerPrefs::SetString("countryCode", "AE");
    SignUpSystem form;
    form.name = "Layla";
    form.email = "l@x";
    form.password = kPassword;
    form.password_confirmation = kPassword;
    form.age = 30;
    form.gender = "female";
    int answers = 0;
    // Adding the bool counts successes only; a failed sign-up leaves the count alone and the wait
    // runs out.
    api->ApiSignUp(form, [&](bool ok, const std::string&) { answers += ok; });
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    RecordedRequest plain = *server.Last("signup");
    // Age and gender are filled in above, yet the plain form does not carry them. The comparison
    // fixes the order of the fields as well as their names.
    EXPECT_EQ(plain.formNames,
              (std::vector<std::string>{"name", "email", "password", "password_confirmation",
                                        "language_id", "country_code", "option_phone_number"}));
    EXPECT_NE(plain.body.find("country_code=UAE"), std::string::npos);
    // The form's own language was not set; the 2 is the app's current language from the fixture.
    EXPECT_NE(plain.body.find("language_id=2"), std::string::npos);
    // The fixture has stored a session token, but a sign-up must go out without it.
    EXPECT_FALSE(plain.Header("authorization"));
    EXPECT_FALSE(plain.Header("x-requested-with"));

    auto picture = std::make_shared<RgbaImage>();
    picture->width = picture->height = 8;
    // 8 by 8 pixels of four bytes make 256.
    picture->pixels.assign(8 * 8 * 4, 90);
    // The picture is what switches the request from a url-encoded form to multipart.
    form.avatar = picture;
    api->ApiSignUp(form, [&](bool ok, const std::string&) { answers += ok; });
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
    RecordedRequest multi = *server.Last("signup");
    // The server lists text fields and the picture alike as parts, so the eight cover both.
    EXPECT_EQ(multi.files.size(), 8u);
    EXPECT_NE(multi.Header("content-type").value_or("").find("multipart/form-data"),
              std::string::npos);
    // The picture's file name must end in ".dat" with something before it. Testing the length
    // first also keeps size() - 4 from wrapping round for a short name.
    bool avatar = false;
    for (const auto& [name, file] : multi.files)
        if (name == "avatar") avatar = file.size() > 4 && file.substr(file.size() - 4) == ".dat";
    EXPECT_TRUE(avatar);
}

TEST_F(RequestTableTest, ValuesFromSettingsAndServerAreEscaped) {
    // Unescaped, this country would end its parameter at '&' and add another one named B. Escaped,
    // it stays one value: A%26B%3DC.
    GlobalScript::SetCountryCode("A&B=C");
    api->ApiUserGeneral(2024, 3, nullptr);
    // A space becomes %20 and a slash %2F in the query value.
    api->ApiLeaderBoardData("x y/z", nullptr);
    // In a path, the slash would split the year into two segments and the '?' would begin a query,
    // so both must be escaped.
    api->ApiUserPlayLogs("20/24", "0?3", nullptr);
    // Waits on the total across paths, because the three requests may arrive in any order.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 3; }));
    EXPECT_EQ(server.Last("user-general-settings/2024/3")->query,
              "language_id=2&country_code=A%26B%3DC");
    EXPECT_EQ(server.Last("users-points")->query, "code=x%20y%2Fz&language_id=2");
    // The server records paths still escaped, so this lookup finds the request only if the client
    // escaped both parts exactly like this.
    EXPECT_EQ(server.Last("get-game-play-dates/20%2F24/0%3F3")->method, "GET");
}

}  // namespace
}  // namespace kq::test
