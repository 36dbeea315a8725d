// Records that only the older client reads, the two training answers the current client only logs,
// and a few records the app declares without using.
#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "services/records/AccountRecords.h"
#include "services/records/MenuRecords.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

// Holds plain records for server answers, built up from small parts: a row or label type is
// declared first, then the data record that contains it, then the answer that adds a status. Each
// struct is followed by a KQ_RECORD line that lists its members again, so a member that is added
// or renamed has to be changed in both places. Several lists start at a fixed length filled with
// blank entries, so their size alone does not tell how many rows hold data. The one method here
// reads an IpApiData from text.
struct SignUpFailParameters {
    std::string status;
    std::string message;
    Errors errors;
};
KQ_RECORD(SignUpFailParameters, status, message, errors)

struct TermsCondition {
    std::string tc_heading_app, tc_intro_app, tc_rules_app, tc_content_app,
        tc_service_description_app, tc_privacy_policy_app, tc_disclaimer_app,
        tc_service_suspension_app, tc_app_ads_app, tc_competitions_app, tc_voucher_code_app,
        tc_general_app, tc_contact_us_app;
};
KQ_RECORD(TermsCondition, tc_heading_app, tc_intro_app, tc_rules_app, tc_content_app,
          tc_service_description_app, tc_privacy_policy_app, tc_disclaimer_app,
          tc_service_suspension_app, tc_app_ads_app, tc_competitions_app, tc_voucher_code_app,
          tc_general_app, tc_contact_us_app)

struct PrivacyPolicy {
    std::string paragraph_1, paragraph_2, paragraph_3, paragraph_4, paragraph_5, paragraph_6,
        paragraph_7, paragraph_8, paragraph_9, paragraph_10, paragraph_11, paragraph_12,
        paragraph_13, paragraph_14, paragraph_15, paragraph_16;
};
KQ_RECORD(PrivacyPolicy, paragraph_1, paragraph_2, paragraph_3, paragraph_4, paragraph_5,
          paragraph_6, paragraph_7, paragraph_8, paragraph_9, paragraph_10, paragraph_11,
          paragraph_12, paragraph_13, paragraph_14, paragraph_15, paragraph_16)

// Answer of "game-training?language_id=".
struct TrainingParent {
    std::string todayTrainingText;
    // Training comes from UserGeneralRecords.h and is also part of UserGeneral there, so a change
    // to it affects both answers.
    Training training;
};
KQ_RECORD(TrainingParent, todayTrainingText, training)

// Positions reached today in the three training lists.
struct TodayTrainingStat {
    // All three positions start at 0, so a record that was never filled looks the same as one
    // whose positions are really 0.
    int easy = 0;
    int intermediate = 0;
    int advance = 0;
};
KQ_RECORD(TodayTrainingStat, easy, intermediate, advance)

// Answer of "today-training-count".
struct TodayTraining {
    std::string status;
    TodayTrainingStat data;
};
KQ_RECORD(TodayTraining, status, data)

struct WeekDaysTraining {
    std::string days_count;
    std::string days_translate;
};
KQ_RECORD(WeekDaysTraining, days_count, days_translate)

struct Labels {
    std::string total_plays, time_spent, total_saved, top_scores, saved_list;
};
KQ_RECORD(Labels, total_plays, time_spent, total_saved, top_scores, saved_list)

// One activity row; an entry without a date is an empty slot.
struct GameStat {
    // The numbers are kept as text, so an empty score differs from a score of "0"; convert them
    // before doing arithmetic.
    std::string date, gamePlay_score, stat, level, score, time_spent, custom_point;
};
KQ_RECORD(GameStat, date, gamePlay_score, stat, level, score, time_spent, custom_point)

struct GameActivityData {
    std::string time;
    std::string custom_total_score;
    std::string total_play;
    std::string game_type;
    // A new record already has 10 blank rows, so game_stats.size() is 10 before anything is read.
    // Check the date of a row to see whether it is in use.
    std::vector<GameStat> game_stats = std::vector<GameStat>(10);
};
KQ_RECORD(GameActivityData, time, custom_total_score, total_play, game_type, game_stats)

// Answer of "game-activity-board".
struct GameActivityBoard {
    std::string status;
    Labels labels;
    GameActivityData data;
};
KQ_RECORD(GameActivityBoard, status, labels, data)

// Answer of "top-monthly-winner?language_id=".
struct TopMonthlyUsers {
    // Here status is a bool, while the other answers in this header that have a status keep it as
    // a string.
    bool status = false;
    bool is_me = false;
    // The list starts with 5 blank rows, whose rank and name are empty and whose points are 0.
    std::vector<LeaderBoardData> data = std::vector<LeaderBoardData>(5);
};
KQ_RECORD(TopMonthlyUsers, status, is_me, data)

// A country's restriction, as "country-status" tells it.
struct CountryStatus {
    std::string country_code, language_id, objectNo1, objectNo2, objectNo3, objectNo4, objectNo5,
        objectNo6, phone_number;
    // Starts as false, so an unfilled record reads as having no restriction. The odd spelling is
    // repeated in the KQ_RECORD list, and the two must stay the same.
    bool resistricationStatus = false;
};
KQ_RECORD(CountryStatus, country_code, language_id, objectNo1, objectNo2, objectNo3, objectNo4,
          objectNo5, objectNo6, phone_number, resistricationStatus)

// Answer of an IP-geolocation service and of "country-status?language_id=".
struct CurrentCountry {
    // The coordinates lat and lon are text like the rest, so they need converting before any
    // calculation.
    std::string status, city, continent, country, countryCode, ipName, ipType, isp, lat, lon, org,
        query, region;
    CountryStatus translate;
};
KQ_RECORD(CurrentCountry, status, city, continent, country, countryCode, ipName, ipType, isp, lat,
          lon, org, query, region, translate)

struct ScoreDate {
    int score = 0;
    std::string date;
};
KQ_RECORD(ScoreDate, score, date)

struct CustomPoints {
    int custom_point = 0;
};
KQ_RECORD(CustomPoints, custom_point)

struct PersonalLeaderBoardData {
    // The totals are int here, while GameActivityData keeps custom_total_score and total_play as
    // strings; the two records are not interchangeable.
    int custom_total_score = 0;
    std::string time;
    int total_play = 0;
    // Both lists start with 10 entries of score or points 0. In top_score an empty date can tell a
    // blank entry from a real 0, but CustomPoints has no such field.
    std::vector<ScoreDate> top_score = std::vector<ScoreDate>(10);
    std::vector<CustomPoints> custom_top_score = std::vector<CustomPoints>(10);
};
KQ_RECORD(PersonalLeaderBoardData, custom_total_score, time, total_play, top_score,
          custom_top_score)

struct PersonalLeaderBoard {
    std::string status;
    PersonalLeaderBoardData data;
};
KQ_RECORD(PersonalLeaderBoard, status, data)

struct LoadingStatment {
    std::string value;
};
KQ_RECORD(LoadingStatment, value)

struct IpApiData {
    std::string country_name;
    // The record read from the text; an unreadable text gives an empty record.
    static IpApiData CreateFromJSON(const std::string& text) {
        IpApiData data;
        // FromJson fills data in place and no failure is passed on, so the caller can only test
        // whether country_name is empty.
        json::FromJson(text, data);
        return data;
    }
};
KQ_RECORD(IpApiData, country_name)

}  // namespace kq
