// The local calendar clock: date arithmetic, the strict readers and the test override.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace kq {
namespace {

// Pins the calendar functions to known dates, then the text readers, then the override that fixes
// today and now. The dates cover month and year ends, the century rule (2000 has a leap day, 1900
// and 2100 don't) and days before 1970, where a weekday worked out from a negative day count must
// still land in 0 to 6.
TEST(ClockTest, DateArithmeticAcrossMonthsYearsAndLeapDays) {
    struct Case {
        Date from;
        int days;
        Date to;
        int weekday;  // of `to`, 0 = Sunday
    };
    const Case cases[] = {
        {{2026, 12, 28}, 0, {2026, 12, 28}, 1}, {{2026, 12, 31}, 1, {2027, 1, 1}, 5},
        {{2024, 2, 28}, 1, {2024, 2, 29}, 4},   {{2023, 2, 28}, 1, {2023, 3, 1}, 3},
        {{2000, 3, 1}, -1, {2000, 2, 29}, 2},   {{1900, 3, 1}, -1, {1900, 2, 28}, 3},
        {{1970, 1, 1}, -1, {1969, 12, 31}, 3},  {{2027, 1, 2}, -6, {2026, 12, 27}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddDays(c.from, c.days), c.to) << IsoDate(c.from) << " + " << c.days;
        EXPECT_EQ(Weekday(c.to), c.weekday) << IsoDate(c.to);
    }
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    // A month that doesn't exist has zero days, so no day number can fit it.
    EXPECT_EQ(DaysInMonth(2026, 13), 0);
}

TEST(ClockTest, ReadersTakeOnlyWellFormedRealValues) {
    EXPECT_EQ(ParseIsoDate("2026-12-28"), (Date{2026, 12, 28}));
    EXPECT_EQ(ParseIsoDate("2024-02-29"), (Date{2024, 2, 29}));
    // Fields need their full width and the whole text must be used up, so a missing zero or a
    // trailing letter is refused as firmly as 31 April.
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-1-01", "26-12-28", "2026/12/28",
                            "2026-12-28x", "", "2026-00-10", "2026-04-31"})
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
    // Seconds may be left out and then read as 0.
    EXPECT_EQ(ParseTimeOfDay("07:05"), (TimeOfDay{7, 5, 0}));
    EXPECT_EQ(ParseTimeOfDay("23:59:59"), (TimeOfDay{23, 59, 59}));
    for (const char* bad : {"24:00", "7:05", "12:60", "12:00:60", "12-00", "12:00:0"})
        EXPECT_FALSE(ParseTimeOfDay(bad)) << bad;
    EXPECT_EQ(IsoDate({987, 3, 4}), "0987-03-04");
}

TEST(ClockTest, OverrideStandsTheAppOnADayUntilCleared) {
    Clock::SetToday(Date{2027, 1, 2});
    Clock::SetNow(TimeOfDay{8, 30, 0});
    EXPECT_EQ(Clock::TodayIso(), "2027-01-02");
    EXPECT_EQ(Clock::Year(), 2027);
    EXPECT_EQ(Clock::Month(), 1);
    EXPECT_EQ(Clock::Weekday(), 6);
    EXPECT_EQ(Clock::Now(), (TimeOfDay{8, 30, 0}));
    // The override belongs to the whole process, so it is cleared here lest later tests stay on
    // this day.
    Clock::SetToday(std::nullopt);
    Clock::SetNow(std::nullopt);
    EXPECT_TRUE(IsValidDate(Clock::Today()));
    EXPECT_NE(Clock::TodayIso(), "2027-01-02");
}

}  // namespace
}  // namespace kq
