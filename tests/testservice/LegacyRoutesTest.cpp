// What the service answers the older client: its JSON sign-up, legal pages, text address, the
// social refusal text it reads, and the requests of its games menu with real state.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

// Sends the requests of the older client and checks the shapes it reads, such as numbers given as
// texts and flat records without a status. The fixture's tests work on one service through
// service_, so accounts and a set date can outlast a test: each test signs up addresses of its
// own, and those that move the day through /test/today end with an empty date. OlderSignUp builds
// the JSON sign-up body and NewUser returns a client already signed up. The plan test needs other
// start options and therefore runs a service of its own.
class LegacyRoutesTest : public SharedServiceTest<LegacyRoutesTest> {};

// The older client's sign-up body: every field of its record, name and avatar left empty.
Json OlderSignUp(const std::string& email, const std::string& password,
                 const std::string& confirmation) {
    // Age and language are JSON numbers here, while the form sign-up sends its language as text;
    // the route has to take both.
    return {{"name", ""},
            {"email", email},
            {"password", password},
            {"password_confirmation", confirmation},
            {"age", 0},
            {"gender", ""},
            {"option_phone_number", ""},
            {"country_code", ""},
            {"language_id", 2},
            {"avatar", ""}};
}

TEST_F(LegacyRoutesTest, JsonSignUpTakesItsNameFromTheAddressAndChecksLikeTheForm) {
    ServiceClient c(*service_);
    Answer up = c.PostJson("signup", OlderSignUp("older.user@example.com", "secret12", "secret12"));
    ASSERT_EQ(up.status, 200) << up.body;
    EXPECT_EQ(up.json["status"], "success");
    EXPECT_EQ(up.json["data"]["name"], "older.user");
    EXPECT_FALSE(up.json["data"]["access_token"].get<std::string>().empty());
    // The same address signs in through "login" with the older record.
    Answer in = c.PostJson("login", {{"email", "older.user@example.com"},
                                     {"password", "secret12"},
                                     {"remeber_me", true},
                                     {"language_id", 2}});
    EXPECT_EQ(in.status, 200) << in.body;

    // Each case breaks one rule and names the key under "errors" that must carry the refusal.
    // "secret" has six characters and is too short, "secret12" with eight is accepted, and
    // "secret13" differs from it in the last digit. The last case repeats the address stored at
    // the top of the test, so it depends on that sign-up having run first.
    struct Case {
        Json body;
        const char* field;
    } cases[] = {
        {OlderSignUp("", "secret12", "secret12"), "email"},
        {OlderSignUp("short@example.com", "secret", "secret"), "password"},
        {OlderSignUp("mismatch@example.com", "secret12", "secret13"), "password"},
        {OlderSignUp("older.user@example.com", "secret12", "secret12"), "email"},
    };
    for (const Case& k : cases) {
        Answer refused = c.PostJson("signup", k.body);
        EXPECT_EQ(refused.status, 422) << k.body.dump();
        EXPECT_FALSE(refused.json["errors"][k.field].empty()) << refused.body;
    }
    // A list where a text belongs is a refused field and gets 422. A body that is valid JSON but
    // not an object gets 400.
    Answer wrongType = c.PostJson("signup", {{"email", Json::array()}});
    EXPECT_EQ(wrongType.status, 422);
    EXPECT_EQ(c.Post("signup", "[1,2]").status, 400);
}

TEST_F(LegacyRoutesTest, LegalPagesAreFlatRecordsInTheAskedLanguage) {
    ServiceClient c(*service_);
    Answer terms = c.Post("get-terms-conditions?language_id=1");
    ASSERT_EQ(terms.status, 200) << terms.body;
    EXPECT_EQ(terms.json["tc_heading_app"], "Terms of use");
    for (const char* key : {"tc_intro_app", "tc_rules_app", "tc_general_app", "tc_contact_us_app"})
        EXPECT_FALSE(terms.json[key].get<std::string>().empty()) << key;
    Answer arabic = c.Post("get-terms-conditions?language_id=2");
    // Only the difference between the two languages is checked here, not the Arabic wording.
    EXPECT_NE(arabic.json["tc_intro_app"], terms.json["tc_intro_app"]);

    Answer privacy = c.Post("get-privacy-policy?language_id=1");
    ASSERT_EQ(privacy.status, 200);
    // The keys run from "paragraph_1" to "paragraph_16" without leading zeros. Each must hold a
    // text, as reading a missing or null one as a string fails the test.
    for (int n = 1; n <= 16; ++n) {
        std::string key = "paragraph_" + std::to_string(n);
        EXPECT_FALSE(privacy.json[key].get<std::string>().empty()) << key;
    }
}

TEST_F(LegacyRoutesTest, BothTextAddressesServeOneRecordAndVersion) {
    ServiceClient c(*service_);
    Answer current = c.Get("get-app-translate?language_id=2");
    Answer older = c.Get("get-app-translate-test?language_id=2");
    ASSERT_EQ(older.status, 200);
    // The bodies are compared byte for byte, so even a different order of members would fail. With
    // one version for both addresses, get-version serves clients of either.
    EXPECT_EQ(older.body, current.body);
    EXPECT_EQ(older.json["version"], c.Post("get-version?language_id=2").json["version"]);
}

TEST_F(LegacyRoutesTest, ASocialRefusalCarriesItsTextInErrorMessage) {
    ServiceClient c(*service_);
    // The token is made up, so the sign-in is refused with 401. The refusal text must stand under
    // both keys, "errorMessage" and "message", with the same wording.
    Answer refused = c.PostJson(
        "sociallogin", {{"platform", "facebook"}, {"token", "forged"}, {"platform_id", "x"}});
    EXPECT_EQ(refused.status, 401);
    EXPECT_FALSE(refused.json["errorMessage"].get<std::string>().empty());
    EXPECT_EQ(refused.json["errorMessage"], refused.json["message"]);
}

// A signed-up user of its own; `phone` empty: none.
ServiceClient NewUser(const LocalService& service, const std::string& email,
                      const std::string& phone = "") {
    // The function returns a client, so it can only use EXPECT_ macros: after a failed sign-up the
    // caller still gets a client and fails at its own checks. The phone is stored by a second
    // request, as edit-info works on the account that SignUp has just opened.
    ServiceClient c(service);
    EXPECT_EQ(c.SignUp("Older Menu", email, "longpassword").status, 200);
    if (!phone.empty()) {
        EXPECT_EQ(c.PostJson("edit-info", {{"option_phone_number", phone}}).status, 200);
    }
    return c;
}

TEST_F(LegacyRoutesTest, AnEmptyPhoneKeepsTheStoredOneAndResetByPhoneNeedsOne) {
    ServiceClient with = NewUser(*service_, "phone.keeper@example.com", "0501112222");
    // Here an empty text means "leave as it is", not "clear": the name changes, while the phone
    // sent empty must come back as stored, under "login_number".
    Answer saved = with.PostJson("edit-info", {{"name", "Renamed"},
                                               {"age", "30"},
                                               {"gender", "male"},
                                               {"avatar", ""},
                                               {"email", ""},
                                               {"country_code", ""},
                                               {"option_phone_number", ""}});
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(saved.json["user"]["name"], "Renamed");
    EXPECT_EQ(saved.json["user"]["login_number"], "0501112222");
    // The request names no number. The reset goes by the one stored with the account, which is why
    // the save above must not have wiped it.
    Answer reset = with.PostJson("reset-password-by-number", {{"language_id", 1}});
    EXPECT_EQ(reset.status, 200) << reset.body;
    EXPECT_EQ(reset.json["status"], "success");
    EXPECT_FALSE(reset.json["message"].get<std::string>().empty());

    ServiceClient without = NewUser(*service_, "no.phone@example.com");
    Answer refused = without.PostJson("reset-password-by-number?language_id=2", Json::object());
    EXPECT_EQ(refused.json["status"], "error");
    EXPECT_NE(refused.json["message"], reset.json["message"]);
    // Without a signed-in account the answer is 401, unlike that of an account that merely has no
    // phone.
    ServiceClient anonymous(*service_);
    EXPECT_EQ(anonymous.PostJson("reset-password-by-number", Json::object()).status, 401);
}

TEST_F(LegacyRoutesTest, ActivityBoardWeekCountAndGameListsFollowTheResults) {
    ServiceClient c = NewUser(*service_, "board@example.com");
    ServiceClient admin(*service_);
    // Monday 2024-03-04 and Wednesday 2024-03-06 of one week; the week before does not count.
    struct Play {
        const char* day;
        int score;
        const char* time;
    } plays[] = {
        {"2024-02-28", 40, "00:30"}, {"2024-03-04", 90, "01:10"}, {"2024-03-06", 60, "0:20"}};
    for (const Play& p : plays) {
        // A result is sent without a date and counts for the service's current day, so the day has
        // to be moved before each post.
        ASSERT_EQ(admin.Raw("POST", "/test/today", Json{{"date", p.day}}.dump()).status, 200);
        ASSERT_EQ(c.PostJson("user-game-status",
                             {{"game_id", 10}, {"score", p.score}, {"custom", 2}, {"time", p.time}})
                      .status,
                  200);
    }
    // The day still stands at 2024-03-06 from the last play, and the week is counted from there: 4
    // and 6 March count, 28 February does not. Resetting the date before this request would change
    // the count.
    Answer week = c.Post("play-count-in-week?language_id=2");
    EXPECT_EQ(week.json["days_count"], "2");
    EXPECT_EQ(week.json["days_translate"], "\u0623\u064A\u0627\u0645");
    EXPECT_FALSE(week.json.contains("status"));

    Answer board = c.PostJson("game-activity-board", {{"game_id", 10}, {"language_id", 1}});
    ASSERT_EQ(board.status, 200) << board.body;
    const Json& d = board.json["data"];
    // Totals cover all three plays, whatever their week. The times add up as 00:30 + 01:10 + 0:20
    // = 02:00, where "0:20" must be read without its leading zero, and the custom score as 3 * 2 =
    // 6.
    EXPECT_EQ(d["total_play"], "3");
    EXPECT_EQ(d["time"], "02:00");
    EXPECT_EQ(d["custom_total_score"], "6");
    EXPECT_EQ(d["game_type"], "non_level_based");
    ASSERT_EQ(d["game_stats"].size(), 3u);
    EXPECT_EQ(d["game_stats"][0]["score"], "90");  // best first, as texts
    EXPECT_EQ(d["game_stats"][0]["date"], "2024-03-04");
    EXPECT_EQ(d["game_stats"][0]["time_spent"], "01:10");
    EXPECT_EQ(c.PostJson("game-activity-board", {{"game_id", 99}}).status, 422);
    // Game 1 exists but this account has not played it: the answer is an empty list, while the
    // unknown game 99 is refused.
    Answer types = c.PostJson("game-activity-board", {{"game_id", 1}});
    EXPECT_TRUE(types.json["data"]["game_stats"].empty());

    Answer games = c.Get("user-games");
    ASSERT_EQ(games.json["data"].size(), 1u);
    // Here the count is a number, while the activity board gives the same count as the text "3".
    // There is one entry because all three plays were of game 10.
    EXPECT_EQ(games.json["data"][0]["total_play"], 3);
    EXPECT_FALSE(c.Get("game-types?language_id=1").json["data"].empty());
    // One sign-up, then one sign-in: both are sign-ins, newest first.
    ASSERT_EQ(
        c.PostJson("login", {{"email", "board@example.com"}, {"password", "longpassword"}}).status,
        200);
    EXPECT_EQ(c.Get("last-ten-sign-in-user").json["data"].size(), 2u);
    ASSERT_EQ(admin.Raw("POST", "/test/today", R"({"date": ""})").status, 200);
}

TEST_F(LegacyRoutesTest, CountryRestrictionPrizesAndGeolocation) {
    ServiceClient c = NewUser(*service_, "country@example.com");
    Answer open = c.Post("country-status?language_id=1&country_code=AE");
    ASSERT_EQ(open.status, 200) << open.body;
    EXPECT_EQ(open.json["status"], "success");
    EXPECT_FALSE(open.json["translate"]["resistricationStatus"].get<bool>());
    EXPECT_TRUE(open.json["translate"]["objectNo1"].get<std::string>().empty());
    // The two-letter and the three-letter code of one country must both be recognised as closed.
    // Closed means the flag is set and the texts the client shows are filled, where the open
    // country has them empty.
    for (const char* code : {"QA", "QAT"}) {
        Answer closed = c.Post(std::string("country-status?language_id=2&country_code=") + code);
        EXPECT_TRUE(closed.json["translate"]["resistricationStatus"].get<bool>()) << code;
        EXPECT_FALSE(closed.json["translate"]["objectNo6"].get<std::string>().empty());
        EXPECT_FALSE(closed.json["translate"]["phone_number"].get<std::string>().empty());
    }
    EXPECT_EQ(c.Post("country-status?language_id=1&country_code=ZZ").status, 422);

    Answer ae = c.Post("prizes?language_id=1&country_code=AE");
    Answer uae = c.Post("prizes?language_id=1&country_code=UAE");
    ASSERT_EQ(ae.status, 200) << ae.body;
    // "AE" and "UAE" name the same country, so the two answers must be identical down to the last
    // byte.
    EXPECT_EQ(ae.body, uae.body);
    ASSERT_FALSE(ae.json["prizes"].empty());
    // rfind with position 0 matches only at the start, so this checks for a full address on the
    // local machine rather than a bare path.
    EXPECT_EQ(ae.json["prizes"][0]["image"].get<std::string>().rfind("http://127.0.0.1:", 0), 0u);
    // The code is a percent-encoded quote and semicolon; a code that is no country is refused with
    // 422.
    EXPECT_EQ(c.Post("prizes?language_id=1&country_code=%27%3B").status, 422);

    Answer countries = c.Get("get-countries");
    EXPECT_EQ(countries.json["status"], "success");
    EXPECT_FALSE(countries.json["data"].empty());

    // A service started without --geo-country places the caller in "AE"; the plan test below
    // starts one with "QA".
    Answer geo = c.Raw("GET", "/geo/json");
    EXPECT_EQ(geo.json["status"], "success");
    EXPECT_EQ(geo.json["countryCode"], "AE");
    EXPECT_EQ(geo.json["query"], "127.0.0.1");
}

// The result is posted on 20 April and the prizes are asked for on 2 May, which makes April the
// last month. Exactly one winner is expected from a service the tests share, so another test that
// posts results dated April 2024 could break this one.
TEST_F(LegacyRoutesTest, LastMonthsWinnersOfTheCountryComeWithThePrizes) {
    ServiceClient admin(*service_);
    ServiceClient winner = NewUser(*service_, "winner@example.com");
    ASSERT_EQ(admin.Raw("POST", "/test/today", R"({"date": "2024-04-20"})").status, 200);
    ASSERT_EQ(winner.PostJson("user-game-status", {{"game_id", 3}, {"score", 500}}).status, 200);
    ASSERT_EQ(admin.Raw("POST", "/test/today", R"({"date": "2024-05-02"})").status, 200);
    Answer prizes = winner.Post("prizes?language_id=1&country_code=AE");
    // The date is reset before the answer is examined, so a failed check below does not leave the
    // service in May for the tests that follow.
    ASSERT_EQ(admin.Raw("POST", "/test/today", R"({"date": ""})").status, 200);
    ASSERT_EQ(prizes.json["winners"].size(), 1u) << prizes.body;
    EXPECT_EQ(prizes.json["winners"][0], "Older Menu");
}

TEST_F(LegacyRoutesTest, QuestionsAreOneFlatRecord) {
    ServiceClient c = NewUser(*service_, "faq@example.com");
    Answer faq = c.Post("get-faq?language_id=1");
    ASSERT_EQ(faq.status, 200);
    EXPECT_FALSE(faq.json["question_1"].get<std::string>().empty());
    EXPECT_FALSE(faq.json["answer_6"].get<std::string>().empty());
    // A slot without content must still be an empty text: a missing or null one could not be read
    // as a string and would fail the test.
    EXPECT_TRUE(faq.json["question_10"].get<std::string>().empty());  // the content has six
    EXPECT_FALSE(faq.json["faq_text1"].get<std::string>().empty());
    EXPECT_FALSE(faq.json.contains("status"));
}

TEST(LegacyPlanTest, ThreeFourAndFiveGamesNeverTwiceInALevel) {
    // Four games are offered on purpose: the levels want three, four and five, so the last has to
    // settle for four instead of repeating one.
    LocalService service({"--training-games", "1,7,9,16", "--geo-country", "QA"});
    ASSERT_TRUE(service.ok()) << service.error();
    ServiceClient c = NewUser(service, "plan@example.com");
    Answer plan = c.Get("game-training?language_id=1");
    const Json& t = plan.json["training"];
    EXPECT_EQ(t["easy"]["game_ids"].size(), 3u);
    EXPECT_EQ(t["intermediate"]["game_ids"].size(), 4u);
    EXPECT_EQ(t["advance"]["game_ids"].size(), 4u);  // only four games to draw from
    for (const char* level : {"easy", "intermediate", "advance"}) {
        std::vector<int> ids = t[level]["game_ids"];
        // adjacent_find sees only equal neighbours, so the copied ids are sorted first to bring
        // any repeats together.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << level;
    }
    EXPECT_EQ(c.Raw("GET", "/geo/json").json["countryCode"], "QA");
}

}  // namespace
}  // namespace kq::testing
