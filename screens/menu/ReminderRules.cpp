// The reminders calendar's grid, keys and time text.
#include "screens/menu/ReminderRules.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <tuple>

namespace kq::menu {

// Holds the calendar and time rules of the reminders as functions without shared state. Days
// travel as text keys: ReminderKey writes them, ParseReminderKey reads them back, and sorting goes
// through the parsed date. Stored times are split with a fallback, so the pickers get three usable
// parts even from unreadable text.
int MondayFirstIndex(YearMonth shown) {
    return (Weekday(Date{shown.year, shown.month, 1}) + 6) % 7 - 1;
}

// The zero padding matters: ParseReminderKey accepts exactly two digits for day and month, so
// "5-5-2024" would not be read back.
std::string ReminderKey(int day, int month, int year) {
    char text[24];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", day, month, year);
    return text;
}

std::optional<Date> ParseReminderKey(const std::string& key) {
    static const std::regex shape(R"((\d{2})-(\d{2})-(\d{4}))");
    std::smatch m;
    if (!std::regex_match(key, m, shape)) return std::nullopt;
    Date date{std::stoi(m[3]), std::stoi(m[2]), std::stoi(m[1])};
    // The pattern checks digits only. "31-02-2024" passes it and is turned down here.
    if (!IsValidDate(date)) return std::nullopt;
    return date;
}

void SortReminderKeys(std::vector<std::string>& keys) {
    // Comparing the texts would put "01-06-2024" before "31-05-2024". As tuples, (0, 2024, 5, 31)
    // comes before (0, 2024, 6, 1).
    auto order = [](const std::string& key) {
        std::optional<Date> d = ParseReminderKey(key);
        // Unreadable keys compare equal to each other and after every date.
        return d ? std::tuple(0, d->year, d->month, d->day) : std::tuple(1, 0, 0, 0);
    };
    std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        return order(a) < order(b);
    });
}

void ToggleReminderKey(std::vector<std::string>& keys, const std::string& key) {
    auto at = std::find(keys.begin(), keys.end(), key);
    if (at != keys.end())
        keys.erase(at);
    else
        keys.push_back(key);
    SortReminderKeys(keys);
}

std::string ReminderTime(const std::string& hours, const std::string& minutes,
                         const std::string& half) {
    return hours + "-" + minutes + "-" + half;
}

ReminderTimeParts SplitReminderTime(const std::string& time) {
    static const std::regex shape(R"((0?[1-9]|1[0-2])-([0-5][0-9])-(AM|PM))");
    std::smatch m;
    // "13-00-PM" and "7-5-PM" both fail the pattern and give 12, 00, AM.
    if (!std::regex_match(time, m, shape)) return {"12", "00", "AM"};
    return {m[1], m[2], m[3]};
}

int PanelIndexOf(const std::vector<std::string>& panels, const std::string& part) {
    auto at = std::find(panels.begin(), panels.end(), part);
    return at == panels.end() ? 0 : int(at - panels.begin());
}

std::string HalfDayLabel(const std::string& half, bool rtl) {
    if (!rtl) return half;
    if (half == "AM") return "\u0635";
    if (half == "PM") return "\u0645";
    return half;
}

}  // namespace kq::menu
