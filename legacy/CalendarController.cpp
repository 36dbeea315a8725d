// The older play calendar.
#include "legacy/CalendarController.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"

namespace kq {

namespace {

// Draws one month of the play calendar into day cells and lets the user page through months or
// pick a day. Awake builds the cell list, with the template at entry 0 and up to 42 copies after
// it. The paging methods change _dateTime and then call CreateCalendar, which clears the old
// marks, numbers the cells and starts the play-days request. MarkPlayDays then paints marks on
// those same entries, so both must agree that day d sits at entry firstIndex + d.
// _calendarInstance is how a tapped cell finds the calendar.
bool Rtl() {
    return PlayerPrefs::GetString("languageDir") == "rtl";
}

Text* CellLabel(GameObject* cell) {
    return cell ? cell->GetComponentInChildren<Text>(true) : nullptr;
}

}  // namespace

// The C time struct counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes
// January 2024. A date set in today bypasses the clock.
calendar::Date CalendarController::Now() {
    if (today) return *today;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Without a template the list stays empty, and CreateCalendar then has no cells to draw but still
// sets the headings.
void CalendarController::Awake() {
    _calendarInstance = this;
    _dateItems.clear();
    GameObject* templ = _item.get();
    if (!templ) return;
    _dateItems.push_back(templ);
    Transform* parent = templ->transform()->parent();
    RectTransform* rect = templ->GetComponent<RectTransform>();
    const Vector2 p = rect ? rect->anchoredPosition() : Vector2{0, 0};
    // Copy i becomes entry i + 1. Copy 0 lies exactly on the template, and copy 8 (entry 9) lies
    // one column right and one row down, at x + 70 and y - 60.
    for (int i = 0; i < _totalDateNum; ++i) {
        GameObject* cell = itemPrefab ? Instantiate(itemPrefab, parent) : nullptr;
        // Stopping at the first failure keeps the entries contiguous, so an entry's index still
        // tells its place in the grid.
        if (!cell) break;
        cell->name = "Item" + std::to_string(i + 1);
        cell->transform()->set_localScale({1, 1, 1});
        if (RectTransform* r = cell->GetComponent<RectTransform>())
            r->set_anchoredPosition({p.x + 70.0f * float(i % 7), p.y - 60.0f * float(i / 7)});
        _dateItems.push_back(cell);
    }
    // The month names are read at each draw: the texts may arrive after the calendar is made.
    const bool rtl = Rtl();
    if (Text* y = _yearNumText.get())
        y->alignment = rtl ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    if (Text* m = _monthNumText.get())
        m->alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
}

// Index 0 of monthName stays unused so that a month number from 1 to 12 indexes it directly.
// Without texts the names are blanked, and the month heading is drawn empty.
void CalendarController::ReadMonthNames() {
    const auto& texts = AppTranslationManager::app_Translation;
    if (!texts) {
        monthName.fill("");
        return;
    }
    const MonthNames& m = texts->mainMenuPanels.Month;
    const std::string* names[] = {&m.january,   &m.february, &m.march,    &m.april,
                                  &m.may,       &m.june,     &m.july,     &m.august,
                                  &m.september, &m.october,  &m.november, &m.december};
    const bool rtl = Rtl();
    for (int i = 0; i < 12; ++i)
        monthName[size_t(i + 1)] = rtl ? *names[i] : text::ToUpper(*names[i]);
}

// Draws the month of _dateTime; its day plays no part. For May 2024 the 1st is a Wednesday, so k
// is 3, n is 31 and entries 3 to 33 show days 1 to 31.
void CalendarController::CreateCalendar() {
    ReadMonthNames();
    const calendar::Date first{_dateTime.year, _dateTime.month, 1};
    Debug::Log(std::string("First dayy") + calendar::WeekdayName(first));
    const int k = calendar::GetDays(calendar::Weekday(first));
    firstIndex = k - 1;
    const int n = calendar::DaysInMonth(first.year, first.month);
    int d = 0;
    for (int j = 0; j < _totalDateNum && size_t(j) < _dateItems.size(); ++j) {
        GameObject* cell = _dateItems[size_t(j)].get();
        if (!cell) continue;
        if (Image* image = cell->GetComponent<Image>()) {
            // Removes the marks of the month drawn before; otherwise they would show under the new
            // numbers.
            image->sprite = nullptr;
            if (APIsManager* api = APIsManager::instance()) image->color = api->invisibleColor;
        }
        cell->SetActive(false);
        // k is at least 1, so the template at entry 0 stays hidden.
        if (j >= k && j < k + n) {
            cell->SetActive(true);
            ++d;
            if (Text* label = CellLabel(cell)) label->set_text(std::to_string(d));
        }
    }
    if (Text* y = _yearNumText.get()) y->set_text(std::to_string(first.year));
    if (Text* m = _monthNumText.get()) m->set_text(monthName[size_t(first.month)]);
    year = std::to_string(first.year);
    month = std::to_string(first.month);
    // The loop above stops at entry 41, so the last of the 43 entries is hidden here. No day can
    // reach it: the latest possible entry is 37, for a 31-day month that starts on a Sunday.
    if (_dateItems.size() > size_t(_totalDateNum))
        if (GameObject* spare = _dateItems[_totalDateNum].get()) spare->SetActive(false);
    // Asked for at each draw because the marks were just cleared. The static year and month are
    // set before this point, so they already name the month being drawn.
    if (APIsManager* api = APIsManager::instance())
        api->StartCoroutine(api->UserPlayLogs(_calendarInstance, skeletonPanel, skeletonSprite));
}

// Only moves the date to today; the grid and headings change at the next CreateCalendar.
void CalendarController::ShowCalender() {
    _dateTime = Now();
}

void CalendarController::YearPrev() {
    _dateTime = calendar::AddYears(_dateTime, -1);
    CreateCalendar();
}

void CalendarController::YearNext() {
    _dateTime = calendar::AddYears(_dateTime, 1);
    CreateCalendar();
}

// The day may be shortened on the way, as from 31 March to 29 February 2024. The grid does not
// notice, since it reads only the year and month.
void CalendarController::MonthPrev() {
    _dateTime = calendar::AddMonths(_dateTime, -1);
    CreateCalendar();
}

void CalendarController::MonthNext() {
    _dateTime = calendar::AddMonths(_dateTime, 1);
    CreateCalendar();
}

// Opens the calendar as a date picker for target, 120 units below the pointer. It does not redraw,
// so the month drawn last is the one offered.
void CalendarController::ShowCalendar(Text* target) {
    GameObject* panel = _calendarPanel.get();
    if (panel) panel->SetActive(true);
    _target = target;
    if (RectTransform* r = panel ? panel->GetComponent<RectTransform>() : nullptr) {
        Vector3 at = Input::mousePosition();
        r->set_position({at.x, at.y - 120.0f, 0});
    }
}

// Builds the text from the headings as shown, so the month is its name: day 3 of May 2024 gives
// "2024yearMAYmonth3day" in a left-to-right language. Without a target the tap just closes the
// panel.
void CalendarController::OnDateItemClick(const std::string& day) {
    if (Text* t = _target.get()) {
        const std::string y = _yearNumText.get() ? _yearNumText->text() : "";
        const std::string m = _monthNumText.get() ? _monthNumText->text() : "";
        t->set_text(y + "year" + m + "month" + day + "day");
    }
    if (GameObject* panel = _calendarPanel.get()) panel->SetActive(false);
}

// Applies the marks in list order, so a later mark on a cell replaces an earlier one. For single
// days 3 and 4 in that order, the hidden tint that follows day 3 falls on day 4 and is then
// overwritten by day 4's own mark.
void CalendarController::MarkPlayDays(const CalenderDetails& days, int shownYear, int shownMonth) {
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    for (const calendar::CellMark& mark : calendar::PlayDayMarks(shownYear, shownMonth, days)) {
        // The rules allow cells up to 42, but the list is shorter when Awake could not make all
        // the copies.
        if (size_t(mark.cell) >= _dateItems.size()) continue;
        GameObject* cell = _dateItems[size_t(mark.cell)].get();
        Image* image = cell ? cell->GetComponent<Image>() : nullptr;
        if (!image) continue;
        switch (mark.mark) {
            case calendar::Mark::Hidden:
                image->color = api->invisibleColor;
                // Skips the visible colour set after the switch, which would undo the hidden tint.
                continue;
            case calendar::Mark::Single:
                image->sprite = api->nonConsSprite;
                break;
            case calendar::Mark::RunStart:
                image->sprite = api->consStartSprite;
                break;
            case calendar::Mark::RunInner:
                image->sprite = api->consContinueSprite;
                break;
            case calendar::Mark::RunEnd:
                image->sprite = api->consEndSprite;
                break;
        }
        image->color = api->visibleColor;
    }
}

void CalendarDateItem::OnDateItemClick() {
    Text* label = gameObject()->GetComponentInChildren<Text>(true);
    if (CalendarController* c = CalendarController::_calendarInstance.get())
        c->OnDateItemClick(label ? label->text() : "");
}

}  // namespace kq
