// Records of the games menu's requests: settings, leaderboard, ad kind, device, feedback,
// reminders.
#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace kq {

// The user's settings on the server; each name is also the key of its local stored copy.
struct SettingsData {
    bool daily_training = false;
    bool game_version = false;
    bool app_version = false;
    bool new_game = false;
    bool app_sound = false;
    bool tutorials = false;
};
KQ_RECORD(SettingsData, daily_training, game_version, app_version, new_game, app_sound, tutorials)

// Answer of "get-user-setting".
struct GameSettings {
    std::string status;
    SettingsData data;
};
KQ_RECORD(GameSettings, status, data)

// Body of "update-user-setting".
struct KivoSettings {
    std::string key;
    bool status = false;
};
KQ_RECORD(KivoSettings, key, status)

// One row of the leaderboard.
struct LeaderBoardData {
    std::string rank;
    std::string name;
    float point = 0.0f;
    float points = 0.0f;
    std::string avatar;
    std::string country_code;
    std::string code;
    std::string image;
};
KQ_RECORD(LeaderBoardData, rank, name, point, points, avatar, country_code, code, image)

// Answer of "users-points"; a new one with is_me false is also its request body.
struct Leaderboard {
    bool is_me = false;
    float my_point = 0.0f;
    float levelUpValue = 0.0f;
    int my_level = 0;
    std::string my_badge;
    std::string name;
    std::string my_rank;
    std::string leaderboardText;
    std::string image;
    std::string encoded_url;
    std::string choose_country;
    std::vector<LeaderBoardData> data;
    std::vector<LeaderBoardData> wood;
    std::vector<LeaderBoardData> silver;
    std::vector<LeaderBoardData> bronze;
    std::vector<LeaderBoardData> gold;
    std::vector<LeaderBoardData> champion;
    std::vector<LeaderBoardData> countries;
};
KQ_RECORD(Leaderboard, is_me, my_point, levelUpValue, my_level, my_badge, name, my_rank,
          leaderboardText, image, encoded_url, choose_country, data, wood, silver, bronze, gold,
          champion, countries)

// Answer of "get-ad": "unity" (rewarded video), "admob" (interstitial), anything else none.
struct AdsType {
    std::string status;
    std::string ad_type;
};
KQ_RECORD(AdsType, status, ad_type)

// Body of "add-user-device". token and device_dui identify the device: log them masked only.
struct UserDeviceData {
    std::string token;
    std::string device_model;
    std::string device_name;
    std::string device_type;
    std::string device_dui;
    std::string device_os;
    std::string device_dimensions;
};
KQ_RECORD(UserDeviceData, token, device_model, device_name, device_type, device_dui, device_os,
          device_dimensions)

// Content of the "user-feedback" body.
struct UserFeedback {
    std::string message;
};
KQ_RECORD(UserFeedback, message)

// Content of the "notification-reminder" body, and the reminders of the profile answer.
struct RemindersData {
    std::string time;  // "12-00-AM": hours, minutes and AM/PM joined by "-"
    std::string time_zone;
    std::vector<std::string> dates;
};
KQ_RECORD(RemindersData, time, time_zone, dates)

}  // namespace kq
