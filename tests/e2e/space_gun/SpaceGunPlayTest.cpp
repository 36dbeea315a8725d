// The space gun against the real local service, headless, on a seeded generator: level 1 played
// by a bot that keeps the cannon under the lowest meteor (one result with the upgrade counters),
// the next level, a game over (one more result, the board once), the replay at the stored level;
// a boss level where the bank reaches 200 and the pop-up sells one upgrade (in Arabic); the
// tutorial through its states with nothing stored and no result; and the program's own script.
#include <gtest/gtest.h>

#include <cmath>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/space_gun/BulletsUpgradeHandler.h"
#include "games/action/space_gun/FlyingScoope.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/Scene.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "games/action/space_gun/TutorialSpacegun.h"
#include "tests/games/action/space_gun/SpaceGunBot.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

using testing::SpaceGunBot;

class SpaceGunPlay : public testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Random::SetProcessSeed(7u);
        Random::InitState(7u);
        SpaceGunBot::holds = true;
        Gun::pointerOverride = &SpaceGunBot::Pointer;
    }
    void TearDown() override {
        Gun::pointerOverride = nullptr;
        Random::SetProcessSeed(std::nullopt);
        GameTest::TearDown();
    }
    SpacegunManager* m() const { return SpacegunManager::Instance(); }
    void OpenPlay() {
        ASSERT_TRUE(OpenGame(games::space_gun()));
        Run("wait-until-active PlayButton 20");
        Run("tap PlayButton");
        ASSERT_TRUE(
            StepUntil([&] { return m() && m()->gameState == SpacegunGameState::Running; }, 10));
    }
};

TEST_F(SpaceGunPlay, ALevelThenAGameOverReportOnceEachAndTheReplayKeepsLevelAndBank) {
    Language(1);
    PlayerPrefs::SetInt("TutorialSpaceGun", 1);
    OpenPlay();
    Run("expect-text curruntLevelText \"1\"");
    Run("expect-text nextLevelText \"2\"");
    Run("wait 4");
    Run("screenshot space_gun_en_play.png");
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == SpacegunGameState::LevelCompleted; }, 150))
        << "the bot cleared " << m()->destroyBalls << " units";
    // The bank as the level's report left; coins still in the air are banked after it.
    const int bank = PlayerPrefs::GetInt("Spacegun_scoreLevel");
    Run("wait-until-active nextLevelBtn 5");
    Run("expect-text description \"LEVEL COMPLETED\"");
    Run("screenshot space_gun_en_level_completed.png");
    ASSERT_TRUE(StepUntil([&] { return Results(9) == 1; }, 10));
    EXPECT_GT(bank, 0);
    EXPECT_EQ(bank % 5, 0) << "five a coin";
    EXPECT_EQ(LastScore(9), bank);
    EXPECT_EQ(LastResult(9, "unlock_level"), 2);
    EXPECT_EQ(LastResultText(9, "stat_1"), "1");
    EXPECT_EQ(LastResultText(9, "stat_2"), "1");

    Run("tap nextLevelBtn");
    Run("expect-text curruntLevelText \"2\"");
    Run("expect-text nextLevelText \"3\"");
    EXPECT_EQ(m()->gameState, SpacegunGameState::Running);

    // Let go: a meteor reaches the cannon.
    SpaceGunBot::holds = false;
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == SpacegunGameState::GameOver; }, 90));
    const int finalBank = PlayerPrefs::GetInt("Spacegun_scoreLevel");
    Run("wait-until-active ScoreBoardPanel 10");
    // The first play's bank is the best score yet: the legend screen comes first.
    Run("wait-until-active ContinueButton 10");
    Run("wait 4");
    Run("expect-text NewTopScore \"" + std::to_string(finalBank) + "\"");
    Run("screenshot space_gun_en_board.png");
    Run("tap ContinueButton");
    Run("wait 2");
    Run("expect-text EarnedPoints \"" + std::to_string(finalBank) + "\"");
    ASSERT_TRUE(StepUntil([&] { return Results(9) == 2; }, 10));
    EXPECT_EQ(LastScore(9), finalBank);
    EXPECT_EQ(LastResult(9, "unlock_level"), 2);
    EXPECT_EQ(KivoScoringSystem::instance()->boardsOpened, 1);
    StepSeconds(2);
    EXPECT_EQ(Results(9), 2);

    // The replay starts at the level the service unlocked (the stored one is lowered here, and the
    // service's record brings it back) with the bank kept.
    PlayerPrefs::SetInt("curruntLevel", 1);
    Run("tap BoardReplayButton");
    ASSERT_TRUE(StepUntil([&] { return m() && m()->gameState == SpacegunGameState::Running; }, 20));
    Run("expect-text curruntLevelText \"2\"");
    Run("expect-text ScoreText \"" + std::to_string(finalBank) + "\"");
}

TEST_F(SpaceGunPlay, ABossLevelFillsTheBankToTwoHundredAndThePopUpSellsOneUpgrade) {
    Language(2);
    PlayerPrefs::SetInt("TutorialSpaceGun", 1);
    PlayerPrefs::SetInt("curruntLevel", 10);
    PlayerPrefs::SetInt("Spacegun_scoreLevel", 195);
    OpenPlay();
    ASSERT_TRUE(FlyingScoope::Instance());
    EXPECT_NEAR(FlyingScoope::Instance()->transform()->position().y, 2.38f, 1e-3);
    Run("wait 3");
    Run("screenshot space_gun_ar_boss.png");
    // One coin onto the cannon: it flies to the score corner and is banked.
    Gun* gun = Gun::Instance();
    Object::Instantiate(m()->coinPrefab, gun->transform()->parent(),
                        gun->transform()->position() + Vector3{0, 0.2f, 0});
    ASSERT_TRUE(StepUntil([&] { return m()->upgradePanel->activeSelf(); }, 10))
        << "the coin was not banked";
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_scoreLevel"), 200);
    Run("expect-active message");
    Run("wait 0.4");
    Run("screenshot space_gun_ar_upgrade.png");
    auto* u = m()->upgradePanel->GetComponent<BulletsUpgradeHandler>();
    EXPECT_TRUE(u->upgraePowerBtn->interactable());
    EXPECT_TRUE(u->upgraeSpeedBtn->interactable());
    Run("tap upgraeSpeedBtn");
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_scoreLevel"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_firePower"), 2);
    EXPECT_FALSE(u->upgraePowerBtn->interactable());
    Run("expect-text ScoreText \"0\"");
    Run("tap closeBtn");
    EXPECT_EQ(Results(9), 0) << "nothing is reported before the level ends";
}

TEST_F(SpaceGunPlay, TheTutorialGoesThroughEveryStateAndLeavesThePlayAlone) {
    Language(2);
    PlayerPrefs::SetInt("curruntLevel", 3);
    PlayerPrefs::SetInt("Spacegun_scoreLevel", 65);
    ASSERT_TRUE(OpenGame(games::space_gun()));
    Run("wait-until-active PlayButton 20");
    Run("tap PlayButton");
    Run("wait-until-active TutorialPanel 10");
    Run("wait 1");
    Run("screenshot space_gun_ar_tutorial_open.png");
    TutorialSpacegun* t = m()->tutorialHandler.get();
    ASSERT_TRUE(t);
    std::vector<int> seen{int(t->spacegunTutorialState)};
    auto reach = [&](SpacegunTutorialState s, double seconds) {
        const bool ok = StepUntil(
            [&] {
                if (seen.back() != int(t->spacegunTutorialState))
                    seen.push_back(int(t->spacegunTutorialState));
                return t->spacegunTutorialState == s;
            },
            seconds);
        return ok;
    };
    ASSERT_TRUE(reach(SpacegunTutorialState::UpgradeBtn, 40));
    Run("tap tutorialUpgradeButton");
    seen.push_back(int(t->spacegunTutorialState));
    Run("wait-until-active nextStepBtn 6");
    Run("screenshot space_gun_ar_tutorial_upgrade.png");
    for (const char* button : {"nextStepBtn", "speedBtn", "powerBtn"}) {
        Run(std::string("tap ") + button);
        seen.push_back(int(t->spacegunTutorialState));
    }
    ASSERT_TRUE(reach(SpacegunTutorialState::PauseBall, 40));
    Run("wait 2");
    Run("screenshot space_gun_ar_tutorial_pause.png");
    ASSERT_TRUE(reach(SpacegunTutorialState::MissileBall, 120));
    Run("wait-until-active TutorialEndPanel 30");
    Run("screenshot space_gun_ar_tutorial_end.png");
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_scoreLevel"), 65);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_BPS", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_firePower", 1), 1);
    Run("tap TutorialEndButton");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(9) == 1; }, 10));
    EXPECT_EQ(Results(9), 0) << "the tutorial reports no result";
}

// The program itself: --open-game 9 on a seed, a short hold of fire, pause and quit.
TEST_F(SpaceGunPlay, TheProgramOpensTheGameAndQuitsFromThePause) {
    PlayerPrefs::SetInt("TutorialSpaceGun", 1);
    const std::string folder = ProgramDataFolder();
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/e2e/space_gun/space_gun_open_game.script";
    const std::vector<std::string> args = {
        "--data-dir",       folder,         "--open-game", "9", "--seed", "7", "--script", script,
        "--screenshot-dir", ScreenshotDir()};
    EXPECT_EQ(RunProgram(args, 240), 0) << "the script failed; see its message above";
    EXPECT_EQ(Results(9), 0) << "quitting before a result reports nothing";
}

}  // namespace
}  // namespace kq
