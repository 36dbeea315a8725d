// Play and menu answers built from stored results: game data, training, play dates, leaderboard,
// and the refusal of bad input without anything stored.
#include <gtest/gtest.h>

#include "services/records/ServerRecords.h"
#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

// Each test gets its own fixture object, and with it its own service and a signed-up player, so
// the absolute counts checked below (one result, one device) start from zero and no test sees
// another's results.
class PlayTest : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a service
    // that did not start or without its account.
    void SetUp() override {
        ASSERT_TRUE(service_.ok()) << service_.error();
        ASSERT_EQ(client_.SignUp("Player", "player@example.com", "longpassword").status, 200);
    }
    // Moves the service's day, which dates the results that follow. The assertion leaves only this
    // helper when it fails; the calling test goes on.
    void SetToday(const std::string& date) {
        ASSERT_EQ(client_.Raw("POST", "/test/today", Json{{"date", date}}.dump()).status, 200);
    }
    // Posts a result that must be accepted. It returns a value, so it can only use EXPECT:
    // GoogleTest's ASSERT macros need a void function. Results meant to be refused or lost go
    // through PostJson or Post directly.
    Answer Result(const Json& result) {
        Answer a = client_.PostJson("user-game-status", result);
        EXPECT_EQ(a.status, 200) << a.body;
        return a;
    }
    // Counts the stored results of the whole service, not just this player's: a second user's
    // result raises it too.
    int Results() { return client_.Raw("GET", "/test/stats").json["data"]["results"]; }

    // Declared before the client, which is built from it. Members are destroyed in reverse order,
    // so the client goes before the service it talks to.
    LocalService service_;
    ServiceClient client_{service_};
};

// A result sent again with its Idempotency-Key is answered as the first time and stored once, also
// when the first answer never reached the client.
TEST_F(PlayTest, AResultSentAgainWithItsKeyIsStoredOnce) {
    // One body serves every send in this test, so only the key or the user can make the service
    // tell two results apart.
    const Json play{{"game_id", 3}, {"score", 40}, {"time", "00:01:00"}};
    client_.extraHeaders = {{"Idempotency-Key", "k-1"}};
    Answer first = Result(play);
    Answer again = Result(play);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Results(), 1);

    // A new key makes the next send a new result. The fault is limited to one time, so the resend
    // below gets its answer.
    client_.extraHeaders = {{"Idempotency-Key", "k-2"}};
    ASSERT_EQ(
        client_.SetFault({{"route", "user-game-status"}, {"bent", "lost"}, {"times", 1}}).status,
        200);
    // Status 0 is how the client reports that no answer came, which is why Result, expecting 200,
    // is not used here.
    EXPECT_EQ(client_.PostJson("user-game-status", play).status, 0) << "the answer is lost";
    EXPECT_EQ(Results(), 2) << "stored before the connection closed";
    // Same key as the lost attempt: the client now gets its success while the count stays at 2.
    Answer resent = Result(play);
    EXPECT_EQ(resent.json["status"], "success") << resent.body;
    EXPECT_EQ(Results(), 2);

    // Another user's key of the same text is another result.
    ServiceClient other(service_);
    ASSERT_EQ(other.SignUp("Other", "other@example.com", "longpassword").status, 200);
    other.extraHeaders = {{"Idempotency-Key", "k-1"}};
    EXPECT_EQ(other.PostJson("user-game-status", play).status, 200);
    EXPECT_EQ(Results(), 3);
    client_.extraHeaders.clear();
    Result(play);
    EXPECT_EQ(Results(), 4) << "without a key every arrival counts";
}

TEST_F(PlayTest, ResultsComeBackInUserGameInfo) {
    // The three results are chosen so that no single one holds all the expected values. This first
    // one has the highest custom value and the longest time, and sends hasRating and has_rating
    // with opposite values; the answer must still say true.
    Result({{"game_id", 12},
            {"score", 700},
            {"highscore", 700},
            {"unlock_level", 3},
            {"level", 2},
            {"rating", 2},
            {"custom", 9},
            {"time", "00:02:10"},
            {"hasRating", true},
            {"has_rating", false},
            {"level_performance", 0.5},
            {"training_group", ""},
            {"language_id", 1}});
    // Lower than the first in score, highscore, unlock_level and custom, so it must overwrite none
    // of them, but it brings the best rating for level 1.
    Result({{"game_id", 12},
            {"score", 500},
            {"highscore", 600},
            {"unlock_level", 2},
            {"level", 1},
            {"rating", 3},
            {"custom", 4},
            {"time", "00:01:00"},
            {"hasRating", true}});
    // Sends no highscore, so its score of 900 alone must raise the stored 700. It also omits
    // custom, which must stay 9 and not fall back to a default.
    Result({{"game_id", 12},
            {"score", 900},
            {"unlock_level", 4},
            {"level", 2},
            {"rating", 1},
            {"time", "00:01:50"},
            {"hasRating", true}});
    Answer info = client_.PostJson("user-game-info", {{"game_id", 12}, {"language_id", 0}});
    ASSERT_EQ(info.status, 200) << info.body;
    APIUserGameData data;
    ASSERT_TRUE(kq::json::FromJson(info.body, data));
    EXPECT_EQ(data.status, "success");
    EXPECT_EQ(data.data.game_id, 12);
    EXPECT_EQ(data.data.highscore, 900);  // raised, never lowered
    EXPECT_EQ(data.data.unlock_level, 4);
    EXPECT_EQ(data.data.custom, 9);
    EXPECT_TRUE(data.data.has_rating);
    EXPECT_TRUE(data.data.levels_info.level_based);
    ASSERT_EQ(data.data.top_scores.size(), 3u);
    EXPECT_EQ(data.data.top_scores[0].score, 900);
    EXPECT_EQ(data.data.top_scores[2].score, 500);
    // Stars per level keep the best, entry i being level i + 1.
    ASSERT_EQ(data.level_rating.size(), 2u);
    // Level 1 was rated 3 once. Level 2 was rated 2 and then 1, so the later, lower rating must
    // not replace the 2.
    EXPECT_EQ(data.level_rating[0].rating, 3);
    EXPECT_EQ(data.level_rating[1].rating, 2);
    // The best level, in its shortest time.
    EXPECT_EQ(data.best_performance.level, 2);
    // Level 2 was played in 2:10 and 1:50. The 1:00 of the second result is shorter still but
    // belongs to level 1, and the level decides first.
    EXPECT_EQ(data.best_performance.time_spent, "00:01:50");

    // A game without results still gives its name. The answer is parsed into the same object, so
    // the zero and the empty list also show that nothing of game 12 remains in it.
    Answer other = client_.PostJson("user-game-info", {{"game_id", 1}});
    ASSERT_TRUE(kq::json::FromJson(other.body, data));
    EXPECT_EQ(data.data.highscore, 0);
    EXPECT_TRUE(data.data.top_scores.empty());
    EXPECT_EQ(data.data.name, "Fish Arithmetic");
}

TEST_F(PlayTest, TrainingEasyIndexAdvancesOnlyWithTheCurrentGame) {
    Answer plan = client_.Get("game-training?language_id=1");
    ASSERT_EQ(plan.status, 200);
    TrainingParent parent;
    ASSERT_TRUE(kq::json::FromJson(plan.body, parent));
    // A reference into parent, so parent must stay alive and must not be parsed into again; the
    // general data below goes into an object of its own.
    const auto& easy = parent.training.easy.game_ids;
    ASSERT_EQ(easy.size(), 3u);
    EXPECT_EQ(parent.training.intermediate.game_ids.size(), 4u);
    EXPECT_EQ(parent.training.advance.game_ids.size(), 5u);
    // Asks the service anew at each call, so every check sees the index as stored after the result
    // before it.
    auto easyIndex = [&] {
        return client_.Get("today-training-count").json["data"]["easy"].get<int>();
    };
    EXPECT_EQ(easyIndex(), 0);
    Result(
        {{"game_id", easy[1]}, {"score", 10}, {"training_group", "easy"}});  // not the current one
    EXPECT_EQ(easyIndex(), 0);
    Result(
        {{"game_id", easy[0]}, {"score", 10}, {"training_group", ""}});  // outside a training run
    EXPECT_EQ(easyIndex(), 0);
    // Right game and right group together move the index from 0 to 1, which makes easy[1], ignored
    // earlier, the current game.
    Result({{"game_id", easy[0]}, {"score", 10}, {"training_group", "easy"}});
    EXPECT_EQ(easyIndex(), 1);
    Result({{"game_id", easy[1]}, {"score", 10}, {"training_group", "easy"}});
    Result({{"game_id", easy[2]}, {"score", 10}, {"training_group", "easy"}});
    EXPECT_EQ(easyIndex(), 3);
    // The general data carries the same plan, and today's activity counts as completed.
    UserGeneral general;
    ASSERT_TRUE(kq::json::FromJson(
        client_.Post("user-general-settings/2024/1?language_id=1&country_code=UAE").body, general));
    EXPECT_EQ(general.training.easy.game_ids, easy);
    EXPECT_EQ(general.training.easy.easyIndex, 3);
    EXPECT_EQ(general.ProfileData.RecentActivity.today.status, "completed");
    // Five results were sent, four of them with the group "easy"; the log's size matches those
    // four.
    EXPECT_EQ(client_.Get("get-training-log").json["data"].size(), 4u);
}

// Needs a service started with its own arguments, so it does not use the fixture. With one game to
// draw from, each plan shrinks to that game instead of repeating it to reach the usual 3, 4 and 5.
TEST(TrainingGamesTest, PlansDrawOnlyFromTheGivenGames) {
    LocalService service({"--training-games", "1"});
    ASSERT_TRUE(service.ok()) << service.error();
    ServiceClient client(service);
    ASSERT_EQ(client.SignUp("Trainee", "trainee@example.com", "longpassword").status, 200);
    TrainingParent parent;
    ASSERT_TRUE(kq::json::FromJson(client.Get("game-training?language_id=1").body, parent));
    EXPECT_EQ(parent.training.easy.game_ids, std::vector<int>{1});
    EXPECT_EQ(parent.training.intermediate.game_ids, std::vector<int>{1});
    EXPECT_EQ(parent.training.advance.game_ids, std::vector<int>{1});
}

TEST_F(PlayTest, PlayDatesGiveRunsOfConsecutiveDays) {
    // Three groups of days: 4 to 6 March, 10 March alone, and 20 to 21 March. Each day is set
    // before its result is posted, since the result is dated by it.
    for (const char* day :
         {"2024-03-04", "2024-03-05", "2024-03-06", "2024-03-10", "2024-03-20", "2024-03-21"}) {
        SetToday(day);
        Result({{"game_id", 3}, {"score", 20}});
    }
    SetToday("2024-03-21");
    Answer month = client_.Get("get-game-play-dates/2024/3");
    ASSERT_EQ(month.status, 200);
    CalenderData dates;
    ASSERT_TRUE(kq::json::FromJson(month.body, dates));
    EXPECT_EQ(dates.data.dates.size(), 6u);
    // 10 March counts among the six dates but forms no run, which leaves two: three days rated
    // "fair" and two days rated "low".
    ASSERT_EQ(dates.data.consecutive.size(), 2u);
    EXPECT_EQ(dates.data.consecutive[0].date1, "2024-03-04");
    EXPECT_EQ(dates.data.consecutive[0].date2, "2024-03-06");
    EXPECT_EQ(dates.data.consecutive[0].streakType, "fair");
    EXPECT_EQ(dates.data.consecutive[1].streakType, "low");
    // The run of 20 and 21 March reaches the day set above, so the streak is 2, sent as text.
    EXPECT_EQ(dates.data.days_streak, "2");
    // A month without play is still a full answer that parses, with an empty list replacing
    // March's dates.
    EXPECT_TRUE(kq::json::FromJson(client_.Get("get-game-play-dates/2024/4").body, dates));
    EXPECT_TRUE(dates.data.dates.empty());
}

TEST_F(PlayTest, LeaderboardRanksByPointsInTheCountryAndGlobally) {
    Result({{"game_id", 2}, {"score", 25000}});  // 2500 points
    Leaderboard board;
    ASSERT_TRUE(kq::json::FromJson(
        client_.Post("users-points?code=UAE&language_id=1", "{\"is_me\":false}").body, board));
    EXPECT_FLOAT_EQ(board.my_point, 2500.0f);
    EXPECT_EQ(board.my_badge, "Silver");
    EXPECT_FLOAT_EQ(board.levelUpValue, 500.0f);
    ASSERT_FALSE(board.data.empty());
    for (size_t i = 1; i < board.data.size(); ++i)
        EXPECT_GE(board.data[i - 1].point, board.data[i].point);
    for (const auto& row : board.data) EXPECT_EQ(row.country_code, "UAE");
    // Copied because board is parsed into again below, and the rank in the country is needed for
    // the comparison with the global one.
    std::string mine = board.my_rank;
    // A dash stands for no rank. This must stop the test before std::stoi, which throws on text
    // that is not a number.
    ASSERT_NE(mine, "-");
    // Ranks count from 1 and rows from 0, so rank 1 is data[0].
    EXPECT_EQ(board.data[size_t(std::stoi(mine) - 1)].name, "Player");
    ASSERT_TRUE(kq::json::FromJson(
        client_.Post("users-points?code=GLOBAL&language_id=1", "{}").body, board));
    // Strictly greater: the global list must hold at least one player from another country ahead
    // of this one.
    EXPECT_GT(std::stoi(board.my_rank), std::stoi(mine));
    EXPECT_FALSE(board.countries.empty());
    ASSERT_TRUE(
        kq::json::FromJson(client_.Post("users-points?code=EGY&language_id=1", "{}").body, board));
    // The player is not of this country, so the list is answered but gives no rank.
    EXPECT_EQ(board.my_rank, "-");
}

TEST_F(PlayTest, TutorialSettingsRemindersAndDevice) {
    auto value = [&](int game) {
        return client_.PostJson("get-tutorial-status", {{"game_id", game}}).json["value"];
    };
    EXPECT_EQ(value(7), 0);
    EXPECT_EQ(
        client_.PostJson("set-tutorial-status", {{"game_id", 7}, {"tutorial_status", 1}}).status,
        200);
    EXPECT_EQ(value(7), 1);
    // The status is kept per game: setting game 7 leaves game 8 at its initial 0.
    EXPECT_EQ(value(8), 0);

    EXPECT_EQ(client_.Get("get-user-setting").json["data"]["app_sound"], true);
    EXPECT_EQ(
        client_.PostJson("update-user-setting", {{"key", "app_sound"}, {"status", false}}).status,
        200);
    // Read back whole, to show that the update changed the named key and left the other setting
    // on.
    Json settings = client_.Get("get-user-setting").json["data"];
    EXPECT_EQ(settings["app_sound"], false);
    EXPECT_EQ(settings["tutorials"], true);

    Json reminder = {
        {"time", "07-30-PM"}, {"time_zone", "Asia/Dubai"}, {"dates", {"01-05-2024", "02-05-2024"}}};
    EXPECT_EQ(client_.PostJson("notification-reminder", reminder).status, 200);
    // The reminder has no read route in this test; it is checked through the user's profile, which
    // carries it.
    Json profile = client_.Get("user?language_id=1").json;
    EXPECT_EQ(profile["reminders"]["time"], "07-30-PM");
    EXPECT_EQ(profile["reminders"]["dates"].size(), 2u);

    Json device = {{"token", ""},
                   {"device_model", "PC"},
                   {"device_name", "desk"},
                   {"device_type", "Desktop"},
                   {"device_dui", "abc-123"},
                   {"device_os", "Linux"},
                   {"device_dimensions", "1080 x 1920"}};
    EXPECT_EQ(client_.PostJson("add-user-device", device).status, 200);
    EXPECT_EQ(client_.PostJson("add-user-device", device).status, 200);  // the same device again
    EXPECT_EQ(client_.Raw("GET", "/test/stats").json["data"]["devices"], 1);
    EXPECT_EQ(client_.Post("get-ad?screen=end_score").json["status"], "success");
}

TEST_F(PlayTest, BadInputIsRefusedWithJsonAndStoresNothing) {
    struct Case {
        const char* path;
        std::string body;
        int status;
    };
    // Text that does not parse, or is not an object, gives 400; a readable object with a missing,
    // mistyped or out-of-range field gives 422. In the address, month 13 is a 422 but a
    // language_id that is no number is a 400. The score 99999999999 is a valid JSON integer that
    // does not fit in 32 bits.
    const Case cases[] = {
        {"user-game-status", "{\"game_id\": 3, \"score\": ", 400},
        {"user-game-status", "[1, 2, 3]", 400},
        {"user-game-status", "{\"game_id\": \"three\", \"score\": 5}", 422},
        {"user-game-status", "{\"game_id\": 3, \"score\": 2.5}", 422},
        {"user-game-status", "{\"score\": 5}", 422},
        {"user-game-status", "{\"game_id\": 999, \"score\": 5}", 422},
        {"user-game-status", "{\"game_id\": 3, \"score\": -5}", 422},
        {"user-game-status", "{\"game_id\": 3, \"score\": 5, \"training_group\": \"hard\"}", 422},
        {"user-game-status", "{\"game_id\": 3, \"score\": 99999999999}", 422},
        {"user-game-info", "{\"game_id\": null}", 422},
        {"update-user-setting", "{\"key\": \"volume\", \"status\": true}", 422},
        {"update-user-setting", "{\"key\": \"app_sound\", \"status\": \"yes\"}", 422},
        {"notification-reminder", "{\"time\": \"25-99-XM\", \"dates\": []}", 422},
        {"user-feedback", "{\"message\": \"\"}", 422},
        {"user-general-settings/2024/13?language_id=1", "", 422},
        {"user-general-settings/2024/1?language_id=abc", "", 400},
        {"no-such-route", "{}", 404},
    };
    int before = Results();
    for (const Case& k : cases) {
        // Sends the text as it stands, since a truncated body could not be built as a Json value.
        Answer a = client_.Post(k.path, k.body);
        EXPECT_EQ(a.status, k.status) << k.path << " " << k.body << " -> " << a.body;
        // Must come before the fields are read: indexing a discarded value would throw instead of
        // naming the failing path.
        ASSERT_FALSE(a.json.is_discarded()) << k.path;
        EXPECT_EQ(a.json["status"], "error");
        EXPECT_TRUE(a.json.contains("message"));
    }
    // 11 << 20 is 11534336 characters, 11 MiB. The JSON around them is well formed, so the refusal
    // comes from the size and not from parsing.
    std::string huge = "{\"game_id\": 3, \"score\": 1, \"gameplay_stat_1\": \"" +
                       std::string(11 << 20, 'x') + "\"}";
    Answer big = client_.Post("user-game-status", huge);
    EXPECT_EQ(big.status, 413);
    EXPECT_EQ(big.json["status"], "error");
    // One comparison after all the cases, the oversized body included: a single result stored by
    // any of them would show here.
    EXPECT_EQ(Results(), before);
    EXPECT_EQ(client_.Get("get-languages").status, 200);  // still answering
}

}  // namespace
}  // namespace kq::testing
