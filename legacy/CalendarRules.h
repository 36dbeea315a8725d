// The play calendar's pure rules: civil dates, the month grid of 42 cells and where the service's
// play days and runs land on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/records/UserGeneralRecords.h"

namespace kq::calendar {

struct Date {
    int year = 1970, month = 1, day = 1;
    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date&, const Date&) = default;
};

// 0 Sunday … 6 Saturday, as a clock's weekday.
int Weekday(const Date& date);
int DaysInMonth(int year, int month);
// Days since 1970-01-01, and back.
long DayNumber(const Date& date);
Date FromDayNumber(long days);
// Moves by whole months; a day beyond the new month's end becomes its last day.
Date AddMonths(const Date& date, int months);
Date AddYears(const Date& date, int years);
// "yyyy-MM-dd" (a time after it is ignored); nothing when it is not a real date.
std::optional<Date> ParseDate(std::string_view text);
// "Monday" … "Sunday".
const char* WeekdayName(const Date& date);

// The column of a weekday, 1-based from Monday (0 Sunday … 6 Saturday in): Monday 1 … Sunday 7;
// any other value 0.
int GetDays(int weekday);
// The cell list's entry before day 1 of the month: day d sits at entry FirstIndex + d.
int FirstIndex(int year, int month);
// The entries (1 … 41) that show a day, in day order: entry FirstIndex + d for d = 1 … n.
std::vector<int> DayCells(int year, int month);

enum class Mark { Single, RunStart, RunInner, RunEnd, Hidden };
struct CellMark {
    int cell;
    Mark mark;
    friend bool operator==(const CellMark&, const CellMark&) = default;
};
// The marks of the service's play days on the month's cells, in the order they are drawn: single
// days (each followed by the hidden tint on the next cell), then the runs. Dates that do not
// parse or lie outside the month are skipped; runs are compared as whole dates, so a run across
// a month edge marks only the days inside the shown month (start or end only where they are).
std::vector<CellMark> PlayDayMarks(int year, int month, const CalenderDetails& days);

}  // namespace kq::calendar
