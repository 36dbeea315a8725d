// Helpers the route groups share: reading bodies into records, the user's profile, dates.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "services/records/ServerRecords.h"
#include "testservice/Service.h"

namespace kq::service {

// The body read into a record; a field of the wrong type is refused with 422 naming it.
template <class T>
T ReadBody(const Call& call) {
    T record{};
    auto result = call.body ? call.body->Read(record) : kq::json::FromJson("{}", record);
    if (!result) throw HttpError{422, "A field has the wrong type: " + result.error};
    return record;
}

// Refuses with 422 when any of the keys is missing or null in the JSON body.
void Require(const Call& call, std::initializer_list<const char*> keys);

// A field of a URL-encoded or multipart form; empty when absent.
std::string FormField(const httplib::Request& req, const std::string& name);

// An answer made of a record.
template <class T>
Reply Answer(const T& record, int status = 200) {
    return {status, kq::json::ToJsonTree(record)};
}

// The signed-in user as the account answers carry it (without a token).
UserProfileData ProfileOf(Call& call, std::int64_t user_id);
// A new bearer token for the user, stored by its digest; fills the token fields of `profile`.
void IssueToken(Call& call, std::int64_t user_id, bool remember, UserProfileData& profile);
// The league of a number of points: 0 wood, 1 silver, 2 bronze, 3 gold, 4 champion.
int LeagueOf(double points);
// Points a league starts at, and the next league's start (or the last start for champions).
double LeagueStart(int league);
std::string LeagueName(const Content& content, int language, int league);

bool ValidEmail(const std::string& email);

// Dates as "yyyy-MM-dd".
std::string AddDays(const std::string& date, int days);
std::string MonthPrefix(int year, int month);  // "yyyy-MM-"

// Today's training plan of the user, made on first use: 3 easy, 4 intermediate, 5 advanced ids.
struct TrainingPlan {
    std::vector<int> easy, intermediate, advance;
    int easyIndex = 0, intermediateIndex = 0, advanceIndex = 0;
};
TrainingPlan TodayPlan(Call& call, std::int64_t user_id);
Training ToTraining(const TrainingPlan& plan);

// The countries of the call's language, with absolute flag addresses.
AvailableKivoCountries CountryList(Call& call);

// Notifications the service writes for the user ("welcome", "best_score", "training_done").
void Notify(Call& call, std::int64_t user_id, const std::string& kind, int game_id, int value);

}  // namespace kq::service
