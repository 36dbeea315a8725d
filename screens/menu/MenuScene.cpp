// The games-menu scene: header, the five tab pages, the bottom bar, the game page and the panels
// of later screens, wired to their components.
#include "screens/menu/MenuScene.h"
#include "engine/render/Sprite.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "screens/menu/CalenderHandler.h"
#include "screens/menu/DomainsEditHandler.h"
#include "screens/menu/FaqPageHandler.h"
#include "screens/menu/GamesPageHandler.h"
#include "screens/menu/HeaderHandler.h"
#include "screens/menu/HomeDataHandler.h"
#include "screens/menu/HomePageHandler.h"
#include "screens/menu/LeaderBoardHandler.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/NotificationHandler.h"
#include "screens/menu/ProfileHandler.h"
#include "screens/menu/SettingsHandler.h"
#include "screens/menu/StatisticsHandler.h"
#include "screens/menu/StickCalenderHandler.h"
#include "screens/menu/StreakCalendarHandler.h"
#include "services/AdsManager.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;

namespace {

// Builds the menu's object tree in code and hands the pieces to handler components. The static
// builders create widgets, store them in the fields of the handler they add, and return that
// handler. BuildGamesMenuScene makes the shell handler first, then collects the page, header and
// panel handlers into its fields. Clicks travel back through listeners that hold a Ref to their
// handler and test it before calling. Links between parts built separately, such as bell to
// notifications or strip to streak calendar, are joined in BuildGamesMenuScene once both ends
// exist.
constexpr float kHeaderHeight = 300;
// Both band heights also feed the rectangle of the pages area, so changing one moves the header or
// bar and the pages together.
constexpr float kBarHeight = 180;

using menu::Glyph;
using menu::Grid;
using menu::Heading;
using menu::ScrollPage;

// The "Plus" child of a chip grid: the add-domain icon and the edit label.
Button* PlusChip(Transform* grid, Ref<GameObject>& plusIcon, Ref<Text>& editText) {
    // The button is made with empty text because the chip has two faces, an icon and a label. Both
    // are handed back through the reference parameters so that the owning handler can switch
    // between them. The caller adds the click listener, since the home and games tabs send it to
    // different handlers.
    Button* plus = Action("Plus", grid, "", Palette::brandLight, Palette::brand,
                          Spot::At({0.5f, 0.5f}, {}, {300, 110}));
    Image* icon =
        Fill("plusIcon", plus->transform(), Color::white(), Spot::At({0.5f, 0.5f}, {}, {80, 80}));
    icon->sprite = Glyph("+", Palette::brand);
    // The icon lies over the button, so it must not take the pointer itself.
    icon->raycastTarget = false;
    plusIcon = icon->gameObject();
    editText = LabelOf(plus);
    // The label starts hidden and the icon visible, so a new chip shows the plus sign until the
    // handler changes it.
    editText->gameObject()->SetActive(false);
    return plus;
}

// Builds one header for both reading directions by mirroring positions instead of keeping two
// layouts. The bell and avatar get no listener here, because their actions belong to the shell
// handler, which BuildGamesMenuScene connects afterwards by looking these children up by name.
HeaderHandler* BuildHeader(Transform* canvas) {
    Image* bar = Fill("Header", canvas, Palette::brand, Spot::Top(kHeaderHeight));
    auto* header = bar->gameObject()->AddComponent<HeaderHandler>();
    Transform* t = bar->transform();
    const bool rtl = GlobalScript::RightToLeft();
    // Offsets from the near edge are multiplied by side and those from the far edge by -side, so
    // both point into the header. The avatar offset of 100 becomes -100 when the near corner is
    // the right one.
    const float side = rtl ? -1.0f : 1.0f;
    const Vector2 near = rtl ? Vector2{1, 1} : Vector2{0, 1};
    const Vector2 far = rtl ? Vector2{0, 1} : Vector2{1, 1};

    // The avatar's centre is 100 from the near edge and it is 130 wide, so it covers 35 to 165.
    // The text boxes beside it are centred at 480 with width 560 and begin at 200, which leaves a
    // gap of 35. Widening the avatar means moving those texts too.
    Image* avatar =
        Fill("PlayerAvtar", t, Color::white(), Spot::At(near, {side * 100, -95}, {130, 130}));
    avatar->sprite = Glyph("", Palette::brandLight);
    header->PlayerAvtar = avatar;
    header->loader = Caption("Loader", avatar->transform(), "...", 40, Palette::brand,
                             TextAnchor::MiddleCenter, Spot::Fill())
                         ->gameObject();
    // The loader sits on top of the avatar and starts hidden, so the picture is clear until
    // something turns the loader on.
    header->loader->SetActive(false);
    const TextAnchor lead = TextAnchor::MiddleLeft;  // mirrored by Show for right to left
    header->WelcomeText = Caption("WelcomeText", t, "", 34, Color{1, 1, 1, 0.85f}, lead,
                                  Spot::At(near, {side * 480, -60}, {560, 56}));
    header->nameText = Caption("NameText", t, "", 44, Color::white(), lead,
                               Spot::At(near, {side * 480, -118}, {560, 64}));
    header->nameText->fontStyle = FontStyle::Bold;
    header->pointsText = Caption("PointsText", t, "", 34, Palette::accent, lead,
                                 Spot::At(near, {side * 480, -172}, {560, 50}));
    // This label is centred in its box, so its alignment needs no mirroring; the far anchor and
    // -side alone move it across for right to left.
    header->badgeText =
        Caption("BadgeText", t, "", 28, Color{1, 1, 1, 0.85f}, TextAnchor::MiddleCenter,
                Spot::At(far, {-side * 250, -172}, {220, 44}));

    // The button itself is clear and serves as the press area; the picture and the dot are
    // children that let the pointer through to it.
    Button* bell = Action("NotificationButton", t, "", Color::clear(), Color::white(),
                          Spot::At(far, {-side * 90, -95}, {110, 110}));
    Image* bellIcon = Fill("icon", bell->transform(), Color::white(), Spot::Fill());
    bellIcon->sprite = Sprites::Load("menu/bell");
    bellIcon->raycastTarget = false;
    Image* dot = Fill("NotificationDot", bell->transform(), Palette::dot,
                      Spot::At({1, 1}, {-14, -14}, {30, 30}));
    dot->sprite = Glyph("", Palette::dot);
    dot->raycastTarget = false;
    header->notificationDot = dot->gameObject();
    // The dot starts hidden, so no unread mark shows before the handler has decided on one.
    header->notificationDot->SetActive(false);

    // The plain title and the title with a back button share the same place at the bottom of the
    // header, so they are alternatives and must not be visible together.
    header->headerText = Caption("HeaderTitle", t, "", 44, Color::white(), TextAnchor::MiddleCenter,
                                 Spot::At({0.5f, 0}, {0, 45}, {900, 70}));
    header->headerText->fontStyle = FontStyle::Bold;
    // The back button and its title sit under one root, so switching that root shows or hides both
    // at once.
    GameObject* withBack = Node("TitleWithBack", t, Spot::At({0.5f, 0}, {0, 45}, {1080, 80}));
    header->titleWithBackRoot = withBack;
    // The anchor picks the reading-side edge and side points the offset inward. The button covers
    // 30 to 130 from that edge, while the 760 wide title, centred in 1080, begins at 160, so the
    // two stay 30 apart in either direction.
    Button* back =
        Action("HeaderBack", withBack->transform(), "", Palette::brandLight, Palette::brand,
               Spot::At({rtl ? 1.0f : 0.0f, 0.5f}, {side * 80, 0}, {100, 76}));
    ArrowOn(back, "ui/arrow_back", Palette::brand, 50);
    // The listener captures a Ref instead of the raw pointer, so a click does nothing when the Ref
    // no longer yields a handler.
    Ref<HeaderHandler> self(header);
    back->onClick.AddListener([self] {
        if (self.get()) self->GamesPageBack();
    });
    header->titleWithBack =
        Caption("TitleWithBackText", withBack->transform(), "", 44, Color::white(),
                TextAnchor::MiddleCenter, Spot::At({0.5f, 0.5f}, {0, 0}, {760, 76}));
    header->titleWithBack->fontStyle = FontStyle::Bold;
    // Game or section titles can be longer than the box, so the text may shrink from 44 down to 24
    // before it runs out of room.
    header->titleWithBack->resizeTextForBestFit = true;
    header->titleWithBack->resizeTextMinSize = 24;
    header->titleWithBack->resizeTextMaxSize = 44;
    // This call comes last because the title fields have to be assigned before the handler works
    // on them.
    header->DisAppearTitles();
    return header;
}

// The week streak strip: month and week count above, the seven days (a played day on its
// circle), the streak below. The paired labels span the strip from opposite sides, so that their
// alignment alone puts them on the reading side or the far side.
StickCalenderHandler* BuildStreakStrip(Transform* content) {
    Image* strip = Fill("StreakStrip", content, Palette::card, Spot::Centre({}, {1020, 470}));
    // The strip is a child of the scrolling column, so its size is also given to the layout; the
    // spot alone would not reserve the height.
    Sized(strip->gameObject(), 1020, 470);
    auto* h = strip->gameObject()->AddComponent<StickCalenderHandler>();
    Transform* t = strip->transform();
    h->monthAndYear = Caption("MonthAndYear", t, "", 34, Palette::ink, TextAnchor::MiddleLeft,
                              Spot::Centre({0, 180}, {960, 60}));
    h->monthAndYear->fontStyle = FontStyle::Bold;
    h->weekText = Caption("WeekText", t, "", 30, Palette::muted, TextAnchor::MiddleRight,
                          Spot::Centre({0, 180}, {960, 60}));
    // Seven cells of 116 and six gaps of 22 take 944 of the row's 1000 units. A larger cell or gap
    // has to stay within the remaining 56.
    GameObject* row = Node("StreakDays", t, Spot::Centre({0, 65}, {1000, 120}));
    auto* days = row->AddComponent<HorizontalLayoutGroup>();
    days->spacing = 22;
    days->childAlignment = TextAnchor::MiddleCenter;
    days->childForceExpandWidth = false;
    days->reverseArrangement = GlobalScript::RightToLeft();  // Sunday on the reading side
    // Cells are created and stored in order 0 to 6 in both directions. The layout group reverses
    // what is seen, so an index into weeksObj means the same day whatever the language.
    for (int d = 0; d < 7; ++d) {
        Image* cell = Fill("Day" + std::to_string(d), row->transform(), Color::white(),
                           Spot::Centre({}, {116, 116}));
        cell->sprite = Sprites::Load("menu/streak_day");
        cell->raycastTarget = false;
        Sized(cell->gameObject(), 116, 116);
        Label("date", cell->transform(), "", 40, Palette::ink, TextAnchor::MiddleCenter,
              Spot::Centre({0, 2}, {110, 70}));
        // The day name hangs below its cell: the cell ends 58 under its centre and this label runs
        // from 66 to 110 under it. The row is 120 high and does not include it, so the space under
        // the row must stay free.
        Label("day", cell->transform(), "", 28, Palette::muted, TextAnchor::MiddleCenter,
              Spot::Centre({0, -88}, {110, 44}));
        h->weeksObj.push_back(cell);
    }
    h->streakText = Caption("StreakText", t, "", 30, Palette::muted, TextAnchor::MiddleLeft,
                            Spot::Centre({0, -105}, {960, 56}));
    h->dayStreakText = Caption("DayStreakText", t, "", 32, Palette::accent, TextAnchor::MiddleRight,
                               Spot::Centre({0, -105}, {960, 56}));
    h->dayStreakText->fontStyle = FontStyle::Bold;
    Button* viewAll = Link("ViewAllButton", t, "", 32, Spot::Centre({0, -210}, {600, 60}));
    h->viewAllBtn_Text = LabelOf(viewAll);
    h->viewAllBtn_Text->color = Palette::brand;
    // The button is stored without a listener because its action is a method of the shell, which
    // this builder does not know. BuildGamesMenuScene binds it at the end.
    h->viewAllButton = viewAll;
    return h;
}

// Returns the handler and also gives the page object through the reference parameter, since the
// caller stores both and searches the page for the streak strip. Children are added to the
// scrolling column in the order they appear from top to bottom, so moving a block of code moves it
// on screen.
HomeDataHandler* BuildHome(Transform* pages, GameObject*& page) {
    Image* bg = Fill("HomePage", pages, Palette::page);
    page = bg->gameObject();
    Transform* content = ScrollPage("HomeScroll", bg->transform(), 22);
    // The component wakes after the build, so its fields are set before Awake reads them.
    auto* home = page->AddComponent<HomeDataHandler>();
    home->Content = content->gameObject()->GetComponent<VerticalLayoutGroup>();
    home->YouDomainsText = Heading("YouDomainsText", content);
    // The grid is at once the parent of the plus chip and the handler's domainsContent, so the
    // plus chip already is a child there before domain chips are added.
    GridLayoutGroup* chips = Grid("HomeDomains", content, {310, 110}, 3);
    home->domainsContent = chips->transform();
    Button* plus = PlusChip(chips->transform(), home->plusIcon, home->editText);
    // One Ref serves both listeners of this page; each lambda copies it, so it may go out of scope
    // when the builder returns.
    Ref<HomeDataHandler> self(home);
    plus->onClick.AddListener([self] {
        if (self.get()) self->ClickToDomainPlus();
    });

    home->WorkOutText = Heading("WorkOutText", content);
    home->motivationText = Caption("MotivationText", content, "", 32, Palette::muted,
                                   TextAnchor::MiddleLeft, Spot::At({0.5f, 0.5f}, {}, {1020, 90}));
    Sized(home->motivationText->gameObject(), 1020, 90);
    Button* training = Action("TrainingButton", content, "", Palette::accent, Color::white(),
                              Spot::At({0.5f, 0.5f}, {}, {900, 140}), 48);
    Sized(training->gameObject(), 900, 140);
    home->trainingButton = training;
    home->StartYourTrainingText = LabelOf(training);
    training->onClick.AddListener([self] {
        if (self.get()) self->ClickToStartTraining();
    });

    // The returned handler is not kept here. BuildGamesMenuScene finds it again under the page, so
    // the strip has to stay somewhere below the home page.
    BuildStreakStrip(content);

    home->OfferedPrizesText = Heading("OfferedPrizesText", content);
    // Three tiles of 310 with two gaps of 30 take 990 of the 1020 units, so a fourth prize would
    // not fit at this size.
    GameObject* prizes = Node("Prizes", content, Spot::At({0.5f, 0.5f}, {}, {1020, 220}));
    Sized(prizes, 1020, 220);
    auto* row = prizes->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 30;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->reverseArrangement = GlobalScript::RightToLeft();  // the first prize on the reading side
    // Pictures and texts are pushed in the same pass, so the same index in prizeImages and
    // prizeTexts belongs to one tile. Code that adds or removes a prize must keep the two lists in
    // step.
    for (int i = 0; i < 3; ++i) {
        Image* tile = Fill("Prize" + std::to_string(i), prizes->transform(), Palette::card,
                           Spot::At({0.5f, 0.5f}, {}, {310, 220}));
        Sized(tile->gameObject(), 310, 220);
        Image* picture = Fill("Picture", tile->transform(), Palette::brandLight,
                              Spot::At({0.5f, 1}, {0, -75}, {130, 130}));
        home->prizeImages.push_back(picture);
        home->prizeTexts.push_back(Caption("Value", tile->transform(), "", 32, Palette::ink,
                                           TextAnchor::MiddleCenter,
                                           Spot::At({0.5f, 0}, {0, 40}, {290, 60})));
    }
    // The cell size matches the 230 by 300 tile made by menutiles::HomeTile, so a change to one
    // needs the other. Four cells and three gaps of 22 take 986, and the margin of 30 brings this
    // to 1016, just inside the 1020 used for the other rows.
    GridLayoutGroup* games = Grid("HomeGames", content, {230, 300}, 4);
    games->spacing = {22, 24};
    ReadingSideGrid(games, 30);
    home->GamesData = games->transform();
    return home;
}

// Builds two views under one page: the scrolling list with a section for each domain, and the page
// of a single game. Tiles are not made here; the sections give the handler empty grids to fill.
// The whole page is returned inactive.
GamesPageHandler* BuildGames(Transform* pages) {
    Image* bg = Fill("GamesPage", pages, Palette::page);
    auto* games = bg->gameObject()->AddComponent<GamesPageHandler>();
    Ref<GamesPageHandler> self(games);
    Transform* content = ScrollPage("DomainsAndGamesPage_ScrollView", bg->transform(), 26);
    // The content is two levels below the scroll view, so the walk goes up two parents. This
    // relies on the structure made by ScrollPage and must follow it if a level is added or
    // removed.
    games->DomainsAndGamesPage_ScrollView = content->parent()->parent()->gameObject();
    games->DomainsAndGamesPage = content->gameObject()->GetComponent<VerticalLayoutGroup>();
    GridLayoutGroup* chips = Grid("GamesDomains", content, {310, 110}, 3);
    ReadingSideGrid(chips, 30);
    games->domainsContent = chips->transform();
    Button* plus = PlusChip(chips->transform(), games->plusIcon, games->editText);
    plus->onClick.AddListener([self] {
        if (self.get()) self->ClickToDomainPlus();
    });
    // The loop value is cast straight to DomainType, so the position in domainGameDatas equals the
    // numeric value of the domain. This needs the enum to count from 0 without gaps up to
    // kDomainCount.
    for (int d = 0; d < kDomainCount; ++d) {
        GameObject* section =
            Node("Section_" + std::to_string(d), content, Spot::At({0.5f, 0.5f}, {}, {1020, 100}));
        // The column and the fitter together let a section grow with its grid: the title and tile
        // rows give the preferred height, and the fitter applies it. The height of 100 in the spot
        // is just a starting value, while the width is held at 1020 by the layout element.
        auto* column = section->AddComponent<VerticalLayoutGroup>();
        column->spacing = 10;
        column->childForceExpandHeight = false;
        column->childForceExpandWidth = false;
        section->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        section->AddComponent<LayoutElement>()->preferredWidth = 1020;
        GamesPageHandler::DomainGameData data;
        data.domainType = DomainType(d);
        data.gameTypeText = Heading("Title", section->transform(), 38, 64);
        // The row gap holds each tile's domains line.
        GridLayoutGroup* grid = Grid("GamesContent", section->transform(), {320, 250}, 3);
        grid->spacing = {18, 56};
        // Room below the last row for its domains lines, clear of the next section's title.
        grid->padding.bottom = 56;
        ReadingSideGrid(grid, 20);
        data.GamesContent = grid->transform();
        // The section object is kept beside its grid, so the title and the tiles can be shown or
        // hidden as one.
        data.GamesDetails = section;
        games->domainGameDatas.push_back(data);
    }
    games->DomainGamesData = Node("DomainGamesData", bg->transform());
    games->DomainGamesData->SetActive(false);

    // The game page.
    Image* page = Fill("GameDataPage", bg->transform(), Palette::page);
    games->GameDataPage = page->gameObject();
    Transform* p = page->transform();
    // The parts of this page are placed by hand from the top edge, not by a layout group. The
    // banner runs from 20 to 500, the cards from 750 to 950, and the help button ends at 1350. The
    // pages area is 1440 high on the reference canvas, so 90 units are left below; moving one part
    // means checking its neighbours.
    games->gameBanner =
        Fill("GameBanner", p, Color::white(), Spot::At({0.5f, 1}, {0, -260}, {960, 480}));
    games->unavailableText = Caption(
        "UnavailableText", p,
        GlobalScript::RightToLeft()
            ? "\u0633\u062A\u062A\u0648\u0641\u0631 \u0647\u0630\u0647 "
              "\u0627\u0644\u0644\u0639\u0628\u0629 \u0642\u0631\u064A\u0628\u0627."
            : "This game comes in a later version.",
        36, Palette::dot, TextAnchor::MiddleCenter, Spot::At({0.5f, 1}, {0, -545}, {960, 60}));
    games->trainYourText =
        Caption("TrainYourText", p, "", 36, Palette::ink, TextAnchor::MiddleCenter,
                Spot::At({0.5f, 1}, {0, -610}, {960, 70}));
    games->latestReportText =
        Caption("LatestReportText", p, "", 34, Palette::muted, TextAnchor::MiddleCenter,
                Spot::At({0.5f, 1}, {0, -690}, {960, 60}));
    // These names only label the objects; the meaning of a card comes from its position in the
    // three arrays, which must list the scores in the same order.
    const char* names[] = {"MyScore", "BestScore", "MyRank"};  // in reading order
    const float side = GlobalScript::RightToLeft() ? -1.0f : 1.0f;
    // The arrays hold the addresses of the handler's fields, so assigning through them in the loop
    // fills the fields directly.
    Ref<Text>* labels[] = {&games->myScoreLable, &games->bestScoreLable, &games->myRankLable};
    Ref<Text>* values[] = {&games->myScoreText, &games->bestScoreText, &games->myRankText};
    for (int i = 0; i < 3; ++i) {
        // The factor i - 1 gives -1, 0 and 1, so the cards are centred at -330, 0 and 330, and at
        // 330, 0 and -330 for right to left. The first name therefore stays on the reading side.
        // Cards 300 wide leave gaps of 30 and span 960, the width of the banner.
        Image* card = Fill(std::string(names[i]) + "Card", p, Palette::card,
                           Spot::At({0.5f, 1}, {side * float(i - 1) * 330, -850}, {300, 200}));
        *labels[i] =
            Caption(std::string(names[i]) + "Lable", card->transform(), "", 30, Palette::muted,
                    TextAnchor::MiddleCenter, Spot::At({0.5f, 1}, {0, -50}, {280, 60}));
        *values[i] =
            Caption(std::string(names[i]) + "Text", card->transform(), "0", 60, Palette::brand,
                    TextAnchor::MiddleCenter, Spot::At({0.5f, 0}, {0, 65}, {280, 90}));
        (*values[i])->fontStyle = FontStyle::Bold;
    }
    games->howToPlayText =
        Caption("HowToPlayText", p, "", 34, Palette::muted, TextAnchor::MiddleCenter,
                Spot::At({0.5f, 1}, {0, -1010}, {960, 60}));
    Button* play = Action("PlayButton", p, "", Palette::accent, Color::white(),
                          Spot::At({0.5f, 1}, {0, -1130}, {800, 140}), 52);
    games->playButton = play;
    games->playGameText = LabelOf(play);
    play->onClick.AddListener([self] {
        if (self.get()) self->ClickToPlayGame();
    });
    Button* help = Action("HelpButton", p, "", Palette::brandLight, Palette::brand,
                          Spot::At({0.5f, 1}, {0, -1290}, {800, 120}));
    games->helpButton = help;
    games->getHelpText = LabelOf(help);
    help->onClick.AddListener([self] {
        if (self.get()) self->ClickToGetHelp();
    });
    // The single-game view is closed before the page itself is, so opening the tab later shows the
    // list and not an empty game page.
    games->GameDataPage->SetActive(false);
    bg->gameObject()->SetActive(false);
    return games;
}

}  // namespace

// Creates the shared services that are absent, then the canvas and the shell, then the parts the
// shell points to. Pages come before the header, the bar and the panels under the same root, and
// the cross-links come last because they read fields filled earlier.
void BuildGamesMenuScene() {
    // The first scene normally made the shared assets and the overlay; a menu opened on its own
    // (after a game opened by id, in tests) makes what is missing, and keeps an overlay that is
    // already registered.
    if (!CommanResources::Instance) CreateCommanResources();
    if (!CommanCanvas::Instance && !Overlay::Current()) CreateCommanCanvas();
    // The ads manager lives across scenes; a copy from a later load removes itself.
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();

    Canvas* canvas = ui::CreateCanvas("GamesMenuCanvas");
    Transform* root = canvas->transform();
    // The background is the first child of the root, so everything added later lies in front of
    // it.
    Fill("Background", root, Palette::page);

    GameObject* shellObject = Node("HomePageHandler", root);
    // The shell is added before any page so that listeners can capture a Ref to it. They are
    // called on clicks, not during the build, so its fields may still be empty when they are
    // attached.
    auto* shell = shellObject->AddComponent<HomePageHandler>();
    Ref<HomePageHandler> self(shell);

    // Pages between the header and the bottom bar.
    GameObject* pages = Node("Pages", root,
                             {{0, 0},
                              {1, 1},
                              {0, (kBarHeight - kHeaderHeight) / 2},
                              {0, -(kBarHeight + kHeaderHeight)},
                              {0.5f, 0.5f}});
    GameObject* homePage = nullptr;
    shell->homeDataHandler = BuildHome(pages->transform(), homePage);
    // This must follow BuildHome, which creates the strip under the home page without returning
    // it.
    shell->stickCalenderHandler = homePage->GetComponentInChildren<StickCalenderHandler>(true);
    shell->homePage = homePage;
    shell->gamesPageHandler = BuildGames(pages->transform());
    shell->statisticsPage = BuildStatisticsPage(pages->transform())->gameObject();
    shell->leaderBoardHandler = BuildLeaderBoardPage(pages->transform());
    shell->scoreBoardPage = shell->leaderBoardHandler->gameObject();
    shell->settingsHandler = BuildSettingsPage(pages->transform());
    shell->settingsPage = shell->settingsHandler->gameObject();
    shell->faqPageHandler = BuildFaqPage(pages->transform());
    // The FAQ page is a sibling of the settings page, not a child, so the settings handler needs
    // this link to reach it. Both pages have to be built by now.
    shell->settingsHandler->Faq_Page = shell->faqPageHandler->gameObject();

    shell->headerHandler = BuildHeader(root);
    Transform* headerT = shell->headerHandler->transform();
    // The lookup uses the object name given in BuildHeader. Renaming the bell there without
    // changing it here would leave the button without an action, with no error.
    if (Transform* bell = headerT->Find("NotificationButton"))
        bell->gameObject()->GetComponent<Button>()->onClick.AddListener([self] {
            if (self.get()) self->OpenNotifications();
        });
    if (Transform* avatar = headerT->Find("PlayerAvtar")) {
        // BuildHeader makes the avatar as a plain image; the button is added here to make it open
        // the profile.
        Button* open = avatar->gameObject()->AddComponent<Button>();
        open->onClick.AddListener([self] {
            if (self.get()) self->OpenProfile();
        });
    }

    // Bottom bar, in tab order; the bar mirrors for right-to-left languages.
    Image* bar = Fill("BottomBar", root, Palette::card, Spot::Bottom(kBarHeight));
    const char* items[] = {"BottomHome", "BottomGames", "BottomStatistics", "BottomScoreBoard",
                           "BottomSettings"};
    const char* pictures[] = {"menu/tab_home", "menu/tab_games", "menu/tab_statistics",
                              "menu/tab_leaderboard", "menu/tab_settings"};
    const bool rtl = GlobalScript::RightToLeft();
    for (int i = 0; i < 5; ++i) {
        // Only the place on the bar is mirrored. Tab 0 gets slot 0 and anchor 0.1 from left to
        // right, or slot 4 and anchor 0.9 from right to left.
        const int slot = rtl ? 4 - i : i;
        Button* item = Action(items[i], bar->transform(), "", Color::clear(), Palette::ink,
                              Spot::At({(slot + 0.5f) / 5.0f, 0.5f}, {}, {200, 170}));
        Image* icon = Fill("icon", item->transform(), Color::white(),
                           Spot::At({0.5f, 0.5f}, {0, 12}, {84, 84}));
        // A white drawing: the tint gives the chosen tab its colour.
        icon->sprite = Sprites::Load(pictures[i]);
        icon->raycastTarget = false;
        Image* dot =
            Fill("dot", item->transform(), Palette::brand, Spot::At({0.5f, 0}, {0, 14}, {60, 10}));
        dot->raycastTarget = false;
        // The tab number i is captured by value, not the slot, so a click reports the same tab in
        // both directions. It matches the index in bottomBarElements, which is filled in the same
        // order.
        item->onClick.AddListener([self, i] {
            if (self.get()) self->ClickToBottomElement(i);
        });
        shell->bottomBarElements.push_back(item->gameObject());
    }

    // The panels over the tabs.
    shell->notificationHandler = BuildNotificationsPanel(root);
    shell->notificationsPanel = shell->notificationHandler->gameObject();
    shell->profileHandler = BuildProfilePanel(root);
    shell->profilePanel = shell->profileHandler->gameObject();
    shell->domainsEditHandler = BuildDomainsEditPage(root);
    shell->domainsEditPage = shell->domainsEditHandler->gameObject();
    shell->streakCalendarHandler = BuildStreakCalendarPage(root);
    // The reminders page becomes a child of the settings page, so it disappears together with that
    // tab. The null test skips it when there is no settings handler.
    if (SettingsHandler* settings = shell->settingsHandler.get())
        settings->calenderPanel = BuildRemindersPage(settings->transform())->gameObject();
    // Joins the strip's button to the shell once both exist. Either pointer may be null, and then
    // the link is left out.
    if (StickCalenderHandler* strip = shell->stickCalenderHandler.get())
        if (Button* viewAll = strip->viewAllButton.get())
            Bind(viewAll, shell, &HomePageHandler::ViewAllStreakCalendar);
}

}  // namespace kq
