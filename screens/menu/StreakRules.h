// The streak calendar's decisions as plain functions: where a day sits in the month grid, the
// line pieces that join a run of played days, and the history row's texts.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"

namespace kq::menu {

// The calendar grid: six weeks of seven days, Sunday first; enough for a 31-day month that
// starts on a Friday or Saturday.
inline constexpr int kCalendarCells = 42;

struct YearMonth {
    int year = 1970, month = 1;
    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};
// The month `delta` months on (back when negative), without a limit.
YearMonth StepMonth(YearMonth shown, int delta);

// The weekday of the 1st (Sunday 0 .. Saturday 6) less one: day d sits in cell d + FirstIndex.
int SundayFirstIndex(YearMonth shown);
// The cell of an ISO date ("yyyy-MM-dd") of the shown month; nothing for a date of another
// month, an unreadable one, or a cell past the grid.
std::optional<int> DayCell(YearMonth shown, const std::string& iso, int cells = kCalendarCells);
// "01" .. "31".
std::string DayLabel(int day);

// The line pieces (first day, last day) that join a run of days `first` .. `last` of the shown
// month: one piece when both lie in one grid row (a one-day run gives a zero-length piece), none
// when they lie in two rows and are less than two days apart, else one piece per week row: a
// piece never starts on a Saturday and ends on a Saturday or on the run's last day; a last
// piece that would be only a Sunday gets no line.
std::vector<std::pair<int, int>> RunLines(YearMonth shown, int first, int last);

// A month and its year as the calendars head them: "June, 2026"; right to left the comma is the
// Arabic one ("يونيو، 2026").
std::string MonthYearText(const std::string& monthName, const std::string& year, bool rtl);
// A run as the history lists it: "4-16 JUNE, 2026" (the month name upper-cased).
std::string RunDatesText(int first, int last, const std::string& monthName, int year, bool rtl);
// "13 days in a row": the run's length and the text after it.
std::string RunLengthText(int first, int last, const std::string& daysInRowText);
// low 0, fair 1, hot 2; nothing for another type.
std::optional<int> StreakTypeIndex(const std::string& streakType);

}  // namespace kq::menu
