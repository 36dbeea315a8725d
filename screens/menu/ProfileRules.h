// The profile panel's and the profile settings' decisions as plain functions: recent-activity
// rows, points text, icon size, insight fill, the password checks, the phone number to show and
// to send, the expandable fields, and the domain editor's selection.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/records/AppTranslation.h"
#include "services/records/UserGeneralRecords.h"

namespace kq::menu {

// --- Recent activity ---

// A day shows at least three rows: its games, then empty rows.
int RecentRowCount(int games);
// `point` (or "0.0" when it is empty), a blank and the points word.
std::string RecentPointsText(const std::string& point, const std::string& word);

enum class DayStatus { Completed, NotTrained, Incomplete, Other };
DayStatus DayStatusOf(const std::string& status);

struct IconSize {
    float width = 0, height = 0;
};
// A picture's natural size scaled so that its longer side is `longSide`; an empty picture gives
// an empty size.
IconSize ScaledIcon(float width, float height, float longSide = 40);

// --- Insights ---

// The sum of the monthly percentages over twelve months at 100; 0 for a missing entry.
float InsightFill(const std::vector<StatisticsDomain>& statistics, int domain);
// An insight bar's fill as the whole percentage shown beside it ("45%"), 0 to 100.
std::string InsightPercent(float fill);

// --- Profile settings ---

inline constexpr float kClosedFieldHeight = 50;
inline constexpr float kFieldSeconds = 0.25f;
inline constexpr float kStatusBarSeconds = 2.0f;
inline constexpr const char* kPhonePlaceholder = "XXXXXXXXXX";

// Length of UTF-8 text in UTF-16 code units (a character above U+FFFF counts two).
size_t Utf16Length(const std::string& utf8);

enum class PasswordEntry { None, Current, New, Confirmation };
enum class PasswordMessage { None, NoPassword, Short, Unmatched };
struct PasswordProblem {
    PasswordEntry under = PasswordEntry::None;
    PasswordMessage message = PasswordMessage::None;
    bool ok() const { return message == PasswordMessage::None; }
};
inline constexpr size_t kMinPasswordUnits = 7;
// The first failing check, in the page's order; none when the change may be sent.
PasswordProblem CheckPasswordChange(const std::string& current, const std::string& next,
                                    const std::string& confirmation);
// The message text of a problem from the sign-up answers' texts.
std::string PasswordMessageText(PasswordMessage message, const SignUpResponses& texts);

// The phone shown: the profile's number, the placeholder when it has none.
std::string PhoneShown(const std::string& loginNumber);
// The phone sent: the entered number, else the profile's, else "" (the placeholder is shown
// only, never sent).
std::string PhoneToSend(const std::string& entered, const std::string& loginNumber);
// The age shown: the number when above 0, else "".
std::string AgeShown(int age);
// The gender a stored value selects; nothing for a value that is none of "male", "female", "".
std::optional<std::string> GenderOf(const std::string& stored);
// The status bar's complete state: every shown value is filled.
bool ProfileComplete(const std::string& name, const std::string& age, const std::string& email,
                     const std::string& gender);

// The open field after tapping field `tapped` (-1 closes every field).
int NextOpenField(int open, int tapped);
// The height a field animates to.
float FieldHeight(int field, int open, float heightTarget);

// --- Domain editor ---

// Selects or deselects a domain, keeping selection order (kept ones first, added ones after);
// returns whether the save button may be pressed (something stays selected).
bool ToggleDomain(std::vector<int>& selected, int domain);

}  // namespace kq::menu
