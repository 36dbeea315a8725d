// Play endpoints: a game's data for its start, results, tutorial state and the training run.
#include <algorithm>

#include "testservice/Handlers.h"

namespace kq::service {

namespace {

// Turns an id the content does not have into a 422 with the reason under errors.game_id, so the
// code after this call needs no null check. It returns a reference, which UserGameStatus goes on
// using in its later store work.
const GameEntry& KnownGame(Call& call, int game_id) {
    const GameEntry* game = call.service.content().Game(game_id);
    if (!game) {
        Json errors = Json::object();
        errors["game_id"] = Json::array({"There is no game with this id."});
        throw HttpError{422, "There is no game with this id.", errors};
    }
    return *game;
}

// An empty text leaves all three flags false. "task" or "time" sets level_based together with its
// own flag, and another non-empty text sets level_based alone.
LevelInfo LevelsOf(const GameEntry& game) {
    LevelInfo info;
    info.level_based = !game.levels.empty();
    info.task_based = game.levels == "task";
    info.time_based = game.levels == "time";
    return info;
}

// Builds the start data from four separate reads: progress, the latest result, the top scores and
// the level ratings. A player new to the game has no such rows, and the answer then keeps its
// default values.
Reply UserGameInfo(Call& call) {
    Require(call, {"game_id"});
    auto in = ReadBody<GameIdData>(call);
    const GameEntry& game = KnownGame(call, in.game_id);
    Database& db = call.Db();
    APIUserGameData answer;
    answer.status = "success";
    GamePlayData& d = answer.data;
    d.game_id = game.game_id;
    d.name = call.service.content().GameName(call.language, game.game_id);
    // The first listed domain gives the type; 0 means the game has none.
    d.type_id = game.domains.empty() ? 0 : game.domains.front();
    d.user_id = int(call.user_id);
    d.has_rating = game.has_rating;
    d.levels_info = LevelsOf(game);
    if (auto p = db.QueryOne(
            "SELECT highscore, unlock_level, custom, stat_1, stat_2, best_level, best_time "
            "FROM progress WHERE user_id = ?1 AND game_id = ?2",
            {call.user_id, std::int64_t(game.game_id)})) {
        d.highscore = int(p->Int(0));
        d.unlock_level = int(p->Int(1));
        d.custom = int(p->Int(2));
        d.gameplay_stat_1 = p->Text(3);
        d.gameplay_stat_2 = p->Text(4);
        answer.best_performance.level = int(p->Int(5));
        answer.best_performance.time_spent = p->Text(6);
    }
    // Set outside the block above, so a player without a progress row gets the flags too.
    answer.best_performance.level_based = d.levels_info.level_based;
    answer.best_performance.task_based = d.levels_info.task_based;
    answer.best_performance.time_based = d.levels_info.time_based;
    // The highest id is the newest row, so this is the last result stored, not the best one.
    if (auto last = db.QueryOne("SELECT level, rating, score, level_performance, time FROM results "
                                "WHERE user_id = ?1 AND game_id = ?2 ORDER BY id DESC LIMIT 1",
                                {call.user_id, std::int64_t(game.game_id)})) {
        d.played_level = d.level = int(last->Int(0));
        d.rating = int(last->Int(1));
        d.score = int(last->Int(2));
        d.level_performance = float(last->Real(3));
        d.time = last->Text(4);
    }
    // Equal scores are separate rows and stay separate: 90, 90 and 70 give three entries.
    for (const auto& row : db.Query("SELECT score FROM results WHERE user_id = ?1 AND game_id = ?2 "
                                    "ORDER BY score DESC LIMIT 5",
                                    {call.user_id, std::int64_t(game.game_id)}))
        d.top_scores.push_back({int(row.Int(0))});
    // Entry i holds the stars of level i + 1, so the list has no gaps.
    answer.level_rating.clear();
    // The level range matters twice: level 0 would wrap `level - 1` round, and a huge level would
    // make the list huge.
    for (const auto& row :
         db.Query("SELECT level, rating FROM level_ratings WHERE user_id = ?1 AND "
                  "game_id = ?2 AND level BETWEEN 1 AND 1000 ORDER BY level",
                  {call.user_id, std::int64_t(game.game_id)})) {
        size_t level = size_t(row.Int(0));
        // Rows arrive by rising level, so the list only grows. With ratings for levels 1 and 4 it
        // goes from size 1 to 4, and entries 1 and 2 are left for the loop below to number.
        if (answer.level_rating.size() < level) answer.level_rating.resize(level);
        answer.level_rating[level - 1].level = int(level);
        answer.level_rating[level - 1].rating = int(row.Int(1));
    }
    for (size_t i = 0; i < answer.level_rating.size(); ++i)
        answer.level_rating[i].level = int(i + 1);
    return Answer(answer);
}

Reply StoreResult(Call& call, const GameEntry& game, const GamePlayData& in);

// The result is checked before it joins a batch; only its storing holds the batch.
StoreWork UserGameStatus(Call& call) {
    // Register runs this as the route's prepare step, during which call.Db() throws. The checks
    // may therefore use only the body and the content.
    Require(call, {"game_id", "score"});
    auto in = ReadBody<GamePlayData>(call);
    const GameEntry& game = KnownGame(call, in.game_id);
    static const char* kGroups[] = {"", "easy", "intermediate", "advance"};
    // The empty group is valid and means play outside the training plan; StoreResult then leaves
    // the plan alone.
    if (std::find(std::begin(kGroups), std::end(kGroups), in.training_group) == std::end(kGroups)) {
        Json errors = Json::object();
        errors["training_group"] =
            Json::array({"training_group must be easy, intermediate or advance."});
        throw HttpError{422, "training_group must be easy, intermediate or advance.", errors};
    }
    // A negative score would take points away from the user, since StoreResult adds a share of it
    // to the total.
    if (in.score < 0 || in.highscore < 0 || in.unlock_level < 0 || in.level < 0 || in.rating < 0 ||
        in.custom < 0)
        throw HttpError{422, "Scores, levels and counts cannot be negative."};
    // The limits count bytes, not characters.
    if (in.time.size() > 32 || in.gameplay_stat_1.size() > 100000 ||
        in.gameplay_stat_2.size() > 100000)
        throw HttpError{422, "A text field is too long."};
    // The work runs after this function has returned, so the parsed body is moved into it. `call`
    // can stay a reference because Register keeps it alive until the answer is sent.
    return [&call, &game, in = std::move(in)] { return StoreResult(call, game, in); };
}

// Stores the result row, then updates what is derived from it: the user's points, the progress,
// the level rating and the training plan. It expects input that has passed the checks in
// UserGameStatus.
Reply StoreResult(Call& call, const GameEntry& game, const GamePlayData& in) {
    Database& db = call.Db();
    std::int64_t user = call.user_id, id = game.game_id;
    // A tenth of the score, halves rounded up: 124 gives 12 and 125 gives 13. The same value goes
    // into the result row and the user's total, which keeps the two in step.
    double points = std::round(in.score / 10.0);
    db.Run(
        "INSERT INTO results (user_id, game_id, score, highscore, unlock_level, level, rating, "
        "custom, time, "
        "level_performance, has_rating, training_group, language_id, stat_1, stat_2, points, "
        "played_on, "
        "played_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, "
        "?17, ?18)",
        {user, id, std::int64_t(in.score), std::int64_t(in.highscore),
         std::int64_t(in.unlock_level), std::int64_t(in.level), std::int64_t(in.rating),
         std::int64_t(in.custom), in.time, double(in.level_performance), std::int64_t(in.hasRating),
         in.training_group, std::int64_t(in.language_id), in.gameplay_stat_1, in.gameplay_stat_2,
         points, call.service.Today(), call.service.Now()});
    db.Run("UPDATE users SET points = points + ?1 WHERE id = ?2", {points, user});

    // Must be read before the progress row is created below: a missing row is how the first result
    // of a game is recognised.
    auto old = db.QueryOne(
        "SELECT highscore, best_level, best_time FROM progress WHERE user_id = ?1 AND game_id = ?2",
        {user, id});
    int old_best = old ? int(old->Int(0)) : 0;
    // The highscore sent along counts too: with 80 stored, a score of 60 and a sent highscore of
    // 95, the best becomes 95.
    int best = std::max({old_best, in.score, in.highscore});
    // Makes sure the row exists, since the updates below would silently change nothing without it.
    db.Run("INSERT INTO progress (user_id, game_id) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
           {user, id});
    // Each value can only rise, so a late or repeated result does not undo progress.
    db.Run(
        "UPDATE progress SET highscore = max(highscore, ?3), unlock_level = max(unlock_level, ?4), "
        "custom = max(custom, ?5) WHERE user_id = ?1 AND game_id = ?2",
        {user, id, std::int64_t(best), std::int64_t(in.unlock_level), std::int64_t(in.custom)});
    // The two texts are replaced as a pair: sending just one stores the other as empty, while
    // sending neither keeps both.
    if (!in.gameplay_stat_1.empty() || !in.gameplay_stat_2.empty())
        db.Run("UPDATE progress SET stat_1 = ?3, stat_2 = ?4 WHERE user_id = ?1 AND game_id = ?2",
               {user, id, in.gameplay_stat_1, in.gameplay_stat_2});
    // The best level, and the shortest time it was reached in.
    int best_level = old ? int(old->Int(1)) : 0;
    std::string best_time = old ? old->Text(2) : "";
    // A higher level takes over with whatever time came with it, even none. At the same level a
    // time must be given and sort before the stored one as text, as "01:05" does before "01:20".
    // Level 0 never gets in.
    if (in.level > best_level || (in.level == best_level && in.level > 0 && !in.time.empty() &&
                                  (best_time.empty() || in.time < best_time)))
        db.Run(
            "UPDATE progress SET best_level = ?3, best_time = ?4 WHERE user_id = ?1 AND game_id = "
            "?2",
            {user, id, std::int64_t(in.level), in.time});
    // One row per level keeps the highest rating: 2 stars after 3 leave 3.
    if (in.hasRating && in.level > 0)
        db.Run(
            "INSERT INTO level_ratings (user_id, game_id, level, rating) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (user_id, game_id, level) DO UPDATE SET rating = max(rating, "
            "excluded.rating)",
            {user, id, std::int64_t(in.level), std::int64_t(in.rating)});
    // The first result has no earlier best to beat, so it raises no notice.
    if (best > old_best && old) Notify(call, user, "best_score", game.game_id, best);

    // A result of the game the plan is waiting for moves that list on.
    if (!in.training_group.empty()) {
        TrainingPlan plan = TodayPlan(call, user);
        // `ids` refers to the lists inside `plan`, so `plan` must outlive the groups.
        struct Group {
            const char* name;
            const std::vector<int>& ids;
            int index;
            const char* column;
        };
        // The order must match kSql below, which is picked by position in this array.
        Group groups[] = {
            {"easy", plan.easy, plan.easyIndex, "easy_index"},
            {"intermediate", plan.intermediate, plan.intermediateIndex, "intermediate_index"},
            {"advance", plan.advance, plan.advanceIndex, "advance_index"}};
        for (const Group& g : groups) {
            // The index is the place of the game awaited next. With easy games 7, 3, 9 and index
            // 1, only a result for game 3 moves the list on. The size check comes first because a
            // finished list has its index at the end.
            if (in.training_group != g.name || g.index >= int(g.ids.size()) ||
                g.ids[size_t(g.index)] != in.game_id)
                continue;
            static const std::string kSql[] = {
                "UPDATE training SET easy_index = easy_index + 1 WHERE user_id = ?1 AND day = ?2",
                "UPDATE training SET intermediate_index = intermediate_index + 1 WHERE user_id = "
                "?1 AND day = ?2",
                "UPDATE training SET advance_index = advance_index + 1 WHERE user_id = ?1 AND day "
                "= ?2"};
            // Works only because `g` is a reference to the array element; a copy would have an
            // unrelated address.
            size_t which = size_t(&g - groups);
            db.Run(kSql[which], {user, call.service.Today()});
            // `g.index` still holds the value from before the update: in a list of three, index 2
            // means the last game was just done. Later results fail the size check above, so the
            // notice is not repeated.
            if (g.index + 1 == int(g.ids.size()))
                Notify(call, user, "training_done", 0, int(which));
        }
    }
    GamePlayData saved;
    saved.game_id = game.game_id;
    saved.user_id = int(user);
    saved.score = in.score;
    saved.highscore = best;
    // Read back after the merge, so the answer tells what is stored, which can be more than was
    // sent. The row is sure to exist after the insert above.
    auto p =
        db.QueryOne("SELECT unlock_level, custom FROM progress WHERE user_id = ?1 AND game_id = ?2",
                    {user, id});
    saved.unlock_level = int(p->Int(0));
    saved.custom = int(p->Int(1));
    saved.levels_info = LevelsOf(game);
    return Success(kq::json::ToJsonTree(saved),
                   call.service.content().Label(call.language, "result_saved"));
}

// Unlike scores, the status is overwritten as sent, so it can go back from 1 to 0.
Reply SetTutorial(Call& call) {
    Require(call, {"game_id", "tutorial_status"});
    auto in = ReadBody<TutorialStatus>(call);
    KnownGame(call, in.game_id);
    if (in.tutorial_status != 0 && in.tutorial_status != 1)
        throw HttpError{422, "tutorial_status must be 0 or 1."};
    call.Db().Run(
        "INSERT INTO tutorials (user_id, game_id, status) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (user_id, game_id) DO UPDATE SET status = excluded.status",
        {call.user_id, std::int64_t(in.game_id), std::int64_t(in.tutorial_status)});
    TutorialStatus answer;
    answer.status = "success";
    answer.value = in.tutorial_status;
    answer.game_id = in.game_id;
    answer.tutorial_status = in.tutorial_status;
    return Answer(answer);
}

Reply GetTutorial(Call& call) {
    Require(call, {"game_id"});
    auto in = ReadBody<TutorialStatus>(call);
    KnownGame(call, in.game_id);
    auto row =
        call.Db().QueryOne("SELECT status FROM tutorials WHERE user_id = ?1 AND game_id = ?2",
                           {call.user_id, std::int64_t(in.game_id)});
    TutorialStatus answer;
    answer.status = "success";
    answer.game_id = in.game_id;
    // A game whose tutorial state was never set reads as 0, just like one set to 0.
    answer.value = row ? int(row->Int(0)) : 0;
    answer.tutorial_status = answer.value;
    return Answer(answer);
}

// Lists today's results that name a training group, in the order they were stored. It reads
// results rather than the plan, so a game that did not move the plan on appears as well. A day
// without any gives an empty array.
Reply TrainingLog(Call& call) {
    Json data = Json::array();
    for (const auto& row : call.Db().Query("SELECT game_id, training_group, score, time, played_at "
                                           "FROM results WHERE user_id = ?1 AND "
                                           "played_on = ?2 AND training_group <> '' ORDER BY id",
                                           {call.user_id, call.service.Today()})) {
        Json entry = Json::object();
        entry["game_id"] = row.Int(0);
        entry["name"] = call.service.content().GameName(call.language, int(row.Int(0)));
        entry["training_group"] = row.Text(1);
        entry["score"] = row.Int(2);
        entry["time"] = row.Text(3);
        entry["played_at"] = row.Text(4);
        data.push_back(std::move(entry));
    }
    return Success(data);
}

// Shows the same plan that StoreResult moves on.
Reply GameTraining(Call& call) {
    TrainingParent answer;
    answer.todayTrainingText = call.service.content().Label(call.language, "today_training");
    answer.training = ToTraining(TodayPlan(call, call.user_id));
    return Answer(answer);
}

// An index doubles as a count: 2 means the games at places 0 and 1 are done.
Reply TodayTrainingCount(Call& call) {
    TrainingPlan plan = TodayPlan(call, call.user_id);
    TodayTraining answer;
    answer.status = "success";
    answer.data.easy = plan.easyIndex;
    answer.data.intermediate = plan.intermediateIndex;
    answer.data.advance = plan.advanceIndex;
    return Answer(answer);
}

}  // namespace

// Short store work, asked for during play: batched.
std::vector<Route> PlayRoutes() {
    // user-game-status has no handler: Register calls its last entry before the batch and runs the
    // returned work inside it. The other routes run their whole handler in the batch.
    return {
        {"POST", "user-game-info", true, Body::Json, UserGameInfo, true},
        {"POST", "user-game-status", true, Body::Json, nullptr, true, UserGameStatus},
        {"POST", "set-tutorial-status", true, Body::Json, SetTutorial, true},
        {"POST", "get-tutorial-status", true, Body::Json, GetTutorial, true},
        {"GET", "get-training-log", true, Body::None, TrainingLog, true},
        {"GET", "game-training", true, Body::None, GameTraining, true},
        {"GET", "today-training-count", true, Body::None, TodayTrainingCount, true},
    };
}

}  // namespace kq::service
