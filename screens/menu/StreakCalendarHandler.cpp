// The streak calendar's month building, its play-date requests and the marking of runs.
#include "screens/menu/StreakCalendarHandler.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "screens/menu/CalendarLine.h"
#include "screens/menu/StatisticsRules.h"
#include "screens/menu/StreakCalendarItem.h"
#include "screens/menu/StreakPartHandler.h"
#include "screens/menu/StreakRules.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SuccessAnswer.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {
// Shows one month at a time in two stages. CreateCalendar numbers the cells, writes the titles and
// requests the play dates; GamePlayDatesCallBack later marks the days, draws the lines and lists
// the runs. Both work on _dateTime, the month shown, which may have changed before an answer
// arrives. Cells are addressed as day + firstIndex, so CreateCalendar has to set firstIndex before
// anything is marked.
const MainMenuPanels* Texts() {
    return GlobalScript::app_Translation ? &GlobalScript::app_Translation->mainMenuPanels : nullptr;
}
}  // namespace

void StreakCalendarHandler::Start() {
    if (const MainMenuPanels* p = Texts()) {
        if (Text* t = streakCalendarTitle_Text.get())
            kit::SetText(t, p->homePanel.streakCalendarTitle_Text);
        if (Text* t = streakHistoryText.get()) kit::SetText(t, p->homePanel.streakHistoryText);
        for (size_t i = 0; i < weekTexts.size() && i < p->week.size(); ++i)
            if (Text* t = weekTexts[i].get()) kit::SetText(t, p->week[i]);
    }
}

void StreakCalendarHandler::OpenScreen() {
    if (monthName.empty())
        if (const MainMenuPanels* p = Texts())
            monthName = menu::MonthOptions(p->Month);  // upper-cased
    const Date today = Clock::Today();
    // Reopening returns to today's month, not to the one viewed last.
    _dateTime = {today.year, today.month};
    gameObject()->SetActive(true);
    CreateCalendar();
}

void StreakCalendarHandler::ClickToNextMonth() {
    StepMonth(1);
}

void StreakCalendarHandler::ClickToPreviousMonth() {
    StepMonth(-1);
}

void StreakCalendarHandler::StepMonth(int delta) {
    _dateTime = menu::StepMonth(_dateTime, delta);
    // Stays on until an answer for the month shown arrives; a dropped answer leaves it on.
    if (GameObject* l = loader.get()) l->SetActive(true);
    CreateCalendar();
}

StreakCalendarItem* StreakCalendarHandler::Cell(int index) const {
    Transform* grid = Dates.get();
    // Any index outside the grid gives null, which callers test before they mark or join cells.
    if (!grid || index < 0 || index >= grid->childCount()) return nullptr;
    return grid->GetChild(index)->gameObject()->GetComponent<StreakCalendarItem>();
}

void StreakCalendarHandler::CreateCalendar() {
    // Set before the loop, which derives each cell's day from it.
    firstIndex = menu::SundayFirstIndex(_dateTime);
    const int days = DaysInMonth(_dateTime.year, _dateTime.month);
    year = std::to_string(_dateTime.year);
    month = std::to_string(_dateTime.month);
    if (Transform* grid = Dates.get())
        for (int i = 0; i < grid->childCount(); ++i) {
            GameObject* cell = grid->GetChild(i)->gameObject();
            // With firstIndex 2 and 30 days, cell 3 is day 1 and cell 32 is day 30; the cells
            // around them are hidden. SetDay also removes the marks of the previous month, so the
            // grid is plain until the answer comes.
            const int day = i - firstIndex;
            const bool shown = day >= 1 && day <= days;
            cell->SetActive(shown);
            if (shown)
                if (auto* item = cell->GetComponent<StreakCalendarItem>())
                    item->SetDay(menu::DayLabel(day));
        }
    const std::string name = size_t(_dateTime.month - 1) < monthName.size()
                                 ? monthName[size_t(_dateTime.month - 1)]
                                 : month;
    if (Text* t = monthAndYear_Text.get())
        kit::SetText(t, menu::MonthYearText(name, year, GlobalScript::RightToLeft()));
    if (Text* t = streakHistoryMonthYear_Text.get())
        kit::SetText(t, menu::MonthYearText(name, year, GlobalScript::RightToLeft()));

    // Copied into the request, because the user can step to another month before the answer
    // arrives.
    const menu::YearMonth asked = _dateTime;
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        // Goes through the normal failure path, so that the overlay and the loader are still taken
        // down.
        GamePlayDatesCallBack(false, "The app's server client is missing.", asked);
        return;
    }
    Ref<StreakCalendarHandler> self(this);
    api->ApiUserPlayLogs(year, month, [self, asked](bool ok, const std::string& body) {
        if (StreakCalendarHandler* h = self.get()) h->GamePlayDatesCallBack(ok, body, asked);
    });
}

void StreakCalendarHandler::ClearHistoryAndLines() {
    if (Transform* rows = StreaksHistoryContent.get())
        for (Transform* row : rows->children()) Destroy(row->gameObject());
    // Lines are destroyed from their own list rather than as children of a parent, since
    // CreateLine may have put them under the handler's own transform, beside other objects.
    for (Ref<GameObject>& l : lines)
        if (GameObject* go = l.get()) Destroy(go);
    lines.clear();
}

void StreakCalendarHandler::GamePlayDatesCallBack(bool ok, const std::string& body,
                                                  menu::YearMonth asked) {
    // Done before the month is compared, so that a dropped answer closes the overlay too.
    Overlay::HideLoading();
    // The user has moved on to another month: its own answer is still to come.
    if (!(asked == _dateTime)) {
        Debug::Log("Streak calendar: dropped the answer for " + std::to_string(asked.month) + "/" +
                   std::to_string(asked.year));
        return;
    }
    // After the month check, so that a late answer cannot wipe the current marks, and before the
    // failure checks, so that a failed month does not keep the lines and rows of the previous one.
    ClearHistoryAndLines();
    if (GameObject* l = loader.get()) l->SetActive(false);
    if (!ok) {
        Debug::LogWarning("Streak calendar: the play dates of " + month + "/" + year +
                          " did not come: " + body);
        return;
    }
    Debug::Log("Streak calendar: " + body);
    std::string why;
    std::optional<CalenderData> data = ReadSuccessAnswer<CalenderData>(body, &why);
    if (!data) {
        Debug::LogWarning("Streak calendar: unusable play dates of " + month + "/" + year + ": " +
                          why);
        return;
    }
    const std::string name = size_t(_dateTime.month - 1) < monthName.size()
                                 ? monthName[size_t(_dateTime.month - 1)]
                                 : month;
    if (StreaksHistoryContent.get() && StreakPartPrefab)
        for (const EdgeDates& run : data->data.consecutive) {
            GameObject* row = Instantiate(StreakPartPrefab, StreaksHistoryContent.get());
            if (auto* part = row ? row->GetComponent<StreakPartHandler>() : nullptr)
                part->SetData(run, name, year);
        }
    SetStreakOnCalendar(data->data);
}

// Works in two passes whose order matters: each play date is first marked "low", then the runs are
// drawn over that. For a "hot" run from the 3rd to the 6th, the 3rd and 6th turn hot, while the
// 4th and 5th lose their circles and leave the line to show them as played. In the other order,
// "low" would overwrite the ends.
void StreakCalendarHandler::SetStreakOnCalendar(const CalenderDetails& details) {
    for (const std::string& date : details.dates) {
        if (date.empty()) continue;
        // A date of another month marks nothing.
        if (std::optional<int> cell = menu::DayCell(_dateTime, date))
            if (StreakCalendarItem* item = Cell(*cell)) item->SetColor("low");
    }
    for (const EdgeDates& run : details.consecutive) {
        std::optional<int> b = menu::DayCell(_dateTime, run.date1),
                           e = menu::DayCell(_dateTime, run.date2);
        // Skips a run when either end has no cell in this month or when the end lies before the
        // start; the remaining runs are still drawn.
        if (!b || !e || *e < *b) {
            Debug::LogWarning("Streak calendar: a run outside " + month + "/" + year + " (" +
                              run.date1 + " .. " + run.date2 + ") is not drawn");
            continue;
        }
        // Back from cells to days of the month: with firstIndex 2, cell 5 is day 3.
        const int first = *b - firstIndex, last = *e - firstIndex;
        CheckDrawLines(first, last, run.streakType);
        for (int day = first + 1; day < last; ++day)
            if (StreakCalendarItem* item = Cell(day + firstIndex)) item->SetEmptyColor();
    }
}

void StreakCalendarHandler::CheckDrawLines(int first, int last, const std::string& streakType) {
    // For a run of one day both ends are the same cell, which is simply coloured twice.
    for (int day : {first, last})
        if (StreakCalendarItem* item = Cell(day + firstIndex)) item->SetColor(streakType);
    // An unknown streak type still gets a line, in white. The alpha is halved on a local copy, so
    // the circles keep their full colour.
    Color colour = menu::StreakTypeIndex(streakType) ? StreakColor(streakType) : Color::white();
    colour.a = 0.5f;
    // The pairs are days of the month, so firstIndex is added to reach the cells.
    for (const auto& [from, to] : menu::RunLines(_dateTime, first, last))
        CreateLine(from + firstIndex, to + firstIndex, colour);
}

void StreakCalendarHandler::CreateLine(int fromCell, int toCell, Color color) {
    Transform* parent = linesParent.get() ? linesParent.get() : transform();
    StreakCalendarItem* a = Cell(fromCell);
    StreakCalendarItem* b = Cell(toCell);
    if (!a || !b) return;
    LineRenderer* l = CreateCalendarLine("StreakLine_" + std::to_string(fromCell - firstIndex) +
                                             "_" + std::to_string(toCell - firstIndex),
                                         parent, lineUnit);
    Transform* t = l->transform();
    // The cells' world positions are converted into the line's own space, because its points are
    // given relative to its transform.
    Vector3 p0 = t->InverseTransformPoint(a->transform()->position());
    Vector3 p1 = t->InverseTransformPoint(b->transform()->position());
    // One shared depth keeps the line flat, whatever the depth of the cells.
    p0.z = p1.z = -1;
    l->SetPosition(0, p0);
    l->SetPosition(1, p1);
    l->materialColor = color;
    l->set_widths(0.34f);
    l->numCapVertices = 50;
    l->sortingOrder = 0;
    line = l;
    // Without this entry ClearHistoryAndLines would miss the line and it would stay over the next
    // month.
    lines.push_back(l->gameObject());
}

}  // namespace kq
