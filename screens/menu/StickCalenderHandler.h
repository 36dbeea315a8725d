// The home tab's streak strip: this week's days, Sunday to Saturday, the days played on a circle,
// with the month, the week's count and the streak.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

// One day of the strip.
struct StreakDay {
    std::string iso;  // "yyyy-MM-dd"
    int dayOfMonth = 1;
    bool played = false;
};

// The week of `today`, from the Sunday on or before it; a day is played when the dates of a
// "success" answer list it.
std::vector<StreakDay> StreakWeek(Date today, const CalenderData& playDates);
// The app's local date (the clock's).
Date LocalToday();

class StickCalenderHandler : public Behaviour {
  public:
    // Each cell: its circle (the cell's own image, shown on a played day) and the labels "date"
    // and "day".
    std::vector<Ref<Image>> weeksObj;
    Ref<Text> weekText, streakText, dayStreakText, monthAndYear, viewAllBtn_Text;
    Ref<Button> viewAllButton;
    std::vector<std::string> monthName;
    Date today;  // the local date unless a test sets it

    void Awake() override { today = LocalToday(); }
    // Fills the strip from GlobalScript::userGeneral.gamePlayDates.
    void SetStickCalender();
};

}  // namespace kq
