// Endpoints only the older client calls: its legal pages as flat records, its address of the
// screen texts (the same record and version as the current client's, since both shells share one
// cached file), and the requests of its games menu: reset by phone, the generic game lists, the
// activity board, the week's play days, the flat questions, the country's restriction, prizes and
// the geolocation stand-in.
#include <algorithm>
#include <cstdio>

#include "services/records/OlderClientRecords.h"
#include "testservice/Handlers.h"
#include "testservice/Texts.h"

namespace kq::service {

namespace {

// A flat record from an object of the language's legal content; missing keys stay empty.
template <class T>
Reply LegalRecord(Call& call, const char* key) {
    // The legal texts are those of the call's language. A missing `key` is no error: the answer is
    // then the record with its default values.
    const Json& legal = call.service.content().Language(call.language).legal;
    T answer{};
    if (legal.contains(key)) kq::json::FromJsonTree(legal[key], answer);
    return Answer(answer);
}

Reply TermsPage(Call& call) {
    return LegalRecord<TermsCondition>(call, "terms_app");
}

Reply PrivacyPage(Call& call) {
    return LegalRecord<PrivacyPolicy>(call, "privacy_app");
}

// Builds the record with BuildAppTranslation instead of a flat record of its own, which keeps it
// equal to what that function gives for the same language.
Reply AppTranslateTest(Call& call) {
    return Answer(BuildAppTranslation(call.service.content(), call.language));
}

// Takes the account from the signed-in user, not from the body. A missing user and an empty phone
// get the same 422, thrown before anything is written.
Reply ResetByPhone(Call& call) {
    const Content& content = call.service.content();
    auto row = call.Db().QueryOne("SELECT phone FROM users WHERE id = ?1", {call.user_id});
    if (!row || row->Text(0).empty())
        throw HttpError{422, content.Label(call.language, "reset_by_phone_no_number")};
    // The reset is recorded under the account's email, although the phone is what was checked.
    // INSERT with SELECT copies the address inside the database, so it need not be read here
    // first.
    call.Db().Run("INSERT INTO password_resets (email) SELECT email FROM users WHERE id = ?1",
                  {call.user_id});
    return Success(nullptr, content.Label(call.language, "reset_by_phone_sent"));
}

Reply GameTypes(Call& call) {
    return Success(call.service.content().Language(call.language).menu["domains"]);
}

// One entry for each game the user has results in, ordered by id; a game not yet played is absent.
// The grouping gives the number of plays, the best score and the latest day in a single query. A
// user without results gets an empty array, not null.
Reply UserGames(Call& call) {
    const Content& content = call.service.content();
    Json games = Json::array();
    for (const auto& row : call.Db().Query(
             "SELECT game_id, count(*), max(score), max(played_on) FROM results WHERE user_id = ?1 "
             "GROUP BY game_id ORDER BY game_id",
             {call.user_id}))
        games.push_back({{"game_id", row.Int(0)},
                         {"name", content.GameName(call.language, int(row.Int(0)))},
                         {"total_play", row.Int(1)},
                         {"best_score", row.Int(2)},
                         {"last_played", row.Text(3)}});
    return Success(games);
}

// Lists the rows IssueToken writes, newest first. The order is by id, so sign-ins with the same
// time still have a fixed order.
Reply LastSignIns(Call& call) {
    Json times = Json::array();
    for (const auto& row :
         call.Db().Query("SELECT signed_in_at FROM sign_ins WHERE user_id = ?1 ORDER BY id DESC "
                         "LIMIT 10",
                         {call.user_id}))
        times.push_back({{"signed_in_at", row.Text(0)}});
    return Success(times);
}

// Seconds of a play time written "s", "m:ss" or "h:mm:ss"; 0 when unreadable.
int Seconds(const std::string& time) {
    // Holds the fields from left to right, and `n` counts the colons passed. For "1:02:03" they
    // become 1, 2 and 3.
    int parts[3] = {0, 0, 0};
    int n = 0, value = 0;
    // True once the current field has a digit. It refuses an empty field, so ":30", "5:" and an
    // empty text all give 0.
    bool digits = false;
    for (char c : time) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            digits = true;
            // Checked after each digit, so `value` stays small enough for the next multiplication
            // by ten.
            if (value > 1000000) return 0;
        } else if (c == ':' && digits && n < 2) {
            parts[n++] = value;
            value = 0;
            digits = false;
        } else {
            return 0;
        }
    }
    if (!digits) return 0;
    parts[n] = value;
    int total = 0;
    // Each step turns the total into the next smaller unit, which lets one loop serve all three
    // forms: 1, then 62, then 3723 for "1:02:03". A lone "90" is 90 seconds, and minutes or
    // seconds above 59 are simply added up.
    for (int i = 0; i <= n; ++i) total = total * 60 + parts[i];
    return total;
}

// Writes hours only from 3600 seconds on: 3723 gives "1:02:03", 125 gives "02:05" and 0 gives
// "00:00". Seconds reads both forms back.
std::string Clock(int seconds) {
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// "task" and "time" are special values of `levels`; any other text that is not empty means the
// game has levels.
const char* GameType(const GameEntry& game) {
    if (game.levels == "task") return "task_based";
    if (game.levels == "time") return "time_based";
    return game.levels.empty() ? "non_level_based" : "level_based";
}

// Makes two passes over the user's results in one game: the first adds up all of them for the
// totals, the second lists the ten best. The totals therefore do not have to match the sum of the
// rows shown.
Reply ActivityBoard(Call& call) {
    // Must come before ReadBody, which leaves an absent field at its default and does not refuse
    // it.
    Require(call, {"game_id"});
    auto in = ReadBody<GameIdData>(call);
    const Content& content = call.service.content();
    // An unknown id is refused here, before `game` is used for the type below.
    const GameEntry* game = content.Game(in.game_id);
    if (!game) throw HttpError{422, "There is no game with this id."};
    GameActivityBoard answer;
    answer.status = "success";
    answer.labels.total_plays = content.Label(call.language, "label_total_plays");
    answer.labels.time_spent = content.Label(call.language, "label_time_spent");
    answer.labels.total_saved = content.Label(call.language, "label_total_saved");
    answer.labels.top_scores = content.Label(call.language, "label_top_scores");
    answer.labels.saved_list = content.Label(call.language, "label_saved_list");
    GameActivityData& d = answer.data;
    d.game_type = GameType(*game);
    // The list starts empty, so it holds only rows read below; a game without results gets an
    // empty list and zero totals.
    d.game_stats.clear();
    int seconds = 0, plays = 0;
    long long custom = 0;
    for (const auto& row :
         call.Db().Query("SELECT time, custom FROM results WHERE user_id = ?1 AND game_id = ?2",
                         {call.user_id, std::int64_t(in.game_id)})) {
        // A stored time that cannot be read adds 0 seconds, but its play is still counted.
        seconds += Seconds(row.Text(0));
        custom += row.Int(1);
        ++plays;
    }
    d.time = Clock(seconds);
    d.custom_total_score = std::to_string(custom);
    d.total_play = std::to_string(plays);
    // Equal scores are ordered by id, so the lower id comes first and the cut at ten is the same
    // on each call.
    for (const auto& row : call.Db().Query(
             "SELECT played_on, score, stat_1, level, time, custom FROM results WHERE user_id = ?1 "
             "AND game_id = ?2 ORDER BY score DESC, id LIMIT 10",
             {call.user_id, std::int64_t(in.game_id)})) {
        GameStat s;
        s.date = row.Text(0);
        // The record carries the score under two names, and both get the same text.
        s.gamePlay_score = s.score = std::to_string(row.Int(1));
        s.stat = row.Text(2);
        s.level = std::to_string(row.Int(3));
        s.time_spent = row.Text(4);
        s.custom_point = std::to_string(row.Int(5));
        d.game_stats.push_back(s);
    }
    return Answer(answer);
}

Reply WeekPlayDays(Call& call) {
    // Monday of this week up to today.
    std::string today = call.service.Today();
    // The date is turned into calendar fields because mktime works out the weekday from them;
    // tm_wday is not usable before that call.
    std::tm t{};
    std::sscanf(today.c_str(), "%d-%d-%d", &t.tm_year, &t.tm_mon, &t.tm_mday);
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_hour = 12;
    std::mktime(&t);
    // tm_wday counts from Sunday as 0, and the shift makes Monday 0 instead. Wednesday, 3, gives 2
    // days back, and Sunday, 0, gives 6, so Sunday closes the week that began the Monday before.
    const int sinceMonday = (t.tm_wday + 6) % 7;
    // DISTINCT counts days, not plays: three games on one day count once. The bounds are compared
    // as text, which works because "yyyy-MM-dd" sorts in date order.
    auto row = call.Db().QueryOne(
        "SELECT count(DISTINCT played_on) FROM results WHERE user_id = ?1 AND played_on >= ?2 AND "
        "played_on <= ?3",
        {call.user_id, AddDays(today, -sinceMonday), today});
    WeekDaysTraining answer;
    answer.days_count = std::to_string(row ? row->Int(0) : 0);
    answer.days_translate = call.service.content().Label(call.language, "days");
    return Answer(answer);
}

// Turns the list of questions into the numbered fields of FAQs by way of a flat JSON object, which
// FromJsonTree then reads by key.
Reply Questions(Call& call) {
    const Json& faqs = call.service.content().Language(call.language).menu["faqs"];
    Json flat = Json::object();
    // With a temporary on one side, the conditional gives a copy, and the reference keeps that
    // copy alive to the end of the function.
    const Json& list = faqs.contains("data") ? faqs["data"] : Json::array();
    // Always fills ten pairs, numbered from 1. With three questions in the content, pairs 4 to 10
    // are empty texts; an eleventh question would be left out.
    for (size_t i = 0; i < 10; ++i) {
        const bool has = i < list.size() && list[i].is_object();
        flat["question_" + std::to_string(i + 1)] = has ? list[i].value("question", "") : "";
        flat["answer_" + std::to_string(i + 1)] = has ? list[i].value("answer", "") : "";
    }
    Json texts = faqs.contains("faqstext") ? faqs["faqstext"] : Json::array();
    // The three texts may come as an object or as an array whose first element is that object.
    // Both end up as an object here, and an empty array becomes an empty one, so the loop below
    // yields empty texts.
    if (texts.is_array()) texts = texts.empty() ? Json::object() : texts[0];
    for (const char* key : {"faq_text1", "faq_text2", "faq_text3"})
        flat[key] = texts.is_object() ? texts.value(key, "") : "";
    FAQs answer;
    kq::json::FromJsonTree(flat, answer);
    return Answer(answer);
}

// The two-letter codes a geolocation service reports, and the codes of the country list.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"AE", "UAE"}, {"SA", "KSA"}, {"EG", "EGY"}, {"JO", "JOR"}, {"KW", "KWT"},
    {"QA", "QAT"}, {"BH", "BHR"}, {"OM", "OMN"}, {"LB", "LBN"}, {"MA", "MAR"},
    {"IN", "IND"}, {"GB", "GBR"}, {"US", "USA"}};

// The country list's code for a code in either form; empty when it is no listed country.
std::string ListedCountry(Call& call, const std::string& code) {
    // A code that matches no alias is kept, so both forms work: "SA" becomes "KSA", and "KSA"
    // stays. Either way the result must be in the country list of the call's language. The
    // comparison is exact, so lower case is not matched.
    std::string listed = code;
    for (auto [two, three] : kAliases)
        if (code == two) listed = three;
    for (const auto& c : call.service.content().Language(call.language).countries["data"])
        if (c.value("country_code", "") == listed) return listed;
    return "";
}

// Reads the code from the request's parameters, not from a JSON body. An absent parameter is an
// empty text, which ends in the same 422 as an unknown country.
std::string CountryParam(Call& call) {
    std::string code = ListedCountry(call, call.req.get_param_value("country_code"));
    if (code.empty())
        throw HttpError{422, call.service.content().Label(call.language, "unknown_country")};
    return code;
}

// Looks the country up by its listed code but answers with the code the client sent, so a client
// that asked with "SA" gets "SA" back.
Reply Restriction(Call& call) {
    const Content& content = call.service.content();
    const std::string code = CountryParam(call);
    CurrentCountry answer;
    answer.status = "success";
    CountryStatus& s = answer.translate;
    // Without the setting the list is empty and no country is restricted.
    const Json& restricted = content.Settings().contains("restricted_countries")
                                 ? content.Settings()["restricted_countries"]
                                 : Json::array();
    s.resistricationStatus =
        std::find(restricted.begin(), restricted.end(), code) != restricted.end();
    // The explanatory texts are read only for a restricted country.
    if (s.resistricationStatus)
        kq::json::FromJsonTree(content.Language(call.language).menu["restriction"], s);
    // Set after the texts are read, so nothing in them can replace the country or the language of
    // this call.
    s.country_code = call.req.get_param_value("country_code");
    s.language_id = std::to_string(call.language);
    return Answer(answer);
}

Reply UserCountries(Call& call) {
    // The user's own language, as no query says another.
    if (!call.req.has_param("language_id"))
        if (auto row =
                call.Db().QueryOne("SELECT language_id FROM users WHERE id = ?1", {call.user_id}))
            if (call.service.content().HasLanguage(int(row->Int(0))))
                call.language = int(row->Int(0));
    // The language must be settled before this call, because CountryList takes it from `call`. A
    // stored language the content does not have is passed over, and the call then keeps the one it
    // came with.
    return Answer(CountryList(call));
}

// The prizes come from the language's content, the winners from the results; the country affects
// only the winners.
Reply CountryPrizes(Call& call) {
    const std::string code = CountryParam(call);
    Prize prize;
    kq::json::FromJsonTree(call.service.content().Language(call.language).menu["prizes"], prize);
    prize.status = "success";
    for (auto& p : prize.prizes)
        if (p.image.rfind("http", 0) != 0) p.image = call.Url("/media/" + p.image + ".png");
    // Last calendar month's best players of the country.
    std::string month = call.service.Today().substr(0, 8) + "01";
    // The day before the first of this month lies in the previous month, whatever its length. From
    // "2024-03-15", `month` is "2024-03-01", a day earlier is "2024-02-29", and `first` is
    // "2024-02-01".
    std::string first = AddDays(month, -1).substr(0, 8) + "01";
    prize.winners.clear();
    // The range includes `first` and stops before `month`, so the current month does not count.
    // Users match by the listed code or by the code as the client sent it. Equal sums are ordered
    // by user id.
    for (const auto& row : call.Db().Query(
             "SELECT u.name FROM results r JOIN users u ON u.id = r.user_id WHERE r.played_on >= "
             "?1 AND r.played_on < ?2 AND u.country_code IN (?3, ?4) GROUP BY u.id "
             "ORDER BY sum(r.points) DESC, u.id LIMIT 10",
             {first, month, code, call.req.get_param_value("country_code")}))
        prize.winners.push_back(row.Text(0));
    return Answer(prize);
}

// Last calendar month's five best players of the body's country, with their month's points.
Reply TopMonthlyWinners(Call& call) {
    // Here the country comes in the JSON body. One without a country_code is treated like an
    // unknown country.
    const auto in = ReadBody<kq::LeaderBoardData>(call);
    const std::string code = ListedCountry(call, in.country_code);
    if (code.empty())
        throw HttpError{422, call.service.content().Label(call.language, "unknown_country")};
    std::string month = call.service.Today().substr(0, 8) + "01";
    std::string first = AddDays(month, -1).substr(0, 8) + "01";
    TopMonthlyUsers answer;
    answer.data.clear();
    // Query returns all rows in a vector, so the queries ProfileOf makes inside the loop do not
    // disturb this one. The join admits only results with a user row, so ProfileOf finds each
    // winner.
    for (const auto& row : call.Db().Query(
             "SELECT u.id, u.name, sum(r.points) FROM results r JOIN users u ON u.id = r.user_id "
             "WHERE r.played_on >= ?1 AND r.played_on < ?2 AND u.country_code = ?3 "
             "GROUP BY u.id ORDER BY sum(r.points) DESC, u.id LIMIT 5",
             {first, month, code})) {
        kq::LeaderBoardData winner;
        winner.name = row.Text(1);
        winner.point = winner.points = float(row.Real(2));
        winner.image = ProfileOf(call, row.Int(0)).user_avatar;
        // Stays true once the caller has been seen among the winners.
        answer.is_me = answer.is_me || row.Int(0) == call.user_id;
        answer.data.push_back(winner);
    }
    // A month without results for the country gives a false status and an empty list, not an
    // error.
    answer.status = !answer.data.empty();
    return Answer(answer);
}

// What a public IP-geolocation service says of the caller: loopback, in the configured country.
Reply Geolocation(Call& call) {
    CurrentCountry answer;
    answer.status = "success";
    answer.countryCode = call.service.options().geo_country;
    // The answer keeps the configured code as it is; the listed form serves only to find the name.
    // The name is taken from language 1 whatever the call's language, and keeps its default when
    // the country is not listed.
    std::string listed = ListedCountry(call, answer.countryCode);
    for (const auto& c : call.service.content().Language(1).countries["data"])
        if (c.value("country_code", "") == listed) answer.country = c.value("name", "");
    answer.city = "Local";
    answer.query = "127.0.0.1";
    answer.isp = "kivoquest-service";
    Json body = kq::json::ToJsonTree(answer);
    // CurrentCountry is shared with Restriction, which fills `translate`; this answer has no use
    // for that part, so it is removed from the tree.
    body.erase("translate");
    return {200, body};
}

}  // namespace

// Each row gives the method, the path, whether the route needs a signed-in user, how the body is
// read, and the handler. The handlers that use call.user_id need true there, and those that call
// Require or ReadBody need Body::Json. The geolocation path is the only one written with a leading
// slash.
std::vector<Route> LegacyRoutes() {
    return {
        {"POST", "get-terms-conditions", false, Body::None, TermsPage},
        {"POST", "get-privacy-policy", false, Body::None, PrivacyPage},
        {"GET", "get-app-translate-test", false, Body::None, AppTranslateTest},
        {"POST", "reset-password-by-number", true, Body::Json, ResetByPhone},
        {"GET", "game-types", true, Body::None, GameTypes},
        {"GET", "user-games", true, Body::None, UserGames},
        {"GET", "last-ten-sign-in-user", true, Body::None, LastSignIns},
        {"POST", "game-activity-board", true, Body::Json, ActivityBoard},
        {"POST", "play-count-in-week", true, Body::None, WeekPlayDays},
        {"POST", "get-faq", true, Body::None, Questions},
        {"POST", "country-status", true, Body::None, Restriction},
        {"GET", "get-countries", true, Body::None, UserCountries},
        {"POST", "prizes", true, Body::None, CountryPrizes},
        {"POST", "top-monthly-winner", true, Body::Json, TopMonthlyWinners},
        {"GET", "/geo/json", false, Body::None, Geolocation},
    };
}

}  // namespace kq::service
