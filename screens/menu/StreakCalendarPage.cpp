// The streak calendar panel over the menu: the month with its arrows, the week-day names, the
// grid of 42 day cells with the run lines behind them, and the streak history below.
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/StreakCalendarHandler.h"
#include "screens/menu/StreakCalendarItem.h"
#include "screens/menu/StreakPartHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

constexpr float kCellWidth = 140, kCellHeight = 118;

// The horizontal centre of grid column `column` (0 Sunday), from the reading side.
float ColumnX(int column) {
    const float x = (float(column) - 3) * kCellWidth;
    return GlobalScript::RightToLeft() ? -x : x;
}

// A history row: the dot on the reading side, the days and the run's length, the streak's name
// and flame on the far side.
GameObject* StreakPart() {
    Image* card = Fill("StreakPart", nullptr, Palette::card, Spot::Centre({}, {1020, 140}));
    GameObject* root = card->gameObject();
    Sized(root, 1020, 140);
    auto* h = root->AddComponent<StreakPartHandler>();
    Transform* t = root->transform();
    Image* dot = Fill("Dot", t, Palette::dim, Reading(Spot::At({0, 0.5f}, {50, 0}, {34, 34})));
    dot->sprite = Glyph("", Color::white());
    dot->raycastTarget = false;
    h->dot = dot;
    h->date_Text = Caption("Date", t, "", 36, Palette::ink, TextAnchor::MiddleLeft,
                           Reading(Spot::At({0, 0.5f}, {390, 24}, {620, 56})));
    h->date_Text->fontStyle = FontStyle::Bold;
    h->consicutiveRow_Text = Caption("Days", t, "", 30, Palette::muted, TextAnchor::MiddleLeft,
                                     Reading(Spot::At({0, 0.5f}, {390, -28}, {620, 48})));
    h->streak_Text = Caption("Streak", t, "", 32, Palette::ink, TextAnchor::MiddleRight,
                             Reading(Spot::At({1, 0.5f}, {-230, 0}, {220, 56})));
    Image* icon = Fill("Icon", t, Color::clear(), Reading(Spot::At({1, 0.5f}, {-70, 0}, {86, 86})));
    icon->raycastTarget = false;
    h->streakIcon = icon;
    return root;
}

}  // namespace

StreakCalendarHandler* BuildStreakCalendarPage(Transform* root) {
    menu::PanelFrame frame = menu::OverlayPanel("StreakCalendarPanel", root);
    auto* h = frame.root->AddComponent<StreakCalendarHandler>();
    h->streakCalendarTitle_Text = frame.title;
    frame.back->gameObject()->name = "StreakCalendarBack";
    Ref<GameObject> panel(frame.root);
    frame.back->onClick.AddListener([panel] {
        if (GameObject* p = panel.get()) p->SetActive(false);
    });
    Transform* body = frame.body;

    // The month and its arrows; the earlier month on the reading side.
    Image* card =
        Fill("CalendarCard", body, Palette::card, Spot::At({0.5f, 1}, {0, -530}, {1020, 1000}));
    card->raycastTarget = false;
    Transform* c = card->transform();
    Button* previous = Action("PreviousMonth", c, "", Palette::brandLight, Palette::brand,
                              Reading(Spot::At({0, 1}, {80, -70}, {110, 90})));
    Bind(previous, h, &StreakCalendarHandler::ClickToPreviousMonth);
    Button* next = Action("NextMonth", c, "", Palette::brandLight, Palette::brand,
                          Reading(Spot::At({1, 1}, {-80, -70}, {110, 90})));
    Bind(next, h, &StreakCalendarHandler::ClickToNextMonth);
    // The earlier month's arrow points to the reading side's start, the later one away from it.
    ArrowOn(previous, "ui/arrow_back", Palette::brand, 50);
    ArrowOn(next, "ui/arrow_next", Palette::brand, 50);
    h->monthAndYear_Text =
        Caption("MonthAndYear", c, "", 44, Palette::ink, TextAnchor::MiddleCenter,
                Spot::At({0.5f, 1}, {0, -70}, {640, 90}));
    h->monthAndYear_Text->fontStyle = FontStyle::Bold;
    Image* loader =
        Fill("Loader", c, Palette::brand, Reading(Spot::At({1, 1}, {-180, -70}, {44, 44})));
    loader->sprite = Glyph("\u2026", Palette::brand);
    loader->raycastTarget = false;
    h->loader = loader->gameObject();
    h->loader->SetActive(false);

    // Week-day names, Sunday first from the reading side.
    GameObject* week = Node("WeekDays", c, Spot::At({0.5f, 1}, {0, -165}, {980, 60}));
    for (int d = 0; d < 7; ++d) {
        Text* label = Label("WeekDay_" + std::to_string(d), week->transform(), "", 32,
                            Palette::muted, TextAnchor::MiddleCenter,
                            Spot::At({0.5f, 0.5f}, {ColumnX(d), 0}, {kCellWidth, 60}));
        label->fontStyle = FontStyle::Bold;
        h->weekTexts.push_back(label);
    }

    // The lines lie behind the cells, so that a run's circles and numbers stay on top.
    const Spot gridSpot = Spot::At({0.5f, 1}, {0, -200 - 3 * kCellHeight}, {980, 6 * kCellHeight});
    h->linesParent = Node("StreakLines", c, gridSpot)->transform();
    GameObject* grid = Node("Dates", c, gridSpot);
    h->Dates = grid->transform();
    for (int i = 0; i < menu::kCalendarCells; ++i) {
        const int row = i / 7, column = i % 7;
        GameObject* cell =
            Node("Day_" + std::to_string(i), grid->transform(),
                 Spot::At({0.5f, 1}, {ColumnX(column), -kCellHeight * (float(row) + 0.5f)},
                          {kCellWidth, kCellHeight}));
        auto* item = cell->AddComponent<StreakCalendarItem>();
        Image* round =
            Fill("Round", cell->transform(), Color::white(), Spot::Centre({}, {100, 100}));
        round->sprite = Glyph("", Color::white());
        round->raycastTarget = false;
        item->roundImg = round;
        // Day numbers are digits: never shaped or mirrored.
        item->numText = Label("Num", cell->transform(), "", 38, Palette::ink,
                              TextAnchor::MiddleCenter, Spot::Centre({}, {kCellWidth, 80}));
        item->numText->fontStyle = FontStyle::Bold;
    }

    // The history of the month's runs.
    h->streakHistoryText =
        Caption("StreakHistoryText", body, "", 40, Palette::ink, TextAnchor::MiddleLeft,
                Reading(Spot::At({0, 1}, {300, -1075}, {540, 70})));
    h->streakHistoryText->fontStyle = FontStyle::Bold;
    h->streakHistoryMonthYear_Text =
        Caption("StreakHistoryMonthYear", body, "", 32, Palette::muted, TextAnchor::MiddleRight,
                Reading(Spot::At({1, 1}, {-300, -1075}, {540, 70})));
    GameObject* area =
        Node("StreakHistoryArea", body, {{0, 0}, {1, 1}, {0, -565}, {0, -1130}, {0.5f, 0.5f}});
    h->StreaksHistoryContent = menu::ScrollPage("StreakHistory", area->transform(), 16);
    // The list lies on the page itself, so that a month without runs shows no empty box.
    if (auto* view =
            h->StreaksHistoryContent->parent()->parent()->gameObject()->GetComponent<Image>())
        view->color = Palette::page;
    h->StreakPartPrefab = StreakPart;
    frame.root->SetActive(false);
    return h;
}

}  // namespace kq
