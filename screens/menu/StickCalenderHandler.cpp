// The streak strip's week and its filling from the play dates.
#include "screens/menu/StickCalenderHandler.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Case.h"
#include "screens/menu/StreakRules.h"
#include "services/GlobalScript.h"
#include "services/SuccessAnswer.h"
#include "services/ui/UiKit.h"

namespace kq {
namespace {
// Works out the Sunday-first week around a date and draws it into the home tab's strip. StreakWeek
// builds seven days and looks each one's text up in the play dates, and SetStickCalender pairs
// them by position with the cells in weeksObj. It requests nothing itself: the play dates and the
// translation are read from GlobalScript as they stand at the call.
std::string Iso(const std::chrono::year_month_day& d) {
    char text[16];
    // Zero padding matters, because StreakWeek compares these texts exactly: "2026-6-3" would
    // never match "2026-06-03".
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()),
                  unsigned(d.day()));
    return text;
}
}  // namespace

std::vector<StreakDay> StreakWeek(Date today, const CalenderData& playDates) {
    using namespace std::chrono;
    year_month_day ymd{year{today.year}, month{unsigned(today.month)}, day{unsigned(today.day)}};
    // An impossible date, such as month 0 or 30 February, is replaced so that the weekday
    // arithmetic starts from a real day.
    if (!ymd.ok()) ymd = year_month_day{year{1970}, January, day{1}};
    sys_days date{ymd};
    // c_encoding() is 0 for Sunday to 6 for Saturday. Wednesday 10 June 2026 goes back 3 days to
    // the 7th; a Sunday stays where it is.
    sys_days sunday = date - days{weekday{date}.c_encoding()};
    const auto& dates = playDates.data.dates;
    std::vector<StreakDay> week;
    for (int i = 0; i < 7; ++i) {
        // Adding to a day count carries over month ends: Sunday 28 June 2026 plus 3 gives 1 July.
        year_month_day d{sunday + days{i}};
        StreakDay cell;
        cell.iso = Iso(d);
        cell.dayOfMonth = int(unsigned(d.day()));
        // An answer that did not succeed marks no day, even if it carries dates.
        cell.played =
            Succeeded(playDates) && std::find(dates.begin(), dates.end(), cell.iso) != dates.end();
        week.push_back(cell);
    }
    return week;
}

Date LocalToday() {
    return Clock::Today();
}

void StickCalenderHandler::SetStickCalender() {
    const CalenderData& list = GlobalScript::userGeneral.gamePlayDates;
    const auto* texts =
        GlobalScript::app_Translation ? &GlobalScript::app_Translation->mainMenuPanels : nullptr;
    std::vector<StreakDay> week = StreakWeek(today, list);
    for (size_t i = 0; i < weeksObj.size() && i < week.size(); ++i) {
        Image* cell = weeksObj[i].get();
        if (!cell) continue;
        // Only the circle image is switched off, so the labels under it stay visible. Both states
        // are written each time, which lets a repeated call clear an old mark.
        cell->set_enabled(week[i].played);
        FontStyle style = week[i].played ? FontStyle::Bold : FontStyle::Normal;
        Color ink = week[i].played ? Color::white() : kit::Palette::ink;
        if (Transform* date = cell->transform()->Find("date"))
            if (Text* t = date->gameObject()->GetComponent<Text>()) {
                t->set_text(std::to_string(week[i].dayOfMonth));
                t->fontStyle = style;
                t->color = ink;
            }
        if (Transform* day = cell->transform()->Find("day"))
            if (Text* t = day->gameObject()->GetComponent<Text>()) {
                if (texts && i < texts->week.size()) kit::SetText(t, texts->week[i]);
                t->fontStyle = style;
            }
    }
    // Filled once and kept; without a translation it stays empty and a later call tries again.
    if (monthName.empty() && texts) {
        const Settings& s = texts->Settings;
        for (const std::string* m :
             {&s.month_1, &s.month_2, &s.month_3, &s.month_4, &s.month_5, &s.month_6, &s.month_7,
              &s.month_8, &s.month_9, &s.month_10, &s.month_11, &s.month_12})
            monthName.push_back(text::ToUpper(*m));
    }
    const CalenderDetails& d = list.data;
    Debug::Log("Streak strip: " + d.week_text);
    if (Text* t = weekText.get()) kit::SetText(t, d.week_text + " " + d.week_count);
    if (Text* t = streakText.get()) kit::SetText(t, d.streak);
    if (Text* t = dayStreakText.get()) kit::SetText(t, d.days_streak + " " + d.days_streak_text);
    if (Text* t = viewAllBtn_Text.get(); t && texts)
        kit::SetText(t, texts->homePanel.viewAllBtn_Text);
    if (Text* t = monthAndYear.get()) {
        // Month 0 becomes a huge size_t here, so one comparison rejects values on both sides of
        // the range and the plain number is shown instead.
        std::string name = size_t(today.month - 1) < monthName.size()
                               ? monthName[size_t(today.month - 1)]
                               : std::to_string(today.month);
        kit::SetText(
            t, menu::MonthYearText(name, std::to_string(today.year), GlobalScript::RightToLeft()));
    }
}

}  // namespace kq
