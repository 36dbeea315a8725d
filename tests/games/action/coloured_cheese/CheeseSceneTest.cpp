// The coloured cheese scene stepped headless, with no server: level 1 run by a bot to the home
// and the next level's splash; five losses end the play once; a game over during the walk home
// ends nothing more; the tutorial's hole and trap cost no life and never turn the run into play;
// the splash's captions; cookie, pepper and colour portion; footprints at every stride; the
// bonus clock; the jump to the bonus level; and the start panel's demo.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/coloured_cheese/BonusLevelTimerCC.h"
#include "games/action/coloured_cheese/CheeseRules.h"
#include "games/action/coloured_cheese/ColorPortionHandler.h"
#include "games/action/coloured_cheese/ColoredCheeseTutorial.h"
#include "games/action/coloured_cheese/HomeMiceHandler.h"
#include "games/action/coloured_cheese/LevelLoadingCC.h"
#include "games/action/coloured_cheese/MiceBodyHandler.h"
#include "games/action/coloured_cheese/Scene.h"
#include "services/GamesTranslationManager.h"
#include "tests/games/action/coloured_cheese/CheeseBot.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

using testing::CheeseBot;
using State = ColoreCheeseGameState;

// Each test drives the real scene through its singletons and reads back the state, the stored
// preferences and the scoring system's counters. The accessors look the instance up on every call,
// so they still work after a test loads the game again.
class CheeseScene : public testing::SceneTest {
  protected:
    CheeseScene() : SceneTest(games::coloured_cheese()) {}
    // The base class sets up first, then the seed is fixed so that a run draws the same columns
    // each time. The translation is static and would otherwise carry one test's captions into the
    // next.
    void SetUp() override {
        SceneTest::SetUp();
        Random::InitState(11);
        GamesTranslationManager::game_Translation.reset();
    }
    // Developer controls and the translation are both global. They are put back here and not at
    // the end of a test, because a failed ASSERT leaves the test early.
    void TearDown() override {
        GamesTranslationManager::game_Translation.reset();
        Application::SetDeveloperControls(false);
        SceneTest::TearDown();
    }
    ColoredCheeseManager* m() { return ColoredCheeseManager::Instance(); }
    MiceHandler* mouse() { return MiceHandler::Instance(); }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // The play after the start panel's button, the count-down and the first splash.
    void OpenPlay(int level = 1) {
        // Both preferences must be written before LoadGame, since the scene takes its level and
        // the choice between tutorial and play from them. A value of 1 marks the tutorial as done.
        PlayerPrefs::SetInt("TutorialColouredCheese", 1);
        PlayerPrefs::SetInt("ColoredCheese_level", level);
        LoadGame();
        Step(0.5);
        Press("PlayButton");
        // The manager may not exist yet on the first steps, hence the null check. A failed ASSERT
        // here returns from this helper only, and the test that called it goes on.
        ASSERT_TRUE(StepUntil([&] { return m() && m()->gameState == State::Running; }, 8));
    }
    // Steps with the bot playing until `done`.
    bool PlayUntil(CheeseBot& bot, const std::function<bool()>& done, double seconds) {
        // The bot acts inside the condition, before done is asked, so it gets one turn for each
        // check that StepUntil makes and done sees the result of that turn.
        return StepUntil(
            [&] {
                bot.Step();
                return done();
            },
            seconds);
    }
    // Hearts are hidden, not destroyed, so the active children are counted and not the children as
    // such. Comparing this with life shows whether the display has kept up with the number.
    int HeartsShown() {
        int n = 0;
        for (Transform* h : mouse()->lifeParent->children()) n += h->gameObject()->activeSelf();
        return n;
    }
};

// Follows one whole passage from level to level. The order of the waits matters: the run ends
// first, the report comes after the walk home, then the splash shows, and only then does the next
// level run.
TEST_F(CheeseScene, TheBotRunsLevelOneHomeAndTheNextLevelKeepsColourAndLives) {
    OpenPlay();
    EXPECT_EQ(m()->cheeseDatasLimited.size(), 2u);
    EXPECT_EQ(m()->totalMoveBg, 3);
    EXPECT_FLOAT_EQ(mouse()->speed, 2.5f);
    EXPECT_FALSE(GameObject::Find("DemoMouse")) << "the demo hides with the start panel";
    EXPECT_FALSE(GameObject::Find("JumpToLevel")) << "a developer control, hidden by default";
    CheeseBot bot;
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return m()->gameState == State::Comleted; }, 90))
        << "the mouse stands at x " << mouse()->transform()->position().x;
    EXPECT_GT(scorer()->totalCorrectAnswers, 5) << "cheese was eaten on the way";
    EXPECT_GT(bot.swipes, 0);
    // Colour and lives are noted before the walk home, because the level change that follows
    // resets much of the mouse and must leave these two as they were.
    const MiceAndCheesType colour = mouse()->miceType;
    const int lives = mouse()->life;
    // The walk home: a second, and the level's report.
    ASSERT_TRUE(StepUntil([&] { return m()->levelsCompleted == 1; }, 3));
    EXPECT_EQ(PlayerPrefs::GetInt("ColoredCheese_level"), 2);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_EQ(scorer()->unlock_level, 2);
    EXPECT_NEAR(mouse()->transform()->localScale().x, 0, 1e-4) << "shrunk into the home";
    ASSERT_TRUE(StepUntil([&] { return m()->levelLoading->gameObject()->activeSelf(); }, 2));
    EXPECT_EQ(m()->levelLoading->levelNumText->text(), "Level 2");
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == State::Running; }, 3));
    EXPECT_EQ(mouse()->miceType, colour);
    EXPECT_EQ(mouse()->life, lives);
    EXPECT_EQ(HeartsShown(), lives);
    EXPECT_EQ(m()->LevelText->text(), "2");
    // Level 2 has its own speed, 2.5 + 0.05. Together with the position near 0 and the cleared
    // lastBgF, this shows that the track was laid anew and not simply continued.
    EXPECT_FLOAT_EQ(mouse()->speed, 2.55f);
    EXPECT_NEAR(mouse()->transform()->position().x, 0, 0.1f);
    EXPECT_FALSE(m()->lastBgF);
    EXPECT_EQ(scorer()->boardsOpened, 0);
}

TEST_F(CheeseScene, FiveLossesEndThePlayOnceWithTheLevelBeingPlayed) {
    OpenPlay(3);
    // No bot: the mouse keeps to the middle lane and meets what comes.
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == State::Gameover; }, 150))
        << "lives " << mouse()->life;
    EXPECT_EQ(mouse()->life, 0);
    EXPECT_EQ(HeartsShown(), 0);
    EXPECT_FALSE(mouse()->animator->enabled());
    ASSERT_TRUE(StepUntil([&] { return scorer()->boardsOpened > 0; }, 4));
    // The board opens some time after the last loss. Three more seconds give a second opening or a
    // second report the time to appear, which a check right after the first would miss.
    Step(3);
    EXPECT_EQ(scorer()->boardsOpened, 1);
    // A report per level reached home, and one for the end of the play at the level played.
    EXPECT_EQ(scorer()->uploadsStarted, m()->levelsCompleted + 1);
    EXPECT_EQ(scorer()->unlock_level, PlayerPrefs::GetInt("ColoredCheese_level"));
    // Without a bot the mouse may still reach a home before its lives run out, so the expected
    // level is counted from levelsCompleted: one home reached from level 3 gives 4.
    EXPECT_EQ(PlayerPrefs::GetInt("ColoredCheese_level"), 3 + m()->levelsCompleted);
    // Nothing more moves, loses or starts a level under the board.
    const float x = mouse()->transform()->position().x;
    // Both calls are made by hand after the end. Neither may take life below zero or bring the
    // state back from Gameover, as late collisions or timers could call them too.
    mouse()->DecreaseLife();
    m()->LeveGenerate();
    Step(1);
    EXPECT_EQ(mouse()->life, 0);
    EXPECT_EQ(m()->gameState, State::Gameover);
    EXPECT_FLOAT_EQ(mouse()->transform()->position().x, x);
}

TEST_F(CheeseScene, TheLastLifeLostOnTheWayHomeEndsThePlayAndNoLevel) {
    OpenPlay();
    CheeseBot bot;
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return m()->gameState == State::Comleted; }, 90));
    // A wrong cheese met during the walk takes the last life.
    mouse()->life = 1;
    // The loss is called directly instead of waiting for a wrong cheese, so it falls during the
    // walk home on any seed. At that moment the level's completion is already under way and the
    // end of the play has to win over it.
    mouse()->LoseLife();
    ASSERT_EQ(m()->gameState, State::Gameover);
    ASSERT_TRUE(StepUntil([&] { return scorer()->boardsOpened > 0; }, 4));
    // The walk's report is due about a second after Comleted, so by the end of this step it would
    // have raised levelsCompleted and the stored level if the lost life had not cancelled it.
    Step(3);
    EXPECT_EQ(m()->levelsCompleted, 0);
    EXPECT_EQ(scorer()->uploadsStarted, 1) << "one end of play, one report";
    EXPECT_EQ(scorer()->boardsOpened, 1);
    EXPECT_FALSE(m()->levelLoading->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("ColoredCheese_level"), 1);
    EXPECT_EQ(m()->gameState, State::Gameover);
}

// Plays the whole tutorial with real swipes. The first half checks which swipe each lesson
// accepts, the second lets the mouse run into the hazards of lane 2 and checks that nothing of it
// reaches lives, score, reports or the stored level.
TEST_F(CheeseScene, TheTutorialsHoleAndTrapCostNoLifeAndTheRunNeverTurnsIntoPlay) {
    PlayerPrefs::SetInt("TutorialColouredCheese", 0);
    LoadGame();
    Step(0.5);
    Press("PlayButton");
    ASSERT_TRUE(StepUntil([&] { return m() && m()->InTutorial(); }, 5));
    ColoredCheeseTutorial* t = ColoredCheeseTutorial::Instance();
    ASSERT_TRUE(t);
    EXPECT_EQ(mouse()->laneNum, 2);
    EXPECT_FLOAT_EQ(mouse()->speed, 2.0f);
    CheeseBot bot;
    // Outside until nobody gives the bot its turns, so the swipe does it by hand: one frame with
    // the swipe, one bot step, then 0.15 s for the lane change to take effect before anything is
    // checked.
    auto swipe = [&](float dy) {
        bot.Swipe(dy);
        Step(1.0 / 60);
        bot.Step();
        Step(0.15);
    };
    bool sawRunning = false, tookHole = false, tookTrap = false, triedTop = false;
    int lowestLife = 5;
    // These states pass quickly, so they are collected on every step and judged at the end. A look
    // at the final state alone would miss a life that was lost and given back.
    auto watch = [&] {
        sawRunning |= m()->gameState == State::Running;
        // The state is None at every lesson's stop as well, so that alone proves nothing. Only the
        // shrunken mouse during the Hole lesson shows that it fell in.
        tookHole |= m()->gameState == State::None && t->tutorialStateCC == TutorialStateCC::Hole &&
                    mouse()->transform()->localScale().x < 0.5f;
        tookTrap |= m()->gameState == State::MouseTrap;
        lowestLife = std::min(lowestLife, mouse()->life);
        EXPECT_NE(mouse()->laneNum, 0) << "lane 0 is out of the tutorial's reach";
    };
    auto until = [&](const std::function<bool()>& done, double seconds) {
        return StepUntil(
            [&] {
                bot.Step();
                watch();
                return done();
            },
            seconds);
    };
    // Lesson one: a downward swipe and a short one change nothing; an upward one continues.
    ASSERT_TRUE(until(
        [&] {
            return t->tutorialStateCC == TutorialStateCC::DrawPath_1 &&
                   m()->gameState == State::None;
        },
        10));
    // The first swipe goes the wrong way and the second is below the 0.2 threshold. Either one
    // would break the lesson if it resumed the run or moved the mouse off lane 2.
    for (float dy : {-1.0f, 0.1f}) {
        swipe(dy);
        EXPECT_EQ(m()->gameState, State::None) << dy;
        EXPECT_EQ(mouse()->laneNum, 2) << dy;
    }
    swipe(1.0f);
    EXPECT_EQ(m()->gameState, State::Tutorial);
    EXPECT_EQ(mouse()->laneNum, 1);
    // Lesson two: only a downward swipe continues, and frees the swipes.
    ASSERT_TRUE(until(
        [&] {
            return t->tutorialStateCC == TutorialStateCC::WronCheese &&
                   m()->gameState == State::None;
        },
        10));
    swipe(1.0f);
    EXPECT_EQ(m()->gameState, State::None);
    swipe(-1.0f);
    EXPECT_EQ(m()->gameState, State::Tutorial);
    EXPECT_EQ(mouse()->laneNum, 2);
    EXPECT_TRUE(mouse()->changeLane);
    // Free swipes reach lane 1 and back, never lane 0.
    ASSERT_TRUE(until([&] { return mouse()->transform()->position().x > 21.5f; }, 10));
    // The first swipe reaches lane 1 and the second tries for lane 0, which the tutorial must
    // refuse. The lane is noted before the downward swipe brings the mouse back to lane 2, where
    // the hole and the trap lie.
    swipe(1.0f);
    swipe(1.0f);
    triedTop = mouse()->laneNum == 1;
    swipe(-1.0f);
    EXPECT_TRUE(triedTop);
    EXPECT_EQ(mouse()->laneNum, 2);
    // The hole and the trap in lane 2, then the home and the end panel.
    ASSERT_TRUE(until([&] { return t->endShown; }, 90))
        << "at x " << mouse()->transform()->position().x;
    ASSERT_TRUE(until([&] { return GameObject::Find("TutorialEndPanel") != nullptr; }, 4));
    EXPECT_TRUE(tookHole);
    EXPECT_TRUE(tookTrap);
    EXPECT_FALSE(sawRunning);
    EXPECT_EQ(lowestLife, 5);
    EXPECT_EQ(HeartsShown(), 5);
    EXPECT_EQ(scorer()->uploadsStarted, 0);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "tutorial cheese scores nothing";
    EXPECT_EQ(m()->levelsCompleted, 0);
    // The key must be absent, not just unchanged: finishing the tutorial may not write a level at
    // all.
    EXPECT_FALSE(PlayerPrefs::HasKey("ColoredCheese_level"));
    EXPECT_EQ(mouse()->miceType, MiceAndCheesType::Blue) << "the portion gave its colour";
}

TEST_F(CheeseScene, TheSplashNamesTheLevelOrTheBonusLevel) {
    struct Case {
        int level;
        bool texts;
        const char* caption;
    } cases[] = {{7, false, "Level 7"},
                 {30, false, "Bonus Level"},
                 {15, true, "Niveau 15"},
                 {4, true, "Niveau 4"}};
    // Each case loads the game afresh, because the caption is set as the first splash opens. Once
    // texts are loaded, the translated word is used on bonus level 15 too, while the built-in
    // caption for level 30 is Bonus Level.
    for (const Case& c : cases) {
        if (c.texts) {
            GamesTransData texts;
            *texts.games.gameInfo.Find("level_16") = "Niveau";
            GamesTranslationManager::game_Translation = texts;
        } else {
            GamesTranslationManager::game_Translation.reset();
        }
        PlayerPrefs::SetInt("TutorialColouredCheese", 1);
        PlayerPrefs::SetInt("ColoredCheese_level", c.level);
        LoadGame();
        Step(0.5);
        Press("PlayButton");
        ASSERT_TRUE(
            StepUntil([&] { return m() && m()->levelLoading->gameObject()->activeSelf(); }, 6));
        EXPECT_EQ(m()->levelLoading->levelNumText->text(), c.caption) << c.level;
        // The state stays None until the splash hands over. If it ran earlier, the mouse would
        // move and could lose lives behind the splash.
        EXPECT_EQ(m()->gameState, State::None) << "nothing moves under the first splash";
        // It ends on time and hands over to the level.
        ASSERT_TRUE(StepUntil([&] { return m()->gameState == State::Running; }, 2.2));
        EXPECT_EQ(m()->bonusLevel, c.level % 15 == 0);
        EXPECT_EQ(m()->bonusClock->activeSelf(), m()->bonusLevel);
    }
}

TEST_F(CheeseScene, CookiePepperAndPortionChangeLivesSpeedAndColour) {
    OpenPlay(4);
    MiceHandler* h = mouse();
    // Setting life directly does not touch the hearts, so the last two are hidden by hand.
    // Otherwise the cookie would have no hidden heart to show and the count of 4 would fail.
    h->life = 3;
    for (int i = 3; i < 5; ++i) h->lifeParent->GetChild(i)->gameObject()->SetActive(false);
    // Puts a real prefab 0.6 ahead of the mouse and steps 0.1 s so that they meet, whatever the
    // level's own spawner is doing. The setup runs before that step, as a portion must have its
    // colour before it is touched.
    auto at = [&](const char* tag, const std::function<void(GameObject*)>& setUp = {}) {
        GameObject* go = nullptr;
        if (std::string(tag) == "cookie")
            go = Object::Instantiate(CheeseSpawner::Instance()->cookiePrefab,
                                     CheeseSpawner::Instance()->transform());
        if (std::string(tag) == "pepper")
            go = Object::Instantiate(CheeseSpawner::Instance()->Obstarcles[2].prefab,
                                     CheeseSpawner::Instance()->transform());
        if (std::string(tag) == "colorPortion")
            go = Object::Instantiate(CheeseSpawner::Instance()->colorPortionPrefab,
                                     CheeseSpawner::Instance()->transform());
        if (setUp) setUp(go);
        go->transform()->set_position(h->transform()->position() + Vector3{0.6f, 0, 0});
        Step(0.1);
        return go;
    };
    at("cookie");
    EXPECT_EQ(h->life, 4);
    EXPECT_EQ(HeartsShown(), 4);
    const float level = h->originalSpeed;
    EXPECT_FLOAT_EQ(level, 2.6f);
    at("pepper");
    EXPECT_FLOAT_EQ(h->speed, level + 1.5f);
    // The boost is timed from the pepper: 0.1 s in the helper and 4.5 s here make 4.6, still
    // boosted, and 0.7 more make 5.3, past the five seconds.
    Step(4.5);
    EXPECT_FLOAT_EQ(h->speed, level + 1.5f);
    Step(0.7);
    EXPECT_FLOAT_EQ(h->speed, level) << "five seconds of boost";
    // Level 4 uses two colours, so the entry at index 3 cannot be the one the mouse already has.
    // The checks below cover everything that goes with a colour: sprite, trap sprite, footprints
    // and running clip.
    at("colorPortion", [&](GameObject* go) {
        go->GetComponent<ColorPortionHandler>()->cheeseData = m()->cheeseDatas[3];
    });
    EXPECT_EQ(h->miceType, MiceAndCheesType::Orange);
    EXPECT_EQ(h->miceSprite, m()->cheeseDatas[3].micSprite);
    EXPECT_EQ(h->miceTrap, m()->cheeseDatas[3].miceTraped);
    EXPECT_EQ(h->body->GetComponent<MiceBodyHandler>()->footColor.r,
              m()->cheeseDatas[3].footColor.r);
    EXPECT_EQ(h->animator->GetCurrentAnimatorStateInfo(0).name, "Run_Orange");
    // A new level ends a boost at once.
    at("pepper");
    EXPECT_NE(h->speed, h->originalSpeed);
    // The pepper's five seconds have barely begun here, so only the reset can have brought the
    // speed back.
    h->ResetData(false);
    EXPECT_FLOAT_EQ(h->speed, h->originalSpeed);
}

TEST_F(CheeseScene, FootprintsFollowEveryStrideInTheMouseColour) {
    OpenPlay();
    MiceBodyHandler* feet = mouse()->body->GetComponent<MiceBodyHandler>();
    const int before = feet->footprints;
    Step(2.0);
    // Two prints a 0.4 s stride: five loops of the clip in two seconds.
    EXPECT_GE(feet->footprints - before, 9);
    EXPECT_LE(feet->footprints - before, 11);
    const Color foot = m()->cheeseDatas[0].footColor;
    int tinted = 0;
    for (SpriteRenderer* r : GameObject::FindObjectsOfType<SpriteRenderer>())
        tinted += r->gameObject()->name == "Foot" && r->color.r == foot.r;
    // In one second of life the mouse makes two and a half strides, about five prints, so at least
    // four must be present at a time. Older ones are gone and cannot make up the number.
    EXPECT_GE(tinted, 4) << "prints live one second";
}

TEST_F(CheeseScene, TheBonusClockCountsTenSecondsWithTenTicksAndEndsNothing) {
    OpenPlay(15);
    auto* clock = m()->bonusClock->GetComponent<BonusLevelTimerCC>();
    Step(0.05);
    // The first label is 9, not 10, and appears at once. Counting down to 0 then gives ten labels
    // and ten ticks over ten seconds.
    EXPECT_EQ(clock->timerText->text(), "0 :09");
    Step(5);
    EXPECT_EQ(clock->timerText->text(), "0 :04");
    Step(5.2);
    EXPECT_EQ(clock->timerText->text(), "00:00");
    // One more second after the end shows that the ticking has stopped and does not run on past
    // ten.
    Step(1);
    EXPECT_EQ(clock->ticks, 10);
}

TEST_F(CheeseScene, TheJumpGoesToTheNextBonusLevel) {
    // The switch is set before the scene loads so that the button is there to find. With the
    // default setting it stays hidden.
    Application::SetDeveloperControls(true);
    OpenPlay(14);
    ASSERT_TRUE(GameObject::Find("JumpToLevel"));
    Press("JumpToLevel");
    EXPECT_EQ(PlayerPrefs::GetInt("ColoredCheese_level"), 15);
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == State::Running; }, 5));
    EXPECT_TRUE(m()->bonusLevel);
    EXPECT_EQ(m()->totalMoveBg, 1);
    // Pressed on bonus level 15, the jump must move on to 30 and not store 15 again.
    Press("JumpToLevel");
    EXPECT_EQ(PlayerPrefs::GetInt("ColoredCheese_level"), 30);
}

TEST_F(CheeseScene, TheDemoHopsAfterEachCheeseAndWalksHomeAfterTheFourth) {
    PlayerPrefs::SetInt("TutorialColouredCheese", 1);
    LoadGame();
    ASSERT_TRUE(StepUntil([&] { return GameObject::Find("DemoMouse") != nullptr; }, 5));
    GameObject* demo = GameObject::Find("DemoMouse");
    auto* d = demo->GetComponent<HomeMiceHandler>();
    auto* rect = static_cast<RectTransform*>(demo->transform());
    std::vector<float> hops;
    float lastY = rect->anchoredPosition().y;
    ASSERT_TRUE(StepUntil(
        [&] {
            const float y = rect->anchoredPosition().y;
            // A new entry opens when totalMove goes up, and the line below keeps overwriting it
            // while the mouse rests, so each entry ends as the height where that hop settled. The
            // fourth move is left out because it leads home and not to a lane.
            if (d->totalMove > int(hops.size()) && d->totalMove < 4) hops.push_back(0);
            if (!hops.empty() && std::fabs(y - lastY) < 1e-3f) hops.back() = y;
            lastY = y;
            return d->loops == 1;
        },
        12));
    ASSERT_EQ(hops.size(), 3u);
    EXPECT_FLOAT_EQ(hops[0], d->lanePos[1]);
    EXPECT_FLOAT_EQ(hops[1], d->lanePos[0]);
    EXPECT_FLOAT_EQ(hops[2], d->lanePos[1]);
    // 1.8 s after the walk began the cheeses are back and the row starts over.
    Step(1.75);
    EXPECT_EQ(d->totalMove, 4);
    Step(0.1);
    EXPECT_EQ(d->totalMove, 0);
    for (Transform* c : d->Cheeses->children()) EXPECT_TRUE(c->gameObject()->activeSelf());
    // The walk home shrinks the mouse, so its scale must be restored or the next round would run
    // with an invisible one.
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
}

}  // namespace
}  // namespace kq
