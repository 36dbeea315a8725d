// Games-menu endpoints: general data, game list, settings, leaderboard, ads, device, feedback,
// reminders and play dates.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <regex>
#include <set>

#include "testservice/Handlers.h"

namespace kq::service {

namespace {

// These are the keys SetSettings accepts. GetSettings compares against the same names one by one,
// so a key added only here would be stored but never reported back.
const char* kSettingKeys[] = {"daily_training", "game_version", "app_version",
                              "new_game",       "app_sound",    "tutorials"};

// Reads one number from the path and throws a 422 unless it lies within low..high. Text that is
// empty or longer than four characters becomes 0 before the range check, so atoi never sees a
// number too large for int; callers pass a low of at least 1, which makes that 0 an error. For
// example, "12" as a month passes, while "13" and "00012" are refused.
int PathNumber(Call& call, size_t index, int low, int high, const char* what) {
    std::string text = call.Param(index);
    int value = text.size() > 0 && text.size() <= 4 ? std::atoi(text.c_str()) : 0;
    if (value < low || value > high) throw HttpError{422, std::string(what) + " is out of range."};
    return value;
}

// Swaps every occurrence of key for value. The search resumes behind the inserted text, so a value
// that itself contains the key is not expanded again and the loop ends. The key must not be empty,
// because an empty key is found at every position.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// One decimal is kept, so 12.0 becomes "12.0" and 7.26 becomes "7.3".
std::string Points(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", points);
    return text;
}

// Builds the calendar of one month together with the current streak. The dates and runs depend on
// year and month, but the streak and the week count are measured from today, whichever month is
// asked for.
CalenderData PlayDates(Call& call, int year, int month) {
    const Content& content = call.service.content();
    CalenderData answer;
    answer.status = "success";
    // The prefix is compared with the first eight characters of played_on, which is "yyyy-MM-" of
    // a stored date. DISTINCT and ORDER BY matter to the run search below: a repeated or unsorted
    // date would break a run apart.
    std::string prefix = MonthPrefix(year, month);
    for (const auto& row : call.Db().Query("SELECT DISTINCT played_on FROM results WHERE user_id = "
                                           "?1 AND substr(played_on, 1, 8) = ?2 "
                                           "ORDER BY played_on",
                                           {call.user_id, prefix}))
        answer.data.dates.push_back(row.Text(0));
    // Runs of two days or more; single days are marked by the dates themselves.
    const auto& dates = answer.data.dates;
    // Each pass starts at i and pushes j to the last date that directly follows its predecessor.
    // With the 3rd, 4th, 5th and 9th played, the first pass stops at j = 2 and stores the 3rd to
    // the 5th; the next starts at i = 3, finds no neighbour and stores nothing.
    for (size_t i = 0; i < dates.size();) {
        size_t j = i;
        while (j + 1 < dates.size() && AddDays(dates[j], 1) == dates[j + 1]) ++j;
        if (j > i) {
            EdgeDates run;
            run.date1 = dates[i];
            run.date2 = dates[j];
            size_t days = j - i + 1;
            // The longest limit is tested first: 2 days give "low", 3 or 4 give "fair", and 5 or
            // more give "hot". A run is cut at the month's edges, since only this month's dates
            // were read.
            run.streakType = days >= 5 ? "hot" : days >= 3 ? "fair" : "low";
            answer.data.consecutive.push_back(run);
        }
        i = j + 1;
    }
    // The current streak: consecutive days up to today (or up to yesterday, when today is
    // unplayed).
    std::set<std::string> played;
    // A single query loads the recent days into a set, so the loops below need no query per day.
    // The window reaches back 400 days, which also caps the streak: with today played it can count
    // at most 401.
    std::string today = call.service.Today();
    for (const auto& row : call.Db().Query(
             "SELECT DISTINCT played_on FROM results WHERE user_id = ?1 AND played_on >= ?2",
             {call.user_id, AddDays(today, -400)}))
        played.insert(row.Text(0));
    // Starting from yesterday when today is unplayed keeps a streak alive until the day is over.
    // If yesterday is missing too, the loop below ends at once and the streak is 0.
    std::string day = played.count(today) ? today : AddDays(today, -1);
    int streak = 0;
    while (played.count(day)) {
        ++streak;
        day = AddDays(day, -1);
    }
    // The count covers today and the six days before it, so it ranges from 0 to 7 and does not
    // depend on the weekday. Gaps do not matter here, unlike in the streak.
    int week = 0;
    for (int i = 0; i < 7; ++i) week += int(played.count(AddDays(today, -i)));
    answer.data.streak = content.Label(call.language, "streak");
    answer.data.days_streak = std::to_string(streak);
    answer.data.days_streak_text = content.Label(call.language, streak == 1 ? "day" : "days");
    answer.data.week_text = content.Label(call.language, "this_week");
    answer.data.week_count = std::to_string(week) + "/7";
    return answer;
}

// 0 = Sunday .. 6 = Saturday of a "yyyy-MM-dd" date; -1 when it is unreadable.
int WeekdayOf(const std::string& date) {
    std::tm t{};
    // The three numbers go straight into the tm fields and are then shifted, because tm_year
    // counts from 1900 and tm_mon from 0.
    if (std::sscanf(date.c_str(), "%d-%d-%d", &t.tm_year, &t.tm_mon, &t.tm_mday) != 3) return -1;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    // Noon keeps an hour's daylight saving shift from moving the time into a neighbouring day.
    // mktime then fills in tm_wday, which is why it is called although its result is only checked
    // for failure.
    t.tm_hour = 12;
    if (std::mktime(&t) == -1) return -1;
    return t.tm_wday;
}

// The home strip shows the current week from its Sunday, which may fall in the previous month:
// the played days of that week before the requested month go first in `dates` (the runs stay
// those of the month).
void AddWeekBeforeMonth(Call& call, int year, int month, CalenderData& answer) {
    std::string today = call.service.Today();
    // rfind with position 0 is a prefix test. A month other than the current one is left
    // untouched.
    if (today.rfind(MonthPrefix(year, month), 0) != 0) return;
    int weekday = WeekdayOf(today);
    std::vector<std::string> before;
    // The loop walks from Sunday up to yesterday. On Wednesday 2 October 2024 the weekday is 3, so
    // it looks at 29 and 30 September and skips 1 October, which PlayDates has already listed. On
    // a Sunday, or with a weekday of -1, it does not run.
    for (int i = weekday; i > 0; --i) {
        std::string day = AddDays(today, -i);
        if (day.rfind(MonthPrefix(year, month), 0) == 0) continue;
        if (call.Db().QueryOne("SELECT 1 FROM results WHERE user_id = ?1 AND played_on = ?2",
                               {call.user_id, day}))
            before.push_back(day);
    }
    auto& dates = answer.data.dates;
    // The days were gathered in ascending order and all precede the month, so putting them in
    // front keeps the whole list sorted.
    dates.insert(dates.begin(), before.begin(), before.end());
}

// Takes the prize texts from the content of the caller's language and completes them: image names
// without an http prefix become media URLs, and the winners are replaced by the three users with
// the most points, the lower id going first on a tie.
Prize PrizesOf(Call& call) {
    Prize prize;
    kq::json::FromJsonTree(call.service.content().Language(call.language).menu["prizes"], prize);
    prize.status = "success";
    for (auto& p : prize.prizes)
        if (p.image.rfind("http", 0) != 0) p.image = call.Url("/media/" + p.image + ".png");
    prize.winners.clear();
    for (const auto& row :
         call.Db().Query("SELECT name FROM users ORDER BY points DESC, id LIMIT 3"))
        prize.winners.push_back(row.Text(0));
    return prize;
}

// The row must hold kind, game_id, value and created_at in this order, as UserGeneralRoute selects
// them. The kind is part of the label names, so each kind needs a title and a text label.
NotificationData NotificationText(Call& call, const DbRow& row) {
    const Content& content = call.service.content();
    std::string kind = row.Text(0);
    int game = int(row.Int(1));
    NotificationData n;
    n.title = content.Label(call.language, "notification_" + kind + "_title");
    // The game name goes in first and the value second, so a "{value}" inside the label or the
    // inserted name is filled by the outer call.
    n.description = Replace(Replace(content.Label(call.language, "notification_" + kind + "_text"),
                                    "{game}", content.GameName(call.language, game)),
                            "{value}", std::to_string(row.Int(2)));
    // Five characters from position 11 are the hour and minute: "2024-05-03 14:07:30" gives
    // "14:07". substr throws when the text is shorter than 11 characters, so created_at must
    // include a time.
    n.time = row.Text(3).substr(11, 5);
    return n;
}

// Summarises one day: one entry per game with the points of all its results that day, and a
// training status. Ordering by the highest result id puts the game played last at the top.
RecentActivityData DayActivity(Call& call, const std::string& day) {
    const Content& content = call.service.content();
    RecentActivityData activity;
    for (const auto& row : call.Db().Query(
             "SELECT game_id, sum(points) FROM results WHERE user_id = ?1 AND played_on = ?2 "
             "GROUP BY game_id ORDER BY max(id) DESC",
             {call.user_id, day})) {
        RecentActivityGameData game;
        game.game_id = int(row.Int(0));
        game.name = content.GameName(call.language, game.game_id);
        game.point = Points(row.Real(1));
        activity.data.push_back(game);
    }
    auto training = call.Db().QueryOne(
        "SELECT easy_ids, easy_index FROM training WHERE user_id = ?1 AND day = ?2",
        {call.user_id, day});
    int planned = 0, done = 0;
    if (training) {
        std::string ids = training->Text(0);
        // The ids are a comma-separated list, so the number of items is one more than the commas:
        // "3,7,9" gives 3. Empty text is handled apart because it would otherwise count as one.
        planned = ids.empty() ? 0 : int(std::count(ids.begin(), ids.end(), ',')) + 1;
        done = int(training->Int(1));
    }
    // Zero must be tested first. Without a training row both numbers are 0, and done >= planned
    // alone would report "completed". With 3 planned, 1 done gives "incomplete" and 3 done gives
    // "completed".
    activity.status = done == 0 ? "notTrained" : done >= planned ? "completed" : "incomplete";
    activity.message = content.Label(call.language, "activity_" + activity.status);
    return activity;
}

// Gathers what the menu shows at once. Dates, activity and notifications are all sorted relative
// to the service's own today, while the path's year and month affect only the play dates.
Reply UserGeneralRoute(Call& call) {
    int year = PathNumber(call, 1, 2000, 2100, "The year");
    int month = PathNumber(call, 2, 1, 12, "The month");
    const Content& content = call.service.content();
    const auto& menu = content.Language(call.language).menu;
    UserGeneral answer;
    answer.gamePlayDates = PlayDates(call, year, month);
    AddWeekBeforeMonth(call, year, month, answer.gamePlayDates);
    answer.Prizes = PrizesOf(call);
    std::string today = call.service.Today(), yesterday = AddDays(today, -1);
    for (const auto& row : call.Db().Query("SELECT kind, game_id, value, created_at, created_on "
                                           "FROM notifications WHERE user_id = ?1 "
                                           "ORDER BY id DESC LIMIT 30",
                                           {call.user_id})) {
        std::string on = row.Text(4);
        // The comparison uses the stored day, not the time elapsed. Rows arrive newest first and
        // are appended, so each of the three lists stays newest first; the limit of 30 applies to
        // them together.
        auto& list = on == today       ? answer.Notifications.today
                     : on == yesterday ? answer.Notifications.yesterday
                                       : answer.Notifications.earlier;
        list.push_back(NotificationText(call, row));
    }
    auto& recent = answer.ProfileData.RecentActivity;
    recent.today = DayActivity(call, today);
    recent.yesterday = DayActivity(call, yesterday);
    // Earlier means the latest played day before yesterday, however long ago that is. An aggregate
    // without GROUP BY returns a row even when nothing matches, so the missing day shows up as
    // NULL and needs the IsNull test.
    auto earlier = call.Db().QueryOne(
        "SELECT max(played_on) FROM results WHERE user_id = ?1 AND played_on < ?2",
        {call.user_id, yesterday});
    recent.earlier =
        earlier && !earlier->IsNull(0) ? DayActivity(call, earlier->Text(0)) : RecentActivityData{};
    // DayActivity always sets a status, so an empty one means that no earlier day was found; the
    // client still gets a status and its message.
    if (recent.earlier.status.empty()) {
        recent.earlier.status = "notTrained";
        recent.earlier.message = content.Label(call.language, "activity_notTrained");
    }
    kq::json::FromJsonTree(menu["aboutApp"], answer.aboutApp);
    answer.training = ToTraining(TodayPlan(call, call.user_id));
    kq::json::FromJsonTree(menu["faqs"], answer.faqs);
    return Answer(answer);
}

// Lists the games with best scores and the caller's rank, then the monthly domain statistics.
// Scores are read once into maps, while the rank takes one query for each game the user has
// progress in.
Reply GameListRoute(Call& call) {
    const Content& content = call.service.content();
    const auto& menu = content.Language(call.language).menu;
    Database& db = call.Db();
    GameList answer;
    answer.status = "success";
    std::map<int, int> best, mine;
    for (const auto& row :
         db.Query("SELECT game_id, max(highscore) FROM progress GROUP BY game_id"))
        best[int(row.Int(0))] = int(row.Int(1));
    for (const auto& row :
         db.Query("SELECT game_id, highscore FROM progress WHERE user_id = ?1", {call.user_id}))
        mine[int(row.Int(0))] = int(row.Int(1));
    for (const auto& game : content.Games()) {
        GameListData g;
        g.game_id = game.game_id;
        g.english_name = game.english_name;
        g.name = content.GameName(call.language, game.game_id);
        g.image = call.Url("/media/game-" + std::to_string(game.game_id) + ".png");
        // Indexing the map yields 0 for a game nobody has progress in.
        g.best_score = best[game.game_id];
        // Without progress the user's score and rank keep the defaults of GameListData, so an
        // unplayed game is not ranked as a score of 0.
        if (mine.count(game.game_id)) {
            g.my_score = mine[game.game_id];
            // The rank is one more than the number of strictly higher scores, so equal scores
            // share a rank: with 900, 900 and 700 the ranks are 1, 1 and 3.
            g.my_rank =
                1 + int(db.QueryOne(
                              "SELECT count(*) FROM progress WHERE game_id = ?1 AND highscore > ?2",
                              {std::int64_t(game.game_id), std::int64_t(g.my_score)})
                            ->Int(0));
        }
        for (int d : game.domains)
            g.domains.push_back({d, content.DomainName(call.language, d),
                                 call.Url("/media/domain-" + std::to_string(d) + ".png")});
        answer.data.push_back(std::move(g));
    }
    // Per domain and month of this year: the share of the domain's games played that month.
    std::string year = call.service.Today().substr(0, 4);
    // Month number to the games played in it. The SQL substr counts from 1, so position 6 of
    // "2024-03-15" gives "03", cast to 3. Repeated plays of a game in a month count once.
    std::map<int, std::set<int>> playedByMonth;
    for (const auto& row :
         db.Query("SELECT DISTINCT game_id, CAST(substr(played_on, 6, 2) AS INTEGER) FROM results "
                  "WHERE user_id = ?1 AND substr(played_on, 1, 4) = ?2",
                  {call.user_id, year}))
        playedByMonth[int(row.Int(1))].insert(int(row.Int(0)));
    const auto& domains = menu["domains"];
    // Domain ids start at 1 while the JSON array starts at 0, hence the d - 1 below. Statistics
    // and texts are appended in the same order, so the same index means the same domain in both
    // lists.
    for (int d = 1; d <= int(domains.size()); ++d) {
        StatisticsDomain stat;
        int total = 0;
        for (const auto& game : content.Games())
            total += int(std::count(game.domains.begin(), game.domains.end(), d));
        // Twelve values are always written, January first, with 0 for months without play.
        for (int m = 1; m <= 12; ++m) {
            int played = 0;
            for (int id : playedByMonth[m]) {
                // A result may refer to a game the content does not have; it is skipped here, just
                // as it is absent from the total.
                const GameEntry* game = content.Game(id);
                if (game && std::count(game->domains.begin(), game->domains.end(), d)) ++played;
            }
            // Whole percent, rounded down: 2 of 7 games give 28. A domain without games yields 0
            // instead of a division by zero.
            stat.data.push_back(total ? played * 100 / total : 0);
        }
        answer.statistics.push_back(stat);
        DomainData text;
        kq::json::FromJsonTree(domains[size_t(d - 1)].value("description", Json::array()),
                               text.description);
        answer.domains.push_back(text);
    }
    return Answer(answer);
}

Reply GetSettings(Call& call) {
    GameSettings answer;
    answer.status = "success";
    SettingsData& s = answer.data;
    // Every setting is on until the user has stored something else, so a new user needs no rows.
    // The stored rows then override single fields, and a key not named below is ignored.
    s.daily_training = s.game_version = s.app_version = s.new_game = s.app_sound = s.tutorials =
        true;
    for (const auto& row :
         call.Db().Query("SELECT key, value FROM settings WHERE user_id = ?1", {call.user_id})) {
        std::string key = row.Text(0);
        bool on = row.Int(1) != 0;
        if (key == "daily_training") s.daily_training = on;
        if (key == "game_version") s.game_version = on;
        if (key == "app_version") s.app_version = on;
        if (key == "new_game") s.new_game = on;
        if (key == "app_sound") s.app_sound = on;
        if (key == "tutorials") s.tutorials = on;
    }
    return Answer(answer);
}

// Stores one setting and answers with the complete set through GetSettings, so the client sees the
// state after the change.
Reply SetSettings(Call& call) {
    Require(call, {"key", "status"});
    auto in = ReadBody<KivoSettings>(call);
    if (std::find(std::begin(kSettingKeys), std::end(kSettingKeys), in.key) ==
        std::end(kSettingKeys)) {
        Json errors = Json::object();
        errors["key"] = Json::array({"There is no setting of this name."});
        throw HttpError{422, "There is no setting of this name.", errors};
    }
    // The upsert relies on user and key being unique together, which keeps one row per setting
    // however often it is switched.
    call.Db().Run(
        "INSERT INTO settings (user_id, key, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (user_id, key) DO UPDATE SET value = excluded.value",
        {call.user_id, in.key, std::int64_t(in.status)});
    return GetSettings(call);
}

// Ranks all users or those of one country, and fills the overall list and the league lists in one
// pass. The country totals further down always cover all users, whatever code was given.
Reply UsersPoints(Call& call) {
    std::string code = call.req.get_param_value("code");
    if (code.empty() || code.size() > 8)
        throw HttpError{422, "code must name a country or GLOBAL."};
    const Content& content = call.service.content();
    Database& db = call.Db();
    bool global = code == "GLOBAL";
    auto rows =
        global ? db.Query(
                     "SELECT id, name, points, country_code, avatar_file, avatar_index FROM users "
                     "ORDER BY points DESC, id")
               : db.Query(
                     "SELECT id, name, points, country_code, avatar_file, avatar_index FROM users "
                     "WHERE country_code = ?1 ORDER BY points DESC, id",
                     {code});
    Leaderboard answer;
    UserProfileData me = ProfileOf(call, call.user_id);
    answer.is_me = false;
    answer.name = me.name;
    answer.image = me.user_avatar;
    answer.encoded_url = me.user_avatar;
    answer.my_point = float(me.point);
    int league = LeagueOf(me.point);
    // The league's index, 0 (wood) to 4 (champion), as the older leaderboard indexes its tables.
    answer.my_level = league;
    answer.my_badge = me.badge;
    // The points still missing to the next league. The top league has no next one, so LeagueStart
    // is not asked and the value is 0.
    answer.levelUpValue = league < 4 ? float(LeagueStart(league + 1) - me.point) : 0.0f;
    // The dash remains when the caller is not among the rows, for instance when another country's
    // code is given.
    answer.my_rank = "-";
    answer.leaderboardText = content.Label(call.language, "leaderboard_title");
    answer.choose_country = content.Label(call.language, "choose_country");
    // LeagueOf is used as the index into these five pointers, so their order must follow its
    // numbering and it must stay within 0 to 4.
    std::vector<LeaderBoardData>* leagues[] = {&answer.wood, &answer.silver, &answer.bronze,
                                               &answer.gold, &answer.champion};
    // The rank is the row's position, so users with equal points get different ranks, the lower id
    // first.
    int rank = 0;
    for (const auto& row : rows) {
        ++rank;
        LeaderBoardData entry;
        entry.rank = std::to_string(rank);
        entry.name = row.Text(1);
        entry.point = entry.points = float(row.Real(2));
        entry.country_code = entry.code = row.Text(3);
        std::string file = row.Text(4);
        entry.avatar = entry.image =
            file.empty() ? call.Url("/media/avatar-" + std::to_string(row.Int(5)) + ".png")
                         : call.Url("/media/avatars/" + file);
        // The loop goes through all rows although the lists are capped, so a caller in place 312
        // still finds that rank.
        if (row.Int(0) == call.user_id) answer.my_rank = entry.rank;
        // The first 50 go into the overall list and up to 20 into each league. The league entries
        // keep their overall rank: the first of a lower league may well carry rank 40.
        if (rank <= 50) answer.data.push_back(entry);
        if (leagues[LeagueOf(row.Real(2))]->size() < 20)
            leagues[LeagueOf(row.Real(2))]->push_back(entry);
    }
    std::map<std::string, double> byCountry;
    for (const auto& row :
         db.Query("SELECT country_code, sum(points) FROM users GROUP BY country_code"))
        byCountry[row.Text(0)] = row.Real(1);
    std::vector<std::pair<std::string, double>> countries(byCountry.begin(), byCountry.end());
    // The map hands the countries over in code order and the stable sort keeps it for equal sums:
    // AT and DE with 50 points each come out as AT, DE.
    std::stable_sort(countries.begin(), countries.end(),
                     [](auto& a, auto& b) { return a.second > b.second; });
    std::map<std::string, std::string> names;
    for (const auto& c : content.Language(call.language).countries["data"])
        names[c.value("country_code", std::string())] = c.value("name", std::string());
    for (size_t i = 0; i < countries.size(); ++i) {
        LeaderBoardData entry;
        entry.rank = std::to_string(i + 1);
        entry.country_code = entry.code = countries[i].first;
        // A country code without a name in this language is shown as the code itself.
        entry.name =
            names.count(countries[i].first) ? names[countries[i].first] : countries[i].first;
        entry.point = entry.points = float(countries[i].second);
        entry.image = call.Url("/media/flag-" + countries[i].first + ".png");
        answer.countries.push_back(entry);
    }
    return Answer(answer);
}

Reply AdType(Call& call) {
    AdsType answer;
    answer.status = "success";
    answer.ad_type = call.service.content().Settings().value("ad_type", std::string("admob"));
    return Answer(answer);
}

// Saves a device under the user and its device_dui. Sending the same device_dui again updates the
// existing row, so a changed token replaces the old one instead of adding a second device.
Reply AddDevice(Call& call) {
    Require(call, {"device_dui"});
    auto in = ReadBody<UserDeviceData>(call);
    if (in.device_dui.empty() || in.device_dui.size() > 200)
        throw HttpError{422, "device_dui must be set."};
    call.Db().Run(
        "INSERT INTO devices (user_id, token, device_model, device_name, device_type, device_dui, "
        "device_os, "
        "device_dimensions) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (user_id, "
        "device_dui) DO UPDATE "
        "SET token = excluded.token, device_model = excluded.device_model, device_name = "
        "excluded.device_name, "
        "device_type = excluded.device_type, device_os = excluded.device_os, "
        "device_dimensions = excluded.device_dimensions, updated_at = datetime('now')",
        {call.user_id, in.token, in.device_model, in.device_name, in.device_type, in.device_dui,
         in.device_os, in.device_dimensions});
    return Success(nullptr, call.service.content().Label(call.language, "device_saved"));
}

Reply Feedback(Call& call) {
    Require(call, {"message"});
    auto in = ReadBody<UserFeedback>(call);
    // The limits are checked before anything is written. The error is also filed under the field's
    // name, as in SetSettings, so that a client can attach it to the input.
    if (in.message.empty() || in.message.size() > 10000) {
        Json errors = Json::object();
        errors["message"] = Json::array({"The message must hold 1 to 10000 characters."});
        throw HttpError{422, "The message must hold 1 to 10000 characters.", errors};
    }
    call.Db().Run("INSERT INTO feedback (user_id, message) VALUES (?1, ?2)",
                  {call.user_id, in.message});
    return Success(nullptr, call.service.content().Label(call.language, "feedback_saved"));
}

// Checks all fields before throwing, so one reply can report several of them. Each user has a
// single reminder: saving again replaces its time, zone and dates.
Reply Reminders(Call& call) {
    Require(call, {"time", "dates"});
    auto in = ReadBody<RemindersData>(call);
    // Twelve-hour time with dashes: "7-05-PM" and "07-05-PM" match, "00-10-AM" and "13-00-PM" do
    // not. Both patterns are static because building a regex is costly, and regex_match requires
    // the whole text to fit.
    static const std::regex kTime(R"((0?[1-9]|1[0-2])-[0-5][0-9]-(AM|PM))");
    static const std::regex kDay(R"(\d{2}-\d{2}-\d{4})");
    Json errors = Json::object();
    if (!std::regex_match(in.time, kTime))
        errors["time"] = Json::array({"time must look like 12-00-AM."});
    if (in.dates.size() > 366) errors["dates"] = Json::array({"At most 366 dates."});
    for (const auto& d : in.dates)
        if (!std::regex_match(d, kDay))
            errors["dates"] = Json::array({"Each date must look like 31-12-2024."});
    if (in.time_zone.size() > 64) errors["time_zone"] = Json::array({"time_zone is too long."});
    if (!errors.empty()) throw HttpError{422, "The reminder was not saved.", errors};
    // The dates are stored as one JSON text in a single column, so they are replaced as a whole.
    call.Db().Run(
        "INSERT INTO reminders (user_id, time, time_zone, dates) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id) DO UPDATE SET time = excluded.time, time_zone = excluded.time_zone, "
        "dates = excluded.dates",
        {call.user_id, in.time, in.time_zone, kq::json::ToJson(in.dates)});
    return Success(kq::json::ToJsonTree(in),
                   call.service.content().Label(call.language, "reminder_saved"));
}

// Unlike UserGeneralRoute, this returns the month alone, without the days of the current week that
// lie before it.
Reply PlayDatesRoute(Call& call) {
    int year = PathNumber(call, 1, 2000, 2100, "The year");
    int month = PathNumber(call, 2, 1, 12, "The month");
    return Answer(PlayDates(call, year, month));
}

}  // namespace

// The two groups in a pattern are what PathNumber reads as parameters 1 and 2, year before month.
// Handlers that call ReadBody are entered with Body::Json; changing one side means changing the
// other.
std::vector<Route> MenuRoutes() {
    return {
        {"POST", R"(user-general-settings/(\d+)/(\d+))", true, Body::None, UserGeneralRoute},
        {"GET", "game-list", true, Body::None, GameListRoute},
        {"GET", "get-user-setting", true, Body::None, GetSettings},
        {"POST", "update-user-setting", true, Body::Json, SetSettings},
        {"POST", "users-points", true, Body::Json, UsersPoints},
        {"POST", "get-ad", true, Body::None, AdType},
        {"POST", "add-user-device", true, Body::Json, AddDevice},
        {"POST", "user-feedback", true, Body::Json, Feedback},
        {"POST", "notification-reminder", true, Body::Json, Reminders},
        {"GET", R"(get-game-play-dates/(\d+)/(\d+))", true, Body::None, PlayDatesRoute},
    };
}

}  // namespace kq::service
