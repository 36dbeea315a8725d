// The older games menu's objects on the main-menu panel of "0-Legacy" (drawn in code, named after
// their fields): the training tab with its three types, pages and strip, the games grid, the
// statistics tab with the play calendar, the profile and leaderboard tabs, the tab bar, and the
// root's restricted-country panel and "OOPS" pop-up.
#include "legacy/LegacyMenuScene.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "legacy/APIsManager.h"
#include "legacy/CalendarController.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/KivoLeaderBoard.h"
#include "legacy/LeaderboardScene.h"
#include "legacy/LegacyMenuKit.h"
#include "legacy/LegacyMenuPanels.h"
#include "services/ui/GameCatalog.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using namespace legacy::menukit;

namespace {

// Creates the menu's widgets in code and stores references to them in the menu, the calendar and
// the API manager, whose methods drive them afterwards. BuildLegacyMenu is the entry: it adds the
// menu and its text binder, prepares the pictures, then runs the builders from the training tab to
// the tab bar, and last the root panels. That order matters, because later steps read fields set
// by earlier ones and later siblings are drawn over earlier ones. Several widgets are found by
// child index or by name, so creation order and name texts are part of the behaviour.
SpritePtr Drawn(SpriteShape shape, Color color, const std::string& glyph, int w, int h,
                const std::string& name = "", Color ink = Color::white()) {
    SpritePtr s = Sprites::Generate({shape, color, glyph, ink, w, h});
    if (s && !name.empty()) {
        // A copy of its own: the tab rule reads the name, and generated sprites are shared.
        auto named = std::make_shared<Sprite>(*s);
        named->name = name;
        return named;
    }
    return s;
}

// Filled once in BuildLegacyMenu and lent to the training builders. The list sizes (3, 4 and 5)
// also set the width of the bars on the type buttons, so the lists must be complete before
// BuildTrainingTab runs.
struct Looks {
    std::vector<SpritePtr> easy, inter, challenge;  // progress: entry k − 1 shows k games done
    SpritePtr done;
};

// The progress pictures of a list: a bar of `length` steps with k filled.
std::vector<SpritePtr> ProgressPictures(int length, Color color) {
    std::vector<SpritePtr> pictures;
    for (int k = 1; k <= length; ++k) {
        std::string glyph;
        // Filled circles come first: length 4 with k = 2 gives two filled and two hollow ones. The
        // loop starts at k = 1, so an all-hollow bar has to be made elsewhere.
        for (int i = 0; i < length; ++i) glyph += i < k ? "\u25CF" : "\u25CB";
        // The given colour is the ink of the circles on a white shape. The width grows by 60 a
        // step, so a bar of four steps is 240 x 60.
        pictures.push_back(Sprites::Generate(
            {SpriteShape::RoundedRect, Color::white(), glyph, color, 60 * length, 60}));
    }
    return pictures;
}

// Builds the three type buttons from one table. The rows hold pointers to the menu's image fields,
// so the loop fills the right pair without a branch for each type.
void BuildTypeButtons(GameSelectionMenu* m, Transform* tab, const Looks& looks) {
    struct Type {
        const char* name;
        const char* label;
        int index;
        Color color;
        // Read here for its size alone, which is the number of steps in the bar; the pictures
        // themselves are not used in this function.
        const std::vector<SpritePtr>* progress;
        Ref<Image>* ltr;
        Ref<Image>* rtl;
    } types[] = {
        {"EasyTrainingButton", "1", 1, Color{0.2f, 0.66f, 0.42f, 1}, &looks.easy,
         &m->lTREasyProgressImage, &m->rTLEasyProgressImage},
        {"IntermediateTrainingButton", "2", 2, Color{0.95f, 0.6f, 0.15f, 1}, &looks.inter,
         &m->lTRInterProgressImage, &m->rTLInterProgressImage},
        {"ChallengingTrainingButton", "3", 3, Color{0.85f, 0.25f, 0.3f, 1}, &looks.challenge,
         &m->lTRChallengeProgressImage, &m->rTLChallengeProgressImage},
    };
    for (int i = 0; i < 3; ++i) {
        const Type& t = types[i];
        // The buttons hang from the tab's top edge at −640, −810 and −980. At a height of 150 and
        // a step of 170 they keep 20 units between them.
        Button* b = Action(t.name, tab, "", t.color, Color::white(),
                           Spot::At({0.5f, 1}, {0, -640.0f - 170.0f * float(i)}, {940, 150}));
        Text* label = LabelOf(b);
        label->gameObject()->name = std::string(t.name) + "Text";
        label->alignment = TextAnchor::MiddleCenter;
        // Raised by 25 to leave the lower part of the button to the progress bar, which sits at
        // −45.
        label->rectTransform()->set_anchoredPosition({0, 25});
        label->fontSize = 52;
        // One label serves both directions.
        const char* fields[] = {"easyTrainingBtnText", "interTrainingBtnText",
                                "challengingTrainingBtnText"};
        Named(m, fields[i], label);
        Named(m, std::string(fields[i]) + "_Rtl", label);
        // A local copy for the handler to capture by value: the table is a local array and is gone
        // when a tap arrives.
        const int index = t.index;
        Tap(b, OnMenu(m, [index](GameSelectionMenu& menu) { menu.TrainingOptions(index); }));
        // Both directions' progress pictures; the empty bar until a game is done.
        Image* ltr = Fill(std::string("ltrProgress") + t.label, b->transform(), Color::white(),
                          Spot::At(kCentre, {0, -45}, {60.0f * float(t.progress->size()), 50}));
        Image* rtl = Fill(std::string("rtlProgress") + t.label, b->transform(), Color::white(),
                          Spot::At(kCentre, {0, -45}, {60.0f * float(t.progress->size()), 50}));
        // The bar for no games done, with one hollow circle for each step. The progress lists have
        // no such entry, since they begin at one game done.
        std::string glyph;
        for (size_t k = 0; k < t.progress->size(); ++k) glyph += "\u25CB";
        ltr->sprite = rtl->sprite =
            Sprites::Generate({SpriteShape::RoundedRect, Color::white(), glyph, t.color,
                               60 * int(t.progress->size()), 60});
        // The bars lie on top of the button; as raycast targets they would take the taps meant for
        // it.
        ltr->raycastTarget = rtl->raycastTarget = false;
        // Both bars sit at the same spot, so one of them has to be hidden. Left to right is the
        // starting state.
        rtl->gameObject()->SetActive(false);
        *t.ltr = ltr;
        *t.rtl = rtl;
    }
}

// A training page: its row of slots (child i: slot; its child 0 the icon, whose child 0 is the
// done marker) and the page's own progress picture.
GameObject* BuildTrainingPage(GameSelectionMenu* m, Transform* tab, const char* name, int length,
                              Ref<Transform>& parent, Ref<Image>& inside, const Looks& looks,
                              SpritePtr empty) {
    // The page starts hidden, and its row and progress picture go back to the caller through the
    // two reference parameters. The length sets the number of slots, their size and the width of
    // the progress bar.
    GameObject* page = Hidden(Panel(name, tab, Palette::page));
    Fill("PageCard", page->transform(), Palette::card, Spot::At({0.5f, 1}, {0, -560}, {980, 560}));
    GameObject* row = Node(std::string(name) + "Games", page->transform(),
                           Spot::At({0.5f, 1}, {0, -520}, {980, 260}));
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = 16;
    // Without forced expansion the slots keep the preferred size from their LayoutElement and stay
    // together in the middle of the row.
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // Five slots of 170 with four gaps of 16 take 914 of the row's 980 units; at 210 they would
    // need 1114 and overflow. Four slots of 210 take 888.
    const float size = length == 5 ? 170.0f : 210.0f;
    for (int i = 0; i < length; ++i) {
        GameObject* slot = Node(std::string(name) + "Slot" + std::to_string(i), row->transform(),
                                Spot::At(kCentre, {0, 0}, {size, size}));
        auto* fit = slot->AddComponent<LayoutElement>();
        fit->preferredWidth = fit->preferredHeight = size;
        Image* icon = Fill("GameIcon", slot->transform(), Color::white(),
                           Spot::At(kCentre, {0, 0}, {size, size}));
        // A placeholder until a game's icon is put in; the same picture serves every slot on the
        // three pages.
        icon->sprite = empty;
        auto* play = icon->gameObject()->AddComponent<Button>();
        play->targetGraphic = icon;
        // The handler outlives this loop, so it keeps a Ref instead of the raw pointer. It passes
        // the tapped image and not a game number, because a slot is not tied to a game when it is
        // built.
        Ref<Image> iconRef(icon);
        Tap(play, OnMenu(m, [iconRef](GameSelectionMenu& menu) {
                menu.PlayTrainingGame(iconRef.get());
            }));
        // Scaled with the slot: at 210 the marker is 84 wide and offset 37.8 inwards from the top
        // right corner on both axes. It must stay the icon's first child, since it is looked up by
        // that index.
        Image* done =
            Fill("DoneMarker", icon->transform(), Color::white(),
                 Spot::At({1, 1}, {-size * 0.18f, -size * 0.18f}, {size * 0.4f, size * 0.4f}));
        done->sprite = looks.done;
        // The marker overlaps the icon, so it lets taps through to the icon's button.
        done->raycastTarget = false;
        done->gameObject()->SetActive(false);
    }
    // The row is handed out, not the page, so that child i is slot i. Anything else added to the
    // row would shift these indexes.
    parent = row->transform();
    Image* progress = Fill("InsideProgress", page->transform(), Color::white(),
                           Spot::At({0.5f, 1}, {0, -720}, {60.0f * float(length), 60}));
    progress->raycastTarget = false;
    inside = progress;
    return page;
}

// Fills the tab from the top down: heading, week card, type buttons, games grid. The heading and
// day texts start empty and are kept in menu fields to be written later.
void BuildTrainingTab(GameSelectionMenu* m, Transform* t, const Looks& looks) {
    m->todayTrainingWriting =
        Line("todayTrainingWriting", t, "", 60, {0, 820}, {940, 100}, Palette::brandDark);
    m->todayTrainingWriting->fontStyle = FontStyle::Bold;
    m->todayTrainingText = Line("todayTrainingText", t, "", 38, {0, 720}, {940, 90}, Palette::muted,
                                TextAnchor::MiddleLeft);
    // The week's days on the left; the user's league card beside it.
    Image* week =
        Fill("WeekCard", t, Palette::brandLight, Spot::At(kCentre, {-245, 545}, {450, 170}));
    m->mainDaysText =
        Line("mainDaysText", week->transform(), "", 44, {0, 30}, {420, 80}, Palette::brandDark);
    m->mainDaysWritingText = Line("mainDaysWritingText", week->transform(), "", 25, {0, -40},
                                  {420, 70}, Palette::brandDark);
    BuildTypeButtons(m, t, looks);
    // The games grid: child n − 1 is game n; a tile starts its game outside the plan.
    Named(m, "gamesHeadingText",
          Line("AllGamesHeading", t, "", 40, {0, -170}, {940, 70}, Palette::muted));
    ScrollRect* scroll =
        ui::CreateScrollView(t, "GamesScroll", {1000, 560}, {0, -500}, {1000, 1300});
    // The grid has a fixed number of columns, so dragging is limited to the vertical.
    scroll->horizontal = false;
    Transform* grid = scroll->content->transform();
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Three cells of 300 with two gaps of 20 take 940 of the content's 1000 units. A larger cell
    // or a fourth column would need a wider content.
    layout->cellSize = {300, 300};
    layout->spacing = {20, 20};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = TextAnchor::UpperCenter;
    const auto& catalog = GameCatalog();
    for (int id = 1; id <= 19; ++id) {
        // An id the catalog lacks still gets a tile, with an empty name. Skipping it would move
        // the later tiles down by one and break the link between child index and game number.
        const GameCatalogEntry* entry = FindGameEntry(id);
        GameObject* tile = Node("GameTile" + std::to_string(id), grid);
        GameObject* face = Node("Face", tile->transform(), Spot::Fill());
        Text* name =
            Label("GameName", face->transform(), entry ? entry->name : "", 30, Palette::ink,
                  TextAnchor::MiddleCenter, Spot::At({0.5f, 0}, {0, 40}, {290, 70}));
        // Long names shrink from 30 down to 16 to fit the 290 x 70 box.
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 16;
        name->resizeTextMaxSize = 30;
        (void)name;  // written by the text binder from the texts' list, by position
        Image* icon = Fill("Icon", tile->transform(), Color::white(),
                           Spot::At({0.5f, 1}, {0, -110}, {200, 200}));
        // The icon list counts from 0 and may be shorter than 19. Game 19 reads entry 18; a tile
        // past the end of the list gets no picture here.
        if (size_t(id) <= m->gameIconsSprite.size())
            icon->sprite = m->gameIconsSprite[size_t(id - 1)];
        auto* play = icon->gameObject()->AddComponent<Button>();
        play->targetGraphic = icon;
        Tap(play, OnMenu(m, [id](GameSelectionMenu& menu) { menu.LoadDirectGame(id); }));
    }
    (void)catalog;
    // BuildLegacyMenu hands this parent on to the text binder, so it has to be set before that
    // step.
    m->mainMenuGamesParent = grid;
}

// The three pages, the strip and the start button hang on the menu panel beside the training tab,
// not inside it. Hiding the tab therefore leaves them alone, and being created later they are
// drawn over it.
void BuildPages(GameSelectionMenu* m, Transform* root, const Looks& looks) {
    SpritePtr empty =
        Drawn(SpriteShape::RoundedRect, Palette::brandLight, "?", 200, 200, "", Palette::brandDark);
    m->easyTrainingPanel = BuildTrainingPage(m, root, "easyTrainingPanel", 3, m->easyGamesParent,
                                             m->easyInsideImage, looks, empty);
    m->intermidiateTrainingPanel =
        BuildTrainingPage(m, root, "intermidiateTrainingPanel", 4, m->intermidiateGamesParent,
                          m->interInsideImage, looks, empty);
    m->challengingTrainingPanel =
        BuildTrainingPage(m, root, "challengingTrainingPanel", 5, m->challengingGamesParent,
                          m->challengeInsideImage, looks, empty);
    // The running-training strip: child 1 the day's heading, child 2 the type's name.
    GameObject* strip =
        Hidden(Node("trainingFlowPanel", root, Spot::At({0.5f, 1}, {0, -150}, {1080, 300})));
    // Has to be created first: as child 0 it lies beneath the two lines and gives them the indexes
    // 1 and 2.
    Fill("StripBackground", strip->transform(), Palette::brand, Spot::Fill());
    Line("trainingTodayText", strip->transform(), "", 44, {0, 60}, {940, 80}, Color::white());
    Line("trainingTypeText", strip->transform(), "", 56, {0, -40}, {940, 100}, Color::white())
        ->fontStyle = FontStyle::Bold;
    m->trainingFlowPanel = strip;
    Button* start = Action("trainingFlowButton", root, "", Palette::accent, Color::white(),
                           Spot::At(kCentre, {0, -280}, {820, 150}));
    Text* startLabel = LabelOf(start);
    startLabel->fontSize = 56;
    startLabel->gameObject()->name = "trainingButtonText";
    Tap(start, OnMenu(m, [](GameSelectionMenu& menu) { menu.StartTrainingButton(); }));
    // Hidden by itself, because the button is a sibling of the strip and does not follow the
    // strip's visibility.
    start->gameObject()->SetActive(false);
    m->trainingFlowButton = start->gameObject();
}

// Builds the controller together with its arrows, headings, day grid and waiting panel, and fills
// its fields by hand. The range pictures go to the API manager instead. The controller is returned
// so the caller can reach its holder object.
CalendarController* BuildCalendar(GameSelectionMenu* m, Transform* page, APIsManager* api) {
    GameObject* holder = Node("calendarController", page, Spot::At(kCentre, {0, 200}, {1000, 900}));
    auto* calendar = holder->AddComponent<CalendarController>();
    Ref<CalendarController> ref(calendar);
    // The helper borrows local variables and is used during this call alone. The tap handler it
    // makes lives on, so that one copies the Ref and the method pointer, and a tap does nothing
    // once the Ref yields null.
    auto nav = [&](const char* name, const char* glyph, Vector2 at,
                   void (CalendarController::*f)()) {
        Tap(Link(name, holder->transform(), glyph, 64, Spot::At(kCentre, at, {120, 100})),
            [ref, f] {
                if (CalendarController* c = ref.get()) (c->*f)();
            });
    };
    calendar->_yearNumText =
        Line("_yearNumText", holder->transform(), "", 52, {0, 400}, {400, 90}, Palette::brandDark);
    calendar->_monthNumText =
        Line("_monthNumText", holder->transform(), "", 48, {0, 300}, {500, 90}, Palette::brand);
    nav("YearPrevButton", "\u00AB", {-380, 400}, &CalendarController::YearPrev);
    nav("YearNextButton", "\u00BB", {380, 400}, &CalendarController::YearNext);
    nav("MonthPrevButton", "\u2039", {-380, 300}, &CalendarController::MonthPrev);
    nav("MonthNextButton", "\u203A", {380, 300}, &CalendarController::MonthNext);
    // The cells: 70 x 60 apart, the grid drawn at 1.8 times so a finger can tap a day.
    GameObject* days = Node("Days", holder->transform(), Spot::At(kCentre, {0, -130}, {490, 360}));
    // The scale turns a 64 x 54 cell into 115.2 x 97.2 on the page and the column step of 70 into
    // 126. Positions set inside Days stay in unscaled units.
    days->transform()->set_localScale({1.8f, 1.8f, 1});
    const char* weekdays[] = {"M", "T", "W", "T", "F", "S", "S"};
    // Found here because BuildLegacyMenu adds the binder before it runs the builders. If the order
    // were reversed, the weekday labels would not be registered with it.
    auto* binder = m->gameObject()->GetComponent<mainMenuTranslation>();
    for (int c = 0; c < 7; ++c) {
        // The headings are children of the holder, outside the scaled grid, so their numbers carry
        // the scale themselves: −378 is −210 × 1.8 and 126 is 70 × 1.8. A change of scale or cell
        // spacing has to be repeated here.
        Text* day =
            Line(std::string("Weekday") + std::to_string(c), holder->transform(), weekdays[c], 34,
                 {-378.0f + 126.0f * float(c), 210}, {110, 60}, Palette::muted);
        if (binder) binder->dayNamesText.push_back(day);  // Monday first, as the columns
    }
    // Makes one detached day cell. It captures nothing, so the controller can keep it as its
    // factory and call it after this function has returned.
    auto cell = [] {
        GameObject* item = GameObject::CreateWith<RectTransform>("Item");
        RectOf(item)->set_sizeDelta({64, 54});
        Image* mark = item->AddComponent<Image>();
        // Alpha 0 keeps the mark invisible, while the Image still exists as the button's target
        // graphic.
        mark->color = Color{1, 1, 1, 0};
        auto* tap = item->AddComponent<Button>();
        tap->targetGraphic = mark;
        auto* picked = item->AddComponent<CalendarDateItem>();
        Bind(tap, picked, &CalendarDateItem::OnDateItemClick);
        Label("Day", item->transform(), "", 24, Palette::ink, TextAnchor::MiddleCenter,
              Spot::At(kCentre, {0, 0}, {64, 54}));
        return item;
    };
    // The template comes from the same factory as later cells, so the two cannot differ in size or
    // children.
    GameObject* templ = cell();
    templ->transform()->SetParent(days->transform(), false);
    // Entry j (1 … 42) lands in column (j − 1) mod 7: the first clone lies on the template.
    RectOf(templ)->set_anchoredPosition({-210.0f, 150.0f});
    calendar->_item = templ;
    calendar->itemPrefab = cell;
    // Created after the day grid so that it covers the cells when shown.
    GameObject* skeleton =
        Hidden(Node("skeletonPanel", holder->transform(), Spot::At(kCentre, {0, 0}, {900, 660})));
    Fill("SkeletonPicture", skeleton->transform(), Color{1, 1, 1, 0.6f}, Spot::Fill());
    calendar->skeletonPanel = skeleton;
    calendar->skeletonSprite = Drawn(SpriteShape::RoundedRect, Palette::brandLight, "\u2026", 300,
                                     200, "", Palette::muted);
    api->nonConsSprite = Drawn(SpriteShape::Circle, Palette::accent, "", 64, 64);
    // This picture and the next two measure 64 x 54 like a cell, so they fill it edge to edge; the
    // circle above is 64 x 64.
    api->consStartSprite = Drawn(SpriteShape::RoundedRect, Palette::brand, "", 64, 54);
    api->consContinueSprite = Drawn(SpriteShape::Rect, Palette::brandLight, "", 64, 54);
    api->consEndSprite = Drawn(SpriteShape::RoundedRect, Palette::brandDark, "", 64, 54);
    m->calendarController = calendar;
    return calendar;
}

// Builds the page with two large choices, then the training page with the calendar, then the
// remaining statistics pages. These pages are siblings under the menu panel, so opening one does
// not depend on the first page staying visible.
void BuildStatistics(GameSelectionMenu* m, Transform* root, APIsManager* api) {
    GameObject* stats = Hidden(Panel("statParentPanel", root, Palette::page));
    m->statParentPanel = stats;
    Transform* s = stats->transform();
    Named(m, "statisticsHeadingText",
          Line("StatisticsHeading", s, "", 60, {0, 780}, {940, 120}, Palette::brandDark));
    struct Option {
        const char* name;
        const char* glyph;
        float y;
        const char* title;
        const char* description;
        void (GameSelectionMenu::*handler)();
    } options[] = {{"AllGamesStatButton", "\u25A6", 300, "allGamesText", "allGamesDespText",
                    &GameSelectionMenu::AllGamesStateButton},
                   {"TrainingStatButton", "\u2630", -100, "trainingProgramText",
                    "trainingProgramDespText", &GameSelectionMenu::AllTrainingStatPanel}};
    // Title and description are both children of the button, with the title moved up to 80 and the
    // description at −60, so the whole 900 x 340 area is one tap target.
    for (const Option& o : options) {
        Button* b = Action(o.name, s, o.glyph, Palette::brandLight, Palette::brandDark,
                           Spot::At(kCentre, {0, o.y}, {900, 340}), 60);
        Text* label = LabelOf(b);
        label->rectTransform()->set_anchoredPosition({0, 80});
        Named(m, o.title, label);
        Named(m, o.description,
              Line(std::string(o.name) + "Description", b->transform(), "", 32, {0, -60},
                   {820, 160}, Palette::muted));
        Bind(b, m, o.handler);
    }
    GameObject* trainingPage = Hidden(Panel("trainingStatPanel", root, Palette::page));
    m->trainingStatPanel = trainingPage;
    CalendarController* calendar = BuildCalendar(m, trainingPage->transform(), api);
    // This is the calendar's holder inside the page, whereas trainingStatPanel is the page itself;
    // the two can be switched independently.
    m->calendarControllerPanel = calendar->gameObject();
    legacy::BackButton(m, trainingPage->transform());
    legacy::BuildStatisticsPages(m, root);
}

void BuildProfile(GameSelectionMenu* m, Transform* root, APIsManager* api) {
    legacy::BuildProfilePages(m, root, api);
}

// Builds the board's frame and the prize page, then leaves the rest of the board to
// BuildLeaderboardPage. The prize page is a sibling created after the board, so it covers the
// board when both are shown.
void BuildLeaderboard(GameSelectionMenu* m, Transform* root) {
    GameObject* board = Hidden(Panel("leaderboardPanel", root, Palette::page));
    m->leaderboardPanel = board;
    Transform* b = board->transform();
    Line("LeaderboardHeading", b, "\u265B", 80, {0, 830}, {600, 110}, Palette::accent);
    m->lbDaysText = Line("lbDaysText", b, "", 40, {0, 720}, {940, 70}, Palette::brandDark);
    m->lbDaysWritingText =
        Line("lbDaysWritingText", b, "", 28, {0, 650}, {940, 56}, Palette::muted);
    Image* flag =
        Fill("lDCountryImageLTR", b, Color::white(), Spot::At(kCentre, {400, 830}, {120, 80}));
    // One image stands behind both direction fields, so a flag set through either shows in both
    // directions. Hiding one of them hides the other too.
    m->lDCountryImageLTR = m->lDCountryImageRTL = flag;
    GameObject* prizes = Hidden(Panel("prizePanel", root, Palette::page));
    m->prizePanel = prizes;
    Image* prizeFlag = Fill("prizeCountryImageLTR", prizes->transform(), Color::white(),
                            Spot::At({0.5f, 1}, {0, -110}, {150, 100}));
    m->prizeCountryImageLTR = m->prizeCountryImageRTL = prizeFlag;
    ScrollRect* list = ui::CreateScrollView(prizes->transform(), "PrizeScroll", {1000, 1500},
                                            {0, -60}, {1000, 1500});
    list->horizontal = false;
    auto* rows = list->content->gameObject()->AddComponent<VerticalLayoutGroup>();
    rows->childAlignment = TextAnchor::UpperCenter;
    rows->spacing = 24;
    // With expansion off, the rows keep the 960 x 420 given by their LayoutElement instead of
    // being stretched to fill the list.
    rows->childForceExpandWidth = rows->childForceExpandHeight = false;
    m->prizeInfoParent = list->content->transform();
    // One prize row: 0 the picture, 1 the winner, 2 the title, 3 value and currency.
    m->prizeObject = [] {
        // Each call makes a new row without a parent; whoever calls the factory has to attach it
        // to the list.
        GameObject* row = GameObject::CreateWith<RectTransform>("prizeObject");
        RectOf(row)->set_sizeDelta({960, 420});
        auto* fit = row->AddComponent<LayoutElement>();
        fit->preferredWidth = 960;
        fit->preferredHeight = 420;
        // The four children are read by index, so the picture and the three labels must be created
        // in exactly this order.
        Fill("PrizePicture", row->transform(), Palette::brandLight,
             Spot::At({0.5f, 1}, {0, -130}, {691, 187}));
        Label("WinnerText", row->transform(), "", 36, Palette::muted, TextAnchor::MiddleLeft,
              Spot::At({0.5f, 0}, {0, 150}, {900, 60}));
        Label("TitleText", row->transform(), "", 44, Palette::ink, TextAnchor::MiddleCenter,
              Spot::At({0.5f, 0}, {0, 90}, {900, 70}))
            ->fontStyle = FontStyle::Bold;
        Label("ValueText", row->transform(), "", 40, Palette::brand, TextAnchor::MiddleCenter,
              Spot::At({0.5f, 0}, {0, 30}, {900, 60}));
        // Rows made after the menu is built miss the sweep over labels at the end of
        // BuildLegacyMenu, so the factory switches the flag off itself. The true includes inactive
        // children.
        for (Text* label : row->GetComponentsInChildren<Text>(true)) label->rightToLeft = false;
        return row;
    };
    Button* prizesButton = Action("PrizesButton", b, "\u2605", Palette::accent, Color::white(),
                                  Spot::At(kCentre, {385, 180}, {210, 100}));
    Named(m, "prizesTextButton", LabelOf(prizesButton));
    // The prize panel is read from the menu at the time of the tap, and the page is opened before
    // the event is reported.
    Tap(prizesButton, OnMenu(m, [](GameSelectionMenu& menu) {
            menu.panelActiveButton(menu.prizePanel.get());
            menu.FirebaseEventForLeaderBoard("prizes");
        }));
    legacy::BuildLeaderboardPage(m, root, b);
}

// Builds four tabs from one table. The rows point at the menu's image, label and sprite fields,
// which the loop fills, so a tab's picture pair, label and handler stay together in one row.
void BuildTabBar(GameSelectionMenu* m, Transform* root) {
    GameObject* bar = Node("TabBar", root, Spot::Bottom(200));
    Fill("TabBarBackground", bar->transform(), Palette::card, Spot::Fill());
    struct Tab {
        const char* name;
        const char* glyph;
        // Becomes the name of the tab's "on" sprite. The tab rule reads sprite names, so changing
        // this text changes behaviour and not just a label.
        const char* selected;
        Ref<Image>* image;
        Ref<Text>* label;
        SpritePtr* on;
        SpritePtr* off;
        void (GameSelectionMenu::*handler)();
    } tabs[] = {
        {"trainingButton", "\u2630", "trainingClicked", &m->trainingButton,
         &m->mainTrainingButtonText, &m->clickedTrainingSprite, &m->unclickedTrainingSprite,
         &GameSelectionMenu::TrainingButton},
        {"statButton", "\u25A6", "statClicked", &m->statButton, &m->mainStateButtonText,
         &m->clickedStatSprite, &m->unclickedStatSprite, &GameSelectionMenu::StatButton},
        {"profileButton", "\u263A", "profileClicked", &m->profileButton, &m->mainProfileButtonText,
         &m->clickedProfileSprite, &m->unclickedProfileSprite, &GameSelectionMenu::ProfileButton},
        {"lBButton", "\u265B", "lBClicked", &m->lBButton, &m->mainLBButtonText, &m->clickedLBSprite,
         &m->unclickedLBSprite, &GameSelectionMenu::LeaderBoardButton},
    };
    for (int i = 0; i < 4; ++i) {
        const Tab& t = tabs[i];
        *t.on = Drawn(SpriteShape::RoundedRect, Palette::brand, t.glyph, 120, 120, t.selected);
        *t.off = Drawn(SpriteShape::RoundedRect, Palette::brandLight, t.glyph, 120, 120,
                       std::string(t.name) + "Unclicked", Palette::brandDark);
        // The anchors 0.125, 0.375, 0.625 and 0.875 are the centres of four equal quarters of the
        // bar, so the tabs spread with its width.
        Image* icon = Fill(t.name, bar->transform(), Color::white(),
                           Spot::At({0.125f + 0.25f * float(i), 0.5f}, {0, 25}, {110, 110}));
        // No tab is marked as selected while building; that is left to the menu.
        icon->sprite = *t.off;
        auto* button = icon->gameObject()->AddComponent<Button>();
        button->targetGraphic = icon;
        Bind(button, m, t.handler);
        *t.image = icon;
        // These are the names of the label objects; the list below holds the names under which the
        // same labels are registered through Named. Both follow the order of the table.
        const char* labelNames[] = {"mainTrainingButtonText", "mainStateButtonText",
                                    "mainProfileButtonText", "mainLBButtonText"};
        *t.label =
            Label(labelNames[i], bar->transform(), "", 26, Palette::ink, TextAnchor::MiddleCenter,
                  Spot::At({0.125f + 0.25f * float(i), 0.5f}, {0, -62}, {250, 40}));
        const char* fields[] = {"trainingBtnText", "statBtnText", "profileBtnText", "lDBtnText"};
        Named(m, fields[i], t.label->get());
    }
}

// These panels hang on the API manager's object, not on the menu panel, so they can appear while
// the menu panel is hidden. The restricted panel is stored in the API manager and the pop-up in
// the menu.
void BuildRootPanels(GameSelectionMenu* m, APIsManager* api, Transform* root) {
    // Restricted country: each direction's panel has its own four headings; the note, the long
    // text and the phone number are shared by both, so either panel shows all seven.
    GameObject* restricted = Hidden(Panel("restrictedCountryPanel", root, Color{0, 0, 0, 0.6f}));
    Fill("RestrictedBox", restricted->transform(), Color::white(),
         Spot::At(kCentre, {0, 0}, {960, 1200}));
    for (const char* side : {"ltrRestrictPanel", "rtlRestrictPanel"}) {
        GameObject* panel = Node(side, restricted->transform());
        // The first letter of the panel's name picks the direction, so the two names must keep
        // beginning with "l" and "r".
        const bool ltr = side[0] == 'l';
        // Pointers to the four fields of this side, which lets the loop below assign them by
        // index.
        Ref<Text>* targets[] = {ltr ? &api->restrictTextLTR1 : &api->restrictTextRTL1,
                                ltr ? &api->restrictTextLTR2 : &api->restrictTextRTL2,
                                ltr ? &api->restrictTextLTR3 : &api->restrictTextRTL3,
                                ltr ? &api->restrictTextLTR4 : &api->restrictTextRTL4};
        // The lines stand at 480, 370, 260 and 150, above the shared note at 20. The first is the
        // headline, larger and in the error colour.
        for (int i = 0; i < 4; ++i)
            *targets[i] = Line(
                std::string(ltr ? "restrictTextLTR" : "restrictTextRTL") + std::to_string(i + 1),
                panel->transform(), "", i == 0 ? 52 : 40, {0, 480.0f - 110.0f * float(i)},
                {880, 100}, i == 0 ? Palette::error : Palette::ink);
        (ltr ? api->ltrRestrictPanel : api->rtlRestrictPanel) = panel;
    }
    Transform* shared = restricted->transform();
    api->restrictText5 =
        Line("restrictText5", shared, "", 40, {0, 20}, {880, 80}, Palette::brandDark);
    api->restrictText6 =
        Line("restrictText6", shared, "", 34, {0, -140}, {880, 220}, Palette::muted);
    api->phoneText = Line("phoneText", shared, "", 48, {0, -330}, {880, 90}, Palette::brand);
    // The handler keeps a Ref, so a tap after the panel is gone does nothing. Closing just hides
    // the panel, which leaves it ready to be shown again.
    Ref<GameObject> restrictedRef(restricted);
    Tap(Action("RestrictedCloseButton", restricted->transform(), "\u2715", Palette::brand,
               Color::white(), Spot::At(kCentre, {0, -480}, {400, 130})),
        [restrictedRef] {
            if (GameObject* p = restrictedRef.get()) p->SetActive(false);
        });
    api->restrictedCountryPanel = restricted;
    // A game this program cannot start.
    GameObject* oops = Hidden(Panel("oopsPanel", root, Color{0, 0, 0, 0.55f}));
    Fill("OopsBox", oops->transform(), Color::white(), Spot::At(kCentre, {0, 0}, {900, 520}));
    Line("OopsText", oops->transform(), "OOPS!", 80, {0, 120}, {820, 130}, Palette::error);
    Line("OopsSoonText", oops->transform(), "\u23F3", 70, {0, -10}, {820, 110}, Palette::muted);
    Ref<GameObject> oopsRef(oops);
    Tap(Action("OopsCloseButton", oops->transform(), "\u2713", Palette::brand, Color::white(),
               Spot::At(kCentre, {0, -160}, {400, 130})),
        [oopsRef] {
            if (GameObject* p = oopsRef.get()) p->SetActive(false);
        });
    m->oopsPanel = oops;
}

}  // namespace

// Both arguments are dereferenced unchecked, so neither may be null. Call it once for a panel: a
// second call would add a second menu component and a second set of widgets. The API manager's
// quit panel should exist beforehand, because it is read near the end.
void BuildLegacyMenu(APIsManager* api, GameObject* menuPanel) {
    auto* m = menuPanel->AddComponent<GameSelectionMenu>();
    // Added before the builders run, since BuildCalendar looks it up on the menu object to
    // register the weekday letters.
    auto* binder = menuPanel->AddComponent<mainMenuTranslation>();
    // Built inactive: creation collects the widgets once they all exist.
    Transform* t = menuPanel->transform();
    // The grid reads entry id − 1, so the order of the game data decides which icon a tile gets.
    // Extra entries are cut to match the 19 tiles.
    for (const GameData& game : AllGameDatas()) m->gameIconsSprite.push_back(game.miniIcon);
    if (m->gameIconsSprite.size() > 19) m->gameIconsSprite.resize(19);
    Looks looks;
    // One assignment fills both the menu's list and the shared looks. The three colours repeat
    // those of the type buttons in BuildTypeButtons and have to be changed together with them.
    looks.easy = m->easyProgressSprite = ProgressPictures(3, Color{0.2f, 0.66f, 0.42f, 1});
    looks.inter = m->interProgressSprite = ProgressPictures(4, Color{0.95f, 0.6f, 0.15f, 1});
    looks.challenge = m->challengeProgressSprite =
        ProgressPictures(5, Color{0.85f, 0.25f, 0.3f, 1});
    looks.done = Drawn(SpriteShape::Circle, Color{0.2f, 0.66f, 0.42f, 1}, "\u2713", 96, 96);
    // Unlike the pages built by the functions above, the training tab is not hidden, so it is the
    // content that shows first.
    GameObject* trainingTab = Node("trainingTab", t);
    BuildTrainingTab(m, trainingTab->transform(), looks);
    BuildPages(m, t, looks);
    BuildStatistics(m, t, api);
    BuildProfile(m, t, api);
    BuildLeaderboard(m, t);
    legacy::BuildMainLeagueCard(m, trainingTab->transform());
    // Built after the tab's content and the pages, so the bar is drawn over them and stays
    // reachable while a page is open.
    BuildTabBar(m, t);
    // What the text binder finds by itself, and the twins it shows by direction.
    binder->gameNamesParent = m->mainMenuGamesParent;
    // Both parents are dereferenced without a check, so the page builders must have set them
    // before this point.
    binder->ltrAllGamesStats = m->userStatsGameParentLTR->gameObject();
    binder->rtlAllGamesStats = m->userStatsGameParentRTL->gameObject();
    // The winner panels and rank buttons are wired up if the leaderboard component is on the
    // panel; without it the binder simply has one pair fewer.
    if (auto* lb = menuPanel->GetComponent<KivoLeaderBoard>()) {
        binder->ranksParent = lb->ranksMainButtonsParent;
        binder->twins.push_back({lb->monthlyWinnerDataPanelRTL, lb->monthlyWinnerDataPanelLTR});
    }
    // In each pair the right-to-left object comes first. Inserting at the front gives the order
    // statistics, settings, winner panels, although the last pair was added earlier.
    binder->twins.insert(binder->twins.begin(), {{m->userStatsGameParentRTL->gameObject(),
                                                  m->userStatsGameParentLTR->gameObject()},
                                                 {m->rtlSettingsPage, m->ltrSettingsPage}});
    // Must come before the sweep below, which also covers the labels of the restricted panel and
    // the pop-up.
    BuildRootPanels(m, api, api->transform());
    // The menu shares the API manager's quit panel and does not build one of its own.
    m->quitPanel = api->quitPanel;
    // The older shell writes its texts already shaped for their direction.
    for (GameObject* owner : {menuPanel, api->restrictedCountryPanel.get(), m->oopsPanel.get()})
        if (owner)
            for (Text* label : owner->GetComponentsInChildren<Text>(true))
                label->rightToLeft = false;
    // Over the menu's own panels.
    if (GameObject* quit = api->quitPanel.get()) quit->transform()->SetAsLastSibling();
}

}  // namespace kq
