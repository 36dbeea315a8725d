// The games menu's leaderboard, statistics, notifications, profile, profile settings and domain
// editor against the real local service, stepped frame by frame headless.
#include <filesystem>

#include "MenuSceneFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/text/Case.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "screens/menu/HomePageHandler.h"
#include "screens/menu/LeaderBoardHandler.h"
#include "screens/menu/LeaderboardPlayerHandler.h"
#include "screens/menu/StatisticsHandler.h"
#include "services/GlobalScript.h"
#include "tests/testservice/Client.h"

namespace kq::test {
namespace {

GameObject* Find(const std::string& name) {
    return ScriptDriver::FindObject(name, false);
}
template <class T>
T* Component(const std::string& name) {
    GameObject* go = ScriptDriver::FindObject(name, true);
    return go ? go->GetComponent<T>() : nullptr;
}

class MenuPages : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        SceneManager::AddScene("0-Registration", [] { GameObject::Create("RegistrationStandIn"); });
    }
    void TearDown() override {
        Clock::SetToday(std::nullopt);
        RenderSystem::Shutdown();
        MenuSceneTest::TearDown();
    }
    // A signed-up UAE user with the texts and countries of a language, and a client of the
    // service holding the user's token.
    bool Ready(int language = 1, const std::string& direction = "ltr") {
        if (!StartService() || !SignUp() || !LoadTexts(language, direction)) return false;
        bool done = false;
        api->ApiAccessCountries([&](bool ok, const std::string& body) {
            done = true;
            AvailableKivoCountries list;
            if (ok && json::FromJson(body, list)) GlobalScript::countries = list;
        });
        if (!StepUntil([&] { return done; }) || !GlobalScript::countries) return false;
        client = std::make_unique<kq::testing::ServiceClient>(*service);
        client->token = GlobalScript::SessionToken().substr(7);
        return true;
    }
    void Tab(const char* name) {
        Press(Find(name), 0.05);
        StepUntil([&] { return !overlay.loading; }, 15);
        StepFrames(3);
    }
    // Requests the app sent whose address holds `part` (the service's log has no queries).
    int Sent(const std::string& part) const {
        int n = 0;
        for (const std::string& line : log)
            if (line.rfind("API ", 0) == 0 && line.find(" http") != std::string::npos &&
                line.find(" answered") == std::string::npos && line.find(part) != std::string::npos)
                ++n;
        return n;
    }
    bool Settled() {
        return StepUntil([&] { return !overlay.loading; }, 15);
    }
    LeaderBoardHandler* Board() { return GameObject::FindObjectOfType<LeaderBoardHandler>(true); }
    std::vector<std::string> Podium(const char* field) {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(TextOf("TopPlayer_" + std::to_string(i) + "/" + field));
        return out;
    }
    int Rows() {
        Transform* rows = Board()->PlayersDataContent.get();
        int n = 0;
        for (Transform* c : rows->children())
            if (c->gameObject()->IsAlive()) ++n;
        return n;
    }
    std::string Shoot(const std::string& name) {
        StepFrames(20);
        const std::string path =
            (std::filesystem::current_path() / "menu-screenshots" / name).string();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::string error;
        EXPECT_TRUE(RenderSystem::SaveScreenshot(path, &error)) << error;
        return path;
    }
    void Headless() {
        RenderSettings settings;
        settings.width = 540;
        settings.height = 960;
        settings.headless = true;
        std::string error;
        ASSERT_TRUE(RenderSystem::Init(settings, &error)) << error;
    }
    std::unique_ptr<kq::testing::ServiceClient> client;
};

TEST_F(MenuPages, LeaderboardViewsCountriesAndWinners) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(OpenMenu());
    Tab("BottomScoreBoard");
    EXPECT_EQ(Sent("users-points?code=UAE&language_id=1"), 1);
    EXPECT_EQ(Sent("users-points"), 1);
    EXPECT_EQ(Podium("Name"),
              (std::vector<std::string>{"Mariam Saeed", "Khalid Al Mansoori", "Noura Hassan"}));
    EXPECT_EQ(Podium("Points"), (std::vector<std::string>{"16,250", "8,120", "4,380"}));
    ASSERT_GE(Rows(), 2);  // Yousef Darwish, then the signed-up users with no points
    EXPECT_EQ(TextOf("LeaderboardRow_3/Name"), "Yousef Darwish");
    EXPECT_EQ(TextOf("LeaderboardRow_3/Badge/Rank"), "4");
    EXPECT_EQ(TextOf("LeaderboardRow_3/Points"), "1,960");
    EXPECT_EQ(TextOf("LeaderboardRow_4/Points"), "");  // zero points show nothing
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
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TextOf("Winner_" + std::to_string(i) + "/Name"), Podium("Name")[size_t(i)]);
    Press(Find("WonPrizesBack"), 0.05);
    EXPECT_FALSE(ActiveObject("WonPrizes"));

    // Back to my country, then another country from the list.
    Press(Find("MyCountry_btn"), 0.05);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent("users-points?code=UAE"), 2);
    const auto& list = GlobalScript::countries->data;
    int gbr = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].country_code == "GBR") gbr = int(i);
    ASSERT_GE(gbr, 0);
    Board()->MyCountry_DropDown->set_value(gbr);
    ASSERT_TRUE(Settled());
    StepFrames(2);
    EXPECT_EQ(Sent("users-points?code=GBR"), 1);
    EXPECT_EQ(Podium("Name"), (std::vector<std::string>{"Emma Clarke", "", ""}));
    EXPECT_EQ(Podium("Points"), (std::vector<std::string>{"760", "", ""}));
    EXPECT_EQ(Board()->topPlayers[1]->playerImg->sprite, Board()->topPlayers[1]->emptyAvatar);
    EXPECT_EQ(Rows(), 0);

    // Leaving and coming back shows the stored country again, with one request.
    Tab("BottomHome");
    Tab("BottomScoreBoard");
    EXPECT_EQ(Sent("users-points?code=UAE"), 3);
    EXPECT_EQ(Sent("users-points"), 5);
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
    ASSERT_TRUE(StepUntil([&] { return Sent("users-points") == 2; }, 5));
    ASSERT_TRUE(Settled());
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
    LeaderboardPlayerHandler* slot = Board()->topPlayers[1].get();
    EXPECT_EQ(slot->shownAvatar(), nullptr);
    Press(Find("Global_btn"), 0.05);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(TextOf("TopPlayer_1/Name"), "Faisal Al Otaibi");
    ASSERT_TRUE(StepUntil([&] { return slot->shownAvatar() != nullptr; }, 5));
    const SpritePtr faisal = slot->shownAvatar();
    StepUntil([] { return false; }, 1.5);  // Khalid's answer arrives meanwhile
    EXPECT_EQ(slot->shownAvatar(), faisal);
    EXPECT_EQ(slot->playerImg->sprite, faisal);
    EXPECT_FALSE(slot->loader->activeSelf());
}

TEST_F(MenuPages, StatisticsShowTheMonthOfAPlay) {
    ASSERT_TRUE(Ready());
    ASSERT_EQ(client->PostJson("user-game-status", {{"game_id", 1}, {"score", 120}}).status, 200);
    ASSERT_TRUE(OpenMenu());
    Tab("BottomStatistics");
    auto* stats = GameObject::FindObjectOfType<StatisticsHandler>();
    ASSERT_NE(stats, nullptr);
    const int month = Clock::Month();
    EXPECT_EQ(stats->monthsDropDown->value(), month - 1);
    EXPECT_EQ(stats->domainsDropDown->value(), 0);
    StepFrames(20);  // the bars fill in 0.2 s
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

    stats->domainsDropDown->set_value(4);  // Math
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ActiveObject("StatisticsCard_" + std::to_string(i)), i == 3);
    stats->domainsDropDown->set_value(0);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(ActiveObject("StatisticsCard_" + std::to_string(i)));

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
    EXPECT_TRUE(ActiveObject("StatisticsCard_0"));
}

class MenuPagesShots : public MenuPages,
                       public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(MenuPagesShots, LeaderboardAndStatistics) {
    const auto [language, code] = GetParam();
    ASSERT_TRUE(Ready(language, language == 2 ? "rtl" : "ltr"));
    ASSERT_EQ(client->PostJson("user-game-status", {{"game_id", 1}, {"score", 120}}).status, 200);
    Headless();
    ASSERT_TRUE(OpenMenu());
    Tab("BottomScoreBoard");
    StepUntil([&] { return Board()->topPlayers[2]->shownAvatar() != nullptr; }, 5);
    std::vector<std::string> shots{Shoot(std::string("leaderboard_") + code + ".png")};
    Press(Find("Prizes_btn"), 0.05);
    shots.push_back(Shoot(std::string("prizes_") + code + ".png"));
    Press(Find("CheckWonPrizes"), 0.05);
    shots.push_back(Shoot(std::string("winners_") + code + ".png"));
    Press(Find("WonPrizesBack"), 0.05);
    Tab("BottomStatistics");
    shots.push_back(Shoot(std::string("statistics_") + code + ".png"));
    for (const auto& s : shots) EXPECT_GT(std::filesystem::file_size(s), 5000u) << s;
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuPagesShots,
                         ::testing::Values(std::pair{1, "en"}, std::pair{2, "ar"}),
                         [](const auto& info) { return std::string(info.param.second); });

}  // namespace
}  // namespace kq::test
