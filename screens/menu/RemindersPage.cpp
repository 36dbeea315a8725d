// The reminders page of the settings tab: the month with its arrows, the Monday-first grid of days
// to be reminded on, the hour, minute and AM/PM pickers and the save button.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIFactory.h"
#include "screens/menu/CalenderHandler.h"
#include "screens/menu/DateHandler.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/ReminderRules.h"
#include "screens/menu/StreakRules.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

constexpr float kCellWidth = 140, kCellHeight = 100;
constexpr float kPanelHeight = 90;

float ColumnX(int column) {
    const float x = (float(column) - 3) * kCellWidth;
    return GlobalScript::RightToLeft() ? -x : x;
}

// A snapping picker of named panels, three rows high, the middle one on a band.
ScrollSnap* Picker(const std::string& name, Transform* parent, float x,
                   const std::vector<std::string>& panels) {
    Image* band =
        Fill(name + "Band", parent, Palette::brandLight, Spot::Centre({x, 0}, {230, kPanelHeight}));
    band->raycastTarget = false;
    ScrollRect* scroll =
        ui::CreateScrollView(parent, name, {230, 3 * kPanelHeight}, {x, 0}, {230, kPanelHeight});
    scroll->gameObject()->GetComponent<Image>()->color = Color::clear();
    if (Transform* viewport = scroll->transform()->Find("Viewport"))
        Put(viewport->gameObject(), Spot::Fill());
    for (const std::string& p : panels) {
        // The panel keeps its name ("AM", "7"), which the stored time uses; only AM and PM read
        // differently in Arabic.
        Text* label = Label(p, scroll->content.get(), "", 48, Palette::ink,
                            TextAnchor::MiddleCenter, Spot::Centre({}, {230, kPanelHeight}));
        kit::SetText(label, menu::HalfDayLabel(p, GlobalScript::RightToLeft()));
        label->fontStyle = FontStyle::Bold;
    }
    return scroll->gameObject()->AddComponent<ScrollSnap>();
}

std::vector<std::string> Numbers(int from, int to, bool twoDigits) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(twoDigits ? menu::DayLabel(i) : std::to_string(i));
    return out;
}

}  // namespace

CalenderHandler* BuildRemindersPage(Transform* settingsPage) {
    // A sub-page of the settings tab: the header above it carries its title and back step.
    Image* page = Fill("RemindersPanel", settingsPage, Palette::page);
    // The handler wakes when the page first shows, after its fields are set here.
    auto* h = page->gameObject()->AddComponent<CalenderHandler>();
    const MainMenuPanels* texts =
        GlobalScript::app_Translation ? &GlobalScript::app_Translation->mainMenuPanels : nullptr;
    Transform* body = page->transform();

    Image* card =
        Fill("RemindersCard", body, Palette::card, Spot::At({0.5f, 1}, {0, -410}, {1020, 780}));
    card->raycastTarget = false;
    Transform* c = card->transform();
    Button* previous = Action("RemindersPreviousMonth", c, "", Palette::brandLight, Palette::brand,
                              Reading(Spot::At({0, 1}, {80, -60}, {110, 84})));
    Bind(previous, h, &CalenderHandler::PreviousMonth);
    Button* next = Action("RemindersNextMonth", c, "", Palette::brandLight, Palette::brand,
                          Reading(Spot::At({1, 1}, {-80, -60}, {110, 84})));
    Bind(next, h, &CalenderHandler::NextMonth);
    // The earlier month's arrow points to the reading side's start, the later one away from it.
    ArrowOn(previous, "ui/arrow_back", Palette::brand, 50);
    ArrowOn(next, "ui/arrow_next", Palette::brand, 50);
    h->monthAndYear_Text =
        Caption("RemindersMonthAndYear", c, "", 44, Palette::ink, TextAnchor::MiddleCenter,
                Spot::At({0.5f, 1}, {0, -60}, {640, 84}));
    h->monthAndYear_Text->fontStyle = FontStyle::Bold;

    // Week-day names, Monday first from the reading side.
    GameObject* week = Node("ReminderWeekDays", c, Spot::At({0.5f, 1}, {0, -140}, {980, 50}));
    for (int d = 0; d < 7; ++d) {
        Text* label = Label("ReminderWeekDay_" + std::to_string(d), week->transform(), "", 32,
                            Palette::muted, TextAnchor::MiddleCenter,
                            Spot::At({0.5f, 0.5f}, {ColumnX(d), 0}, {kCellWidth, 50}));
        label->fontStyle = FontStyle::Bold;
        if (texts && texts->week.size() == 7) kit::SetText(label, texts->week[size_t((d + 1) % 7)]);
    }

    GameObject* grid =
        Node("ReminderDates", c,
             Spot::At({0.5f, 1}, {0, -170 - 3 * kCellHeight}, {980, 6 * kCellHeight}));
    h->Dates = grid->transform();
    for (int i = 0; i < menu::kCalendarCells; ++i) {
        const int row = i / 7, column = i % 7;
        Button* cell = Action(
            "ReminderDay_" + std::to_string(i), grid->transform(), "", Color::clear(), Palette::ink,
            Spot::At({0.5f, 1}, {ColumnX(column), -kCellHeight * (float(row) + 0.5f)},
                     {kCellWidth - 8, kCellHeight - 8}));
        auto* date = cell->gameObject()->AddComponent<DateHandler>();
        Image* mark =
            Fill("Selected", cell->transform(), Palette::brand, Spot::Centre({}, {88, 88}));
        mark->sprite = Glyph("", Palette::brand);
        mark->raycastTarget = false;
        date->selected = mark->gameObject();
        mark->gameObject()->SetActive(false);
        // The button's own label, drawn over the mark: day numbers are never shaped.
        Text* num = LabelOf(cell);
        num->transform()->SetAsLastSibling();
        num->fontSize = 38;
        num->rightToLeft = false;
        date->numText = num;
        Bind(cell, date, &DateHandler::SelectDate);
    }

    // The time: hours, minutes and AM/PM, read left to right in both languages.
    GameObject* time =
        Node("ReminderTime", body,
             Spot::At({0.5f, 1}, {0, -830 - 1.5f * kPanelHeight}, {1020, 3 * kPanelHeight}));
    h->hoursSimpleScrollSnap =
        Picker("HoursPicker", time->transform(), -300, Numbers(1, 12, false));
    Label("Colon", time->transform(), ":", 52, Palette::ink, TextAnchor::MiddleCenter,
          Spot::Centre({-150, 0}, {60, kPanelHeight}));
    h->minutesSimpleScrollSnap =
        Picker("MinutesPicker", time->transform(), 0, Numbers(0, 59, true));
    h->am_PmSimpleScrollSnap = Picker("AmPmPicker", time->transform(), 300, {"AM", "PM"});

    Button* save = Action("SaveRemindersButton", body, "", Palette::accent, Color::white(),
                          Spot::At({0.5f, 1}, {0, -1175}, {800, 110}), 44);
    if (texts) kit::SetText(LabelOf(save), texts->Settings.saveDateAndTimeText);
    Bind(save, h, &CalenderHandler::ClickToSave);
    h->statusText = Caption("RemindersStatus", body, "", 32, Palette::muted,
                            TextAnchor::MiddleCenter, Spot::At({0.5f, 1}, {0, -1275}, {960, 56}));
    page->gameObject()->SetActive(false);
    return h;
}

void OpenRemindersPage() {
    // Showing the panel refreshes it from the stored reminders (CalenderHandler::OnEnable).
    if (CalenderHandler* h = GameObject::FindObjectOfType<CalenderHandler>(true))
        h->gameObject()->SetActive(true);
    else
        Debug::Log("Reminders: no reminders panel in this scene");
}

}  // namespace kq
