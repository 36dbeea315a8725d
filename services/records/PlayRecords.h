// Records of one play: the result sent to the server, the game's data read back, tutorial state.
#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace kq {

// How a game counts its levels; also the best level and its time, or one level's stars.
struct LevelInfo {
    bool level_based = false;
    bool task_based = false;
    bool time_based = false;
    int level = 0;
    std::string time_spent;
    int rating = 0;
};
KQ_RECORD(LevelInfo, level_based, task_based, time_based, level, time_spent, rating)

struct TopScores {
    int score = 0;
};
KQ_RECORD(TopScores, score)

// A game's result and progress: sent to "user-game-status", returned as data of "user-game-info".
struct GamePlayData {
    int game_id = 0;
    std::string name;
    int type_id = 0;
    int user_id = 0;
    int highscore = 0;
    int unlock_level = 0;
    int played_level = 0;
    int level = 0;
    int rating = 0;
    int custom = 0;
    int score = 0;
    float level_performance = 0.0f;
    std::string time;
    // The server's flag and the client's flag are two keys; both go out.
    bool has_rating = false;
    bool hasRating = false;
    std::string training_group;
    int language_id = 0;
    LevelInfo levels_info;
    std::string gameplay_stat_1;
    std::string gameplay_stat_2;
    std::vector<TopScores> top_scores;
};
KQ_RECORD(GamePlayData, game_id, name, type_id, user_id, highscore, unlock_level, played_level,
          level, rating, custom, score, level_performance, time, has_rating, hasRating,
          training_group, language_id, levels_info, gameplay_stat_1, gameplay_stat_2, top_scores)

// Answer of "user-game-info".
struct APIUserGameData {
    std::string status;
    GamePlayData data;
    LevelInfo best_performance;
    std::vector<LevelInfo> level_rating = std::vector<LevelInfo>(63);
};
KQ_RECORD(APIUserGameData, status, data, best_performance, level_rating)

// Request and answer of "set-tutorial-status" and "get-tutorial-status".
struct TutorialStatus {
    std::string status;
    int value = 0;
    int game_id = 0;
    int tutorial_status = 0;
};
KQ_RECORD(TutorialStatus, status, value, game_id, tutorial_status)

// Request of "user-game-info" (and of the older "game-activity-board").
struct GameIdData {
    int game_id = 0;
    int language_id = 0;
};
KQ_RECORD(GameIdData, game_id, language_id)

}  // namespace kq
