// The pipes scene stepped headless without a server: the level screen's locks and start, plays
// steered valve by valve to their judgement at time-up, two streams in one jar, a stream lost
// off the board, a pooled stream sent again, the demo that never scores, the replay with no
// remembered button, and the tutorial to its end.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/puzzles/pipe_it_up/ContainerController.h"
#include "games/puzzles/pipe_it_up/PipeItUpGameController.h"
#include "games/puzzles/pipe_it_up/PipeItUpLevelController.h"
#include "games/puzzles/pipe_it_up/Scene.h"
#include "games/puzzles/pipe_it_up/StreamWaterController.h"
#include "games/puzzles/pipe_it_up/ValveHandler.h"
#include "tests/games/puzzles/pipe_it_up/PipesSteer.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class PipesScene : public testing::SceneTest {
  protected:
    // No frames drawn unless a test takes screenshots: plays of a minute stay quick.
    PipesScene() : SceneTest(games::pipe_it_up(), {.input = true}) {}
    void SetUp() override {
        SceneTest::SetUp();
        PipeItUpLevelController::currentLevel = 0;
        PipeItUpLevelController::replayLevelButton.reset();
    }
    // Steps while the player works the valves.
    void Play(testing::PipesSteer& steer, double seconds) {
        for (int f = 0; f < int(seconds * 60 + 0.5); ++f) {
            steer.Step([&](const std::string& name) { Run("tap " + name); });
            Engine::Step(1.0 / 60.0);
        }
    }
    void Open(int stored) {
        PlayerPrefs::SetInt("TutorialPipes", 1);
        PlayerPrefs::SetInt("pipeItUpLevels", stored);
        LoadGame();
        PlayFromStartPanel();
        Step(0.5);
        ASSERT_TRUE(Active("LevelSelectionPanel"));
    }
    // From the level screen: the button's flash, the count-down, then the play.
    void Start(int level) {
        Run("tap LevelButton" + std::to_string(level));
        Step(0.8);
        ASSERT_TRUE(Active("CountDownPanel"));
        Step(3.5);
        ASSERT_TRUE(Active("GamePlayPanel"));
        ASSERT_TRUE(Active("PipesLevel" + std::to_string(level)));
    }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    PipeItUpGameController* game() { return PipeItUpGameController::instance(); }
    Timer* clock() {
        GameObject* t = GameObject::FindWithTag("T");
        return t ? t->GetComponent<Timer>() : nullptr;
    }
    StreamWaterController* Stream(int i) {
        return game()->pipeStreamDrop.at(size_t(i))->GetComponent<StreamWaterController>();
    }
    // Puts stream i at a place of the board (reference units), moving that way.
    void Launch(int i, int type, Vector2 at, Vector3 way) {
        GameObject* s = game()->pipeStreamDrop.at(size_t(i)).get();
        s->SetActive(true);
        StreamWaterController* w = Stream(i);
        w->streamWaterID = type;
        w->waterDirection = way;
        Transform* board = GameObject::Find("PipesBoard")->transform();
        s->transform()->set_position(board->TransformPoint({at.x, at.y, 0}));
    }
    // Stops the tap, so that only the streams a test sends move.
    void QuietTap() {
        game()->StopAllCoroutines();
        for (const Ref<GameObject>& d : game()->nextTapDrop) d->SetActive(false);
        for (const Ref<GameObject>& s : game()->pipeStreamDrop) s->SetActive(false);
    }
};

TEST_F(PipesScene, TheLevelScreenShowsOpenLevelsAndAButtonStartsItsLevel) {
    StartRenderer();
    Open(3);
    for (int level = 1; level <= 14; ++level)
        EXPECT_EQ(Active("LevelLock" + std::to_string(level)), level > 3) << level;
    Run("screenshot pipes_scene_levels.png");
    Run("tap LevelButton3");
    Image* button = GameObject::Find("LevelButton3")->GetComponent<Image>();
    auto* levels = GameObject::Find("LevelSelectionPanel")->GetComponent<PipeItUpLevelController>();
    EXPECT_EQ(button->color, levels->pressedColor);
    Run("tap LevelButton2");  // a second press while starting does nothing
    Step(0.3);
    EXPECT_EQ(button->color, levels->normalColor);
    EXPECT_FALSE(Active("CountDownPanel"));
    Step(0.5);
    EXPECT_TRUE(Active("CountDownPanel"));
    EXPECT_FALSE(Active("LevelSelectionPanel"));
    EXPECT_EQ(PipeItUpLevelController::currentLevel, 3);
    EXPECT_EQ(PipeItUpLevelController::replayLevelButton, 2);
    EXPECT_EQ(scorer()->level, 3);
    EXPECT_EQ(scorer()->unlock_level, 3);
    Step(3.5);
    ASSERT_TRUE(clock());
    EXPECT_EQ(clock()->min, 0) << "one minute up to level 3, running";
    EXPECT_TRUE(Active("PipesLevel3"));
    EXPECT_FALSE(Active("PipesLevel2"));
    // The first drip after 0.75 s, its stream after six frames of 0.1 s.
    Step(1.0);
    EXPECT_TRUE(Active("Stream0"));
    EXPECT_EQ(Stream(0)->streamWaterID, game()->currentDropIndex);
    EXPECT_LT(game()->currentDropIndex, 3);
    Step(0.4);
    Run("screenshot pipes_scene_play.png");
}

// Whole plays steered to their judgement: passed levels store the next count (never lower),
// missed ones nothing, and once all 14 are open no play is judged.
TEST_F(PipesScene, PlaysAreJudgedAtTimeUp) {
    struct Case {
        int stored, level, missBy, storedAfter, unlock, clockMinutes;
    };
    for (const Case c : {Case{0, 1, 0, 2, 2, 1}, Case{0, 1, 1, 0, 1, 1}, Case{10, 10, 0, 11, 11, 2},
                         Case{14, 3, 0, 14, 14, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " miss " + std::to_string(c.missBy));
        Open(c.stored);
        Start(c.level);
        EXPECT_EQ(clock()->min, c.clockMinutes - 1) << "running";
        testing::PipesSteer steer(c.level);
        steer.missBy = c.missBy;
        Play(steer, 60.0 * c.clockMinutes - 3);
        KivoScoringSystem* k = scorer();
        const int judged = ContainerController::totaldrops;
        // A drip every 3.6 s (2.6 s at level 3), less those still on their way.
        EXPECT_GE(judged, c.level < 4 ? 12 : 25);
        EXPECT_EQ(k->totalCorrectAnswers, c.missBy == 0 ? judged : 0);
        EXPECT_GT(steer.taps, 0);
        if (c.missBy == 0 && c.level == 1) {
            // The count on the score label.
            EXPECT_EQ(GameObject::Find("ScoreText")->GetComponent<Text>()->text(),
                      std::to_string(judged) + " of " + std::to_string(judged));
        }
        Step(4);
        EXPECT_TRUE(k->playEnded());
        EXPECT_EQ(PlayerPrefs::GetInt("pipeItUpLevels"), c.storedAfter);
        EXPECT_EQ(k->unlock_level, c.unlock);
        Time::timeScale = 1.0f;
    }
}

TEST_F(PipesScene, TwoStreamsIntoOneJarATenthApartAreBothJudged) {
    Open(1);
    Start(1);
    QuietTap();
    ContainerController::totaldrops = 0;
    const testing::PipesSteer steer(1);
    const pipes::ContainerSpec jar = steer.layout().containers[0];
    // 35 units apart at 350 a second: a tenth of a second between their arrivals.
    Launch(0, jar.type, {jar.at.x, jar.at.y + 200}, {0, -1, 0});
    Launch(1, 1 - jar.type, {jar.at.x, jar.at.y + 200 + 35 + 80}, {0, -1, 0});
    Step(1.0);
    EXPECT_EQ(ContainerController::totaldrops, 2);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_FALSE(Active("Stream0"));
    EXPECT_FALSE(Active("Stream1"));
}

TEST_F(PipesScene, AStreamSentOffTheBoardIsHiddenAtOnce) {
    Open(1);
    Start(1);
    QuietTap();
    ContainerController::totaldrops = 0;
    Launch(2, 0, {300, 0}, {1, 0, 0});  // nothing on that line up to the right edge
    Step(0.4);
    EXPECT_TRUE(Active("Stream2"));
    Step(0.6);
    EXPECT_FALSE(Active("Stream2"));
    EXPECT_EQ(ContainerController::totaldrops, 0);
}

TEST_F(PipesScene, AStreamOfThePoolSentAgainStartsFromTheTapWithItsNewType) {
    Open(1);
    Start(1);
    QuietTap();
    // Stream 0 pours into the first fixed bend, then the pool sends it again.
    PipeItUpGameController* c = game();
    c->pipeIndex = 0;
    c->currentDropIndex = 0;
    c->NextWaterDrop();
    c->StopAllCoroutines();  // no further drips
    auto* turn = GameObject::Find("Turn1_0")->GetComponent<ValveHandler>();
    for (int f = 0; f < 120 && turn->bends == 0; ++f) Step(1.0 / 60);
    ASSERT_EQ(turn->bends, 1);
    EXPECT_FALSE(Stream(0)->moveStream);
    c->pipeIndex = 0;
    c->currentDropIndex = 1;
    c->NextWaterDrop();
    c->StopAllCoroutines();
    EXPECT_EQ(Stream(0)->streamWaterID, 1);
    EXPECT_TRUE(Stream(0)->moveStream);
    EXPECT_EQ(Stream(0)->waterDirection, (Vector3{0, -1, 0}));
    const Vector3 start = Stream(0)->transform()->localPosition();
    Step(0.5);
    EXPECT_EQ(Stream(0)->waterDirection, (Vector3{0, -1, 0}));
    // It falls from the tap again; the old bend left it alone.
    const Vector3 now = Stream(0)->transform()->localPosition();
    EXPECT_FLOAT_EQ(now.x, start.x);
    EXPECT_LT(now.y, start.y);
    Step(1.0);
    EXPECT_EQ(Stream(0)->waterDirection, (Vector3{1, 0, 0})) << "bent by the turn under the tap";
}

TEST_F(PipesScene, TheDemoFillsItsJarAndNeverScores) {
    PlayerPrefs::SetInt("TutorialPipes", 1);
    PlayerPrefs::SetInt("pipeItUpLevels", 2);
    LoadGame();
    WaitOnStartPanel();  // the game opens on its start panel, the demo running on it
    PipeItUpLevelController::currentLevel = 5;
    Step(12);
    GameObject* water = GameObject::Find("JarDemo_0Water");
    ASSERT_TRUE(water);
    EXPECT_GT(water->transform()->localPosition().y, -105 + 7) << "two or more streams in";
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    EXPECT_EQ(ContainerController::totaldrops, 0);
    EXPECT_EQ(PipeItUpLevelController::currentLevel, 5) << "the demo leaves the play's level";
    StartRenderer();
    EXPECT_FALSE(Active("LevelSelectionPanel")) << "the level screen comes after the play button";
    Run("screenshot pipes_scene_demo.png");
}

TEST_F(PipesScene, AReplayWithNoRememberedButtonPlaysTheCurrentLevel) {
    PipeItUpLevelController::currentLevel = 3;
    GamePlayUIController::levelReplayBool = true;
    PlayerPrefs::SetInt("TutorialPipes", 1);
    PlayerPrefs::SetInt("pipeItUpLevels", 3);
    LoadGame();
    PlayFromStartPanel();
    Step(0.5);
    EXPECT_TRUE(Active("CountDownPanel"));
    Transform* layouts = GameObject::Find("GameCanvas")
                             ->transform()
                             ->Find("GamePlayPanel/PlayArea/PipesBoard/PipesLevels");
    ASSERT_TRUE(layouts);
    for (int l = 1; l <= 14; ++l)
        EXPECT_EQ(layouts->GetChild(l - 1)->gameObject()->activeSelf(), l == 3) << l;
    EXPECT_EQ(scorer()->level, 3);
    EXPECT_EQ(scorer()->unlock_level, 3);
}

TEST_F(PipesScene, TheTutorialGuidesToTheThirdMatch) {
    GamePlayUIController::tutorialBool = true;
    LoadGame();
    PlayFromStartPanel();
    Step(4.5);
    ASSERT_TRUE(Active("GamePlayPanel"));
    EXPECT_TRUE(Active("PipesLevel1"));
    EXPECT_FALSE(Active("Hud")) << "no score, no clock";
    EXPECT_TRUE(Active("SkipTutorialButton"));
    Text* guide = GameObject::Find("GuideText")->GetComponent<Text>();
    EXPECT_EQ(guide->text(), "Tap a valve to send each drop to its jar");
    // The ring shows on the valve at the drip's third frame.
    Step(0.6);
    EXPECT_TRUE(Active("TutorialCircle"));
    testing::PipesSteer steer(1);
    steer.missBy = 1;  // the first drop to the wrong jar
    for (int f = 0; f < 60 * 12 && ContainerController::totaldrops == 0; ++f) Play(steer, 1.0 / 60);
    ASSERT_EQ(ContainerController::totaldrops, 1);
    EXPECT_EQ(guide->text(), "Not that jar! Match the colours");
    steer.missBy = 0;
    for (int f = 0; f < 60 * 40 && !Active("TutorialEndPanel"); ++f) Play(steer, 1.0 / 60);
    EXPECT_TRUE(Active("TutorialEndPanel"));
    Step(2);
    EXPECT_EQ(scorer()->tutorialGuideIndex, 0) << "cleared by the end panel";
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("pipeItUpLevels"), 0);
}

}  // namespace
}  // namespace kq
