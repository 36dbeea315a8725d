// The one way the older client talks to the service: the address from its base and path (and the
// stored language), the headers of the request's row, a record body written whole, an optional
// wait while offline; plus the log form of a body, without its secrets.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/json/Record.h"
#include "engine/net/HttpClient.h"

namespace kq {

// Headers a row sends.
enum LegacyHeader : unsigned {
    kLegacyContentType = 1,    // "Content-Type: application/json"
    kLegacyRequestedWith = 2,  // "X-Requested-With: XMLHttpRequest"
    kLegacyAuthorization = 4,  // "Authorization: " + the session token
};

struct LegacyRow {
    const char* method;
    const char* path;     // after the base address
    unsigned headers;     // LegacyHeader bits
    bool languageQuery;   // "?language_id=" + the stored language
    bool waitsOffline;    // waits until the device is online before sending
    bool connectionTest;  // a connection failure is handled apart from the answer
};

// The rows of the older registration, legal pages and their neighbours.
namespace legacy_rows {
inline constexpr LegacyRow kSignUp{"POST", "signup", kLegacyContentType | kLegacyRequestedWith,
                                   false,  true,     true};
inline constexpr LegacyRow kLogIn{"POST", "login", kLegacyContentType | kLegacyRequestedWith,
                                  false,  true,    true};
inline constexpr LegacyRow kSocialLogIn{
    "POST", "sociallogin", kLegacyContentType | kLegacyRequestedWith, false, true, false};
// The path is the whole reset address (it is not built on the base address).
inline constexpr LegacyRow kResetByMail{"POST", "",   kLegacyContentType | kLegacyRequestedWith,
                                        false,  true, false};
inline constexpr LegacyRow kLogOut{
    "POST", "logout", kLegacyContentType | kLegacyRequestedWith | kLegacyAuthorization,
    false,  true,     true};
inline constexpr LegacyRow kTerms{
    "POST", "get-terms-conditions", kLegacyContentType | kLegacyRequestedWith, true, true, false};
inline constexpr LegacyRow kPrivacy{
    "POST", "get-privacy-policy", kLegacyContentType | kLegacyRequestedWith, true, true, false};
inline constexpr LegacyRow kVersion{"POST", "get-version", 0, true, false, false};
inline constexpr LegacyRow kAppTranslation{
    "GET", "get-app-translate-test", kLegacyContentType | kLegacyRequestedWith, true, true, false};
inline constexpr LegacyRow kLanguages{"GET", "get-languages", 0, false, false, false};
inline constexpr LegacyRow kCountries{"POST", "global-countries", 0, true, false, false};

// The games menu's requests.
inline constexpr unsigned kLegacyAll =
    kLegacyContentType | kLegacyRequestedWith | kLegacyAuthorization;
inline constexpr LegacyRow kUserProfile{"GET", "user", kLegacyRequestedWith | kLegacyAuthorization,
                                        false, true,   false};
inline constexpr LegacyRow kUploadAvatar{"POST", "upload-avatar", kLegacyAuthorization,
                                         false,  false,           false};
inline constexpr LegacyRow kEditInfo{"POST", "edit-info", kLegacyAll, false, true, false};
inline constexpr LegacyRow kNewPassword{"POST", "reset-password-api", kLegacyAll, false, true,
                                        false};
inline constexpr LegacyRow kResetByPhone{
    "POST", "reset-password-by-number", kLegacyAll, false, true, false};
inline constexpr LegacyRow kGameList{"GET", "game-list", kLegacyAll, false, true, false};
inline constexpr LegacyRow kGameTypes{"GET", "game-types", kLegacyAll, false, true, false};
inline constexpr LegacyRow kUserGames{"GET", "user-games", kLegacyAll, false, true, false};
inline constexpr LegacyRow kLastSignIns{"GET", "last-ten-sign-in-user", kLegacyAll, false, true,
                                        false};
inline constexpr LegacyRow kUserGameStatus{"POST", "user-game-status", kLegacyAll, false, true,
                                           false};
inline constexpr LegacyRow kUserGameInfo{"POST", "user-game-info", kLegacyAll, false, true, false};
// The path goes on with "Y/M".
inline constexpr LegacyRow kPlayDates{
    "GET", "get-game-play-dates/", kLegacyAuthorization, false, true, false};
inline constexpr LegacyRow kActivityBoard{"POST", "game-activity-board", kLegacyAll, false, true,
                                          false};
inline constexpr LegacyRow kTraining{"GET", "game-training", kLegacyAll, true, true, false};
inline constexpr LegacyRow kTrainingLog{"GET", "get-training-log", kLegacyAll, false, true, false};
inline constexpr LegacyRow kWeekDays{"POST", "play-count-in-week", kLegacyAll, true, true, false};
inline constexpr LegacyRow kTodayTraining{"GET", "today-training-count", kLegacyAll, false, true,
                                          false};
inline constexpr LegacyRow kSetTutorial{"POST", "set-tutorial-status", kLegacyAll, false, true,
                                        false};
// Waits for a running tutorial write instead of the network.
inline constexpr LegacyRow kGetTutorial{"POST", "get-tutorial-status", kLegacyAll, false, false,
                                        false};
inline constexpr LegacyRow kSetSetting{"POST", "update-user-setting", kLegacyAll, false, true,
                                       false};
inline constexpr LegacyRow kGetSettings{"GET", "get-user-setting", kLegacyAll, false, true, false};
inline constexpr LegacyRow kAddDevice{"POST", "add-user-device", kLegacyAll, false, true, false};
inline constexpr LegacyRow kAdType{"POST", "get-ad?screen=end_score", kLegacyAll, false, true,
                                   false};
inline constexpr LegacyRow kFaq{"POST", "get-faq", kLegacyAll, true, true, false};
// An absolute address (the geolocation setting), not built on the base address.
inline constexpr LegacyRow kGeolocation{"GET", "",    kLegacyContentType | kLegacyRequestedWith,
                                        false, false, false};
// These two go on with "&country_code=CC".
inline constexpr LegacyRow kCountryStatus{"POST", "country-status", kLegacyAll, true, false, false};
inline constexpr LegacyRow kUserCountries{"GET", "get-countries", kLegacyAuthorization, false, true,
                                          false};
inline constexpr LegacyRow kPrizes{"POST", "prizes", kLegacyAll, true, false, false};
// The leaderboard's: the board on the current client's address, the winners on the older one's.
inline constexpr LegacyRow kUsersPoints{"POST", "users-points", kLegacyAll, false, true, false};
inline constexpr LegacyRow kTopMonthly{"POST", "top-monthly-winner", kLegacyAll, true, true, false};
}  // namespace legacy_rows

// base + path, then "?language_id=N" when the row asks for it, then `query` ("key=value", its
// value already escaped) after "&" or "?".
std::string LegacyAddress(const std::string& base, const LegacyRow& row, int languageId,
                          const std::string& query = "");

// The request of a row. `jsonBody` empty: no body.
HttpRequest BuildLegacyRequest(const std::string& address, const LegacyRow& row,
                               const std::string& sessionToken, std::string jsonBody = "");

// A record as the body: every field, in declared order.
template <class T>
std::string LegacyBody(const T& record) {
    return kq::json::ToJson(record);
}

// A JSON text for the log and the diagnostic label: every "password", "password_confirmation",
// "old_password", "token", "access_token" and "device_dui" member removed at any depth. Text that
// is not JSON is not shown at all.
std::string WithoutSecrets(std::string_view jsonText);

// True while the older client holds its requests (the device is offline).
bool LegacyOffline();

// The finished request of SendLegacy; shared, so that it outlives either routine.
struct LegacyReply {
    std::shared_ptr<HttpOperation> op;
    const HttpResponse& response() const { return op->response(); }
    bool connectionFailed() const { return op->response().connectionError; }
    const std::string& body() const { return op->response().body; }
};

// Waits while offline when the row does, then sends (logging the address and the body without
// secrets) and puts the finished operation into `out`.
Routine SendLegacy(HttpRequest request, LegacyRow row, std::shared_ptr<LegacyReply> out);

}  // namespace kq
