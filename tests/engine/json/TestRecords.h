// Records shaped like the server's answers: nested records, lists, pre-sized lists, defaults.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace kq::json::test {

// Plain aggregates whose default member initializers stand for the values a record has before any
// JSON is read. Each is followed by a KQ_RECORD line listing its fields, and the tests expect
// output in that listed order. LevelInfo and TopScores are nested in the larger records, so one
// read exercises records inside records and lists. The defaulted == lets tests compare whole
// records.
struct LevelInfo {
    bool level_based = false;
    bool task_based = false;
    int level = 0;
    std::string time_spent;
    int rating = 0;
    bool operator==(const LevelInfo&) const = default;
};
KQ_RECORD(LevelInfo, level_based, task_based, level, time_spent, rating)

struct TopScores {
    int score = 0;
    bool operator==(const TopScores&) const = default;
};
KQ_RECORD(TopScores, score)

// Fields deliberately out of alphabetical order, so that written order proves declared order.
struct GamePlayData {
    int game_id = 0;
    std::string name;
    long long user_id = 0;
    float level_performance = 0.0f;
    double point = 0.0;
    bool has_rating = false;
    LevelInfo levels_info;
    std::string gameplay_stat_1;
    std::vector<TopScores> top_scores;
    bool operator==(const GamePlayData&) const = default;
};
KQ_RECORD(GamePlayData, game_id, name, user_id, level_performance, point, has_rating, levels_info,
          gameplay_stat_1, top_scores)

struct UserGameData {
    std::string status;
    GamePlayData data;
    LevelInfo best_performance;
    // Pre-sized with default entries, so tests can tell an absent key, which leaves 63, from a
    // present list, which sets its own size.
    std::vector<LevelInfo> level_rating = std::vector<LevelInfo>(63);
    bool operator==(const UserGameData&) const = default;
};
KQ_RECORD(UserGameData, status, data, best_performance, level_rating)

struct Profile {
    std::string email = "";
    std::string badge = "Backend Empty";
    std::vector<std::string> winners = std::vector<std::string>(10);
    // Nonzero on purpose for the tests: a kept default shows as 7, an entry reset by a shorter
    // list as 0.
    std::array<int, 3> easy = {7, 7, 7};
    // Starts empty and is written as null, unlike a plain nested record, which is written out with
    // its defaults.
    std::optional<LevelInfo> best;
    std::vector<int> game_ids;
    bool operator==(const Profile&) const = default;
};
KQ_RECORD(Profile, email, badge, winners, easy, best, game_ids)

struct Paragraph {
    std::string heading = "";
    std::string paragraph;
    bool operator==(const Paragraph&) const = default;
};
KQ_RECORD(Paragraph, heading, paragraph)

}  // namespace kq::json::test
