// Records of the games menu's two big answers: the user's general data and the game list.
#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace kq {

// One run of consecutive play days; streakType "low", "fair" or "hot" picks its colour.
struct EdgeDates {
    std::string date1;
    std::string date2;
    std::string streakType = "low";
};
KQ_RECORD(EdgeDates, date1, date2, streakType)

struct CalenderDetails {
    std::vector<std::string> dates;  // "yyyy-MM-dd"
    std::vector<EdgeDates> consecutive;
    std::string streak;
    std::string days_streak;
    std::string days_streak_text;
    std::string week_text;
    std::string week_count;
};
KQ_RECORD(CalenderDetails, dates, consecutive, streak, days_streak, days_streak_text, week_text,
          week_count)

// Play dates of a month; also the answer of "get-game-play-dates".
struct CalenderData {
    std::string status;
    CalenderDetails data;
};
KQ_RECORD(CalenderData, status, data)

struct PrizeData {
    std::string title;
    std::string category;
    std::string type;
    std::string redemption;
    std::string value;
    std::string symbol;
    std::string image;
};
KQ_RECORD(PrizeData, title, category, type, redemption, value, symbol, image)

struct Prize {
    std::string status;
    std::vector<PrizeData> prizes;
    std::vector<std::string> winners = std::vector<std::string>(10);
};
KQ_RECORD(Prize, status, prizes, winners)

struct NotificationData {
    std::string title;
    std::string description;
    std::string time;
};
KQ_RECORD(NotificationData, title, description, time)

struct Notifications {
    std::vector<NotificationData> today;
    std::vector<NotificationData> yesterday;
    std::vector<NotificationData> earlier;
};
KQ_RECORD(Notifications, today, yesterday, earlier)

struct RecentActivityGameData {
    int game_id = 0;
    std::string name;
    std::string point;  // shown as "0.0" when empty
};
KQ_RECORD(RecentActivityGameData, game_id, name, point)

// One day of recent activity; status "completed", "notTrained" or "incomplete".
struct RecentActivityData {
    std::vector<RecentActivityGameData> data;
    std::string status;
    std::string message;
};
KQ_RECORD(RecentActivityData, data, status, message)

struct RecentActivity {
    RecentActivityData today;
    RecentActivityData yesterday;
    RecentActivityData earlier;
};
KQ_RECORD(RecentActivity, today, yesterday, earlier)

struct ProfileData {
    // The member has its type's name, as the server's key does; the type is named in full.
    kq::RecentActivity RecentActivity;
};
KQ_RECORD(ProfileData, RecentActivity)

struct AboutAppDetail {
    std::string heading;
    std::string paragraph;
};
KQ_RECORD(AboutAppDetail, heading, paragraph)

struct Easy {
    int easyIndex = 0;
    std::vector<int> game_ids;
};
KQ_RECORD(Easy, easyIndex, game_ids)

struct Intermidiate {
    int intermediateIndex = 0;
    std::vector<int> game_ids;
};
KQ_RECORD(Intermidiate, intermediateIndex, game_ids)

struct Advance {
    int advanceIndex = 0;
    std::vector<int> game_ids;
};
KQ_RECORD(Advance, advanceIndex, game_ids)

// Today's training plan; the games menu plays the easy list.
struct Training {
    Advance advance;
    Intermidiate intermediate;
    Easy easy;
};
KQ_RECORD(Training, advance, intermediate, easy)

struct FaqData {
    std::string question;
    std::string answer;
};
KQ_RECORD(FaqData, question, answer)

struct FaqsText {
    std::string faq_text1;
    std::string faq_text2;
    std::string faq_text3;
};
KQ_RECORD(FaqsText, faq_text1, faq_text2, faq_text3)

struct FaqClass {
    std::vector<FaqData> data;
    std::vector<FaqsText> faqstext;
};
KQ_RECORD(FaqClass, data, faqstext)

// Answer of "user-general-settings".
struct UserGeneral {
    CalenderData gamePlayDates;
    Prize Prizes;
    kq::Notifications Notifications;
    kq::ProfileData ProfileData;
    std::vector<AboutAppDetail> aboutApp;
    Training training;
    FaqClass faqs;
};
KQ_RECORD(UserGeneral, gamePlayDates, Prizes, Notifications, ProfileData, aboutApp, training, faqs)

// A skill domain of a game; id is the DomainType value + 1.
struct Domain {
    int id = 0;
    std::string name;
    std::string icon;
};
KQ_RECORD(Domain, id, name, icon)

// One game of "game-list", with the user's results.
struct GameListData {
    int game_id = 0;
    std::string english_name;
    std::string name;
    std::string image;
    int best_score = 0;
    int my_score = 0;
    int my_rank = 0;
    std::vector<Domain> domains;
};
KQ_RECORD(GameListData, game_id, english_name, name, image, best_score, my_score, my_rank, domains)

// The user's percentage in one domain per month, index 0 = January.
struct StatisticsDomain {
    std::vector<int> data;
};
KQ_RECORD(StatisticsDomain, data)

// Three texts for a domain: up to 40 percent, up to 90, above.
struct DomainData {
    std::vector<std::string> description;
};
KQ_RECORD(DomainData, description)

// Answer of "game-list".
struct GameList {
    std::string status;
    std::vector<GameListData> data;
    std::vector<StatisticsDomain> statistics;
    std::vector<DomainData> domains;
};
KQ_RECORD(GameList, status, data, statistics, domains)

}  // namespace kq
