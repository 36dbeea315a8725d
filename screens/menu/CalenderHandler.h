// The reminders panel: a Monday-first month grid of days to be reminded on, three snapping
// pickers for the time of day, and the save that sends them to the service.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "screens/menu/StreakRules.h"
#include "services/records/MenuRecords.h"

namespace kq {

class CalenderHandler : public Behaviour {
  public:
    Ref<Transform> Dates;  // the day cells in reading order, Monday first, each with a DateHandler
    Ref<Text> monthAndYear_Text;
    Ref<ScrollSnap> hoursSimpleScrollSnap, minutesSimpleScrollSnap, am_PmSimpleScrollSnap;
    std::vector<std::string> selectedDates;  // "dd-MM-yyyy", in calendar order
    std::vector<std::string> monthName;
    menu::YearMonth _dateTime;
    int firstIndex = 0;
    std::string year, month;            // "2026", "01" .. "12"
    std::string hours, minutes, am_pm;  // the labels of the panels selected
    Ref<Text> statusText;               // the service's word on the last save

    void Awake() override;
    void OnEnable() override;

    void PreviousMonth();
    void NextMonth();
    void ClickToSave();
    // A day cell's tap: the day's number ("05").
    void SelectDate(const std::string& date);
    void CreateCalendar();

  private:
    void SaveAnswered(bool ok, const std::string& body, const RemindersData& record);
    // The label of a picker's selected panel ("" when it has none).
    static std::string SelectedLabel(ScrollSnap* picker);
    // Moves a picker to the panel named by part `part` of the stored time and reads it.
    void MovePicker(int part);
    void MovePickers();
    ScrollSnap* Picker(int part) const;
    std::string* PartField(int part);
    int statusToken_ = 0;
};

}  // namespace kq
