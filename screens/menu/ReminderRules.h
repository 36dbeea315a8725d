// The reminders calendar's decisions as plain functions: the Monday-first grid, the day keys and
// their calendar order, and the time text of the three pickers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "screens/menu/StreakRules.h"

namespace kq::menu {

// The time a reminder has when none is stored.
inline constexpr const char* kDefaultReminderTime = "12-00-AM";

// The weekday of the 1st counted from Monday (Monday 0 .. Sunday 6) less one: day d sits in
// cell d + MondayFirstIndex.
int MondayFirstIndex(YearMonth shown);
// "05-05-2024": day, month, year.
std::string ReminderKey(int day, int month, int year);
// Reads "dd-MM-yyyy" of a real date; nothing otherwise.
std::optional<Date> ParseReminderKey(const std::string& key);
// Ascending calendar order (year, month, day); unreadable keys go last in their own order.
void SortReminderKeys(std::vector<std::string>& keys);
// Adds the key when it is absent, removes it when present; the list stays sorted.
void ToggleReminderKey(std::vector<std::string>& keys, const std::string& key);

// "7-30-PM": hours, minutes, AM or PM.
std::string ReminderTime(const std::string& hours, const std::string& minutes,
                         const std::string& half);
// What the AM/PM picker shows for its panel "AM" or "PM": the Arabic "ص" / "م" right to left,
// the panel's own name otherwise. The stored time always keeps "AM" / "PM".
std::string HalfDayLabel(const std::string& half, bool rtl);
// The three parts of a stored time ("7-30-PM"); the default's parts for an empty or unreadable
// one.
struct ReminderTimeParts {
    std::string hours, minutes, half;
};
ReminderTimeParts SplitReminderTime(const std::string& time);
// The picker panel a part names; the first panel when it names none.
int PanelIndexOf(const std::vector<std::string>& panels, const std::string& part);

}  // namespace kq::menu
