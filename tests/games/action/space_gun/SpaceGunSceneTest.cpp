// The space gun's scene stepped headless, with no server: a level played by a bot that keeps the
// cannon under the lowest meteor, the level end and the next level, game over, a boss level, the
// upgrade pop-up, the tutorial through its states, and the start panel's demo.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/space_gun/Bullets.h"
#include "games/action/space_gun/BulletsUpgradeHandler.h"
#include "games/action/space_gun/FlyingScoope.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MainMenuMeteor.h"
#include "games/action/space_gun/Meteor.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/Scene.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "games/action/space_gun/TutorialSpacegun.h"
#include "tests/games/action/space_gun/SpaceGunBot.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

using testing::SpaceGunBot;

// Shared setup for the space gun cases: random draws are seeded and the bot's pointer stands in
// for real input before any scene loads, then OpenPlay carries the scene to a running level. The
// override, the process seed and the bot's flag are static state that outlives a case, so they are
// set again or taken back around each one.
class SpaceGunScene : public testing::SceneTest {
  protected:
    SpaceGunScene() : SceneTest(games::space_gun()) {}
    void SetUp() override {
        SceneTest::SetUp();
        // A seeded play: the same meteors every run.
        Random::InitState(7);
        Random::SetProcessSeed(7u);
        // Some cases switch this off part-way, so it is switched on again here; otherwise the next
        // case would start with an idle bot.
        SpaceGunBot::holds = true;
        Gun::pointerOverride = &SpaceGunBot::Pointer;
    }
    void TearDown() override {
        Gun::pointerOverride = nullptr;
        // An empty optional removes the seed, so that later suites in the same process do not
        // inherit it.
        Random::SetProcessSeed(std::nullopt);
        SceneTest::TearDown();
    }
    // Looked up on each call instead of being kept, because some cases load the scene twice and a
    // kept pointer would belong to the first load.
    SpacegunManager* m() { return SpacegunManager::Instance(); }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // The play after the start panel's button and the count-down.
    void OpenPlay(int level = 1, int bank = 0) {
        // All three keys are stored before the load so that the scene starts from them. This one
        // marks the tutorial as done; the tutorial case leaves it unset, and the same button then
        // leads to the tutorial.
        PlayerPrefs::SetInt("TutorialSpaceGun", 1);
        PlayerPrefs::SetInt("curruntLevel", level);
        PlayerPrefs::SetInt("Spacegun_scoreLevel", bank);
        LoadGame();
        Step(0.5);
        Press("PlayButton");
        // A failed assertion here leaves only this helper, not the case that called it. The null
        // check covers frames in which no manager exists yet.
        ASSERT_TRUE(
            StepUntil([&] { return m() && m()->gameState == SpacegunGameState::Running; }, 5));
    }
    // A meteor of health `health` made to touch the cannon.
    GameObject* MeteorOnTheCannon(int health) {
        GameObject* go = MeteorSpawner::Instance()->SpawnBall(1, health);
        // A fatal assertion needs a function returning void, so a failed spawn is recorded as a
        // plain failure and handed back as null.
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        Step(0.05);
        // A tween still running on the meteor could carry it away from the cannon after it is
        // placed there, so tweens are killed before the position is set.
        Tweens::Kill(go->transform());
        go->transform()->set_position(Gun::Instance()->transform()->position());
        // Contact is noticed while frames run, not when the position is set, so callers may check
        // the play state only after this step.
        Step(0.1);
        return go;
    }
};

TEST_F(SpaceGunScene, ALevelEndsOnceAndTheNextStartsFromAnEmptyBar) {
    OpenPlay();
    EXPECT_FALSE(GameObject::Find("DemoCannon")) << "the demo hides with the start panel";
    EXPECT_EQ(MeteorSpawner::Instance()->ballsNeededInCurrentLevel, 20);
    EXPECT_FLOAT_EQ(MeteorSpawner::Instance()->bulletsPerSecond, 4);
    // The level's rate of 4 gives 8 in the pool, a bonus of 4. The upgrade case shows the same
    // gap, 6 giving 10.
    EXPECT_EQ(Gun::Instance()->bullets->bps, 8);  // the band's bonus on top
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == SpacegunGameState::LevelCompleted; }, 150))
        << "the bot cleared " << m()->destroyBalls << " units";
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel"), 2);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_EQ(scorer()->unlock_level, 2);
    EXPECT_GT(PlayerPrefs::GetInt("Spacegun_scoreLevel"), 0) << "coins were banked";
    EXPECT_EQ(scorer()->gamePlayScore, PlayerPrefs::GetInt("Spacegun_scoreLevel"));
    // Leftovers still die after the end: the bar stays full and nothing counts for the next level.
    Step(2.5);
    // The counter is already back at 0 while the bar still reads full. The bar therefore keeps its
    // final value until the next level starts, and a late meteor death must not redraw it from the
    // counter.
    EXPECT_FLOAT_EQ(m()->levelBar->fillAmount(), 1.0f);
    EXPECT_EQ(m()->destroyBalls, 0);
    EXPECT_EQ(m()->levelEnds, 1);
    ASSERT_TRUE(m()->nextLevelBtn->activeSelf());
    Press("nextLevelBtn");
    EXPECT_EQ(m()->gameState, SpacegunGameState::Running);
    EXPECT_EQ(m()->destroyBalls, 0);
    EXPECT_FLOAT_EQ(m()->levelBar->fillAmount(), 0.0f);
    EXPECT_EQ(m()->curruntLevelText->text(), "2");
    EXPECT_EQ(m()->nextLevelText->text(), "3");
    EXPECT_FALSE(m()->nextLevelBtn->activeSelf());
}

TEST_F(SpaceGunScene, AMeteorOnTheCannonEndsThePlayOnceAndTheNextLevelStaysShut) {
    OpenPlay(4, 30);
    // The bot lets go so that its play does not disturb the outcome: the bank must still be
    // exactly 30 at the end.
    SpaceGunBot::holds = false;
    MeteorOnTheCannon(9);
    ASSERT_EQ(m()->gameState, SpacegunGameState::GameOver);
    MeteorOnTheCannon(9);  // a second touch changes nothing
    ASSERT_TRUE(StepUntil([&] { return scorer()->boardsOpened > 0; }, 6));
    // StepUntil stops at the first board, so two more seconds give a second board or upload time
    // to appear before the counts are checked.
    Step(2);
    EXPECT_EQ(scorer()->boardsOpened, 1);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_EQ(scorer()->unlock_level, 4);
    EXPECT_EQ(scorer()->gamePlayScore, 30);
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel"), 4) << "a lost level is played again";
    // Both methods are called directly, past the hidden button, so the refusal has to come from
    // the methods themselves. Without it the stored level could move from 4 to 5 after a loss.
    m()->NewLevel();  // no restart under the board
    m()->LevelComleted();
    EXPECT_EQ(m()->gameState, SpacegunGameState::GameOver);
    EXPECT_FALSE(m()->nextLevelBtn->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel"), 4);
}

TEST_F(SpaceGunScene, TheEscortTakesTheHitInsteadOfTheCannon) {
    OpenPlay();
    SpaceGunBot::holds = false;
    PowerBallsHandler::Instance()->GenerateExtraShip();
    Step(0.1);
    // This flag tells that the escort is present. The first touch clears it and the play goes on;
    // the second finds it cleared and ends the play.
    ASSERT_TRUE(PowerBallsHandler::Instance()->doubleBulletsF);
    MeteorOnTheCannon(5);
    EXPECT_EQ(m()->gameState, SpacegunGameState::Running);
    EXPECT_FALSE(PowerBallsHandler::Instance()->doubleBulletsF);
    MeteorOnTheCannon(5);
    EXPECT_EQ(m()->gameState, SpacegunGameState::GameOver);
}

TEST_F(SpaceGunScene, ABossLevelShowsTheBossAndEndsOnceWhenBeaten) {
    OpenPlay(10);
    GameObject* boss = m()->FLYING_SCOOPE.get();
    ASSERT_TRUE(boss && boss->activeInHierarchy());
    EXPECT_TRUE(m()->scoopLevel);
    EXPECT_NEAR(boss->transform()->position().y, 2.38f, 1e-4);
    EXPECT_EQ(FlyingScoope::Instance()->health, 240);
    // Progress from meteor deaths never beats the boss by itself; a bullet at full progress does.
    FlyingScoope::Instance()->SetLevelBar(1000);
    EXPECT_EQ(m()->gameState, SpacegunGameState::Running);
    // A hit of 1.2 is tiny against a health of 240, so the win comes from the progress filled in
    // just before and not from the damage.
    FlyingScoope::Instance()->TakeDamage(1.2f);
    EXPECT_EQ(m()->gameState, SpacegunGameState::LevelCompleted);
    EXPECT_EQ(m()->levelEnds, 1) << "the explosion's end and the boss's end are one";
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel"), 11);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_FALSE(boss->activeSelf());
}

TEST_F(SpaceGunScene, PowerBallsComeInNormalLevelsOnly) {
    for (int level : {1, 10}) {
        OpenPlay(level);
        // No meteors for this one: only the balls' scheduler runs.
        MeteorSpawner::Instance()->set_enabled(false);
        // Disabling the spawner leaves the meteors already in the air, and with the bot idle one
        // of them could end the play before a ball is due.
        for (Transform* c : MeteorSpawner::Instance()->transform()->children())
            Object::Destroy(c->gameObject());
        SpaceGunBot::holds = false;
        Step(12.5);
        if (level == 1)
            EXPECT_GE(PowerBallsHandler::Instance()->ballsSpawned, 1);
        else
            EXPECT_EQ(PowerBallsHandler::Instance()->ballsSpawned, 0);
        // Each ball spawned is taken off the number still needed, so in level 1 the two always add
        // up to 5, for example 4 left and 1 spawned.
        EXPECT_EQ(PowerBallsHandler::Instance()->needTotalPowerUp +
                      PowerBallsHandler::Instance()->ballsSpawned,
                  level == 1 ? 5 : PowerBallsHandler::Instance()->needTotalPowerUp);
    }
}

TEST_F(SpaceGunScene, TheUpgradePopUpOpensAtTwoHundredAndSellsEachUpgradeOncePerLevel) {
    OpenPlay(1, 195);
    // Reaching 200 under the pause panel stores the flag but opens nothing.
    Press("PauseButton");
    // One coin is worth 5 here, which takes the bank from 195 to exactly the threshold of 200.
    m()->CollectCoin();
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_scoreLevel"), 200);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_upgradeShow"), 1);
    EXPECT_FALSE(m()->upgradePanel->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);

    // The next start opens it at once.
    OpenPlay(1, 200);
    // Fetched after the second load, since the manager and its panel are new objects by now. The
    // stored flag is still set from the first half, because OpenPlay does not write that key.
    GameObject* panel = m()->upgradePanel.get();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
    auto* u = panel->GetComponent<BulletsUpgradeHandler>();
    Step(0.3);
    EXPECT_TRUE(u->closeBtn->activeSelf());
    EXPECT_TRUE(u->upgraePowerBtn->interactable());
    EXPECT_TRUE(u->upgraeSpeedBtn->interactable());
    Press("upgraePowerBtn");
    EXPECT_EQ(m()->scoreLevel(), 0);
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    // The power button moves the Spacegun_BPS counter, and the speed button further down moves
    // Spacegun_firePower. Keep this pairing in mind when changing either key.
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_BPS"), 3);
    EXPECT_FLOAT_EQ(MeteorSpawner::Instance()->bulletsPerSecond, 6);
    EXPECT_FALSE(u->upgraePowerBtn->interactable());
    EXPECT_FALSE(u->upgraeSpeedBtn->interactable()) << "the bank is empty";
    Press("closeBtn");
    EXPECT_EQ(Time::timeScale, 1.0f);
    Step(0.3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Gun::Instance()->bullets->bps, 10) << "the pool is rebuilt at the new rate";
    // Bought in this level: unavailable again at the next showing, whatever the bank.
    m()->set_scoreLevel(1000);
    // With 1000 in the bank the price cannot be what shuts the power button, so only the purchase
    // made earlier in this level can.
    m()->ClickToUpgrade();
    EXPECT_FALSE(u->upgraePowerBtn->interactable());
    EXPECT_TRUE(u->upgraeSpeedBtn->interactable());
    EXPECT_EQ(u->priceForPower, 200);  // counter 3
    Press("upgraeSpeedBtn");
    EXPECT_EQ(m()->scoreLevel(), 800);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_firePower"), 2);
}

TEST_F(SpaceGunScene, TheTutorialRunsThroughItsStatesAndTouchesNothingStored) {
    // The stored values differ from a fresh start, so that a write or a reset by the tutorial
    // would show in the checks at the end.
    PlayerPrefs::SetInt("curruntLevel", 6);
    PlayerPrefs::SetInt("Spacegun_scoreLevel", 40);
    PlayerPrefs::SetInt("Spacegun_BPS", 3);
    PlayerPrefs::SetInt("Spacegun_firePower", 2);
    LoadGame();
    Step(0.5);
    Press("PlayButton");
    Step(1);
    TutorialSpacegun* t = m()->tutorialHandler.get();
    ASSERT_TRUE(t && t->running);
    EXPECT_EQ(m()->gameState, SpacegunGameState::None) << "the opening panel holds the cannon";
    Step(2.2);
    ASSERT_EQ(m()->gameState, SpacegunGameState::Tutorial);
    // A stored counter of 3 gave a rate of 10 in the upgrade case, yet the tutorial starts at 8:
    // it uses its own rate and reaches 10 only through its own upgrade.
    EXPECT_EQ(Gun::Instance()->bullets->bps, 8);

    // Waits for one state at a time, so states must be asked for in the order they occur. One that
    // has already gone by would run into the time limit.
    auto reach = [&](SpacegunTutorialState s, double seconds) {
        return StepUntil([&] { return t->spacegunTutorialState == s; }, seconds);
    };
    ASSERT_TRUE(reach(SpacegunTutorialState::UpgradeBtn, 30));
    Press("tutorialUpgradeButton");
    EXPECT_EQ(m()->gameState, SpacegunGameState::None);
    Step(3.5);
    EXPECT_FALSE(t->nextStepBtn->activeSelf()) << "the next step waits four seconds";
    // 3.5 and 0.7 seconds make 4.2, just past the four-second wait.
    Step(0.7);
    Press("nextStepBtn");
    Press("speedBtn");
    Press("powerBtn");
    ASSERT_EQ(t->spacegunTutorialState, SpacegunTutorialState::UpgradeSet);
    EXPECT_EQ(Gun::Instance()->bullets->bps, 10);

    // In an instruction pause the play state is None: a meteor on the cannon still ends nothing.
    ASSERT_TRUE(reach(SpacegunTutorialState::PauseBall, 40));
    // The tutorial enters this state before the pause takes hold, so the pause needs its own wait.
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == SpacegunGameState::None; }, 3));
    GameObject* extra = MeteorOnTheCannon(3);
    EXPECT_NE(m()->gameState, SpacegunGameState::GameOver);
    EXPECT_EQ(scorer()->uploadsStarted, 0);
    // The meteor still sits on the cannon and would otherwise be in the way when play resumes.
    Object::Destroy(extra);
    for (auto s : {SpacegunTutorialState::ExposionBall, SpacegunTutorialState::SkipBall,
                   SpacegunTutorialState::DoubleBulletBall, SpacegunTutorialState::MissileBall})
        ASSERT_TRUE(reach(s, 60)) << int(s);
    ASSERT_TRUE(StepUntil([&] { return t->ended; }, 60));
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("TutorialEndPanel") != nullptr; }, 6));

    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_scoreLevel"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_BPS"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Spacegun_firePower"), 2);
    EXPECT_EQ(scorer()->uploadsStarted, 0);
    EXPECT_EQ(m()->levelEnds, 0);
}

TEST_F(SpaceGunScene, TheStartPanelDemoShootsItsMeteorsWithinItsBounds) {
    PlayerPrefs::SetInt("TutorialSpaceGun", 1);
    LoadGame();
    Step(0.2);
    GameObject* demo = GameObject::Find("DemoMeteor");
    ASSERT_NE(demo, nullptr);
    EXPECT_FALSE(GameObject::Find("Cannon")) << "the play world hides behind the start panel";
    // This pointer is read on every frame through at least two bursts, so the demo has to revive
    // its meteor in place and not destroy it and make another.
    auto* meteor = demo->GetComponent<MainMenuMeteor>();
    GameObject* cannon = GameObject::Find("DemoCannon");
    float widest = 0;
    // Twenty seconds are stepped as 1200 single frames, so that a brief swing past the bounds or a
    // momentary negative health is not missed between samples.
    for (int f = 0; f < 60 * 20; ++f) {
        Engine::Step(1.0 / 60.0);
        widest = std::max(widest, std::abs(cannon->transform()->position().x));
        EXPECT_GE(meteor->health(), 0);
    }
    EXPECT_GE(meteor->bursts, 2);
    EXPECT_LE(widest, 2.2f + 1e-3f);
}

TEST_F(SpaceGunScene, TheBossSkipIsADeveloperControlThatLeadsToTheNextBossLevel) {
    for (bool shown : {false, true}) {
        // The switch is set before the load because the scene decides on the button's visibility
        // while it opens.
        Application::SetDeveloperControls(shown);
        OpenPlay(13);
        GameObject* skip = GameObject::Find("CompleteForScoop");
        // The manager refers to the button in both rounds, while Find returns null for the hidden
        // one, so a missing button can be told from a hidden one.
        ASSERT_NE(m()->completeForScoopBtn.get(), nullptr);
        EXPECT_EQ(m()->completeForScoopBtn->activeSelf(), shown);
        EXPECT_EQ(skip != nullptr, shown);
        if (shown) {
            Press("CompleteForScoop");
            EXPECT_EQ(m()->gameState, SpacegunGameState::LevelCompleted);
            // From level 13 the skip passes over the levels between and stores 20, the next boss
            // level after 10.
            EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel"), 20);
            EXPECT_EQ(MeteorSpawner::Instance()->transform()->childCount(), 0);
        }
    }
    // The switch is global, so it is turned off again for the cases that follow.
    Application::SetDeveloperControls(false);
}

}  // namespace
}  // namespace kq
