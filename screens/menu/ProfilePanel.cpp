// The profile panel over the menu: its tabs, the recent-activity days, the insight bars and the
// settings page.
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/ProfileHandler.h"
#include "screens/menu/ProfileInsightsHandler.h"
#include "screens/menu/ProfileSettingsHandler.h"
#include "screens/menu/RecentActivityGameElement.h"
#include "screens/menu/RecentActivityHandler.h"
#include "services/DomainType.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

// A row: the game's icon on a disc, its name and its points; or two grey placeholder lines.
GameObject* ActivityRow() {
    // Builds the profile panel, hidden, and connects its parts to their handlers.
    // BuildProfilePanel makes the frame, the tab strip and the area for the pages;
    // RecentActivityPage stacks three day groups and InsightsPage makes one card per domain. Most
    // texts start empty, for the handlers to fill. ActivityRow is stored as a prefab, so its rows
    // are made later, when the handler instantiates it.
    Image* card = Fill("ActivityRow", nullptr, Palette::card, Spot::Centre({}, {960, 96}));
    GameObject* root = card->gameObject();
    Sized(root, 960, 96);
    auto* h = root->AddComponent<RecentActivityGameElement>();
    Image* disc = Fill("IconDisc", root->transform(), Palette::page,
                       Reading(Spot::At({0, 0.5f}, {60, 0}, {72, 72})));
    disc->sprite = Glyph("", Color::white(), SpriteShape::Circle, 72);
    disc->raycastTarget = false;
    // Centred on the disc, so it needs no Reading of its own: it follows the disc to the reading
    // side.
    h->gameIcon = Fill("GameIcon", disc->transform(), Color::white(), Spot::Centre({}, {40, 40}));
    h->gameName =
        Caption("GameName", root->transform(), "", 34, Palette::ink, TextAnchor::MiddleLeft,
                Reading(Spot::At({0, 0.5f}, {400, 0}, {560, 80})));
    h->gameName->fontStyle = FontStyle::Bold;
    h->pointsText =
        Caption("PointsText", root->transform(), "", 32, Palette::ink, TextAnchor::MiddleRight,
                Reading(Spot::At({1, 0.5f}, {-150, 0}, {260, 80})));
    // The offsets give the middle of each box, so they differ to make the starting edges meet: 340
    // - 440 / 2 = 120 here, 290 - 340 / 2 = 120 for line_2, and 400 - 560 / 2 = 120 for the name.
    // A change of width needs a new offset.
    h->line_1 = Fill("line_1", root->transform(), Palette::dim,
                     Reading(Spot::At({0, 0.5f}, {340, 14}, {440, 16})));
    h->line_2 = Fill("line_2", root->transform(), Palette::dim,
                     Reading(Spot::At({0, 0.5f}, {290, -16}, {340, 16})));
    return root;
}

// Carries the pieces of one day group from DayGroup to RecentActivityPage, which copies the
// pointers into the handler's fields.
struct Day {
    Text* title;
    Text* status;
    Image* mark;
    Image* background;
    Transform* rows;
};

Day DayGroup(const std::string& name, Transform* parent) {
    GameObject* group = menu::Column(name, parent, 1020, 10);
    auto* column = group->GetComponent<VerticalLayoutGroup>();
    // The side padding of 30 leaves 1020 - 30 - 30 = 960, the width used below for the head, the
    // status and the rows.
    column->padding = {30, 30, 20, 24};
    // The background sits on the group itself and not on a child, so it covers the group at
    // whatever height its rows give it and takes no place in the column.
    Image* bg = group->AddComponent<Image>();
    bg->color = Palette::card;
    Day day;
    day.background = bg;
    GameObject* head = Node("Head", group->transform(), Spot::Centre({}, {960, 70}));
    Sized(head, 960, 70);
    day.title = Caption("Title", head->transform(), "", 40, Palette::ink, TextAnchor::MiddleLeft,
                        Reading(Spot::At({0, 0.5f}, {400, 0}, {800, 70})));
    day.title->fontStyle = FontStyle::Bold;
    day.mark = Fill("Mark", head->transform(), Color::white(),
                    Reading(Spot::At({1, 0.5f}, {-35, 0}, {64, 64})));
    day.mark->sprite = Sprites::Load("menu/status_not_trained");
    day.status = Caption("Status", group->transform(), "", 30, Palette::muted,
                         TextAnchor::MiddleLeft, Spot::Centre({}, {960, 56}));
    Sized(day.status->gameObject(), 960, 56);
    day.rows = menu::Column("Games", group->transform(), 960, 10)->transform();
    return day;
}

RecentActivityHandler* RecentActivityPage(Transform* parent) {
    GameObject* page = Node("RecentActivityPage", parent);
    auto* h = page->AddComponent<RecentActivityHandler>();
    Transform* content = menu::ScrollPage("RecentActivityScroll", page->transform(), 24);
    h->completedSprite = Sprites::Load("menu/status_completed");
    h->notTrainedSprite = Sprites::Load("menu/status_not_trained");
    h->incompleteSprite = Sprites::Load("menu/status_incomplete");
    h->RecentActivityGameElement = ActivityRow;
    // The groups stand in the column in the order they are made, so today comes first.
    Day today = DayGroup("TodayGroup", content);
    Day yesterday = DayGroup("YesterdayGroup", content);
    Day earlier = DayGroup("EarlierGroup", content);
    h->today_Text = today.title, h->yesterday_Text = yesterday.title,
    h->earlier_Text = earlier.title;
    h->todayStatus_Text = today.status, h->yesterdayStatus_Text = yesterday.status,
    h->earlierStatus_Text = earlier.status;
    h->todayMark_Img = today.mark, h->yesterdayMark_Img = yesterday.mark,
    h->earlierMark_img = earlier.mark;
    // The names are close but the targets differ: the Games fields hold each group's background
    // image, while the GamesContent fields hold the inner column for the rows.
    h->todayGames = today.background, h->yesterdayGames = yesterday.background,
    h->earlierGames = earlier.background;
    h->todayGamesContent = today.rows, h->yesterdayGamesContent = yesterday.rows,
    h->earlierGamesContent = earlier.rows;
    return h;
}

ProfileInsightsHandler* InsightsPage(Transform* parent) {
    GameObject* page = Node("InsightsPage", parent);
    auto* h = page->AddComponent<ProfileInsightsHandler>();
    Transform* content = menu::ScrollPage("InsightsScroll", page->transform(), 18);
    h->insightTitle_Text = menu::Heading("InsightTitle", content, 44, 70);
    h->insightDes_Text = Caption("InsightDescription", content, "", 32, Palette::muted,
                                 TextAnchor::MiddleLeft, Spot::Centre({}, {1020, 60}));
    Sized(h->insightDes_Text->gameObject(), 1020, 60);
    // The loop number becomes the place in h->domains, by which the handler looks up each title
    // and share, so the cards must be made in this order.
    for (int i = 0; i < kDomainCount; ++i) {
        Image* card = Fill("Insight_" + std::to_string(i), content, Palette::card,
                           Spot::Centre({}, {1020, 130}));
        Sized(card->gameObject(), 1020, 130);
        ProfileInsightsHandler::Domain d;
        d.domain = card->gameObject();
        d.title = Caption("Title", card->transform(), "", 34, Palette::ink, TextAnchor::MiddleLeft,
                          Reading(Spot::At({0, 1}, {510, -40}, {960, 56})));
        d.title->fontStyle = FontStyle::Bold;
        d.percentText =
            Caption("Percent", card->transform(), "0%", 34, Palette::brand, TextAnchor::MiddleRight,
                    Reading(Spot::At({1, 1}, {-130, -40}, {200, 56})));
        d.percentText->fontStyle = FontStyle::Bold;
        // Centred in the card, with 30 free at each side of its 1020, so the place is the same in
        // both reading directions and needs no Reading.
        d.progressBar =
            menu::FillBar("Bar", card->transform(), Spot::At({0.5f, 0}, {0, 36}, {960, 28}),
                          Palette::brand, Palette::brandLight);
        // The vector takes a copy, so d must have all its references by now; setting one on d
        // afterwards would not reach the handler.
        h->domains.push_back(d);
    }
    return h;
}

}  // namespace

ProfileHandler* BuildProfilePanel(Transform* root) {
    menu::PanelFrame frame = menu::OverlayPanel("ProfilePanel", root);
    auto* h = frame.root->AddComponent<ProfileHandler>();
    h->profileText = frame.title;
    frame.back->gameObject()->name = "ProfileBack";
    Bind(frame.back, h, &ProfileHandler::ClickToBack);
    Image* strip = Fill("ProfileTabs", frame.body, Palette::card, Spot::Top(120));
    // The order of the tabs must match names below and the index order in
    // ProfileHandler::ClickToButton.
    std::vector<Text*> tabs =
        menu::TabStrip("Tabs", strip->transform(),
                       {"RecentActivityTab", "InsightsTab", "SettingsTab"}, Spot::Fill());
    h->RecentActivity_Text = tabs[0], h->Insights_Text = tabs[1], h->Settings_Text = tabs[2];
    const char* names[] = {"RecentActivity", "Insights", "Settings"};
    // The listeners hold a Ref and test it, so a click does nothing once the handler is gone.
    Ref<ProfileHandler> self(h);
    for (int i = 0; i < 3; ++i) {
        // A fresh string in each pass, captured by value, gives each listener its own key after
        // the loop has ended.
        std::string tab = names[i];
        // The strip returns the texts, but the Button sits on each text's parent, so the listener
        // is added there. A further node between the two would break this lookup.
        tabs[size_t(i)]
            ->transform()
            ->parent()
            ->gameObject()
            ->GetComponent<Button>()
            ->onClick.AddListener([self, tab] {
                if (self.get()) self->ClickToButton(tab);
            });
    }
    // Stretched over the whole body, then made 130 shorter and moved down by 65. The bottom edge
    // thus stays in place and the top edge drops by 130, which clears the 120 high tab strip and
    // leaves a gap of 10.
    GameObject* pages =
        Node("ProfilePages", frame.body, {{0, 0}, {1, 1}, {0, -65}, {0, -130}, {0.5f, 0.5f}});
    // The three pages share this one area and nothing here hides two of them;
    // ProfileHandler::ClickToButton does so when OpenPanel selects the first tab.
    h->recentActivityHandler = RecentActivityPage(pages->transform());
    h->profileInsightsHandler = InsightsPage(pages->transform());
    h->profileSettingsHandler = BuildProfileSettingsPage(pages->transform());
    frame.root->SetActive(false);
    return h;
}

}  // namespace kq
