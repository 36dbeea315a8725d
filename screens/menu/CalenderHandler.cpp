// The reminders panel: the Monday-first month, the chosen days, the time pickers and the save.
#include "screens/menu/CalenderHandler.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/kits/DeviceInfo.h"
#include "screens/menu/DateHandler.h"
#include "screens/menu/ReminderRules.h"
#include "screens/menu/StatisticsRules.h"
#include "screens/menu/StreakRules.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SuccessAnswer.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {
// Lets the user choose reminder days and a time of day, and sends both to the service as one
// record. Enabling the panel copies the stored days into selectedDates; taps then toggle days in
// that copy, while the pickers write the names of their selected panels into hours, minutes and
// am_pm. ClickToSave joins the two, and SaveAnswered puts the record into this profile data after
// a successful answer. CreateCalendar has to run before a tap is handled, because it sets the
// month and year strings from which SelectDate builds its key.
RemindersData& Stored() {
    return GlobalScript::profileData.reminders;
}
}  // namespace

// Part 0 is the hours, 1 the minutes, and other values give the AM/PM picker. PartField uses the
// same numbering, and the two must stay in step or a picker's label lands in the wrong field. The
// result may be null, so callers check it.
ScrollSnap* CalenderHandler::Picker(int part) const {
    switch (part) {
        case 0:
            return hoursSimpleScrollSnap.get();
        case 1:
            return minutesSimpleScrollSnap.get();
        default:
            return am_PmSimpleScrollSnap.get();
    }
}

std::string* CalenderHandler::PartField(int part) {
    return part == 0 ? &hours : part == 1 ? &minutes : &am_pm;
}

std::string CalenderHandler::SelectedLabel(ScrollSnap* picker) {
    if (!picker) return "";
    const std::vector<GameObject*> panels = picker->Panels();
    const int i = picker->SelectedPanel();
    // An index outside the panel list gives "", the same result as a missing picker, and
    // ClickToSave treats "" as not read yet.
    if (i < 0 || size_t(i) >= panels.size()) return "";
    // The panel's name, not what its label shows: an Arabic "ص" is stored as "AM".
    return panels[size_t(i)]->name;
}

void CalenderHandler::Awake() {
    // The default goes in before the listeners are added, so MovePicker has a time to split when a
    // picker finishes its setup.
    if (Stored().time.empty()) Stored().time = menu::kDefaultReminderTime;
    Ref<CalenderHandler> self(this);
    for (int part = 0; part < 3; ++part) {
        ScrollSnap* picker = Picker(part);
        if (!picker) continue;
        // The reported index is ignored; the label is read back from the picker, so this path and
        // MovePicker store the same kind of value. The listener holds a Ref and does nothing once
        // that gives null.
        picker->onPanelSelected.AddListener([self, part](int) {
            CalenderHandler* h = self.get();
            if (!h) return;
            *h->PartField(part) = SelectedLabel(h->Picker(part));
            Debug::Log("Reminder time part " + std::to_string(part) + ": " + *h->PartField(part));
        });
        // A picker can be moved once its panels are set up. This covers a setup that ends after
        // OnEnable has already run.
        picker->onSetupComplete.AddListener([self, part] {
            if (CalenderHandler* h = self.get()) h->MovePicker(part);
        });
    }
}

void CalenderHandler::MovePicker(int part) {
    ScrollSnap* picker = Picker(part);
    if (!picker) return;
    // The wanted panel comes from the stored time, not from hours, minutes and am_pm, so reopening
    // the panel discards a time that was picked but not saved.
    const menu::ReminderTimeParts parts = menu::SplitReminderTime(Stored().time);
    const std::string& wanted = part == 0 ? parts.hours : part == 1 ? parts.minutes : parts.half;
    std::vector<std::string> names;
    for (GameObject* panel : picker->Panels()) names.push_back(panel->name);
    picker->GoToPanel(menu::PanelIndexOf(names, wanted));
    // A picker already on that panel reports nothing: read where it rests.
    *PartField(part) = SelectedLabel(picker);
}

void CalenderHandler::MovePickers() {
    for (int part = 0; part < 3; ++part) MovePicker(part);
}

void CalenderHandler::OnEnable() {
    // Works on a copy: days toggled but not saved are dropped the next time the panel is enabled.
    selectedDates = Stored().dates;
    menu::SortReminderKeys(selectedDates);
    // Loaded once and then kept. Without a translation the list stays empty, the title shows the
    // month's number, and the next enabling tries again.
    if (monthName.empty() && GlobalScript::app_Translation)
        monthName = menu::MonthOptions(GlobalScript::app_Translation->mainMenuPanels.Month);
    const Date today = Clock::Today();
    _dateTime = {today.year, today.month};
    // The hours picker's setup is taken as the sign that the pickers can move. Before that, the
    // listeners added in Awake place each picker.
    if (ScrollSnap* hoursPicker = hoursSimpleScrollSnap.get();
        hoursPicker && hoursPicker->setupDone())
        MovePickers();
    if (Text* t = statusText.get()) t->set_text("");
    CreateCalendar();
}

void CalenderHandler::PreviousMonth() {
    _dateTime = menu::StepMonth(_dateTime, -1);
    CreateCalendar();
}

void CalenderHandler::NextMonth() {
    _dateTime = menu::StepMonth(_dateTime, 1);
    CreateCalendar();
}

void CalenderHandler::CreateCalendar() {
    // Day 1 sits in the cell after firstIndex. With firstIndex 2 in a 31-day month, cells 0 to 2
    // are hidden, cell 3 shows day 1 and cell 33 shows day 31. A month whose first day is in cell
    // 0 therefore needs -1.
    firstIndex = menu::MondayFirstIndex(_dateTime);
    year = std::to_string(_dateTime.year);
    month = menu::DayLabel(_dateTime.month);
    const int days = DaysInMonth(_dateTime.year, _dateTime.month);
    Ref<CalenderHandler> self(this);
    if (Transform* grid = Dates.get())
        for (int i = 0; i < grid->childCount(); ++i) {
            GameObject* cell = grid->GetChild(i)->gameObject();
            const int day = i - firstIndex;
            const bool shown = day >= 1 && day <= days;
            cell->SetActive(shown);
            // A hidden cell keeps its old number and callback until a later month shows it and
            // sets both again.
            if (!shown) continue;
            auto* date = cell->GetComponent<DateHandler>();
            if (!date) continue;
            // This key must have the same form as the one SelectDate builds, or a chosen day would
            // not be found here and would lose its mark when the month is redrawn.
            const std::string key = menu::ReminderKey(day, _dateTime.month, _dateTime.year);
            const bool chosen =
                std::find(selectedDates.begin(), selectedDates.end(), key) != selectedDates.end();
            date->SetData(menu::DayLabel(day), chosen);
            date->SelectDateCallBack = [self](const std::string& d) {
                if (CalenderHandler* h = self.get()) h->SelectDate(d);
            };
        }
    // The cast turns a negative index into a huge one, so a single comparison covers both ends of
    // the list. A month without a name falls back to its two-digit number.
    const std::string name = size_t(_dateTime.month - 1) < monthName.size()
                                 ? monthName[size_t(_dateTime.month - 1)]
                                 : month;
    if (Text* t = monthAndYear_Text.get())
        kit::SetText(t, menu::MonthYearText(name, year, GlobalScript::RightToLeft()));
}

void CalenderHandler::SelectDate(const std::string& date) {
    // The cell passes only its day label, so "05" in January 2026 becomes "05-01-2026".
    const std::string key = date + "-" + month + "-" + year;
    menu::ToggleReminderKey(selectedDates, key);
    Debug::Log("Reminder day " + key);
}

void CalenderHandler::ClickToSave() {
    // A picker that never reported a selection still rests on a panel.
    for (int part = 0; part < 3; ++part)
        if (PartField(part)->empty()) *PartField(part) = SelectedLabel(Picker(part));
    RemindersData record;
    record.time = menu::ReminderTime(hours, minutes, am_pm);
    record.time_zone = kits::LocalTimeZoneName();
    record.dates = selectedDates;
    const std::string body = json::ToJson(record);
    Debug::Log("Reminders: " + body);
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        SaveAnswered(false, "The app's server client is missing.", record);
        return;
    }
    Overlay::ShowLoading();
    Ref<CalenderHandler> self(this);
    // The record is captured by value: days toggled while the request is running do not change
    // what is stored on success. If the panel is gone by then, the loading overlay still has to be
    // taken down here.
    api->ApiRemindersSave(body, [self, record](bool ok, const std::string& answer) {
        if (CalenderHandler* h = self.get())
            h->SaveAnswered(ok, answer, record);
        else
            Overlay::HideLoading();
    });
}

void CalenderHandler::SaveAnswered(bool ok, const std::string& body, const RemindersData& record) {
    Debug::Log("Reminders saved " + std::string(ok ? "true" : "false") + ": " + body);
    Overlay::HideLoading();
    // Kept as the user's reminders only once the service has them; otherwise the previous ones
    // stay and the choice on screen is kept for another try.
    if (!ok || !SaysSuccess(body)) {
        Overlay::ShowError("ERROR", body);
        return;
    }
    Stored() = record;
    SuccessResponseParams answer;
    // A body that cannot be parsed gives an empty message; the save itself still counts.
    std::string message = json::FromJson(body, answer) ? answer.message : "";
    if (Text* t = statusText.get()) {
        kit::SetText(t, message);
        // Each message takes a new number, and its timer clears the text only while that number is
        // current. With saves answered at 0 and 1.5 seconds, the first timer fires at 2 seconds,
        // finds number 2 instead of 1 and leaves the newer message, which goes at 3.5 seconds.
        const int token = ++statusToken_;
        Ref<CalenderHandler> self(this);
        Ref<Text> label(t);
        Invoke(
            [self, label, token] {
                if (self.get() && label.get() && self->statusToken_ == token) label->set_text("");
            },
            2.0f);
    }
}

}  // namespace kq
