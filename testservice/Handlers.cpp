// Shared pieces of the route handlers.
#include "testservice/Handlers.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <regex>
#include <sstream>

#include "testservice/Secrets.h"

namespace kq::service {

namespace {

// Reads back what JoinIds writes: "3,7,12" becomes 3, 7 and 12. Empty items are skipped, so an
// empty text gives an empty list and not a game 0.
std::vector<int> SplitIds(const std::string& text) {
    std::vector<int> ids;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) ids.push_back(std::atoi(item.c_str()));
    return ids;
}

std::string JoinIds(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) {
        if (!out.empty()) out += ',';
        out += std::to_string(id);
    }
    return out;
}

}  // namespace

// Gathers all the missing keys before throwing, so that one 422 answer names them together.
// Without a JSON body each key counts as missing.
void Require(const Call& call, std::initializer_list<const char*> keys) {
    Json errors = Json::object();
    for (const char* key : keys)
        if (!call.body || !call.body->HasValue(key))
            errors[key] = Json::array({std::string("The ") + key + " field is required."});
    if (!errors.empty()) throw HttpError{422, "Some required fields are missing.", errors};
}

// A URL-encoded value wins over a multipart part. A part with a file name is an upload and is not
// returned as text. The caller cannot tell an absent field from an empty one.
std::string FormField(const httplib::Request& req, const std::string& name) {
    if (req.has_param(name.c_str())) return req.get_param_value(name.c_str());
    if (req.has_file(name.c_str())) {
        auto file = req.get_file_value(name.c_str());
        if (file.filename.empty()) return file.content;
    }
    return "";
}

bool ValidEmail(const std::string& email) {
    static const std::regex kEmail(R"([^@\s]+@[^@\s]+\.[^@\s]+)");
    return email.size() <= 254 && std::regex_match(email, kEmail);
}

// Keeps the highest league whose start is reached, which relies on the starts rising: 3000 points
// give 2, 2999 give 1, and anything below 1000 gives 0. The loop's bound must follow the number of
// starts in LeagueStart.
int LeagueOf(double points) {
    int league = 0;
    for (int i = 1; i < 5; ++i)
        if (points >= LeagueStart(i)) league = i;
    return league;
}

double LeagueStart(int league) {
    static const double starts[] = {0, 1000, 3000, 7000, 15000};
    // The clamp lets a caller ask for the league after the last one: 5 gives 15000, the same as 4.
    return starts[std::clamp(league, 0, 4)];
}

std::string LeagueName(const Content& content, int language, int league) {
    // Indexed by league number, so the order here must match the starts in LeagueStart.
    static const char* keys[] = {"rank_wood", "rank_silver", "rank_bronze", "rank_gold",
                                 "rank_champion"};
    const auto& stat = content.Language(language).appTranslate["mainMenuPanels"]["Stat"];
    return stat.value(keys[std::clamp(league, 0, 4)], std::string());
}

UserProfileData ProfileOf(Call& call, std::int64_t user_id) {
    auto row = call.Db().QueryOne(
        "SELECT name, age, gender, email, avatar_index, points, country_code, phone, avatar_file "
        "FROM users WHERE id = ?1",
        {user_id});
    // An id without a user row is answered as not signed in.
    if (!row) throw HttpError{401, "Unauthenticated."};
    UserProfileData p;
    p.name = row->Text(0);
    p.age = int(row->Int(1));
    p.gender = row->Text(2);
    p.email = row->Text(3);
    p.avatar_index = int(row->Int(4));
    p.point = row->Real(5);
    p.country_code = row->Text(6);
    p.login_number = row->Text(7);
    std::string file = row->Text(8);
    // An uploaded picture takes precedence over the numbered one; avatar_index 3 without a file
    // gives "/media/avatar-3.png".
    p.user_avatar = file.empty()
                        ? call.Url("/media/avatar-" + std::to_string(p.avatar_index) + ".png")
                        : call.Url("/media/avatars/" + file);
    p.avatar = p.user_avatar;
    p.badge = LeagueName(call.service.content(), call.language, LeagueOf(p.point));
    return p;
}

// Writes a token row and a sign-in row, so each token issued also appears in the user's sign-in
// history. The token itself leaves only through `profile`: the table holds its digest, from which
// it cannot be read back.
void IssueToken(Call& call, std::int64_t user_id, bool remember, UserProfileData& profile) {
    std::string token = NewToken();
    // SQLite works out the expiry, so the stored text has the form of its own datetime() values
    // and compares with them in time order.
    auto row =
        call.Db().QueryOne("SELECT datetime('now', ?1)", {remember ? "+365 days" : "+30 days"});
    std::string expires = row->Text(0);
    call.Db().Run("INSERT INTO tokens (token_hash, user_id, expires_at) VALUES (?1, ?2, ?3)",
                  {TokenDigest(token), user_id, expires});
    call.Db().Run("INSERT INTO sign_ins (user_id, signed_in_at) VALUES (?1, ?2)",
                  {user_id, call.service.Now()});
    profile.token_type = "Bearer";
    profile.access_token = token;
    profile.expires_at = expires;
}

std::string AddDays(const std::string& date, int days) {
    std::tm t{};
    // A date that does not read as three numbers is returned unchanged.
    if (std::sscanf(date.c_str(), "%d-%d-%d", &t.tm_year, &t.tm_mon, &t.tm_mday) != 3) return date;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    // The day may leave its month here; mktime carries it over. "2024-02-28" plus 2 is February
    // 30, which becomes "2024-03-01".
    t.tm_mday += days;
    // Noon keeps a daylight saving shift of an hour from moving the result to a neighbouring day.
    t.tm_hour = 12;
    std::mktime(&t);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &t);
    return text;
}

std::string MonthPrefix(int year, int month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-", year, month);
    return text;
}

TrainingPlan TodayPlan(Call& call, std::int64_t user_id) {
    std::string day = call.service.Today();
    Database& db = call.Db();
    auto row = db.QueryOne(
        "SELECT easy_ids, intermediate_ids, advance_ids, easy_index, intermediate_index, "
        "advance_index "
        "FROM training WHERE user_id = ?1 AND day = ?2",
        {user_id, day});
    TrainingPlan plan;
    // A stored plan is returned with its progress indexes; the code below runs only for the day's
    // first call.
    if (row) {
        plan.easy = SplitIds(row->Text(0));
        plan.intermediate = SplitIds(row->Text(1));
        plan.advance = SplitIds(row->Text(2));
        plan.easyIndex = int(row->Int(3));
        plan.intermediateIndex = int(row->Int(4));
        plan.advanceIndex = int(row->Int(5));
        return plan;
    }
    // A new plan each day, the same all day: three easy games, four intermediate and five
    // advanced. The games come from --training-games (the games the app can play), else from the
    // whole list; with too few, games repeat across the levels (never twice in one level).
    std::vector<int> ids = call.service.options().training_games;
    if (ids.empty())
        for (const auto& game : call.service.content().Games()) ids.push_back(game.game_id);
    std::seed_seq seed{int(user_id), int(std::hash<std::string>{}(day)&0x7fffffff)};
    std::mt19937 random(seed);
    std::shuffle(ids.begin(), ids.end(), random);
    // Takes `count` ids from position `from`, wrapping at the end. With five games, the four
    // intermediate ones are at positions 3, 4, 0 and 1. Stopping at ids.size() prevents a repeat
    // within a level and, for an empty list, a modulo by zero.
    auto take = [&](size_t from, size_t count) {
        std::vector<int> out;
        for (size_t i = 0; i < count && i < ids.size(); ++i)
            out.push_back(ids[(from + i) % ids.size()]);
        return out;
    };
    plan.easy = take(0, 3);
    plan.intermediate = take(3, 4);
    plan.advance = take(7, 5);
    // Once stored, the plan stays as it is for the day even if the list of games changes.
    db.Run(
        "INSERT INTO training (user_id, day, easy_ids, intermediate_ids, advance_ids) "
        "VALUES (?1, ?2, ?3, ?4, ?5)",
        {user_id, day, JoinIds(plan.easy), JoinIds(plan.intermediate), JoinIds(plan.advance)});
    return plan;
}

Training ToTraining(const TrainingPlan& plan) {
    Training t;
    t.easy.easyIndex = plan.easyIndex;
    t.easy.game_ids = plan.easy;
    t.intermediate.intermediateIndex = plan.intermediateIndex;
    t.intermediate.game_ids = plan.intermediate;
    t.advance.advanceIndex = plan.advanceIndex;
    t.advance.game_ids = plan.advance;
    return t;
}

// Stores the kind and its numbers, not a finished sentence. The day and the full time are kept in
// separate columns.
void Notify(Call& call, std::int64_t user_id, const std::string& kind, int game_id, int value) {
    call.Db().Run(
        "INSERT INTO notifications (user_id, kind, game_id, value, created_on, created_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {user_id, kind, std::int64_t(game_id), std::int64_t(value), call.service.Today(),
         call.service.Now()});
}

}  // namespace kq::service
