// Civil-date arithmetic on the proleptic Gregorian calendar and the month grid.
#include "legacy/CalendarRules.h"

#include <algorithm>
#include <charconv>

namespace kq::calendar {

// Converts between civil dates and day counts, and uses that to lay a month and its play days on
// the calendar's cells. DayNumber and FromDayNumber are inverses that treat March as the first
// month, which puts the leap day at the end of a year. Weekday builds on DayNumber, FirstIndex on
// Weekday, and DayCells and PlayDayMarks on FirstIndex, so a change to the Monday-first column
// rule moves days and marks together. The functions keep no state.
long DayNumber(const Date& date) {
    // Days from civil, after H. Hinnant's algorithm.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    // Rounds down for negative years, where plain division would round towards zero: year -1
    // belongs to era -1 with yoe 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (date.month + 9) % 12;
    // Gives the days before the month, counted from March: 0 for March, 31 for April, 61 for May.
    // For 1970-01-01, mp is 10 and doy is 306, which leads to day number 0.
    const long doy = (153 * mp + 2) / 5 + date.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date FromDayNumber(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    // Takes out the leap days before dividing, so that a leap year's last day stays in its own
    // year. For doe 1460, a 29 February, 1459 / 365 gives 3, where 1460 / 365 would give 4.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    Date d;
    d.day = int(doy - (153 * mp + 2) / 5 + 1);
    d.month = int(mp < 10 ? mp + 3 : mp - 9);
    d.year = int(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

int Weekday(const Date& date) {
    const long n = DayNumber(date);
    // Day 0 was a Thursday, hence the 4. The second form keeps the remainder from going negative:
    // n = -5 gives 6, a Saturday, and n = -4 gives 0, a Sunday.
    return int(n >= -4 ? (n + 4) % 7 : (n + 5) % 7 + 6);
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range has no days, and the check also guards the table index below.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

Date AddMonths(const Date& date, int months) {
    // Counts months from year 0 with January as 0. For 31 January 2024 plus 1 this is 24289, which
    // gives year 2024, month 2 and a day cut to 29.
    int index = date.year * 12 + (date.month - 1) + months;
    Date d;
    // Rounds down below zero, so index -1 is December of year -1.
    d.year = index >= 0 ? index / 12 : (index - 11) / 12;
    d.month = index - d.year * 12 + 1;
    d.day = std::min(date.day, DaysInMonth(d.year, d.month));
    return d;
}

Date AddYears(const Date& date, int years) {
    // Goes through months to get the same day limit: 29 February 2024 plus a year is 28 February
    // 2025.
    return AddMonths(date, years * 12);
}

std::optional<Date> ParseDate(std::string_view text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t at, size_t length, int& out) {
        auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + length, out);
        // Requires the whole field to be digits the parser consumed, so "5x" is refused instead of
        // read as 5.
        return ec == std::errc() && end == text.data() + at + length;
    };
    Date d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day))
        return std::nullopt;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
        return std::nullopt;
    return d;
}

const char* WeekdayName(const Date& date) {
    static const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
    return names[Weekday(date)];
}

int GetDays(int weekday) {
    if (weekday < 0 || weekday > 6) return 0;
    return weekday == 0 ? 7 : weekday;
}

int FirstIndex(int year, int month) {
    // September 2024 starts on a Sunday, so the result is 6 and day 1 sits at entry 7, the last
    // column of the first row.
    return GetDays(Weekday({year, month, 1})) - 1;
}

std::vector<int> DayCells(int year, int month) {
    std::vector<int> cells;
    const int first = FirstIndex(year, month);
    for (int d = 1; d <= DaysInMonth(year, month); ++d) cells.push_back(first + d);
    return cells;
}

std::vector<CellMark> PlayDayMarks(int year, int month, const CalenderDetails& days) {
    std::vector<CellMark> marks;
    const int first = FirstIndex(year, month);
    const int last = DaysInMonth(year, month);
    auto inMonth = [&](const Date& d) { return d.year == year && d.month == month; };
    for (const std::string& text : days.dates) {
        std::optional<Date> d = ParseDate(text);
        if (!d || !inMonth(*d)) continue;
        marks.push_back({first + d->day, Mark::Single});
        marks.push_back({first + d->day + 1, Mark::Hidden});
    }
    const Date monthStart{year, month, 1}, monthEnd{year, month, last};
    for (const EdgeDates& run : days.consecutive) {
        std::optional<Date> from = ParseDate(run.date1), to = ParseDate(run.date2);
        // Drops runs that are unreadable, reversed or wholly outside the month; a run that merely
        // crosses an edge goes on.
        if (!from || !to || *to < *from || *to < monthStart || monthEnd < *from) continue;
        if (inMonth(*from)) marks.push_back({first + from->day, Mark::RunStart});
        if (inMonth(*to)) {
            // Comes after the start mark, so a run of one day ends up with the end look.
            marks.push_back({first + to->day, Mark::RunEnd});
            marks.push_back({first + to->day + 1, Mark::Hidden});
        }
        // Limits the inner days to the shown month. A run from 29 April to 3 May 2024, shown in
        // May, gets inner marks for days 1 and 2 at cells 3 and 4, an end mark at cell 5 and no
        // start mark.
        const long begin = std::max(DayNumber(*from) + 1, DayNumber(monthStart));
        const long end = std::min(DayNumber(*to) - 1, DayNumber(monthEnd));
        for (long n = begin; n <= end; ++n)
            marks.push_back({first + FromDayNumber(n).day, Mark::RunInner});
    }
    // Cell 42 is never a day; a mark there has no cell to land on.
    std::erase_if(marks, [](const CellMark& m) { return m.cell < 1 || m.cell > 42; });
    return marks;
}

}  // namespace kq::calendar
