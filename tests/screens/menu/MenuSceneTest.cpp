// The games-menu scene against the real local service, stepped frame by frame headless.
#include <filesystem>

#include "MenuSceneFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/text/Case.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "screens/menu/GameElementHandler.h"
#include "screens/menu/GamesPageHandler.h"
#include "screens/menu/HomePageHandler.h"
#include "screens/menu/MenuScene.h"
#include "screens/menu/StickCalenderHandler.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/CommanResources.h"
#include "services/ui/GameCatalog.h"

namespace kq::test {
namespace {

HomePageHandler* Shell() {
    return GameObject::FindObjectOfType<HomePageHandler>();
}
GamesPageHandler* GamesPage() {
    return GameObject::FindObjectOfType<GamesPageHandler>(true);
}

// A stand-in for a game's scene: it only records that it was loaded.
int gameSceneLoads = 0;
void BuildFishStandIn() {
    ++gameSceneLoads;
    GameObject::Create("FishStandIn");
}
int registrationLoads = 0;
void BuildRegistrationStandIn() {
    ++registrationLoads;
    GameObject::Create("RegistrationStandIn");
}

class MenuStart : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        gameSceneLoads = registrationLoads = 0;
        SceneManager::AddScene("1-FishArithmetic", BuildFishStandIn);
        SceneManager::AddScene("0-Registration", BuildRegistrationStandIn);
    }
    bool Ready(int language = 1, const std::string& dir = "ltr") {
        return StartService() && SignUp() && LoadTexts(language, dir);
    }
};

TEST_F(MenuStart, SendsTheElevenRequestsAndShowsTheUserOnHome) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    EXPECT_FALSE(overlay.loading);
    EXPECT_GE(overlay.opened, 1);
    EXPECT_TRUE(overlay.errors.empty());
    for (const char* path :
         {"/user-general-settings/", "/user ", "/game-list ", "/get-ad ", "/get-user-setting ",
          "/game-training ", "/today-training-count ", "/get-privacy-policy-duplicated ",
          "/get-eula-terms ", "/get-terms-conditions-duplicated ", "/add-user-device "})
        // The menu does not wait for the last eight: they may still be on their way.
        EXPECT_TRUE(StepUntil([&] { return ServiceRequests(path) >= 1; }, 5)) << path;

    EXPECT_EQ(TextOf("NameText"), " Layla Haddad");
    EXPECT_NE(TextOf("WelcomeText").find(','), std::string::npos);
    EXPECT_EQ(TextOf("PointsText").rfind("<b>0 ", 0), 0u) << TextOf("PointsText");
    EXPECT_TRUE(ActiveObject("HomePage"));
    EXPECT_FALSE(ActiveObject("GamesPage"));

    // One home tile per listed game; only fish arithmetic has a scene here.
    const size_t listed = GlobalScript::gameList.data.size();
    ASSERT_GT(listed, 1u);
    auto tiles = GameObject::FindObjectsOfType<GameElementHandler>(true);
    size_t home = 0, playable = 0;
    for (auto* t : tiles)
        if (t->from == "Home") {
            ++home;
            if (t->available()) ++playable;
        }
    EXPECT_EQ(home, listed);
    EXPECT_EQ(playable, 1u);
    ASSERT_NE(Find("HomeTile_1"), nullptr);
    EXPECT_EQ(TextOf("HomeTile_1/Name"), "FISH ARITHMETIC");

    // The plan was taken from the easy list and the button offers to start it.
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->currentGameToPlay, 0);
    EXPECT_EQ(api->totalTrainingGames,
              int(GlobalScript::userGeneral.training.easy.game_ids.size()));
    EXPECT_EQ(api->trainingTypeIndex, 1);
    EXPECT_FALSE(TextOf("TrainingButton").empty());
}

TEST(StreakWeekTest, TheWeekRunsFromSundayAndMarksTheDaysListed) {
    CalenderData dates;
    dates.status = "success";
    dates.data.dates = {"2026-12-27", "2026-12-31", "2027-01-02", "2026-12-20"};
    struct Case {
        Date today;
        const char* sunday;
        const char* saturday;
        std::vector<int> played;  // the cells marked
    };
    const Case cases[] = {
        {{2026, 12, 27}, "2026-12-27", "2027-01-02", {0, 4, 6}},  // a Sunday starts its own week
        {{2026, 12, 30}, "2026-12-27", "2027-01-02", {0, 4, 6}},  // across the new year
        {{2027, 1, 2}, "2026-12-27", "2027-01-02", {0, 4, 6}},    // a Saturday ends it
        {{2026, 12, 26}, "2026-12-20", "2026-12-26", {0}},        // the week before
        {{2024, 3, 1}, "2024-02-25", "2024-03-02", {}},           // a leap February
    };
    for (const Case& c : cases) {
        std::vector<StreakDay> week = StreakWeek(c.today, dates);
        ASSERT_EQ(week.size(), 7u);
        EXPECT_EQ(week.front().iso, c.sunday);
        EXPECT_EQ(week.back().iso, c.saturday);
        std::vector<int> played;
        for (int i = 0; i < 7; ++i)
            if (week[size_t(i)].played) played.push_back(i);
        EXPECT_EQ(played, c.played) << c.sunday;
    }
    EXPECT_EQ(StreakWeek({2026, 12, 30}, dates)[5].dayOfMonth, 1);
    dates.status = "error";  // a refused answer marks nothing
    for (const StreakDay& d : StreakWeek({2026, 12, 30}, dates)) EXPECT_FALSE(d.played);
}

TEST_F(MenuStart, StreakStripShowsTheWeekWithTheDaysPlayedOnTheirCircle) {
    ASSERT_TRUE(Ready());
    const std::string user = testing::UserRow(email);
    ASSERT_TRUE(ServiceSql(
        "INSERT INTO results (user_id, game_id, score, highscore, unlock_level, level, rating, "
        "custom, time, level_performance, has_rating, training_group, language_id, stat_1, "
        "stat_2, points, played_on, played_at) VALUES (" +
        user + ", 1, 50, 50, 1, 1, 0, 0, '00:01:00', 0, 0, '', 1, '', '', 50, '" + Today() +
        "', '" + Today() + " 10:00:00')"));
    ASSERT_TRUE(OpenMenu());
    auto strip = GameObject::FindObjectsOfType<StickCalenderHandler>(true);
    ASSERT_EQ(strip.size(), 1u);
    std::vector<StreakDay> week =
        StreakWeek(strip[0]->today, GlobalScript::userGeneral.gamePlayDates);
    int marked = 0;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        Image* cell = strip[0]->weeksObj[size_t(i)].get();
        ASSERT_NE(cell, nullptr);
        const bool today = week[size_t(i)].iso == Today();
        EXPECT_EQ(cell->enabled(), today);
        EXPECT_EQ(cell->sprite, Sprites::Load("menu/streak_day"));
        Text* date = cell->transform()->Find("date")->gameObject()->GetComponent<Text>();
        Text* day = cell->transform()->Find("day")->gameObject()->GetComponent<Text>();
        EXPECT_EQ(date->text(), std::to_string(week[size_t(i)].dayOfMonth));
        EXPECT_EQ(date->fontStyle, today ? FontStyle::Bold : FontStyle::Normal);
        EXPECT_EQ(day->text(), GlobalScript::app_Translation->mainMenuPanels.week[size_t(i)]);
        marked += cell->enabled() ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);
    const Date d = strip[0]->today;
    ASSERT_EQ(strip[0]->monthName.size(), 12u);
    EXPECT_EQ(strip[0]->monthName[11],
              text::ToUpper(GlobalScript::app_Translation->mainMenuPanels.Settings.month_12));
    EXPECT_EQ(TextOf("MonthAndYear"),
              strip[0]->monthName[size_t(d.month - 1)] + ", " + std::to_string(d.year));
    EXPECT_EQ(TextOf("DayStreakText"),
              "1 " + GlobalScript::userGeneral.gamePlayDates.data.days_streak_text);
}

TEST_F(MenuStart, StaysLoadingUntilAllThreeAnswersAreIn) {
    ASSERT_TRUE(Ready());
    // The profile answers last, after a delay the other answers do not have.
    ASSERT_EQ(std::system(("curl -s -X POST -d '{\"route\":\"user\",\"delay_ms\":700}' " +
                           service->Root() + "/test/faults > /dev/null")
                              .c_str()),
              0);
    SceneManager::LoadScene(kGamesMenuScene);
    ASSERT_TRUE(
        StepUntil([] { return Shell() && Shell()->userGeneralDone && Shell()->getGameListDone; }));
    EXPECT_FALSE(Shell()->userProfileDone);
    StepFrames(5);
    EXPECT_FALSE(Shell()->startDone);
    EXPECT_TRUE(overlay.loading);
    ASSERT_TRUE(StepUntil([] { return Shell()->startDone; }));
    EXPECT_FALSE(overlay.loading);
}

class MenuStartFailures : public MenuStart {
  protected:
    std::vector<std::string> ServiceArgs() override {
        return {"--fault", "game-list=drop", "--fault", "user-general-settings=malformed"};
    }
};

TEST_F(MenuStartFailures, FailedAnswersOpenAnEmptyMenuWithTheErrorBox) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    EXPECT_FALSE(overlay.loading);
    ASSERT_EQ(overlay.errors.size(), 1u);  // once, not once per failed answer
    EXPECT_EQ(overlay.errors[0].first, "ERROR");
    EXPECT_TRUE(GlobalScript::gameList.data.empty());
    EXPECT_TRUE(GlobalScript::userGeneral.training.easy.game_ids.empty());
    EXPECT_EQ(api->totalTrainingGames, 0);
    EXPECT_TRUE(GameObject::FindObjectsOfType<GameElementHandler>(true).empty());
    // The menu still works: the games tab opens on the first stored domain.
    Press(Find("BottomGames"), 0.05);
    EXPECT_TRUE(ActiveObject("GamesPage"));
    EXPECT_EQ(GamesPage()->domainType, DomainType::Math);
    EXPECT_EQ(TextOf("NameText"), " Layla Haddad");  // the profile still answered
    // The streak strip shows the week, no day marked.
    auto strips = GameObject::FindObjectsOfType<StickCalenderHandler>(true);
    ASSERT_EQ(strips.size(), 1u);
    for (const Ref<Image>& cell : strips[0]->weeksObj) EXPECT_FALSE(cell->enabled());
    EXPECT_FALSE(TextOf("Day0/date").empty());
}

TEST_F(MenuStart, TileOpensItsPageOnlyOnAShortStillTap) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    Press(Find("BottomGames"), 0.05);
    ASSERT_TRUE(ActiveObject("GamesPage"));
    // Fish arithmetic trains Math, the first stored domain: its section is right under the chips.
    GameObject* tile = Find("GameTile_3_1");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->transform()->parent()->parent()->GetSiblingIndex(), 1);

    Press(tile, 0.4);  // a long press
    EXPECT_FALSE(ActiveObject("GameDataPage"));
    Press(tile, 0.1, -150);  // a quick drag scrolls
    EXPECT_FALSE(ActiveObject("GameDataPage"));
    StepFrames(60);  // let the list settle
    Press(tile, 0.05);
    ASSERT_TRUE(ActiveObject("GameDataPage"));
    EXPECT_EQ(TextOf("TitleWithBackText"), "FISH ARITHMETIC");
    EXPECT_EQ(GamesPage()->backStatus, "ToGames");
    EXPECT_TRUE(GamesPage()->playButton->interactable());

    // A game without a scene shows as not available and opens nothing.
    for (auto* t : GameObject::FindObjectsOfType<GameElementHandler>(true))
        if (t->from == "Games" && t->gameListData.game_id != 1) {
            EXPECT_TRUE(t->unavailableMark->activeSelf());
            break;
        }

    // Back: the games list, then home.
    Press(Find("HeaderBack"), 0.05);
    EXPECT_FALSE(ActiveObject("GameDataPage"));
    EXPECT_TRUE(ActiveObject("GamesPage"));
    EXPECT_EQ(GamesPage()->backStatus, "ToHome");
    GamesPage()->Back();
    EXPECT_FALSE(ActiveObject("GamesPage"));
    EXPECT_TRUE(ActiveObject("HomePage"));
}

TEST_F(MenuStart, QuickTapRightAfterOpeningTheGamesTabOpensTheTileDrawnThere) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    // A quick tap on the tab: press and release in one frame.
    Vector2 tab;
    ASSERT_TRUE(ScriptDriver::ScreenPointOf(Find("BottomGames"), tab));
    Input::QueuePointer(PointerEvent::Kind::Move, tab);
    Input::QueuePointer(PointerEvent::Kind::Down, tab);
    Input::QueuePointer(PointerEvent::Kind::Up, tab);
    StepFrames(1);
    ASSERT_TRUE(ActiveObject("GamesPage"));

    // The very next frame: the finger goes where the tile was drawn, and stays for a short tap.
    GameObject* tile = Find("GameTile_3_1");
    ASSERT_NE(tile, nullptr);
    Vector2 at;
    ASSERT_TRUE(ScriptDriver::ScreenPointOf(tile, at));
    GameObject* hit = EventSystem::current()->RaycastTop(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == tile || hit->transform()->IsChildOf(tile->transform())) << hit->name;
    Input::QueuePointer(PointerEvent::Kind::Move, at);
    Input::QueuePointer(PointerEvent::Kind::Down, at);
    StepFrames(1);
    Input::QueuePointer(PointerEvent::Kind::Up, at);
    StepFrames(2);
    ASSERT_TRUE(ActiveObject("GameDataPage"));
    EXPECT_EQ(TextOf("TitleWithBackText"), "FISH ARITHMETIC");
}

TEST_F(MenuStart, PlayAndHelpLoadTheGameSceneWithTheChosenGame) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    // From home (half way down the tab the tiles are in view): the games tab shows the page.
    Find("HomeScroll")->GetComponent<ScrollRect>()->set_verticalNormalizedPosition(0.5f);
    StepFrames(2);
    GameObject* tile = Find("HomeTile_1");
    Vector2 at;
    ASSERT_TRUE(ScriptDriver::ScreenPointOf(tile, at));
    GameObject* hit = EventSystem::current()->RaycastTop(at);
    ASSERT_TRUE(hit && (hit == tile || hit->transform()->IsChildOf(tile->transform())));
    Press(tile, 0.05);
    ASSERT_TRUE(ActiveObject("GameDataPage"));
    EXPECT_TRUE(ActiveObject("GamesPage"));
    EXPECT_EQ(GamesPage()->backStatus, "ToHome");
    Press(Find("HelpButton"), 0.05);
    StepFrames(3);
    EXPECT_EQ(gameSceneLoads, 1);
    EXPECT_TRUE(GlobalScript::GetHelp);
    EXPECT_EQ(GlobalScript::gameData.sceneName, "1-FishArithmetic");
    EXPECT_EQ(GlobalScript::gameData.GameId(), 1);
    EXPECT_EQ(GlobalScript::gameListData.game_id, 1);
    EXPECT_TRUE(overlay.loading);
}

TEST_F(MenuStart, AGameWithoutASceneIsNeverLoaded) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    const GameListData* other = nullptr;
    for (const auto& g : GlobalScript::gameList.data)
        if (g.game_id != 1) other = &g;
    ASSERT_NE(other, nullptr);
    DelegateHandler::OpenGame(*other, GameData{}, "Home", DomainType::Attention);
    StepFrames(2);
    ASSERT_TRUE(ActiveObject("GameDataPage"));
    EXPECT_FALSE(GamesPage()->playButton->interactable());
    EXPECT_TRUE(ActiveObject("UnavailableText"));
    GamesPage()->ClickToPlayGame();  // even if reached some other way
    StepFrames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kGamesMenuScene);
}

TEST_F(MenuStart, TrainingRunResumesOnTheNextGameAndEndsWhenThePlanIsDone) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(testing::PlanTraining(*service, email, "1,77,1", 1));
    api->trainingBool = true;  // back from the first game of a run
    ASSERT_TRUE(OpenMenu());
    // Position 1 names no listed game: it is passed over, and the run goes on with the next one.
    EXPECT_TRUE(api->trainingBool);
    EXPECT_TRUE(ActiveObject("GameDataPage"));
    EXPECT_EQ(Shell()->homeStatus, HomeStatus::Games);
    EXPECT_EQ(GamesPage()->gameListData.game_id, 1);
    EXPECT_EQ(api->totalTrainingGames, 3);
    EXPECT_EQ(
        TextOf("TrainingButton"),
        GlobalScript::app_Translation->mainMenuPanels.Training_Panel.continueTrainingButtonText);

    // Going back from the page ends the run.
    Press(Find("HeaderBack"), 0.05);
    EXPECT_FALSE(api->trainingBool);
    EXPECT_TRUE(ActiveObject("HomePage"));

    // The plan done: no page opens, the flag is cleared, the button says done and starts nothing.
    ASSERT_TRUE(ServiceSql("UPDATE training SET easy_index = 3 WHERE user_id = " +
                           testing::UserRow(email)));
    api->trainingBool = true;
    ASSERT_TRUE(OpenMenu());
    EXPECT_FALSE(api->trainingBool);
    EXPECT_FALSE(ActiveObject("GameDataPage"));
    EXPECT_TRUE(ActiveObject("HomePage"));
    EXPECT_EQ(TextOf("TrainingButton"),
              GlobalScript::app_Translation->mainMenuPanels.Training_Panel.doneTrainingButtonText);
    Press(Find("TrainingButton"), 0.05);
    EXPECT_FALSE(ActiveObject("GameDataPage"));
}

TEST_F(MenuStart, OpenedOnItsOwnItMakesTheSharedAssetsAndAnOverlayThatGoesWithTheWorld) {
    ASSERT_TRUE(Ready());
    Overlay::Unregister(&overlay);  // as after a game opened by id: nothing made the overlay
    ASSERT_TRUE(OpenMenu());
    ASSERT_NE(CommanResources::Instance.get(), nullptr);
    ASSERT_NE(CommanCanvas::Instance.get(), nullptr);
    EXPECT_EQ(Overlay::Current(), static_cast<Overlay*>(CommanCanvas::Instance.get()));
    EXPECT_FALSE(CommanCanvas::Instance->loadingShown());
    // The tiles' pictures are the game's own, drawn once and shared while shown; the holder
    // keeps the games' records only.
    auto* tile = Find("HomeTile_1")->GetComponent<GameElementHandler>();
    const GameData* record = CommanResources::Instance->FindGame(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->squareBanner, nullptr);
    ASSERT_NE(tile->bannerImg->sprite, nullptr);
    EXPECT_EQ(tile->bannerImg->sprite, WithPictures(*record, kSquareBannerPicture).squareBanner);
    // A reset of the world takes the overlay away; nothing is left to call.
    Engine::Reset();
    EXPECT_EQ(Overlay::Current(), nullptr);
}

TEST_F(MenuStart, LogOutSignsOutAndLoadsRegistration) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    PlayerPrefs::SetInt("DeviceInfo", 1);
    ASSERT_TRUE(GlobalScript::logOutAction);
    GlobalScript::logOutAction();
    ASSERT_TRUE(StepUntil([] { return registrationLoads == 1; }));
    EXPECT_FALSE(PlayerPrefs::HasKey("UserLogIn"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DeviceInfo"));
    EXPECT_TRUE(GlobalScript::SessionToken().empty());
}

TEST_F(MenuStart, LogOutWithTheServiceDownKeepsTheSession) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    const std::string token = GlobalScript::SessionToken();
    service->Stop();
    GlobalScript::logOutAction();
    ASSERT_TRUE(StepUntil([this] { return !overlay.errors.empty(); }));
    StepFrames(3);
    EXPECT_EQ(overlay.errors.back().first, "ERROR");
    EXPECT_FALSE(overlay.loading);
    EXPECT_EQ(registrationLoads, 0);
    EXPECT_EQ(GlobalScript::SessionToken(), token);
    EXPECT_EQ(GlobalScript::UserLogIn(), 1);
}

}  // namespace
}  // namespace kq::test

namespace kq::test {
namespace {

// The home tab, the games page and a game page drawn offscreen in English and Arabic, for a person
// to look at (written to menu-screenshots/ in the test's folder).
class MenuScreenshots : public MenuStart {
  protected:
    void TearDown() override {
        RenderSystem::Shutdown();
        MenuStart::TearDown();
    }
    std::string Shoot(const std::string& name) {
        return MenuSceneTest::Shoot("menu-screenshots", name, 3);
    }
    void ShootAll(const std::string& language) {
        ASSERT_NO_FATAL_FAILURE(Headless());
        ASSERT_TRUE(OpenMenu());
        shots.push_back(Shoot("home_" + language + ".png"));
        Press(Find("BottomGames"), 0.05);
        shots.push_back(Shoot("games_" + language + ".png"));
        Press(Find("GameTile_3_1"), 0.05);
        ASSERT_TRUE(ActiveObject("GameDataPage"));
        shots.push_back(Shoot("game_page_" + language + ".png"));
    }
    std::vector<std::string> shots;
};

TEST_F(MenuScreenshots, English) {
    ASSERT_TRUE(Ready(1, "ltr"));
    ShootAll("en");
    for (const auto& s : shots) EXPECT_GT(std::filesystem::file_size(s), 5000u) << s;
}

TEST_F(MenuScreenshots, Arabic) {
    ASSERT_TRUE(Ready(2, "rtl"));
    ShootAll("ar");
    for (const auto& s : shots) EXPECT_GT(std::filesystem::file_size(s), 5000u) << s;
    EXPECT_EQ(TextOf("NameText"), " Layla Haddad");
}

}  // namespace
}  // namespace kq::test
