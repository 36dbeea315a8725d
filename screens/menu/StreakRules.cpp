// The streak calendar's grid positions, run lines and history texts.
#include "screens/menu/StreakRules.h"

#include <cstdio>

#include "engine/text/Case.h"

namespace kq::menu {

// Does the calendar arithmetic and text building for the streak screens, keeping no state between
// calls. The grid side rests on SundayFirstIndex: DayCell adds it to a day to get a cell, and
// RunLines derives each day's week row from it to cut a run where the row changes. The history's
// date line is built on MonthYearText.
YearMonth StepMonth(YearMonth shown, int delta) {
    // Counted in months since year 0, so that any step lands on a real month.
    long total = long(shown.year) * 12 + (shown.month - 1) + delta;
    // Rounds down for negative totals, so the month part stays within 0..11: total -1 gives year
    // -1, and -1 + 12 + 1 is month 12.
    long year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    return {int(year), int(total - year * 12) + 1};
}

int SundayFirstIndex(YearMonth shown) {
    return Weekday(Date{shown.year, shown.month, 1}) - 1;
}

std::optional<int> DayCell(YearMonth shown, const std::string& iso, int cells) {
    std::optional<Date> date = ParseIsoDate(iso);
    if (!date || date->year != shown.year || date->month != shown.month) return std::nullopt;
    // With the 1st on a Sunday the index is -1, so day 1 lands in cell 0.
    int cell = date->day + SundayFirstIndex(shown);
    if (cell < 0 || cell >= cells) return std::nullopt;
    return cell;
}

std::string DayLabel(int day) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", day);
    return text;
}

std::vector<std::pair<int, int>> RunLines(YearMonth shown, int first, int last) {
    int days = DaysInMonth(shown.year, shown.month);
    if (first < 1 || last > days || first > last) return {};
    int offset = SundayFirstIndex(shown) + 1;  // the weekday of the 1st
    auto weekday = [&](int day) { return (offset + day - 1) % 7; };
    auto row = [&](int day) { return (offset + day - 1) / 7; };
    if (row(first) == row(last)) return {{first, last}};
    if (last - first < 2) return {};
    std::vector<int> starts, ends;
    for (int day = first; day <= last; ++day) {
        bool saturday = weekday(day) == 6;
        // With the 1st on a Monday, a run 4..16 starts pieces on 4, 7 and 14 and ends them on 6,
        // 13 and 16.
        if (day < last && !saturday && (day == first || weekday(day) == 0)) starts.push_back(day);
        if ((saturday && day != first) || day == last) ends.push_back(day);
    }
    std::vector<std::pair<int, int>> pieces;
    // For a run 4..14 in that month the ends are 6, 13 and 14 but the starts only 4 and 7, so the
    // lone Sunday's end finds no partner and is dropped.
    for (size_t i = 0; i < starts.size() && i < ends.size(); ++i)
        pieces.emplace_back(starts[i], ends[i]);
    return pieces;
}

std::string MonthYearText(const std::string& monthName, const std::string& year, bool rtl) {
    return monthName + (rtl ? "\u060C " : ", ") + year;
}

std::string RunDatesText(int first, int last, const std::string& monthName, int year, bool rtl) {
    return std::to_string(first) + "-" + std::to_string(last) + " " +
           MonthYearText(text::ToUpper(monthName), std::to_string(year), rtl);
}

std::string RunLengthText(int first, int last, const std::string& daysInRowText) {
    return std::to_string(last - first + 1) + " " + daysInRowText;
}

std::optional<int> StreakTypeIndex(const std::string& streakType) {
    if (streakType == "low") return 0;
    if (streakType == "fair") return 1;
    if (streakType == "hot") return 2;
    return std::nullopt;
}

}  // namespace kq::menu
