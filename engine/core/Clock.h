// The app's local calendar clock: today's date, the month and the weekday, and the time of day.
// KQ_TODAY=yyyy-MM-dd (and KQ_NOW=HH:MM[:SS]) in the environment, read once, make the app stand on
// that day (and moment), so that runs against a service whose day was moved agree with it.
#pragma once

#include <optional>
#include <string>

namespace kq {

// A civil date of the proleptic Gregorian calendar; month 1..12, day 1..31.
struct Date {
    int year = 1970, month = 1, day = 1;
    friend bool operator==(const Date&, const Date&) = default;
};

// A local time of day.
struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// 28..31; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
bool IsValidDate(const Date& date);
// The date `days` days later (earlier when negative).
Date AddDays(Date date, int days);
// 0 = Sunday .. 6 = Saturday.
int Weekday(const Date& date);
// "yyyy-MM-dd", always ASCII digits.
std::string IsoDate(const Date& date);
// Reads "yyyy-MM-dd" exactly (a real date); nothing otherwise.
std::optional<Date> ParseIsoDate(const std::string& text);
// Reads "HH:MM" or "HH:MM:SS" (00:00 .. 23:59:59); nothing otherwise.
std::optional<TimeOfDay> ParseTimeOfDay(const std::string& text);

class Clock {
  public:
    Clock() = delete;
    // Today's local date: a test's override, else KQ_TODAY, else the device's.
    static Date Today();
    static std::string TodayIso() { return IsoDate(Today()); }
    static int Year() { return Today().year; }
    static int Month() { return Today().month; }
    static int Weekday() { return kq::Weekday(Today()); }
    // The local time of day: a test's override, else KQ_NOW, else the device's.
    static TimeOfDay Now();

    // Tests stand the app on a day (and a moment); nothing puts the environment's or the
    // device's back.
    static void SetToday(std::optional<Date> date);
    static void SetNow(std::optional<TimeOfDay> time);
};

}  // namespace kq
