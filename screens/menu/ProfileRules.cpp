// The profile panel's and the profile settings' decisions.
#include "screens/menu/ProfileRules.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace kq::menu {

// Turns stored profile values and typed entries into what the pages show, send or refuse. The
// functions keep no state between calls, and ToggleDomain is the one that changes an argument, the
// caller's list. A password form goes through CheckPasswordChange, which measures with
// Utf16Length, and PasswordMessageText then turns the resulting code into words from the
// translation.
int RecentRowCount(int games) {
    return std::max(3, games);
}

std::string RecentPointsText(const std::string& point, const std::string& word) {
    return (point.empty() ? std::string("0.0") : point) + " " + word;
}

DayStatus DayStatusOf(const std::string& status) {
    if (status == "completed") return DayStatus::Completed;
    if (status == "notTrained") return DayStatus::NotTrained;
    if (status == "incomplete") return DayStatus::Incomplete;
    return DayStatus::Other;
}

IconSize ScaledIcon(float width, float height, float longSide) {
    // Written as a negated comparison so that NaN is caught along with zero and negative sides.
    // Otherwise 80 x 40 with a long side of 40 gets the scale 0.5 and becomes 40 x 20.
    if (!(width > 0) || !(height > 0)) return {};
    const float scale = longSide / std::max(width, height);
    return {width * scale, height * scale};
}

float InsightFill(const std::vector<StatisticsDomain>& statistics, int domain) {
    if (domain < 0 || domain >= int(statistics.size())) return 0.0f;
    long long sum = 0;
    // The total is a long long so that large entries cannot overflow an int. Twelve entries of 45
    // add up to 540, a fill of 0.45.
    for (int p : statistics[size_t(domain)].data) sum += p;
    return float(sum) / 1200.0f;
}

std::string InsightPercent(float fill) {
    // NaN would pass through clamp and has no usable rounding, so it counts as 0, and so does
    // infinity. A fill of 1.3 is cut to 1 and gives "100%".
    const float share = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
    return std::to_string(int(std::lround(share * 100))) + "%";
}

size_t Utf16Length(const std::string& utf8) {
    size_t units = 0;
    for (char32_t c : text::Utf8ToUtf32(utf8)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

PasswordProblem CheckPasswordChange(const std::string& current, const std::string& next,
                                    const std::string& confirmation) {
    if (current.empty()) return {PasswordEntry::Current, PasswordMessage::NoPassword};
    if (next.empty()) return {PasswordEntry::New, PasswordMessage::NoPassword};
    if (confirmation.empty()) return {PasswordEntry::Confirmation, PasswordMessage::NoPassword};
    // Emptiness is ruled out for all three entries before length and equality are looked at. "abc"
    // confirmed as "abd" is therefore reported as Short under the new password, not as Unmatched.
    if (Utf16Length(next) < kMinPasswordUnits) return {PasswordEntry::New, PasswordMessage::Short};
    if (confirmation != next) return {PasswordEntry::Confirmation, PasswordMessage::Unmatched};
    return {};
}

std::string PasswordMessageText(PasswordMessage message, const SignUpResponses& texts) {
    switch (message) {
        case PasswordMessage::NoPassword:
            return texts.noPasswordtext;
        case PasswordMessage::Short:
            return texts.shortPasswordtext;
        case PasswordMessage::Unmatched:
            return texts.unmatchedPasswordtext;
        case PasswordMessage::None:
            break;
    }
    return "";
}

std::string PhoneShown(const std::string& loginNumber) {
    return loginNumber.empty() ? std::string(kPhonePlaceholder) : loginNumber;
}

std::string PhoneToSend(const std::string& entered, const std::string& loginNumber) {
    return entered.empty() ? loginNumber : entered;
}

std::string AgeShown(int age) {
    return age > 0 ? std::to_string(age) : std::string();
}

std::optional<std::string> GenderOf(const std::string& stored) {
    // An empty string is a valid answer meaning no choice, distinct from nullopt, which tells the
    // caller to keep its present choice.
    if (stored == "male" || stored == "female" || stored.empty()) return stored;
    return std::nullopt;
}

bool ProfileComplete(const std::string& name, const std::string& age, const std::string& email,
                     const std::string& gender) {
    return !name.empty() && !age.empty() && !email.empty() && !gender.empty();
}

int NextOpenField(int open, int tapped) {
    return tapped == open ? -1 : tapped;
}

float FieldHeight(int field, int open, float heightTarget) {
    return field == open ? heightTarget : kClosedFieldHeight;
}

bool ToggleDomain(std::vector<int>& selected, int domain) {
    // With {2, 5}, toggling 2 leaves {5}, and toggling it again gives {5, 2}.
    auto at = std::find(selected.begin(), selected.end(), domain);
    if (at != selected.end())
        selected.erase(at);
    else
        selected.push_back(domain);
    return !selected.empty();
}

}  // namespace kq::menu
