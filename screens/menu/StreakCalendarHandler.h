// The streak calendar: a Sunday-first month grid that marks the days played, joins each run of
// play days with a line in the colour of its streak, and lists the runs below it.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "screens/menu/StreakRules.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class StreakCalendarItem;

class StreakCalendarHandler : public Behaviour {
  public:
    menu::YearMonth _dateTime;  // the month shown
    std::string year, month;    // "2026", "6"
    Ref<Transform> Dates;       // the 42 day cells, Sunday first, each a StreakCalendarItem
    Ref<Text> monthAndYear_Text, streakHistoryMonthYear_Text, streakCalendarTitle_Text,
        streakHistoryText;
    Ref<Transform> StreaksHistoryContent;
    Prefab StreakPartPrefab;
    std::vector<Ref<Text>> weekTexts;
    Ref<GameObject> loader;
    std::vector<std::string> monthName;
    int firstIndex = 0;
    Ref<LineRenderer> line;      // the line made last
    Ref<Transform> linesParent;  // where the lines go, over the grid's cells
    float lineUnit = 220;        // reference pixels per line unit
    std::vector<Ref<GameObject>> lines;

    void Start() override;
    // Shows the calendar at the current month (the caller opened the loading overlay).
    void OpenScreen();
    void ClickToNextMonth();
    void ClickToPreviousMonth();
    // The answer to the play dates of year/month (the month asked for).
    void GamePlayDatesCallBack(bool ok, const std::string& body, menu::YearMonth asked);

  private:
    void CreateCalendar();
    void StepMonth(int delta);
    StreakCalendarItem* Cell(int index) const;
    void ClearHistoryAndLines();
    void SetStreakOnCalendar(const CalenderDetails& details);
    void CheckDrawLines(int first, int last, const std::string& streakType);
    void CreateLine(int fromCell, int toCell, Color color);
};

}  // namespace kq
