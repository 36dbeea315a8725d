// The games menu's leaderboard, statistics, notifications, profile, profile settings and domain
// editor against the real local service, stepped frame by frame headless.

#include <filesystem>

#include "MenuSceneFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/text/Case.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "screens/menu/DomainsEditHandler.h"
#include "screens/menu/GameElementHandler.h"
#include "screens/menu/HomePageHandler.h"
#include "screens/menu/LeaderBoardHandler.h"
#include "screens/menu/LeaderboardPlayerHandler.h"
#include "screens/menu/NotificationPart.h"
#include "screens/menu/OfferPrizeElementHandler.h"
#include "screens/menu/ProfileInsightsHandler.h"
#include "screens/menu/ProfileSettingsHandler.h"
#include "screens/menu/RecentActivityGameElement.h"
#include "screens/menu/RecentActivityHandler.h"
#include "screens/menu/StatisticsHandler.h"
#include "services/GlobalScript.h"
#include "services/OverlayLogic.h"
#include "services/SoundPause.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/CommanResources.h"
#include "services/ui/DomainElementHandler.h"
#include "services/ui/UiKit.h"
#include "tests/testservice/Client.h"

namespace kq::test {
namespace {

// An object that is missing counts as not active, and so does one under an inactive parent. A
// false result therefore does not tell the two apart.
bool ActivePath(const std::string& path) {
    GameObject* go = FindPath(path);
    return go && go->activeInHierarchy();
}
// Null means either no object at the path or an object without that component. Tests that go on to
// use the result assert on it first or count on the path being there.
template <class T>
T* Component(const std::string& path) {
    GameObject* go = FindPath(path);
    return go ? go->GetComponent<T>() : nullptr;
}

// Shared ground for the menu tests. A test calls Ready, may then plant plays or faults through
// client, and calls OpenMenu only after that, because the menu takes its data while opening. From
// there Press and Tab drive the screens, and the checks read texts, the app's log and the
// overlay's error list.
class MenuPages : public MenuSceneTest {
  protected:
    // The sign-out path loads the registration scene by this name. The scene registered here only
    // creates one object, so a test can wait for RegistrationStandIn instead of building the real
    // registration screen.
    void SetUp() override {
        MenuSceneTest::SetUp();
        SceneManager::AddScene("0-Registration", [] { GameObject::Create("RegistrationStandIn"); });
    }
    // The clock's day is shared by the whole process, so a day set in one test would carry over
    // into the next. It is cleared here even when the test never set one.
    void TearDown() override {
        Clock::SetToday(std::nullopt);
        RenderSystem::Shutdown();
        MenuSceneTest::TearDown();
    }
    // A signed-up UAE user with the texts and countries of a language, and a client of the
    // service holding the user's token.
    bool Ready(int language = 1, const std::string& direction = "ltr") {
        // The order matters: signing up needs a running service, and the chain stops at the first
        // step that fails. The caller's ASSERT then ends the test before any screen is touched.
        if (!StartService() || !SignUp() || !LoadTexts(language, direction)) return false;
        bool done = false;
        // The done flag is set for a failed answer too, so the wait below ends early. A failure
        // then shows as countries still being empty, which makes Ready return false.
        api->ApiAccessCountries([&](bool ok, const std::string& body) {
            done = true;
            AvailableKivoCountries list;
            if (ok && json::FromJson(body, list)) GlobalScript::countries = list;
        });
        if (!StepUntil([&] { return done; }) || !GlobalScript::countries) return false;
        client = std::make_unique<kq::testing::ServiceClient>(*service);
        // The client gets the session token without its first seven characters. A stored token
        // shorter than seven would make substr throw, so this must come after a successful
        // sign-up.
        client->token = GlobalScript::SessionToken().substr(7);
        return true;
    }
    // Presses a button of the bottom bar, waits up to 15 seconds for the overlay to stop loading
    // and gives the page three more frames. The outcome of the wait is dropped, so a tab that
    // never finishes shows up in the checks after the call.
    void Tab(const char* name) {
        Press(Find(name), 0.05);
        StepUntil([&] { return !overlay.loading; }, 15);
        StepFrames(3);
    }
    // Requests the app sent whose address holds `part` (the service's log has no queries).
    int Sent(const std::string& part) const {
        // A request counts when its line starts with API and holds an address; the line for its
        // answer is skipped, or each request would count twice. The part is a plain substring, so
        // "users-points" counts the rankings of all countries while "users-points?code=UAE" counts
        // one country's.
        int n = 0;
        for (const std::string& line : log)
            if (line.rfind("API ", 0) == 0 && line.find(" http") != std::string::npos &&
                line.find(" answered") == std::string::npos && line.find(part) != std::string::npos)
                ++n;
        return n;
    }
    // The same wait as in Tab, but with the result returned, so that a test can assert on it after
    // pressing something other than a tab.
    bool Settled() {
        return StepUntil([&] { return !overlay.loading; }, 15);
    }
    LeaderBoardHandler* Board() { return GameObject::FindObjectOfType<LeaderBoardHandler>(true); }
    // Reads one child text of the three top slots, best rank first. A slot without a player gives
    // an empty string, so a country with one player yields a name and two empty strings.
    std::vector<std::string> Podium(const char* field) {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(TextOf("TopPlayer_" + std::to_string(i) + "/" + field));
        return out;
    }
    // Counts the list below the podium, not the podium itself. Children that are no longer alive
    // are left out, since a ranking replaced a moment ago may still have its old rows under the
    // content.
    int Rows() {
        Transform* rows = Board()->PlayersDataContent.get();
        int n = 0;
        for (Transform* c : rows->children())
            if (c->gameObject()->IsAlive()) ++n;
        return n;
    }
    std::string Shoot(const std::string& name) {
        return MenuSceneTest::Shoot("menu-screenshots", name);
    }
    // Speaks to the service directly, beside the app. It is null until Ready makes it; a test that
    // does not use Ready has to create its own.
    std::unique_ptr<kq::testing::ServiceClient> client;
};

// One long walk with a running count of ranking requests: UAE, GLOBAL, UAE, GBR and UAE again make
// five, with none for the prizes. A step added in between changes the counts of all later steps.
TEST_F(MenuPages, LeaderboardViewsCountriesAndWinners) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    Tab("BottomScoreBoard");
    // The first count pins the exact query, the second proves that opening the tab sent no other
    // ranking request beside it.
    EXPECT_EQ(Sent("users-points?code=UAE&language_id=1"), 1);
    EXPECT_EQ(Sent("users-points"), 1);
    EXPECT_EQ(Podium("Name"),
              (std::vector<std::string>{"Mariam Saeed", "Khalid Al Mansoori", "Noura Hassan"}));
    EXPECT_EQ(Podium("Points"), (std::vector<std::string>{"16,250", "8,120", "4,380"}));
    ASSERT_GE(Rows(), 2);  // Yousef Darwish, then the signed-up users with no points
    // Row names carry the zero-based place. Slots 0 to 2 are on the podium, so the list starts
    // with row 3, whose badge reads 4.
    EXPECT_EQ(TextOf("LeaderboardRow_3/Name"), "Yousef Darwish");
    EXPECT_EQ(TextOf("LeaderboardRow_3/Badge/Rank"), "4");
    EXPECT_EQ(TextOf("LeaderboardRow_3/Points"), "1,960");
    EXPECT_EQ(TextOf("LeaderboardRow_4/Points"), "");  // zero points show nothing
    // In the country view its own button is off and the country list is on; after Global_btn the
    // two swap.
    EXPECT_FALSE(Board()->MyCountry_btn->interactable());
    EXPECT_TRUE(Board()->MyCountry_DropDown->interactable());
    // The podium's avatars arrive.
    EXPECT_TRUE(StepUntil([&] { return Board()->topPlayers[2]->shownAvatar() != nullptr; }, 15));

    Press(Find("Global_btn"), 0.05);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent("users-points?code=GLOBAL"), 1);
    EXPECT_EQ(Podium("Name"),
              (std::vector<std::string>{"Mariam Saeed", "Faisal Al Otaibi", "Fatima Zahra"}));
    EXPECT_TRUE(Board()->MyCountry_btn->interactable());
    EXPECT_FALSE(Board()->MyCountry_DropDown->interactable());

    Press(Find("Prizes_btn"), 0.05);
    StepFrames(2);
    EXPECT_EQ(Sent("users-points"), 2);  // the prizes view asks for nothing
    EXPECT_TRUE(ActiveObject("PrizesInfo"));
    // The pictures the home tab downloads show as they arrive.
    EXPECT_TRUE(StepUntil(
        [&] {
            for (const auto& picture : Board()->prizesImages)
                if (!picture->sprite) return false;
            return true;
        },
        15));

    Press(Find("CheckWonPrizes"), 0.05);
    EXPECT_TRUE(ActiveObject("WonPrizes"));
    // The names are compared with the podium as it stands, which at this point is still the global
    // ranking, not the country's.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TextOf("Winner_" + std::to_string(i) + "/Name"), Podium("Name")[size_t(i)]);
    Press(Find("WonPrizesBack"), 0.05);
    EXPECT_FALSE(ActiveObject("WonPrizes"));

    // Back to my country, then another country from the list.
    Press(Find("MyCountry_btn"), 0.05);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent("users-points?code=UAE"), 2);
    const auto& list = GlobalScript::countries->data;
    // The position in the countries list is used as the dropdown's value, so this depends on the
    // options keeping the list's order. If GBR is missing the index stays -1 and the ASSERT stops
    // before it reaches the dropdown.
    int gbr = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].country_code == "GBR") gbr = int(i);
    ASSERT_GE(gbr, 0);
    // Setting the value alone makes the board ask for the new country; no button is pressed.
    Board()->MyCountry_DropDown->set_value(gbr);
    ASSERT_TRUE(Settled());
    StepFrames(2);
    EXPECT_EQ(Sent("users-points?code=GBR"), 1);
    // GBR has a single player, so the other two slots must be emptied of the previous ranking: no
    // name, no points, the placeholder picture, and no rows below.
    EXPECT_EQ(Podium("Name"), (std::vector<std::string>{"Emma Clarke", "", ""}));
    EXPECT_EQ(Podium("Points"), (std::vector<std::string>{"760", "", ""}));
    EXPECT_EQ(Board()->topPlayers[1]->playerImg->sprite, Board()->topPlayers[1]->emptyAvatar);
    EXPECT_EQ(Rows(), 0);

    // Leaving and coming back shows the stored country again, with one request.
    Tab("BottomHome");
    Tab("BottomScoreBoard");
    // The choice of GBR is not kept: coming back asks for the user's stored country, its third
    // request.
    EXPECT_EQ(Sent("users-points?code=UAE"), 3);
    EXPECT_EQ(Sent("users-points"), 5);
    // The country's name depends on the language, so the caption is compared with the list's own
    // entry instead of a fixed word.
    for (const CountriesData& c : list) {
        if (c.country_code == "UAE") {
            EXPECT_EQ(Board()->MyCountry_DropDown->captionText->text(), c.name);
        }
    }
    EXPECT_EQ(Podium("Name")[0], "Mariam Saeed");
    EXPECT_TRUE(overlay.errors.empty());
}

TEST_F(MenuPages, LeaderboardShowsOnlyTheLatestAnswerAndSurvivesBadOnes) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    // The country's answer comes late: the global one, asked after it, stays.
    client->SetFault({{"route", "users-points"}, {"delay_ms", 700}, {"times", 1}});
    Tab("BottomScoreBoard");
    Press(Find("Global_btn"), 0.05);
    // Both requests must have left before the wait below means anything; otherwise the overlay
    // could be found idle before the global ranking was even asked for.
    ASSERT_TRUE(StepUntil([&] { return Sent("users-points") == 2; }, 5));
    ASSERT_TRUE(Settled());
    // A condition that is never true turns StepUntil into a plain run of 1.2 seconds, longer than
    // the 700 ms delay of the country's answer.
    StepUntil([] { return false; }, 1.2);  // the late answer arrives meanwhile
    EXPECT_EQ(Podium("Name")[1], "Faisal Al Otaibi");
    const int rows = Rows();

    // A refusal and a body that is not JSON close the overlay, say so and keep the rows.
    for (const kq::testing::Json& fault :
         {kq::testing::Json{{"route", "users-points"},
                            {"status", 500},
                            {"body", R"({"status":"error","message":"Ranking unavailable"})"},
                            {"times", 1}},
          kq::testing::Json{{"route", "users-points"}, {"malformed", true}, {"times", 1}}}) {
        // Cleared in each round, so that the size of one below means exactly one box for this
        // fault and not one left from the round before.
        overlay.errors.clear();
        client->SetFault(fault);
        Press(Find("Global_btn"), 0.05);  // already selected: tapping again asks again
        ASSERT_TRUE(Settled());
        EXPECT_FALSE(overlay.loading);
        ASSERT_EQ(overlay.errors.size(), 1u) << fault.dump();
        EXPECT_EQ(overlay.errors[0].first, "ERROR");
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(Podium("Name")[1], "Faisal Al Otaibi");
    }
}

TEST_F(MenuPages, LateAvatarAnswersNeverReplaceANewerPicture) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    // Khalid's picture (second in the country) comes late; the global ranking puts Faisal in
    // that slot meanwhile, and his picture must stay.
    client->SetFault({{"route", "media/avatar-2"}, {"delay_ms", 900}});
    Tab("BottomScoreBoard");
    // The slot object stays the same when the ranking changes and is only filled anew, so this
    // pointer can be held across both rankings. That reuse is also why an answer for the earlier
    // player could land on the later one.
    LeaderboardPlayerHandler* slot = Board()->topPlayers[1].get();
    EXPECT_EQ(slot->shownAvatar(), nullptr);
    Press(Find("Global_btn"), 0.05);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(TextOf("TopPlayer_1/Name"), "Faisal Al Otaibi");
    ASSERT_TRUE(StepUntil([&] { return slot->shownAvatar() != nullptr; }, 5));
    // Sprites are compared as pointers, so the checks below ask for the very same picture object,
    // not for one that looks alike.
    const SpritePtr faisal = slot->shownAvatar();
    // Runs for 1.5 seconds, past the 900 ms delay, so the older picture's answer has had time to
    // come in before the slot is checked again.
    StepUntil([] { return false; }, 1.5);  // Khalid's answer arrives meanwhile
    EXPECT_EQ(slot->shownAvatar(), faisal);
    EXPECT_EQ(slot->playerImg->sprite, faisal);
    EXPECT_FALSE(slot->loader->activeSelf());
}

TEST_F(MenuPages, StatisticsShowTheMonthOfAPlay) {
    ASSERT_TRUE(Ready());
    // The play goes to the service before the menu opens, so the statistics loaded at opening
    // already contain it.
    ASSERT_EQ(client->PostJson("user-game-status", {{"game_id", 1}, {"score", 120}}).status, 200);
    ASSERT_TRUE(OpenMenu());
    Tab("BottomStatistics");
    auto* stats = GameObject::FindObjectOfType<StatisticsHandler>();
    ASSERT_NE(stats, nullptr);
    const int month = Clock::Month();
    // Months count from 1 and dropdown options from 0: in June the month is 6 and the selected
    // option is 5.
    EXPECT_EQ(stats->monthsDropDown->value(), month - 1);
    EXPECT_EQ(stats->domainsDropDown->value(), 0);
    // The tests count 60 frames to a second, so 20 frames are about 0.33 seconds, enough for the
    // 0.2 second fill. Checked earlier, the bars would still be on their way.
    StepFrames(20);  // the bars fill in 0.2 s
    // The one play of game 1 counts for two domains, cards 3 and 4; the other five stay at zero.
    // The bar's fill is the percentage as a fraction, so 16% is 0.16.
    const std::vector<std::string> expected{"0%", "0%", "0%", "16%", "20%", "0%", "0%"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(TextOf("StatisticsCard_" + std::to_string(i) + "/Percent"), expected[size_t(i)])
            << i;
        EXPECT_TRUE(ActiveObject("StatisticsCard_" + std::to_string(i)));
    }
    EXPECT_NEAR(stats->domains[3].progressBar->fillAmount(), 0.16f, 1e-4f);
    EXPECT_EQ(TextOf("StatisticsCard_3/Description"),
              GlobalScript::gameList.domains[3].description[0]);
    ASSERT_EQ(stats->monthsDropDown->options.size(), 12u);
    EXPECT_EQ(stats->monthsDropDown->options[0].text,
              text::ToUpper(GlobalScript::app_Translation->mainMenuPanels.Month.january));
    EXPECT_EQ(stats->monthsDropDown->captionText->text(),
              stats->monthsDropDown->options[size_t(month - 1)].text);

    // Option 0 stands for all domains, which moves the others up by one: option 4 leaves card 3 as
    // the only visible one.
    stats->domainsDropDown->set_value(4);  // Math
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ActiveObject("StatisticsCard_" + std::to_string(i)), i == 3);
    stats->domainsDropDown->set_value(0);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(ActiveObject("StatisticsCard_" + std::to_string(i)));

    // Steps back one month from a month counted from 1 to an option counted from 0. June gives (6
    // + 10) % 12 = 4, which is May; January gives 11, which is December, so the index never turns
    // negative.
    stats->monthsDropDown->set_value((month + 10) % 12);  // the month before
    StepFrames(20);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TextOf("StatisticsCard_" + std::to_string(i) + "/Percent"), "0%");
    EXPECT_NEAR(stats->domains[3].progressBar->fillAmount(), 0.0f, 1e-4f);

    // Leaving and coming back opens on the current month and every domain.
    stats->domainsDropDown->set_value(2);
    Tab("BottomHome");
    Tab("BottomStatistics");
    EXPECT_EQ(stats->monthsDropDown->value(), month - 1);
    EXPECT_EQ(TextOf("StatisticsCard_4/Percent"), "20%");
    // Domain option 2 was set before leaving, which hides card 0. Seeing it again proves that the
    // filter went back to all domains and not only the month to the current one.
    EXPECT_TRUE(ActiveObject("StatisticsCard_0"));
}

// --- Notifications ---

TEST_F(MenuPages, TodaysNotificationsAreHighlightedOnlyAtTheFirstOpening) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    // Signing up leaves exactly one notification on the new account. The dot, the group and the
    // row checked below all rest on it.
    ASSERT_EQ(GlobalScript::userGeneral.Notifications.today.size(), 1u);  // the welcome
    EXPECT_TRUE(ActiveObject("NotificationDot"));
    Press(Find("NotificationButton"), 0.05);
    StepFrames(3);
    EXPECT_FALSE(ActiveObject("NotificationDot"));
    ASSERT_TRUE(ActiveObject("NotificationsPanel"));
    EXPECT_TRUE(ActiveObject("NotificationGroup_today"));
    // A day without notifications gets no group object at all, so the check is for a missing
    // object and not for a hidden one.
    EXPECT_EQ(FindPath("NotificationGroup_yesterday"), nullptr);
    EXPECT_EQ(FindPath("NotificationGroup_earlier"), nullptr);
    auto* row = Component<NotificationPart>("NotificationGroup_today/Notification_0");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->highlighted());
    const NotificationData& n = GlobalScript::userGeneral.Notifications.today[0];
    EXPECT_FALSE(n.title.empty());
    EXPECT_EQ(row->decsription->text(), n.title + "\n" + n.description);
    EXPECT_EQ(row->time->text(), n.time);
    EXPECT_EQ(TextOf("NotificationGroup_today/DayText"),
              GlobalScript::app_Translation->mainMenuPanels.Settings.todayText);
    EXPECT_EQ(TextOf("NotificationsPanel/TitleBar/Title"),
              GlobalScript::app_Translation->mainMenuPanels.playerProfile.notificationsText);
    // Opening the panel stores the day. That goes with the rest of the test: no highlight at the
    // second opening, and no dot when the menu is opened again on the same day.
    EXPECT_EQ(GlobalScript::todayNotification(), Clock::TodayIso());

    Press(Find("NotificationsBack"), 0.05);
    EXPECT_FALSE(ActiveObject("NotificationsPanel"));
    Press(Find("NotificationButton"), 0.05);
    // This reads the row found before the panel was closed. It relies on closing and opening
    // keeping the rows; if they were built anew, the pointer would be stale.
    EXPECT_FALSE(row->highlighted());

    // The menu again on the same day: no dot.
    ASSERT_TRUE(OpenMenu());
    EXPECT_FALSE(ActiveObject("NotificationDot"));
}

TEST_F(MenuPages, ANotificationOfYesterdayIsNeverHighlighted) {
    ASSERT_TRUE(Ready());
    // The notification was made at sign-up, today. Moving the day forward by one turns it into
    // yesterday's without any change to the notification.
    const Date tomorrow = AddDays(Clock::Today(), 1);
    // The service and the app each keep their own day, so both have to move. With only one moved,
    // the service's grouping and the app's idea of today would disagree.
    client->Raw("POST", "/test/today", kq::testing::Json{{"date", IsoDate(tomorrow)}}.dump());
    Clock::SetToday(tomorrow);
    ASSERT_TRUE(OpenMenu());
    EXPECT_TRUE(GlobalScript::userGeneral.Notifications.today.empty());
    EXPECT_FALSE(ActiveObject("NotificationDot"));
    Press(Find("NotificationButton"), 0.05);
    EXPECT_EQ(FindPath("NotificationGroup_today"), nullptr);
    auto* row = Component<NotificationPart>("NotificationGroup_yesterday/Notification_0");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->highlighted());
    EXPECT_EQ(TextOf("NotificationGroup_yesterday/DayText"),
              GlobalScript::app_Translation->mainMenuPanels.playerProfile.yesterdayText);
}

// --- Profile ---

TEST_F(MenuPages, RecentActivityAndInsightsAfterOneFishPlay) {
    ASSERT_TRUE(Ready());
    ASSERT_EQ(client->PostJson("user-game-status", {{"game_id", 1}, {"score", 120}}).status, 200);
    ASSERT_TRUE(OpenMenu());
    Press(Find("PlayerAvtar"), 0.05);
    StepFrames(3);
    ASSERT_TRUE(ActiveObject("ProfilePanel"));
    EXPECT_TRUE(ActiveObject("RecentActivityPage"));
    EXPECT_FALSE(ActiveObject("InsightsPage"));
    const auto& m = GlobalScript::app_Translation->mainMenuPanels;
    EXPECT_EQ(TextOf("TodayGroup/Games/ActivityRow_0/GameName"), "Fish Arithmetic");
    // Points are shown as a tenth of the score with one decimal: 120 gives 12.0, and the 200 of
    // the next test gives 20.0.
    EXPECT_EQ(TextOf("TodayGroup/Games/ActivityRow_0/PointsText"),
              "12.0 " + m.playerProfile.pointText);
    auto* fish = Component<RecentActivityGameElement>("TodayGroup/Games/ActivityRow_0");
    ASSERT_NE(fish, nullptr);
    // line_1 is the mark of an empty row. It is off here, where there is a game, and on in the two
    // rows below, where name and line trade places.
    EXPECT_FALSE(fish->line_1->gameObject()->activeSelf());
    EXPECT_TRUE(fish->gameIcon->gameObject()->activeSelf());
    const Vector2 icon = fish->gameIcon->rectTransform()->sizeDelta();
    // The longer side of the icon is 40 whatever the picture's shape, so the larger of the two
    // sizes is checked rather than the width or the height.
    EXPECT_FLOAT_EQ(std::max(icon.x, icon.y), 40.0f);
    auto* handler = GameObject::FindObjectOfType<RecentActivityHandler>();
    // A day has three rows. One play fills row 0, and rows 1 and 2 remain as empty rows in the
    // colour of a day not trained.
    for (int i = 1; i < 3; ++i) {
        auto* empty = Component<RecentActivityGameElement>("TodayGroup/Games/ActivityRow_" +
                                                           std::to_string(i));
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->line_1->gameObject()->activeSelf());
        EXPECT_FALSE(empty->gameName->gameObject()->activeSelf());
        EXPECT_EQ(empty->line_1->color, handler->notTrainedColor);
    }
    // A single play is not enough for the day to count as trained, so text, background and mark
    // all take their not-trained look. The message itself comes from the service.
    EXPECT_EQ(GlobalScript::userGeneral.ProfileData.RecentActivity.today.status, "notTrained");
    EXPECT_EQ(handler->todayStatus_Text->text(),
              GlobalScript::userGeneral.ProfileData.RecentActivity.today.message);
    EXPECT_EQ(handler->todayStatus_Text->color, handler->notTrainedColor);
    EXPECT_EQ(handler->todayGames->color, handler->notTrainedBgColor);
    EXPECT_EQ(handler->todayMark_Img->sprite, handler->notTrainedSprite);
    for (const char* day : {"YesterdayGroup", "EarlierGroup"}) {
        // Days without a play still hold three rows, all of them empty ones.
        EXPECT_EQ(FindPath(std::string(day) + "/Games")->transform()->childCount(), 3) << day;
        EXPECT_FALSE(Component<RecentActivityGameElement>(std::string(day) + "/Games/ActivityRow_0")
                         ->gameName->gameObject()
                         ->activeSelf());
    }

    Press(Find("InsightsTab"), 0.05);
    EXPECT_TRUE(ActiveObject("InsightsPage"));
    EXPECT_FALSE(ActiveObject("RecentActivityPage"));
    auto* insights = GameObject::FindObjectOfType<ProfileInsightsHandler>();
    ASSERT_EQ(insights->domains.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // The insights bars use another scale than the statistics tab. Domain 3 fills 16 of 1200,
        // about 0.013, where its statistics bar stands at 0.16 for the same play.
        const float fill = insights->domains[size_t(i)].progressBar->fillAmount();
        if (i == 3)
            EXPECT_FLOAT_EQ(fill, 16.0f / 1200.0f);
        else if (i == 4)
            EXPECT_FLOAT_EQ(fill, 20.0f / 1200.0f);
        else
            EXPECT_EQ(fill, 0.0f) << i;
    }
    // Closing and opening again starts on recent activity with the same rows.
    Press(Find("ProfileBack"), 0.05);
    Press(Find("PlayerAvtar"), 0.05);
    EXPECT_TRUE(ActiveObject("RecentActivityPage"));
    // The count is still three, so reopening replaces or keeps the rows. Adding them a second time
    // would give six.
    EXPECT_EQ(FindPath("TodayGroup/Games")->transform()->childCount(), 3);
}

TEST_F(MenuPages, AnEarlierPlayDayAndAnEarlierMonth) {
    ASSERT_TRUE(Ready());
    const Date today = Clock::Today();
    // Three days back is past yesterday, so the play belongs in the earlier group whatever the day
    // the test runs on.
    const Date before = AddDays(today, -3);
    ASSERT_EQ(client->PostResultOn(IsoDate(before), 1, 200).status, 200);
    ASSERT_TRUE(OpenMenu());
    Press(Find("PlayerAvtar"), 0.05);
    EXPECT_EQ(TextOf("EarlierGroup/Games/ActivityRow_0/GameName"), "Fish Arithmetic");
    EXPECT_EQ(TextOf("EarlierGroup/Games/ActivityRow_0/PointsText"),
              "20.0 " + GlobalScript::app_Translation->mainMenuPanels.playerProfile.pointText);
    EXPECT_FALSE(Component<RecentActivityGameElement>("TodayGroup/Games/ActivityRow_0")
                     ->gameName->gameObject()
                     ->activeSelf());
    Press(Find("ProfileBack"), 0.05);

    // The month of that play on the statistics tab.
    Tab("BottomStatistics");
    auto* stats = GameObject::FindObjectOfType<StatisticsHandler>();
    stats->monthsDropDown->set_value(before.month - 1);
    StepFrames(20);
    // The month list has no year. Run on 2 January, the play falls on 30 December of the year
    // before, and choosing December shows this year's December, which has none: 0%. On other days
    // the play's month is in this year and shows 16%, the same as for a score of 120.
    EXPECT_EQ(TextOf("StatisticsCard_3/Percent"), before.year == today.year ? "16%" : "0%");
}

TEST_F(MenuPages, AGameMissingFromTheListShowsTheServersNameWithoutAnIcon) {
    ASSERT_TRUE(Ready());
    ASSERT_EQ(client->PostJson("user-game-status", {{"game_id", 1}, {"score", 120}}).status, 200);
    ASSERT_TRUE(OpenMenu());
    // The lists are emptied after the menu has opened and before the profile panel is, so the
    // panel builds its rows without them. The name then has to come from the activity entry, and
    // the insights bars must cope with having no statistics.
    GlobalScript::gameList.data.clear();        // the game list failed
    GlobalScript::gameList.statistics.clear();  // and with it the statistics
    Press(Find("PlayerAvtar"), 0.05);
    auto* fish = Component<RecentActivityGameElement>("TodayGroup/Games/ActivityRow_0");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->gameName->text(),
              GlobalScript::userGeneral.ProfileData.RecentActivity.today.data[0].name);
    Press(Find("InsightsTab"), 0.05);
    for (const auto& d : GameObject::FindObjectOfType<ProfileInsightsHandler>()->domains)
        EXPECT_EQ(d.progressBar->fillAmount(), 0.0f);
}

// --- Profile settings ---

class ProfileSettings : public MenuPages {
  protected:
    // The menu for a user with no age and no gender, on the profile panel's settings tab.
    bool OpenSettings() {
        // The row can only be changed once sign-up has created it, and must be changed before the
        // menu opens and reads the profile. Changed later, the page would still show the old age
        // and gender.
        if (!Ready()) return false;
        if (!ServiceSql("UPDATE users SET age = 0, gender = '' WHERE email = '" + email + "'"))
            return false;
        if (!OpenMenu()) return false;
        Press(Find("PlayerAvtar"), 0.05);
        Press(Find("SettingsTab"), 0.05);
        return ActiveObject("ProfileSettingsPage");
    }
    ProfileSettingsHandler* Page() {
        return GameObject::FindObjectOfType<ProfileSettingsHandler>(true);
    }
    // A column of the user's row on the service ("" for a null, "<none>" without a row).
    std::string UserColumn(const std::string& column) {
        // The column is pasted into the query because a bound parameter can stand for a value but
        // not for a column name. Callers must pass a real column; the email goes in as a
        // parameter.
        return testing::ServiceText(
                   *service, "SELECT coalesce(" + column + ", '') FROM users WHERE email = ?1",
                   {email})
            .value_or("<none>");
    }
    // Replaces the whole text of the field instead of adding to it, and the page reacts as it does
    // to typing. The field must exist, since the lookup's result is used unchecked.
    void Type(const std::string& field, const std::string& text) {
        Component<InputField>(field)->set_text(text);
    }
};

TEST_F(ProfileSettings, SavesTheProfileWithoutThePhonePlaceholder) {
    ASSERT_TRUE(OpenSettings());
    ProfileSettingsHandler* page = Page();
    EXPECT_EQ(page->email_Text->text(), email);
    EXPECT_EQ(page->playerName_Text->text(), "Layla Haddad");
    EXPECT_EQ(page->age_Text->text(), "");
    EXPECT_FALSE(page->male_Toggle->isOn());
    EXPECT_FALSE(page->female_Toggle->isOn());
    EXPECT_EQ(page->phoneNumer_Text->text(), "XXXXXXXXXX");
    // The incomplete bar for two seconds.
    EXPECT_TRUE(ActiveObject("ProfileStatusBar"));
    EXPECT_EQ(TextOf("ProfileStatusBar/text"),
              GlobalScript::app_Translation->mainMenuPanels.Account.incompleteProfileText);
    // The same bar serves both messages. Without the right icon it says the profile is incomplete;
    // after the save below, the icon is what tells it apart.
    EXPECT_FALSE(ActivePath("ProfileStatusBar/right_icon"));
    // 2.1 seconds at 60 frames each are 126 frames, just past the two seconds the bar stays up.
    StepFrames(int(2.1 * 60));
    EXPECT_FALSE(ActiveObject("ProfileStatusBar"));

    // A field opens in 0.25 s; a second tap closes it, another opens and closes the first.
    Press(FindPath("ProfileField_Name/FieldHeader"), 0.02);
    StepFrames(20);
    EXPECT_FLOAT_EQ(page->fieldDatas[0].content->sizeDelta().y, page->fieldDatas[0].heightTarget);
    EXPECT_TRUE(ActiveObject("NameInput"));
    Type("NameInput", "Layla H.");
    // The header text follows the input at once, before anything has been saved.
    EXPECT_EQ(page->playerName_Text->text(), "Layla H.");
    Press(FindPath("ProfileField_Age/FieldHeader"), 0.02);
    StepFrames(20);
    EXPECT_FALSE(ActiveObject("NameInput"));
    // 50 is the height of a closed field, the header alone. selectedField holds the index of the
    // open field, here 1 for age, and -1 when all are closed.
    EXPECT_FLOAT_EQ(page->fieldDatas[0].content->sizeDelta().y, 50.0f);
    EXPECT_EQ(page->selectedField, 1);
    Type("AgeInput", "31");
    Press(FindPath("ProfileField_Age/FieldHeader"), 0.02);
    StepFrames(20);
    EXPECT_EQ(page->selectedField, -1);
    EXPECT_FLOAT_EQ(page->fieldDatas[1].content->sizeDelta().y, 50.0f);
    Press(FindPath("ProfileField_Gender/FieldHeader"), 0.02);
    StepFrames(20);
    Press(Find("FemaleToggle"), 0.02);
    EXPECT_EQ(page->gender, "female");
    const auto& list = GlobalScript::countries->data;
    // Picks EGY by its place in the countries list, as the dropdown's options follow it. Were it
    // missing, nothing would be selected here and the country check after saving would fail.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].country_code == "EGY") page->countryDropDown->set_value(int(i));

    Press(Find("SaveChangesButton"), 0.05);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(overlay.errors.empty());
    EXPECT_EQ(UserColumn("name"), "Layla H.");
    EXPECT_EQ(UserColumn("age"), "31");
    EXPECT_EQ(UserColumn("gender"), "female");
    EXPECT_EQ(UserColumn("country_code"), "EGY");
    EXPECT_EQ(UserColumn("phone"), "");  // the placeholder is not a number
    // A save also updates what the app itself keeps: the stored country and the name on the menu,
    // which is shown with a leading space.
    EXPECT_EQ(GlobalScript::CountryCode(), "EGY");
    EXPECT_EQ(TextOf("NameText"), " Layla H.");
    EXPECT_TRUE(ActivePath("ProfileStatusBar/right_icon"));
}

TEST_F(ProfileSettings, WithoutACountryListTheStoredCountryIsSaved) {
    GlobalScript::countries.reset();  // its request failed
    // Ready cannot be used here: it fetches the countries and fails without them. The same steps
    // are done by hand, leaving the list empty.
    ASSERT_TRUE(StartService() && SignUp() && LoadTexts(1, "ltr"));
    client = std::make_unique<kq::testing::ServiceClient>(*service);
    ASSERT_TRUE(OpenMenu());
    Press(Find("PlayerAvtar"), 0.05);
    Press(Find("SettingsTab"), 0.05);
    // With no options the dropdown cannot name a country, so saving has to fall back to the stored
    // one rather than send an empty code.
    EXPECT_TRUE(Page()->countryDropDown->options.empty());
    Press(Find("SaveChangesButton"), 0.05);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(overlay.errors.empty());
    EXPECT_EQ(UserColumn("country_code"), "UAE");
    EXPECT_EQ(GlobalScript::CountryCode(), "UAE");
}

TEST_F(ProfileSettings, APasswordChangeIsCheckedThenSignsOut) {
    ASSERT_TRUE(OpenSettings());
    Press(Find("ChangePasswordButton"), 0.05);
    ASSERT_TRUE(ActiveObject("ChangePasswordPage"));
    const auto& r = GlobalScript::app_Translation->RegisterationPanels.SignUpResponses;
    // A title and a caption over each entry, which stay while the entries are typed in.
    const auto& p = GlobalScript::app_Translation->mainMenuPanels.playerProfile;
    const std::pair<const char*, std::string> captions[] = {
        {"ChangePasswordTitle", p.changePasswordText},
        {"CurrentPasswordInputCaption", p.currrentPasswordText},
        {"NewPasswordInputCaption",
         GlobalScript::app_Translation->mainMenuPanels.Account.newPasswordText},
        {"ConfirmPasswordInputCaption",
         GlobalScript::app_Translation->RegisterationPanels.SignUpPanel.confirmpasswordtext}};
    // The text is first required not to be empty. A missing translation would otherwise equal an
    // empty caption, and the comparison would pass with nothing on screen.
    for (const auto& [name, text] : captions) {
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(TextOf(name), text) << name;
    }
    Type("CurrentPasswordInput", "correct-horse-7");
    Type("NewPasswordInput", "short1");
    Type("ConfirmPasswordInput", "short1");
    Press(Find("SavePasswordButton"), 0.05);
    // A password that is too short is caught in the app: the message sits under the new password
    // alone, and no request leaves.
    EXPECT_EQ(TextOf("NewPasswordInputError"), r.shortPasswordtext);
    EXPECT_EQ(TextOf("CurrentPasswordInputError"), "");
    EXPECT_EQ(Sent("reset-password-api"), 0);

    Type("CurrentPasswordInput", "wrong-horse-7");
    Type("NewPasswordInput", "another-horse-8");
    Type("ConfirmPasswordInput", "another-horse-8");
    Press(Find("SavePasswordButton"), 0.05);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent("reset-password-api"), 1);
    // A wrong current password is only known to the service, so this time one request goes out.
    // Its refusal appears under the current password's entry, and no error box opens.
    EXPECT_FALSE(TextOf("CurrentPasswordInputError").empty());
    EXPECT_EQ(TextOf("NewPasswordInputError"), "");
    EXPECT_TRUE(overlay.errors.empty());

    // Only the current password is typed again. The new one and its confirmation still stand from
    // the refused attempt, which the page must not have cleared.
    Type("CurrentPasswordInput", "correct-horse-7");
    Press(Find("SavePasswordButton"), 0.05);
    ASSERT_TRUE(StepUntil([] { return Find("RegistrationStandIn") != nullptr; }, 15));
    EXPECT_EQ(ServiceRequests("/logout "), 1);
    EXPECT_EQ(GlobalScript::UserLogIn(), 0);
    // A client without the old session signs in with the new password, which proves that the
    // service stored the change and not just that the app signed out.
    kq::testing::ServiceClient fresh(*service);
    auto login = fresh.PostJson("login", {{"email", email}, {"password", "another-horse-8"}});
    EXPECT_EQ(login.status, 200);
    EXPECT_EQ(login.json.value("status", ""), "success");
}

TEST_F(ProfileSettings, AGalleryPictureBecomesTheAvatarEverywhere) {
    ASSERT_TRUE(OpenSettings());
    ProfileSettingsHandler* page = Page();
    Press(Find("ChangeAvatarButton"), 0.05);
    // Two waits in this order: first the service has a file name for the avatar, then the page's
    // loader goes off, which means the app has finished with the answer. The sprites are only
    // compared after both.
    ASSERT_TRUE(StepUntil([&] { return UserColumn("avatar_file") != ""; }, 15));
    ASSERT_TRUE(StepUntil([&] { return !page->avtarLoader->activeSelf(); }, 15));
    StepFrames(2);
    ASSERT_NE(GlobalScript::playerAvtar, nullptr);
    EXPECT_EQ(page->playerAvtar->sprite, GlobalScript::playerAvtar);
    // The page and the menu's header must hold the same sprite object as the shared one, so a new
    // picture cannot show in one place and the old one in the other.
    EXPECT_EQ(Component<Image>("PlayerAvtar")->sprite, GlobalScript::playerAvtar);
    EXPECT_EQ(GlobalScript::playerAvtar->texture->width(), 256);
    EXPECT_TRUE(
        std::filesystem::exists(service->DataDir() + "/avatars/" + UserColumn("avatar_file")));
    EXPECT_TRUE(overlay.errors.empty());
}

TEST_F(MenuPages, TheDomainEditorSavesInSelectionOrder) {
    ASSERT_TRUE(Ready());
    // Stored before the menu opens. The order is deliberately not ascending, so sorting anywhere
    // along the way would show up in the checks.
    GlobalScript::SetSelectedDomainsIndex({1, 3, 0});
    ASSERT_TRUE(OpenMenu());
    Press(FindPath("HomeDomains/Plus"), 0.05);
    ASSERT_TRUE(ActiveObject("DomainsEditPage"));
    auto* editor = GameObject::FindObjectOfType<DomainsEditHandler>();
    // The editor opens with the stored domains already selected, so pressing these three tiles
    // takes each one off and leaves nothing to save.
    for (int d : {1, 3, 0}) Press(Find("DomainTile_" + std::to_string(d)), 0.02);
    EXPECT_FALSE(editor->proceedBtn->interactable());  // nothing selected
    Press(Find("DomainsEditBack"), 0.05);              // leaves without saving
    EXPECT_EQ(GlobalScript::SelectedDomainsIndex(), (std::vector<int>{1, 3, 0}));

    Press(FindPath("HomeDomains/Plus"), 0.05);
    EXPECT_TRUE(editor->proceedBtn->interactable());
    // The emptied selection was dropped on leaving. Opening again starts from the stored three,
    // which also turns the save button back on.
    EXPECT_EQ(editor->selectedDomains.size(), 3u);
    // Taking 0 out of 1, 3, 0 leaves 1, 3; tapping 4 then adds it at the end, giving 1, 3, 4. A
    // domain's place is decided by when it was tapped.
    Press(Find("DomainTile_0"), 0.02);  // Attention off
    Press(Find("DomainTile_4"), 0.02);  // Speed on
    EXPECT_EQ(FindPath("DomainTile_4/tick")->GetComponent<Image>()->sprite, editor->selectedSprite);
    Press(Find("DomainsSaveButton"), 0.05);
    StepFrames(3);
    EXPECT_FALSE(ActiveObject("DomainsEditPage"));
    EXPECT_EQ(GlobalScript::SelectedDomainsIndex(), (std::vector<int>{1, 3, 4}));
    // The chips follow on home and on the games tab, in that order.
    for (const char* grid : {"HomeDomains", "GamesDomains"}) {
        Transform* chips = FindPath(grid)->transform();
        std::vector<int> shown;
        // The grids hold more than live chips: the plus button is a child too, and replaced chips
        // may still be listed. Both are skipped, and the rest are read in child order, which is
        // the order on screen.
        for (Transform* c : chips->children())
            if (c->gameObject()->IsAlive())
                if (auto* chip = c->gameObject()->GetComponent<DomainElementHandler>())
                    shown.push_back(int(chip->domainType));
        EXPECT_EQ(shown, (std::vector<int>{1, 3, 4})) << grid;
    }
}

// No screen places offered-prize tiles; the tile itself shows a prize and its picture.
TEST_F(MenuPages, AnOfferedPrizeTileShowsItsValueAndPicture) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    CommanResources* res = CommanResources::Instance.get();
    ASSERT_NE(res, nullptr);
    // The menu may already have put prize pictures in this shared list, so the test looks at the
    // growth and not at the total.
    const size_t before = res->prizesImages.size();
    GameObject* tile = kit::Node("PrizeTile", nullptr);
    // With no screen to build the tile, its text, loader and banner are wired by hand. All three
    // must be set before SetData, which uses them.
    auto* h = tile->AddComponent<OfferPrizeElementHandler>();
    h->prizesText = kit::Label("Value", tile->transform(), "", 30, kit::Palette::ink,
                               TextAnchor::MiddleCenter, kit::Spot::Fill());
    h->loader = kit::Node("Loader", tile->transform());
    h->banner = kit::Fill("Banner", tile->transform(), Color::white());
    PrizeData prize;
    prize.value = "500";
    prize.symbol = "AED";
    prize.image = service->Root() + "/media/prize-1.png";
    h->SetData(prize);
    EXPECT_EQ(h->prizesText->text(), "500 AED");
    EXPECT_TRUE(h->loader->activeSelf());
    // The list grows as soon as SetData is called, while the picture is still on its way and the
    // loader is showing.
    EXPECT_EQ(res->prizesImages.size(), before + 1);
    ASSERT_TRUE(StepUntil([&] { return !h->loader->activeSelf(); }, 15));
    ASSERT_NE(h->banner->sprite, nullptr);
    EXPECT_GT(h->banner->sprite->texture->width(), 0);
}

// Gives the menu helpers to a test with parameters. The pair is the language id, which picks the
// texts and direction, and the short code used in the picture and test names.
class MenuPagesShots : public MenuPages,
                       public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(MenuPagesShots, LeaderboardAndStatistics) {
    const auto [language, code] = GetParam();
    ASSERT_TRUE(Ready(language, language == 2 ? "rtl" : "ltr"));
    ASSERT_EQ(client->PostJson("user-game-status", {{"game_id", 1}, {"score", 120}}).status, 200);
    Headless();
    ASSERT_TRUE(OpenMenu());
    Tab("BottomScoreBoard");
    // The result is ignored on purpose of the flow: after five seconds the picture is taken with
    // or without the third avatar, and the test goes on.
    StepUntil([&] { return Board()->topPlayers[2]->shownAvatar() != nullptr; }, 5);
    std::vector<std::string> shots{Shoot(std::string("leaderboard_") + code + ".png")};
    Press(Find("Prizes_btn"), 0.05);
    shots.push_back(Shoot(std::string("prizes_") + code + ".png"));
    Press(Find("CheckWonPrizes"), 0.05);
    shots.push_back(Shoot(std::string("winners_") + code + ".png"));
    Press(Find("WonPrizesBack"), 0.05);
    Tab("BottomStatistics");
    shots.push_back(Shoot(std::string("statistics_") + code + ".png"));
    Press(Find("NotificationButton"), 0.05);
    shots.push_back(Shoot(std::string("notifications_") + code + ".png"));
    Press(Find("NotificationsBack"), 0.05);
    Press(Find("PlayerAvtar"), 0.05);
    shots.push_back(Shoot(std::string("profile_activity_") + code + ".png"));
    Press(Find("InsightsTab"), 0.05);
    shots.push_back(Shoot(std::string("profile_insights_") + code + ".png"));
    Press(Find("SettingsTab"), 0.05);
    shots.push_back(Shoot(std::string("profile_settings_") + code + ".png"));
    Press(FindPath("ProfileField_Gender/FieldHeader"), 0.02);
    // 150 frames are 2.5 seconds, longer than the two seconds of the incomplete-profile bar, which
    // would otherwise cover part of the picture.
    StepFrames(150);  // past the status bar
    shots.push_back(Shoot(std::string("profile_settings_open_") + code + ".png"));
    Press(Find("ChangePasswordButton"), 0.05);
    shots.push_back(Shoot(std::string("password_") + code + ".png"));
    Press(Find("ProfileBack"), 0.05);
    Tab("BottomHome");
    Press(FindPath("HomeDomains/Plus"), 0.05);
    shots.push_back(Shoot(std::string("domains_edit_") + code + ".png"));
    // A picture that was never written fails here as well, because file_size throws for a missing
    // file.
    for (const auto& s : shots) EXPECT_GT(std::filesystem::file_size(s), 5000u) << s;
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuPagesShots,
                         ::testing::Values(std::pair{1, "en"}, std::pair{2, "ar"}),
                         [](const auto& info) { return std::string(info.param.second); });

}  // namespace
}  // namespace kq::test

namespace kq::test {
namespace {

// Bad answers of the menu's profile, ranking, profile-edit and sound-switch routes: each ends on
// its screen with the error box holding a short sentence for a person, and nothing lost: the
// profile and ranking shown stay, the edit is not shown as saved, the switch goes back. "user"
// is asked again on the next tab change.
struct MenuFault {
    // Serves as the test's name and as part of the screenshot's file name, so it must be unique
    // and made of letters, digits and underscores.
    const char* name;
    // Also chooses the steps in the test. A route other than user, users-points or edit-info takes
    // the sound switch branch, so a row for a new route needs a branch of its own.
    const char* route;
    const char* fault;  // a /test/faults rule without its route
    int language;       // 1 English, 2 Arabic
    // When set, the real error box is drawn with the message and saved as a picture at the end of
    // the test.
    bool screenshot;
};

// Each row becomes one test. The first row's body is JSON inside a JSON string, hence the escaped
// quotes.
const MenuFault kMenuFaults[] = {
    {"user_refused", "user",
     R"({"status":422,"body":"{\"status\":\"error\",\"message\":\"The given data was invalid.\"}"})",
     1, false},
    {"user_nulls", "user", R"({"bent":"nulls"})", 1, true},
    {"user_nulls_ar", "user", R"({"bent":"nulls"})", 2, true},
    {"ranking_nulls", "users-points", R"({"bent":"nulls"})", 1, true},
    {"ranking_nulls_ar", "users-points", R"({"bent":"nulls"})", 2, true},
    {"ranking_types", "users-points", R"({"bent":"types"})", 1, false},
    {"edit_nulls", "edit-info", R"({"bent":"nulls"})", 1, true},
    {"edit_nulls_ar", "edit-info", R"({"bent":"nulls"})", 2, true},
    {"edit_empty", "edit-info", R"({"bent":"empty"})", 1, false},
    {"sound_500", "update-user-setting", R"({"status":500})", 1, false},
    {"sound_drop", "update-user-setting", R"({"drop":true})", 1, false},
    {"sound_malformed", "update-user-setting", R"({"malformed":true})", 2, false},
};

// Built on ProfileSettings rather than MenuPages because the edit rows need its Type and
// UserColumn.
class MenuFaults : public ProfileSettings, public ::testing::WithParamInterface<MenuFault> {};

TEST_P(MenuFaults, EndOnTheirScreenWithAClearMessageAndNothingLost) {
    const MenuFault& f = GetParam();
    const std::string route = f.route;
    ASSERT_TRUE(Ready(f.language, f.language == 2 ? "rtl" : "ltr"));
    // Headless can fail with an ASSERT, which by itself only leaves that function. The wrapper
    // ends this test too.
    ASSERT_NO_FATAL_FAILURE(Headless());
    kq::testing::Json rule = kq::testing::Json::parse(f.fault);
    rule["route"] = f.route;
    // The fault is used up by one request. Later ones get real answers, which the repeated user
    // request at the end depends on.
    rule["times"] = 1;
    // Planted after Ready, so that signing up does not use it up, and before OpenMenu, because the
    // user route is asked while the menu opens.
    ASSERT_EQ(client->SetFault(rule).status, 200);
    const std::string name = GlobalScript::profileData.data.name;
    ASSERT_FALSE(name.empty()) << "the sign-up's profile";
    ASSERT_TRUE(OpenMenu());

    std::string screen;
    if (route == "user") {
        screen = "HomePage";
    } else if (route == "users-points") {
        Tab("BottomScoreBoard");
        screen = "ScoreBoardPage";
    } else if (route == "edit-info") {
        Press(Find("PlayerAvtar"), 0.05);
        Press(Find("SettingsTab"), 0.05);
        Type("NameInput", "Somebody Else");
        Press(Find("SaveChangesButton"), 0.05);
        ASSERT_TRUE(Settled());
        screen = "ProfileSettingsPage";
    } else {
        // The stored setting is put to on before the tab opens, so the switch starts on and the
        // press below is a change to off.
        PlayerPrefs::SetInt("app_sound", 1);
        Tab("BottomSettings");
        auto* sound = Find("SoundToggle")->GetComponent<Toggle>();
        ASSERT_TRUE(sound->isOn());
        Press(Find("SoundToggle"), 0.05);
        // Waits for the error box itself, not for the overlay to stop loading as the other
        // branches do.
        ASSERT_TRUE(StepUntil([&] { return !overlay.errors.empty(); }));
        EXPECT_TRUE(sound->isOn()) << "the switch goes back";
        EXPECT_EQ(PlayerPrefs::GetInt("app_sound"), 1);
        EXPECT_FALSE(SoundPause::paused());
        // The last of four places that must agree on sound being on: the switch, the stored
        // setting, the pause state and the service's own record.
        EXPECT_EQ(client->Get("get-user-setting").json["data"]["app_sound"], true);
        screen = "SettingsPage";
    }
    StepFrames(5);
    EXPECT_TRUE(ActiveObject(screen)) << screen;
    ASSERT_EQ(overlay.errors.size(), 1u) << "one box";
    EXPECT_EQ(overlay.errors[0].first, "ERROR");
    const std::string message = ErrorBoxMessage(overlay.errors[0].second);
    EXPECT_FALSE(message.empty());
    // The limit is in bytes. Arabic letters take two bytes each in UTF-8, so an Arabic message
    // reaches it with about half as many letters.
    EXPECT_LE(message.size(), 700u);
    for (const char* technical : {"<", "{", "JSON", "null", "Backend Empty", "status", "expected",
                                  "Empty reply", "transfer closed"})
        EXPECT_EQ(message.find(technical), std::string::npos) << message;

    // Nothing lost, and no record default on screen.
    EXPECT_EQ(GlobalScript::profileData.data.name, name);
    EXPECT_EQ(TextOf("NameText"), " " + name);
    EXPECT_EQ(TextOf("BadgeText").find("Backend Empty"), std::string::npos);
    if (route == "edit-info") {
        // Only the answer was bent; the request itself went through. The service therefore has the
        // new name while the app keeps the old one and shows no saved mark.
        EXPECT_EQ(UserColumn("name"), "Somebody Else") << "the service did store it";
        EXPECT_FALSE(ActivePath("ProfileStatusBar/right_icon")) << "not shown as saved";
    }
    if (f.screenshot) {
        // The real overlay's box with the same words, as a person sees it.
        CreateCommanCanvas();
        if (CommanCanvas* box = CommanCanvas::Instance.get()) {
            // The newly made canvas starts with its splash cover, which would hide the box in the
            // picture.
            if (GameObject* cover = box->SplashScreen.get()) cover->SetActive(false);
            box->Error(overlay.errors[0].first, overlay.errors[0].second);
        }
        Shoot(std::string("fault_") + f.name + ".png");
        if (CommanCanvas* box = CommanCanvas::Instance.get()) box->CloseError();
    }
    if (route == "user") {
        // The next tab change asks again; the service answers now.
        Tab("BottomGames");
        // Two requests: the one at opening that got the fault, and the one sent by this tab
        // change. The space after the route keeps longer names such as user-game-status out of the
        // count.
        ASSERT_TRUE(StepUntil([&] { return ServiceRequests("/user ") == 2; }));
        StepFrames(10);
        EXPECT_EQ(TextOf("NameText"), " " + name);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, MenuFaults, ::testing::ValuesIn(kMenuFaults),
                         [](const ::testing::TestParamInfo<MenuFault>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kq::test

namespace kq::test {
namespace {

// A valid game list of 90,000 entries (5 MB): the menu opens, with each known game once.
TEST_F(MenuPages, AHugeGameListOpensTheMenu) {
    ASSERT_TRUE(Ready());
    // The real list is the pattern for the large one, so its ids are games the app knows and its
    // size gives the number expected at the end.
    const kq::testing::Json real = client->Get("game-list?language_id=1").json;
    ASSERT_TRUE(real["data"].is_array() && !real["data"].empty());
    kq::testing::Json huge = real;
    huge["data"] = kq::testing::Json::array();
    const auto& games = real["data"];
    // Walks the real games round after round. With n games, entries 0 to 2n - 1 repeat known ids,
    // entries 2n to 3n - 1 get ids from 100000 up, and then the pattern starts over.
    for (int i = 0; i < 90000; ++i) {
        const kq::testing::Json& real = games[size_t(i) % games.size()];
        kq::testing::Json domains = kq::testing::Json::array();
        // Only the id of each domain is copied, which keeps the body within the size limits
        // checked below.
        for (const auto& d : real["domains"]) domains.push_back({{"id", d["id"]}});
        kq::testing::Json game = {
            {"game_id", real["game_id"]}, {"name", real["name"]}, {"domains", domains}};
        // Every third round names games this app does not have.
        if ((size_t(i) / games.size()) % 3 == 2) game["game_id"] = 100000 + i;
        huge["data"].push_back(std::move(game));
    }
    const std::string body = huge.dump();
    // The lower bound keeps the list large enough to be worth testing; the upper one leaves room
    // for the escaping added when the body is sent inside the fault rule.
    ASSERT_GT(body.size(), 4u * 1024 * 1024);
    ASSERT_LT(body.size(), 7u * 1024 * 1024) << "the fault route takes up to 10 MB, escaped";
    ASSERT_EQ(
        client->SetFault({{"route", "game-list"}, {"status", 200}, {"body", body}, {"times", 1}})
            .status,
        200);
    ASSERT_TRUE(OpenMenu(60));
    EXPECT_TRUE(overlay.errors.empty());
    // Tens of thousands of repeats and unknown ids must come down to the number of real games, so
    // both duplicates and unknown games are dropped.
    EXPECT_EQ(GlobalScript::gameList.data.size(), games.size()) << "each known game once";
    Tab("BottomGames");
    EXPECT_TRUE(ActiveObject("GamesPage"));
    // An upper bound for all game tiles together: a game may have several tiles, but their number
    // must follow the known games and not the 90,000 entries.
    EXPECT_LE(GameObject::FindObjectsOfType<GameElementHandler>(true).size(), 4 * games.size());
}

}  // namespace
}  // namespace kq::test
