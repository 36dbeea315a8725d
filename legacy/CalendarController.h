// The older play calendar: one month as 6 rows of 7 day cells, Monday first, with year and month
// headings and navigation; the play-days request marks the days played. It also serves as a
// date picker that writes a tapped day into a target label.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "legacy/CalendarRules.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class CalendarController : public Behaviour {
  public:
    // --- Set in the scene ---
    Ref<GameObject> _calendarPanel, skeletonPanel;
    SpritePtr skeletonSprite;
    Ref<Text> _yearNumText, _monthNumText;
    Ref<GameObject> _item;  // the day cell template (entry 0)
    Prefab itemPrefab;      // builds a day cell like the template

    std::vector<Ref<GameObject>> _dateItems;
    static constexpr int _totalDateNum = 42;
    calendar::Date _dateTime;
    static inline Ref<CalendarController> _calendarInstance;
    std::array<std::string, 13> monthName{};
    int firstIndex = 0;
    static inline std::string year, month;
    Ref<Text> _target;

    // Tests set the date "now" reads.
    static inline std::optional<calendar::Date> today;

    void Awake() override;
    void CreateCalendar();
    void ShowCalender();
    void YearPrev();
    void YearNext();
    void MonthPrev();
    void MonthNext();
    void ShowCalendar(Text* target);
    void OnDateItemClick(const std::string& day);
    // The play-days answer on the cells of the shown month.
    void MarkPlayDays(const CalenderDetails& days, int shownYear, int shownMonth);
    // The local date now, or `today` when a test set it.
    static calendar::Date Now();

  private:
    void ReadMonthNames();
};

// On each day cell: its tap hands the cell's day to the calendar.
class CalendarDateItem : public Behaviour {
  public:
    void OnDateItemClick();
};

}  // namespace kq
