// The streak calendar's and the reminders calendar's rules: grid cells, month steps, run lines,
// history texts, reminder keys and their order, the pickers' time; the settings area's rules.
#include <gtest/gtest.h>

#include "screens/menu/ReminderRules.h"
#include "screens/menu/SettingsRules.h"
#include "screens/menu/StreakRules.h"

namespace kq::menu {
namespace {

using Pieces = std::vector<std::pair<int, int>>;

TEST(StreakRulesTest, DaysSitInTheSundayFirstGridOfTheirMonthOnly) {
    // June 2026 starts on a Monday, May 2026 on a Friday (31 days: six rows), August 2026 on a
    // Saturday (its 31st is the grid's 37th cell).
    EXPECT_EQ(SundayFirstIndex({2026, 6}), 0);
    EXPECT_EQ(DayCell({2026, 6}, "2026-06-01"), 1);
    EXPECT_EQ(DayCell({2026, 6}, "2026-06-27"), 27);
    EXPECT_EQ(DayCell({2026, 5}, "2026-05-31"), 35);
    EXPECT_EQ(DayCell({2026, 8}, "2026-08-31"), 36);
    EXPECT_EQ(SundayFirstIndex({2026, 2}), -1);  // a Sunday: day 1 in cell 0
    EXPECT_EQ(DayCell({2026, 2}, "2026-02-01"), 0);
    // Another month's day, a bad date and a grid too small mark nothing.
    EXPECT_EQ(DayCell({2026, 6}, "2026-05-04"), std::nullopt);
    EXPECT_EQ(DayCell({2026, 6}, "2025-06-04"), std::nullopt);
    EXPECT_EQ(DayCell({2026, 6}, "2026-06-31"), std::nullopt);
    EXPECT_EQ(DayCell({2026, 6}, "garbage"), std::nullopt);
    EXPECT_EQ(DayCell({2026, 8}, "2026-08-31", 35), std::nullopt);
    EXPECT_EQ(DayLabel(1), "01");
    EXPECT_EQ(DayLabel(31), "31");
}

TEST(StreakRulesTest, MonthsStepWithoutALimitAndLeapYearsCount) {
    EXPECT_EQ(StepMonth({2026, 12}, 1), (YearMonth{2027, 1}));
    EXPECT_EQ(StepMonth({2026, 1}, -1), (YearMonth{2025, 12}));
    EXPECT_EQ(StepMonth({2026, 6}, -18), (YearMonth{2024, 12}));
    EXPECT_EQ(StepMonth({2026, 6}, 0), (YearMonth{2026, 6}));
    EXPECT_EQ(StepMonth({0, 1}, -1), (YearMonth{-1, 12}));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
}

TEST(StreakRulesTest, RunsAreJoinedRowByRow) {
    struct Case {
        int first, last;
        Pieces pieces;
    };
    const Case june2026[] = {
        {3, 5, {{3, 5}}},                      // Wed-Fri: one row
        {4, 16, {{4, 6}, {7, 13}, {14, 16}}},  // Thu-Tue over three rows
        {6, 7, {}},                            // Sat-Sun: two rows, one day apart
        {6, 9, {{7, 9}}},                      // a piece never starts on a Saturday
        {4, 7, {{4, 6}}},                      // a last piece of only a Sunday gets no line
        {26, 27, {{26, 27}}},                  // Fri-Sat
        {20, 23, {{21, 23}}},                  // Sat-Tue
        {5, 5, {{5, 5}}},                      // one day: a zero-length line
        {1, 30, {{1, 6}, {7, 13}, {14, 20}, {21, 27}, {28, 30}}},
        {5, 3, {}},  // reversed, outside the month: nothing
        {0, 3, {}},
        {29, 31, {}},
    };
    for (const Case& c : june2026)
        EXPECT_EQ(RunLines({2026, 6}, c.first, c.last), c.pieces) << c.first << "-" << c.last;
}

TEST(StreakRulesTest, HistoryTexts) {
    EXPECT_EQ(RunDatesText(4, 16, "June", 2026, false), "4-16 JUNE, 2026");
    // Arabic letters unchanged, the comma Arabic.
    EXPECT_EQ(RunDatesText(26, 27, "\xD9\x8A\xD9\x88\xD9\x86\xD9\x8A\xD9\x88", 2026, true),
              "26-27 \xD9\x8A\xD9\x88\xD9\x86\xD9\x8A\xD9\x88\xD8\x8C 2026");
    EXPECT_EQ(MonthYearText("June", "2026", false), "June, 2026");
    EXPECT_EQ(MonthYearText("\xD9\x8A\xD9\x88\xD9\x86\xD9\x8A\xD9\x88", "2026", true),
              "\xD9\x8A\xD9\x88\xD9\x86\xD9\x8A\xD9\x88\xD8\x8C 2026");
    EXPECT_EQ(RunLengthText(4, 16, "days in a row"), "13 days in a row");
    EXPECT_EQ(StreakTypeIndex("low"), 0);
    EXPECT_EQ(StreakTypeIndex("fair"), 1);
    EXPECT_EQ(StreakTypeIndex("hot"), 2);
    EXPECT_EQ(StreakTypeIndex("Hot"), std::nullopt);
}

TEST(ReminderRulesTest, MondayFirstGridAndKeys) {
    EXPECT_EQ(MondayFirstIndex({2026, 6}), -1);  // a Monday: day 1 in cell 0
    EXPECT_EQ(MondayFirstIndex({2026, 3}), 5);   // a Sunday: day 31 in cell 36
    EXPECT_EQ(MondayFirstIndex({2026, 8}), 4);   // a Saturday
    EXPECT_EQ(ReminderKey(5, 5, 2024), "05-05-2024");
    EXPECT_EQ(ReminderKey(28, 12, 2026), "28-12-2026");
    EXPECT_EQ(ParseReminderKey("03-01-2027"), (Date{2027, 1, 3}));
    for (const char* bad :
         {"3-1-2027", "31-02-2026", "2027-01-03", "", "aa-bb-cccc", "03-01-2027 "})
        EXPECT_EQ(ParseReminderKey(bad), std::nullopt) << bad;
}

TEST(ReminderRulesTest, KeysKeepCalendarOrderAndUnreadableOnesGoLast) {
    std::vector<std::string> keys{"28-12-2026", "bad", "03-01-2027", "05-12-2026", "1-1-2020"};
    SortReminderKeys(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"05-12-2026", "28-12-2026", "03-01-2027", "bad",
                                              "1-1-2020"}));
    std::vector<std::string> chosen;
    for (const char* key : {"28-12-2026", "05-12-2026", "03-01-2027", "15-12-2026"})
        ToggleReminderKey(chosen, key);
    ToggleReminderKey(chosen, "15-12-2026");  // a second tap takes the day off
    EXPECT_EQ(chosen, (std::vector<std::string>{"05-12-2026", "28-12-2026", "03-01-2027"}));
}

TEST(ReminderRulesTest, TimeTextAndPickerPanels) {
    EXPECT_EQ(ReminderTime("7", "30", "PM"), "7-30-PM");
    struct Case {
        const char* stored;
        const char *hours, *minutes, *half;
    };
    const Case cases[] = {{"7-30-PM", "7", "30", "PM"},   {"12-00-AM", "12", "00", "AM"},
                          {"07-05-AM", "07", "05", "AM"}, {"", "12", "00", "AM"},
                          {"7--PM", "12", "00", "AM"},    {"13-00-AM", "12", "00", "AM"}};
    for (const Case& c : cases) {
        ReminderTimeParts parts = SplitReminderTime(c.stored);
        EXPECT_EQ(parts.hours, c.hours) << c.stored;
        EXPECT_EQ(parts.minutes, c.minutes) << c.stored;
        EXPECT_EQ(parts.half, c.half) << c.stored;
    }
    std::vector<std::string> hours;
    for (int h = 1; h <= 12; ++h) hours.push_back(std::to_string(h));
    EXPECT_EQ(PanelIndexOf(hours, "7"), 6);
    EXPECT_EQ(PanelIndexOf(hours, "12"), 11);
    EXPECT_EQ(PanelIndexOf(hours, "07"), 0);  // names no panel: the first
    EXPECT_EQ(PanelIndexOf({}, "7"), 0);
}

TEST(SettingsRulesTest, LanguageButtonsAndProceed) {
    EXPECT_FLOAT_EQ(LanguageButtonDelay(0), 1.0f);
    EXPECT_FLOAT_EQ(LanguageButtonDelay(1), 1.3f);
    EXPECT_FLOAT_EQ(LanguageButtonDelay(2), 1.6f);
    EXPECT_FALSE(ProceedEnabled(1, 1));
    EXPECT_TRUE(ProceedEnabled(2, 1));
    EXPECT_FALSE(ProceedEnabled(0, 1));  // nothing chosen yet
    const std::vector<std::string> languages{"English", "Arabic"};
    EXPECT_EQ(*LanguageAt(languages, 2), "Arabic");
    EXPECT_EQ(LanguageAt(languages, 0), nullptr);
    EXPECT_EQ(LanguageAt(languages, 3), nullptr);
    EXPECT_EQ(LanguageAt(std::vector<std::string>{}, 1), nullptr);
}

TEST(SettingsRulesTest, ParagraphsHeadersAndTheReasonForLeaving) {
    EXPECT_EQ(NormaliseParagraph("One\r\nTwo\tthree\rfour"), "One\n\nTwo three\nfour");
    EXPECT_EQ(FaqHeaderHeight(1), 50.0f);
    EXPECT_EQ(FaqHeaderHeight(2), 80.0f);
    EXPECT_EQ(FaqHeaderHeight(3), 80.0f);
    EXPECT_EQ(FaqHeaderHeight(0), 80.0f);
    EXPECT_EQ(LeavingFeedback({}, "typed"), std::nullopt);
    EXPECT_EQ(LeavingFeedback({{"Option B", "I play too rarely"}}, "typed"), "I play too rarely");
    EXPECT_EQ(LeavingFeedback({{"Option E", "Other"}}, "too many reminders"), "too many reminders");
    EXPECT_EQ(LeavingFeedback({{"Option E", "Other"}}, ""), "");
}

}  // namespace
}  // namespace kq::menu
