// Server records: request bodies as the server expects them, answers keeping their defaults.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "services/records/ServerRecords.h"

namespace kq {
namespace {

// Checks the JSON side of the server records without any server. Request records are written and
// compared with exact strings; answer records are parsed from inline text or from files read by
// Fixture, and then their fields, defaults and list sizes are checked. The last tests hold the
// game text key table against its per-game counts and against the GameInfo record built on the
// same names. The tests share only read-only data, so they can run in any order.
std::string Fixture(const std::string& name) {
    // The source directory comes from the build, so the tests do not depend on the working
    // directory. A file that cannot be opened gives an empty string, not an error here.
    std::ifstream in(std::string(KQ_SOURCE_DIR) + "/tests/services/records/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One record with its expected text. The written JSON is a string because it owns the result of
// ToJson, while the expected text points to a literal.
struct GoldenCase {
    const char* what;
    std::string written;
    const char* golden;
};

// Request bodies: every field in declared order under the server's spelling.
TEST(RequestRecords, WriteGoldenJson) {
    // Fields are set in a different order from the one they are written in: score comes before
    // highscore here but after it in the expected text. Order in the output therefore comes from
    // the record alone.
    GamePlayData result;
    result.game_id = 9;
    result.score = 1200;
    result.highscore = 1500;
    result.unlock_level = 3;
    result.level = 2;
    result.rating = 2;
    result.custom = 40;
    result.time = "00:01:30";
    // 0.75 is exact in binary and prints the same from a float or a double. A value such as 0.1f
    // could print extra digits and break the comparison.
    result.level_performance = 0.75f;
    // has_rating and hasRating are two separate keys. Setting one leaves the other false, and both
    // are written.
    result.hasRating = true;
    result.language_id = 2;
    result.gameplay_stat_1 = "3";
    result.gameplay_stat_2 = "1";
    result.training_group = "easy";

    // Password reset reuses the sign-up record with just two fields filled; the others still go
    // out, as empty strings and a zero age.
    SignUpSystem reset;
    reset.email = "a@b.c";
    reset.language_id = 2;

    RemindersData reminders;
    reminders.time = "12-00-AM";
    reminders.time_zone = "Europe/Paris";
    reminders.dates = {"1-2-2024"};

    // Whole strings are compared, so a renamed, missing, added or moved key fails, and odd
    // spellings such as "remeber_me" and "device_dui" are part of what is sent. A floating-point
    // zero is written 0.0 and an integer zero 0. The null member of EditInfo leaves no key at all,
    // unlike empty strings and empty lists, which are written.
    const GoldenCase cases[] = {
        {"GamePlayData", json::ToJson(result),
         R"({"game_id":9,"name":"","type_id":0,"user_id":0,"highscore":1500,"unlock_level":3,)"
         R"("played_level":0,"level":2,"rating":2,"custom":40,"score":1200,)"
         R"("level_performance":0.75,"time":"00:01:30","has_rating":false,"hasRating":true,)"
         R"("training_group":"easy","language_id":2,"levels_info":{"level_based":false,)"
         R"("task_based":false,"time_based":false,"level":0,"time_spent":"","rating":0},)"
         R"("gameplay_stat_1":"3","gameplay_stat_2":"1","top_scores":[]})"},
        {"LogInSystem", json::ToJson(LogInSystem{"a@b.c", "pw", true, 1}),
         R"({"email":"a@b.c","password":"pw","remeber_me":true,"language_id":1})"},
        {"SocialLogInData", json::ToJson(SocialLogInData{"google", "t", "g-1", 2, "Omar", "o@x"}),
         R"({"platform":"google","token":"t","platform_id":"g-1","language_id":2,)"
         R"("name":"Omar","email":"o@x"})"},
        {"SignUpSystem (reset-password)", json::ToJson(reset),
         R"({"name":"","email":"a@b.c","password":"","password_confirmation":"","age":0,)"
         R"("language_id":2,"gender":"","option_phone_number":"","country_code":""})"},
        {"NewPassword", json::ToJson(NewPassword{"old", "new", "new", 1}),
         R"({"old_password":"old","password":"new","password_confirmation":"new","language_id":1})"},
        {"EditInfo", json::ToJson(EditInfo{"N", "30", "male", "e@x", nullptr, "UAE", "55"}),
         R"({"name":"N","age":"30","gender":"male","email":"e@x","country_code":"UAE",)"
         R"("option_phone_number":"55"})"},
        {"AccountDeletionData", json::ToJson(AccountDeletionData{"too busy"}),
         R"({"leaving_feedback":"too busy"})"},
        {"KivoSettings", json::ToJson(KivoSettings{"app_sound", true}),
         R"({"key":"app_sound","status":true})"},
        {"Leaderboard (new)", json::ToJson(Leaderboard{}),
         R"({"is_me":false,"my_point":0.0,"levelUpValue":0.0,"my_level":0,"my_badge":"",)"
         R"("name":"","my_rank":"","leaderboardText":"","image":"","encoded_url":"",)"
         R"("choose_country":"","data":[],"wood":[],"silver":[],"bronze":[],"gold":[],)"
         R"("champion":[],"countries":[]})"},
        {"UserDeviceData",
         json::ToJson(UserDeviceData{"", "m", "n", "Handheld", "d", "os", "1 x 2"}),
         R"({"token":"","device_model":"m","device_name":"n","device_type":"Handheld",)"
         R"("device_dui":"d","device_os":"os","device_dimensions":"1 x 2"})"},
        {"TutorialStatus", json::ToJson(TutorialStatus{"", 0, 7, 1}),
         R"({"status":"","value":0,"game_id":7,"tutorial_status":1})"},
        {"GameIdData", json::ToJson(GameIdData{15, 0}), R"({"game_id":15,"language_id":0})"},
        {"UserFeedback", json::ToJson(UserFeedback{"hi"}), R"({"message":"hi"})"},
        {"RemindersData", json::ToJson(reminders),
         R"({"time":"12-00-AM","time_zone":"Europe/Paris","dates":["1-2-2024"]})"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run shows all the records that differ.
    for (const GoldenCase& c : cases) EXPECT_EQ(c.written, c.golden) << c.what;
}

// A record read from "{}" keeps the defaults its constructor gives.
TEST(AnswerRecords, EmptyBodiesKeepDefaults) {
    // Parse returns an optional-like result, so it is asserted before use. The nested data record
    // gets its defaults even though "{}" has no data key.
    auto profile = json::Parse<SuccessResponseParams>("{}");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->data.badge, "Backend Empty");
    EXPECT_EQ(profile->data.email, "");

    // One key is present and another is not: reading date1 must not clear the default of
    // streakType.
    auto edge = json::Parse<EdgeDates>(R"({"date1":"2024-01-01"})");
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->streakType, "low");

    auto prize = json::Parse<Prize>(R"({"status":"success","prizes":[{"title":"T"}]})");
    ASSERT_TRUE(prize);
    // An absent list keeps the size its constructor gave it, ten here, while the prizes list that
    // was sent takes the size of the answer.
    EXPECT_EQ(prize->winners.size(), 10u);
    ASSERT_EQ(prize->prizes.size(), 1u);

    auto game = json::Parse<APIUserGameData>(R"({"status":"success"})");
    ASSERT_TRUE(game);
    // Without a level_rating key the 63 prepared entries stay, so code that indexes by level still
    // finds them. A list that is sent replaces them, as the full fixture shows.
    EXPECT_EQ(game->level_rating.size(), 63u);

    // Defaults work at every depth shown here: training is filled from the answer, while its
    // sibling Prizes is absent and still has ten winners.
    auto general = json::Parse<UserGeneral>(R"({"training":{"easy":{"game_ids":[1,4]}}})");
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->aboutApp.empty());
    EXPECT_EQ(general->training.easy.game_ids, (std::vector<int>{1, 4}));
    EXPECT_EQ(general->Prizes.winners.size(), 10u);

    auto today = json::Parse<TodayTraining>(R"({"status":"success","data":{"easy":2}})");
    ASSERT_TRUE(today);
    EXPECT_EQ(today->data.easy, 2);
    // The data object is present but incomplete; its missing numbers stay 0 and do not make the
    // parse fail.
    EXPECT_EQ(today->data.intermediate, 0);
    EXPECT_EQ(today->data.advance, 0);

    auto board = json::Parse<GameActivityBoard>(R"({"status":"success","data":{"time":"1"}})");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->data.game_stats.size(), 10u);

    // Some answers are a bare array with no surrounding object, so the parser has to accept a
    // vector as its target.
    auto privacy = json::Parse<std::vector<PrivacyPolicyData>>(R"([{"paragraph":"p"}])");
    ASSERT_TRUE(privacy);
    ASSERT_EQ(privacy->size(), 1u);
    EXPECT_EQ((*privacy)[0].heading, "");
    // An empty array is a valid answer with no entries, not a failure, so the result exists and is
    // empty.
    auto none = json::Parse<std::vector<PrivacyPolicyData>>("[]");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    auto texts = json::Parse<GamesTransData>(R"({"status":"success","version":3})");
    ASSERT_TRUE(texts);
    // Defaults are set field by field, not per record: these two warnings start as "Backend Empty"
    // while gameName_15 in the same record starts as "".
    EXPECT_EQ(texts->games.gameInfo.undoWarning_10_Points_19, "Backend Empty");
    EXPECT_EQ(texts->games.gameInfo.undoWarning_noLine_19, "Backend Empty");
    EXPECT_EQ(texts->games.gameInfo.gameName_15, "");
    EXPECT_EQ(texts->gamePlayData.scoreBoardPanel.earnedPoints_Text, "Backend Empty");
    EXPECT_EQ(texts->gamePlayData.scoreBoardPanel.gamePlayDoneText, "");
    EXPECT_EQ(texts->tutorialData.correctAnsComment.size(), 5u);
    EXPECT_EQ(texts->tutorialData.wrongAnsComment.size(), 5u);
}

// Complete answers must overwrite the defaults. The badge, for instance, is "gold" here and
// "Backend Empty" when the key is absent.
TEST(AnswerRecords, FullFixturesFillEveryField) {
    auto signin = json::Parse<SuccessResponseParams>(Fixture("signin_full.json"));
    ASSERT_TRUE(signin);
    EXPECT_EQ(signin->status, "success");
    EXPECT_EQ(signin->data.access_token, "abc123");
    EXPECT_EQ(signin->data.badge, "gold");
    EXPECT_DOUBLE_EQ(signin->data.point, 1250.5);
    EXPECT_EQ(signin->data.age, 29);
    EXPECT_EQ(signin->reminders.dates.size(), 2u);
    EXPECT_EQ(signin->reminders.time, "08-30-PM");

    auto game = json::Parse<APIUserGameData>(Fixture("user_game_info_full.json"));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->data.unlock_level, 5);
    EXPECT_TRUE(game->data.has_rating);
    EXPECT_TRUE(game->data.levels_info.task_based);
    EXPECT_EQ(game->data.gameplay_stat_2, "");  // null counts as absent
    EXPECT_EQ(game->data.top_scores.size(), 2u);
    EXPECT_EQ(game->best_performance.time_spent, "00:00:41");
    // A present list replaces the 63 pre-sized entries.
    ASSERT_EQ(game->level_rating.size(), 5u);
    EXPECT_EQ(game->level_rating[1].rating, 2);
}

TEST(AnswerRecords, MalformedAnswersFailWithoutTouchingTheTarget) {
    GameSettings settings;
    // A marker value that a partial read would overwrite, since the first answer below carries a
    // valid status ahead of its bad field.
    settings.status = "kept";
    // "yes" is a string where a boolean is needed. One wrong type deep in the answer rejects all
    // of it, and the good status before it must not reach the target.
    EXPECT_FALSE(json::FromJson(R"({"status":"success","data":{"app_sound":"yes"}})", settings));
    EXPECT_EQ(settings.status, "kept");
    EXPECT_FALSE(json::FromJson("<html>500</html>", settings));
    // Valid JSON of the wrong shape: an array cannot fill a record that expects an object.
    EXPECT_FALSE(json::FromJson(R"([1,2])", settings));
}

// Keys match exactly, case included, and unknown ones such as "extra" are skipped.
// "becomeankivoquester" differs only in case from a real key and must not overwrite the "A"
// already read.
TEST(ScreenTexts, DefaultsAndExactKeys) {
    auto texts = json::Parse<AppTranslation>(
        R"({"status":"success","version":5,"extra":1,)"
        R"("RegisterationPanels":{"SignUpPanel":{"becomeAnKivoquester":"A",)"
        R"("alreadykivoquestertext":"B","becomeankivoquester":"wrong case"}},)"
        R"("mainMenuPanels":{"Settings":{"month_3":"March"},"homePanel":{"gameType":["x"]}}})");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->version, 5);
    const auto& menu = texts->mainMenuPanels;
    EXPECT_EQ(menu.Settings.restartAppBtn_Text, "Backend Empty");
    EXPECT_EQ(menu.Settings.settingsText, "Backend Empty");
    EXPECT_EQ(menu.Settings.faq, "");  // the fields before settingsText have no default
    EXPECT_EQ(menu.Settings.month_3, "March");
    // The default here is "Backend Entry", not "Backend Empty". Code or tests that look for one
    // fixed placeholder would miss it.
    EXPECT_EQ(menu.homePanel.daysInRow_Text, "Backend Entry");
    EXPECT_EQ(menu.homePanel.gameType, std::vector<std::string>{"x"});
    EXPECT_EQ(menu.Profile.infoText, "Backend Empty");
    EXPECT_EQ(menu.gamesPanel.playGame, "Backend Empty");
    EXPECT_TRUE(menu.gamesPanel.trainingGames.empty());
    EXPECT_EQ(menu.Stat.rankCongratsMessages.size(), 5u);
    EXPECT_EQ(menu.Stat.rankNameWithLeague.size(), 5u);
    // These lists are prepared with twenty entries and week with none, so the index range a screen
    // can use without an answer differs from list to list.
    EXPECT_EQ(menu.gamesDescription.size(), 20u);
    EXPECT_EQ(menu.label_saved_list.size(), 20u);
    EXPECT_EQ(menu.gameNames_english.size(), 20u);
    EXPECT_TRUE(menu.week.empty());
    EXPECT_EQ(menu.playerProfile.cropText, "Backend Empty");
    EXPECT_EQ(menu.leaderBoard.restrictionText, "Backend Empty");
    EXPECT_EQ(menu.statistics.scoreBoardText, "Backend Empty");
    const auto& reg = texts->RegisterationPanels;
    EXPECT_EQ(reg.SignUpPanel.becomeAnKivoquester, "A");
    EXPECT_EQ(reg.SignUpPanel.alreadykivoquestertext, "B");
    // The answer has RegisterationPanels but no SignInPanel, so a missing inner panel keeps its
    // defaults just as a missing outer one does.
    EXPECT_EQ(reg.SignInPanel.appleSignInText, "Backend Empty");

    AvailableKivoLanguages languages;
    // Ten entries are prepared before any answer; reading three must leave three, so a language
    // menu shows no blank rows after them.
    EXPECT_EQ(languages.data.size(), 10u);
    ASSERT_TRUE(json::FromJson(
        R"({"status":"success","data":[{"id":"1"},{"id":"2","direction":"rtl"},{"id":"3"}]})",
        languages));
    ASSERT_EQ(languages.data.size(), 3u);
    EXPECT_EQ(languages.data[1].direction, "rtl");
}

// The key table: 264 keys, each once, numbered keys ending in their game's id, counts per game
// as the server sends them.
TEST(GameInfoKeys, TableIsCompleteAndConsistent) {
    EXPECT_EQ(std::size(kGameInfoKeys), 264u);
    // Collects the names seen so far; insert reports false for a name already there, which is how
    // a duplicate key is found.
    std::set<std::string_view> names;
    for (const GameInfoKey& key : kGameInfoKeys) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        // The underscore belongs to the suffix. For game 5 the suffix is "_5", which "gameName_15"
        // does not end in, whereas a bare "5" would match it.
        const std::string suffix = "_" + std::to_string(key.gameId);
        // The length is compared first because the subtraction is unsigned: a name shorter than
        // the suffix would wrap round to a huge position.
        const bool numbered = key.name.size() > suffix.size() &&
                              key.name.substr(key.name.size() - suffix.size()) == suffix;
        // Unnumbered keys end in a letter or a digit not preceded by '_' (carColor1).
        if (!numbered) {
            // A key that lacks its game's suffix may have no underscore anywhere. This also
            // catches a numbered key entered under the wrong game, since "level_18" listed for
            // game 17 would end up here and fail.
            EXPECT_EQ(key.name.find_last_of('_'), std::string_view::npos) << key.name;
        }
    }
    struct Count {
        int game;
        size_t keys;
    };
    // Numbered keys plus the unnumbered ones declared among them.
    const Count counts[] = {{1, 5},       {2, 9 + 6}, {3, 7},      {4, 7 + 1},  {5, 4},
                            {6, 4},       {7, 6 + 7}, {8, 4 + 2},  {9, 27 + 1}, {10, 5},
                            {11, 15 + 2}, {12, 8},    {13, 5 + 2}, {14, 7},     {15, 14},
                            {16, 11},     {17, 6},    {18, 5},     {19, 64},    {20, 9},
                            {21, 7},      {22, 9},    {23, 0},     {24, 5}};
    for (const Count& c : counts) EXPECT_EQ(GameInfoKeysOf(c.game).size(), c.keys) << c.game;
}

// A text can be reached as a member, by name or through JSON, and all three must lead to the same
// storage.
TEST(GameInfoKeys, RecordLookupAndJsonUseTheSameKeys) {
    GameInfo info;
    ASSERT_TRUE(json::FromJson(R"({"level_18":"Level","killMouseText":"Mouse!"})", info));
    EXPECT_EQ(info.level_18, "Level");
    EXPECT_EQ(info.Get("level_18"), "Level");
    EXPECT_EQ(info.Get("killMouseText"), "Mouse!");
    // Lookup by name gives the field's default when the answer did not contain the key.
    EXPECT_EQ(info.Get("undoWarning_noLine_19"), "Backend Empty");
    // An unknown name gives a null pointer, so a caller has to check the result of Find unless the
    // key is known to exist.
    EXPECT_EQ(info.Find("no_such_key_1"), nullptr);
    *info.Find("ORION_constellation_name_19") = "Orion";
    // Find points at the member itself, not at a copy, so the write through it shows up here.
    EXPECT_EQ(info.ORION_constellation_name_19, "Orion");

    const json::Json tree = json::ToJsonTree(info);
    // Must hold before the loop, which uses the tree's position as an index into the key table.
    ASSERT_EQ(tree.size(), 264u);
    size_t i = 0;
    // Walks tree and table side by side. The names must agree at every position, so the writer has
    // to keep table order and not sort the keys.
    for (auto it = tree.begin(); it != tree.end(); ++it, ++i)
        EXPECT_EQ(it.key(), kGameInfoKeys[i].name);
}

}  // namespace
}  // namespace kq
