// The app's local calendar clock.
#include "engine/core/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "engine/core/Log.h"

namespace kq {

namespace {

// Gives the current date and time of day, and does the calendar arithmetic on dates. A value set
// by the program wins over one from the environment, which wins over the system's local time; one
// mutex guards these overrides. Dates are moved by turning them into a count of days and back, so
// month ends and leap years need no cases of their own.
bool Digits(const std::string& text, size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i)
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    return true;
}

// Does no checking: the range must have passed Digits first.
int Number(const std::string& text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// Set and environment values are kept apart, so clearing a set value brings the environment's
// back.
struct Overrides {
    std::optional<Date> today;
    std::optional<TimeOfDay> now;
    std::optional<Date> envToday;
    std::optional<TimeOfDay> envNow;
};

// The environment is read once, at the first use; a malformed value is reported and ignored.
Overrides& State() {
    static Overrides state = [] {
        Overrides s;
        if (const char* text = std::getenv("KQ_TODAY"); text && *text) {
            s.envToday = ParseIsoDate(text);
            if (!s.envToday) Debug::LogWarning(std::string("KQ_TODAY is not yyyy-MM-dd: ") + text);
        }
        if (const char* text = std::getenv("KQ_NOW"); text && *text) {
            s.envNow = ParseTimeOfDay(text);
            if (!s.envNow) Debug::LogWarning(std::string("KQ_NOW is not HH:MM[:SS]: ") + text);
        }
        return s;
    }();
    return state;
}

std::mutex& Guard() {
    static std::mutex m;
    return m;
}

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, not a buffer shared between threads.
    localtime_r(&now, &local);
    return local;
}

// Days since 1970-01-01 (H. Hinnant's civil calendar arithmetic).
long long DaysFromCivil(int y, int m, int d) {
    // Counts years from March, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    // An era is 400 years. Taking off 399 makes the division round down below zero: year -1 falls
    // in era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Days since 1 March: that day gives 0 and 1 January gives 306.
    const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2000-03-01 the era is 5 and the rest 0, so 5 * 146097 - 719468 = 11017.
    return era * 146097 + (long long)doe - 719468;
}

Date CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing. On the era's last day, 146096 - 100 + 4 - 1 =
    // 145999 gives year 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = int(yoe) + int(era * 400);
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    // Months 1 and 2 were counted with the year before, so the year goes up by one again.
    return {y + (m <= 2), m, d};
}

}  // namespace

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A length of 0 makes IsValidDate refuse every day of a month that does not exist.
    if (month < 1 || month > 12) return 0;
    // 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsValidDate(const Date& date) {
    return date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

Date AddDays(Date date, int days) {
    // `days` may be negative: 2024-03-01 with -1 gives 2024-02-29.
    return CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + days);
}

int Weekday(const Date& date) {
    const long long z = DaysFromCivil(date.year, date.month, date.day);
    // Sunday is 0, so day 0 gives 4. The second form keeps the remainder from going negative: day
    // -5 gives 6, a Saturday.
    return int(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);  // 1970-01-01 was a Thursday
}

std::string IsoDate(const Date& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<Date> ParseIsoDate(const std::string& text) {
    // The length is tested first, so the fixed positions exist; "2024-2-9" is too short and is
    // refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4) ||
        !Digits(text, 5, 2) || !Digits(text, 8, 2))
        return std::nullopt;
    Date date{Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2)};
    // Refuses well-formed text that names no real day, such as "2023-02-29".
    if (!IsValidDate(date)) return std::nullopt;
    return date;
}

std::optional<TimeOfDay> ParseTimeOfDay(const std::string& text) {
    if ((text.size() != 5 && text.size() != 8) || text[2] != ':' || !Digits(text, 0, 2) ||
        !Digits(text, 3, 2))
        return std::nullopt;
    // Seconds stay 0 for the short form, so "07:30" means 07:30:00.
    TimeOfDay time{Number(text, 0, 2), Number(text, 3, 2), 0};
    if (text.size() == 8) {
        if (text[5] != ':' || !Digits(text, 6, 2)) return std::nullopt;
        time.second = Number(text, 6, 2);
    }
    // "24:00" and a leap second of 60 are both refused.
    if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
    return time;
}

Date Clock::Today() {
    std::lock_guard lock(Guard());
    Overrides& s = State();
    if (s.today) return *s.today;
    if (s.envToday) return *s.envToday;
    const std::tm local = LocalNow();
    // The system counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TimeOfDay Clock::Now() {
    std::lock_guard lock(Guard());
    Overrides& s = State();
    if (s.now) return *s.now;
    if (s.envNow) return *s.envNow;
    const std::tm local = LocalNow();
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::SetToday(std::optional<Date> date) {
    std::lock_guard lock(Guard());
    // An empty value clears the override.
    State().today = date;
}

void Clock::SetNow(std::optional<TimeOfDay> time) {
    std::lock_guard lock(Guard());
    State().now = time;
}

}  // namespace kq
