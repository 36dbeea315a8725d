// The constellations scene stepped headless, with no server: attempts drawn stroke by stroke,
// right and wrong results with their lives, levels passed and stored, the hint's and the undo's
// prices, the server's saved progress, and the tutorial that leaves hint, undo and clock alone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/puzzles/constellations/AstronomyLineScript.h"
#include "games/puzzles/constellations/AstronomyManager.h"
#include "games/puzzles/constellations/AttemptHandler.h"
#include "games/puzzles/constellations/MainMenuAN.h"
#include "games/puzzles/constellations/Scene.h"
#include "games/puzzles/constellations/TutorialAN.h"
#include "services/GlobalScript.h"
#include "services/records/PlayRecords.h"
#include "tests/games/puzzles/constellations/StrokePlan.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

using namespace constellations;

class ConstellationScene : public kq::testing::SceneTest {
  protected:
    ConstellationScene() : SceneTest(games::constellations()) {}
    AstronomyManager* m() { return AstronomyManager::Instance(); }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // Opens the play (tutorial seen): count-down, splash, then the first demonstration's end.
    void OpenPlay() {
        PlayerPrefs::SetInt("TutorialConstellations", 1);
        LoadGame();
        PlayFromStartPanel();
        ASSERT_TRUE(StepUntil([&] { return m() && m()->attemptHandler; }, 10));
        WaitForDrawing();
    }
    void WaitForDrawing() {
        ASSERT_TRUE(StepUntil([&] { return m()->allowToDraw; }, 15));
    }
    // A press at the first star, a straight move through each next one, a release.
    void Stroke(AttemptHandler* a, const std::vector<std::string>& names) {
        Camera* cam = Camera::main();
        auto at = [&](const std::string& n) {
            return Vector2(cam->WorldToScreenPoint(a->FindStar(n)->transform()->position()));
        };
        Vector2 p = at(names[0]);
        Input::QueuePointer(PointerEvent::Kind::Down, p);
        Engine::Step(1.0 / 60.0);
        for (std::size_t i = 1; i < names.size(); ++i) {
            const Vector2 q = at(names[i]);
            for (int k = 1; k <= 12; ++k) {
                Input::QueuePointer(PointerEvent::Kind::Move, p + (q - p) * (float(k) / 12));
                Engine::Step(1.0 / 60.0);
            }
            p = q;
        }
        Input::QueuePointer(PointerEvent::Kind::Up, p);
        Engine::Step(1.0 / 60.0);
        Engine::Step(1.0 / 60.0);
    }
    void DrawRight(AttemptHandler* a) {
        for (const std::string& line : a->solution) {
            auto [from, to] = LineStars(line);
            Stroke(a, {from, to});
        }
    }
    void DrawWrong(AttemptHandler* a) {
        auto plan = constellations::testing::WrongDrawing(AttemptOf(a));
        for (auto& [from, to] : plan) Stroke(a, {from, to});
    }
    static Attempt AttemptOf(AttemptHandler* a) {
        Attempt out;
        out.solution = a->solution;
        for (auto& s : a->numList)
            out.stars.push_back(
                {s->name, s->transform()->position().x, s->transform()->position().y});
        return out;
    }
    void Continue() {
        Step(3.6);  // the continue button grows after 3 s
        m()->ClickToNext();
    }
    int PoolIndex(AttemptHandler* a) {
        const auto& pool = a->easyMidHard == 0   ? m()->easyAttempts
                           : a->easyMidHard == 1 ? m()->midAttempts
                                                 : m()->hardAttempts;
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i].get() == a) return int(i);
        return -1;
    }
};

TEST_F(ConstellationScene, FirstLevelPlaysEasyZeroToTwoAndTwoRightPassIt) {
    OpenPlay();
    std::set<int> level;
    for (auto& a : m()->_attemptHandlers) {
        EXPECT_EQ(a->easyMidHard, 0);
        level.insert(PoolIndex(a.get()));
    }
    EXPECT_EQ(level, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(Timer::timerBool) << "the clock runs while the player draws";

    // Right: the info panel, points, a life kept.
    AttemptHandler* first = m()->attemptHandler.get();
    DrawRight(first);
    EXPECT_TRUE(GameObject::Find("ConstellationInfo"));
    EXPECT_FALSE(Timer::timerBool) << "the clock stands still after a result";
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_EQ(scorer()->gamePlayScore, 50);
    EXPECT_EQ(m()->lineScript->lines.size(), first->solution.size()) << "the drawing stays";
    Continue();
    WaitForDrawing();
    // Wrong: a life lost, the next attempt after 1.5 s.
    AttemptHandler* second = m()->attemptHandler.get();
    ASSERT_NE(second, first);
    DrawWrong(second);
    EXPECT_EQ(m()->remainLives, 4);
    EXPECT_EQ(GameObject::Find("AstronomyLife4")->GetComponent<Image>()->sprite,
              m()->destroyedLive);
    Step(1.6);
    EXPECT_TRUE(m()->lineScript->lines.empty());
    WaitForDrawing();
    AttemptHandler* third = m()->attemptHandler.get();
    DrawRight(third);
    Continue();
    // Two of three: passed, the two stored in the order passed, level 2 from easy 3 on.
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevelAN"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("EasyCompletedAtm"),
              std::to_string(PoolIndex(first)) + "," + std::to_string(PoolIndex(third)));
    EXPECT_EQ(m()->savedDataStr(), PlayerPrefs::GetString("EasyCompletedAtm") + "**");
    ASSERT_TRUE(StepUntil(
        [&] {
            return m()->attemptHandler && m()->attemptHandler.get() != third && m()->allowToDraw;
        },
        10));
    std::set<int> next;
    for (auto& a : m()->_attemptHandlers) next.insert(PoolIndex(a.get()));
    EXPECT_TRUE(next.count(PoolIndex(second))) << "the failed one comes back first";
}

TEST_F(ConstellationScene, FiveWrongDrawingsEndThePlay) {
    OpenPlay();
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        WaitForDrawing();
        DrawWrong(m()->attemptHandler.get());
        Step(1.6);
    }
    EXPECT_EQ(m()->remainLives, 0);
    EXPECT_TRUE(scorer()->playEnded());
    Step(2);
    EXPECT_FALSE(m()->allowToDraw);
}

TEST_F(ConstellationScene, UndoIsFreeTwiceThenCostsTenAndTheHintNeverLeavesANegativeScore) {
    OpenPlay();
    AttemptHandler* a = m()->attemptHandler.get();
    Button* hint = m()->hintBtn.get();
    Button* undo = m()->resetBtn.get();
    EXPECT_FALSE(hint->interactable()) << "no hint below 200 points";
    // No line: a warning, nothing spent.
    m()->ClickToUndo();
    EXPECT_EQ(m()->_freeAtempts, 2);
    auto [f, t] = LineStars(a->solution[0]);
    for (int k = 0; k < 2; ++k) {
        Stroke(a, {f, t});
        m()->ClickToUndo();
        Step(0.6);
        EXPECT_TRUE(a->linesPair.empty());
        EXPECT_TRUE(undo->interactable());
    }
    EXPECT_EQ(m()->_freeAtempts, 0);
    // Third undo: 205 points pay 10 and the hint goes away below 200.
    scorer()->gamePlayScore = 205;
    m()->SetHintBtn();
    EXPECT_TRUE(hint->interactable());
    Stroke(a, {f, t});
    m()->ClickToUndo();
    EXPECT_EQ(scorer()->gamePlayScore, 195);
    EXPECT_FALSE(hint->interactable());
    Step(0.6);
    EXPECT_FALSE(hint->interactable());
    m()->ClickToHint();
    EXPECT_EQ(scorer()->gamePlayScore, 195) << "the hint does nothing below 200";
    EXPECT_TRUE(m()->allowToDraw);
    // At 9 points: the warning, the line stays.
    scorer()->gamePlayScore = 9;
    Stroke(a, {f, t});
    m()->ClickToUndo();
    Step(0.6);
    EXPECT_EQ(a->linesPair.size(), 1u);
    EXPECT_EQ(scorer()->gamePlayScore, 9);
    // The hint at 200 leaves 0 and shows the drawing again.
    scorer()->gamePlayScore = 200;
    m()->SetHintBtn();
    m()->ClickToHint();
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    EXPECT_FALSE(m()->allowToDraw);
    EXPECT_TRUE(a->linesPair.empty());
    WaitForDrawing();
}

TEST_F(ConstellationScene, TheServersProgressIsTakenOnlyWhenItHasThreeLists) {
    OpenPlay();
    PlayerPrefs::SetString("EasyCompletedAtm", "0");
    PlayerPrefs::SetInt("currentLevelAN", 3);
    struct Case {
        const char* stat;
        int unlock;
        const char* easy;
        int level;
    } cases[] = {{"1,2*0*", 2, "1,2", 3},  // a lower level keeps the stored one
                 {"", 5, "1,2", 5},        // an empty stat keeps the lists
                 {"4", 5, "1,2", 5},       // one piece: kept, logged
                 {"x*1*2", 5, "1,2", 5}};  // not a number: kept
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        GamePlayData d;
        d.gameplay_stat_1 = c.stat;
        d.unlock_level = c.unlock;
        m()->SetDataFromServer(d);
        EXPECT_EQ(PlayerPrefs::GetString("EasyCompletedAtm"), c.easy);
        EXPECT_EQ(PlayerPrefs::GetInt("currentLevelAN"), c.level);
    }
    EXPECT_EQ(PlayerPrefs::GetString("MidCompletedAtm"), "0");
}

TEST_F(ConstellationScene, TheTutorialTeachesOneConstellationWithoutClockHintOrUndo) {
    PlayerPrefs::SetInt("TutorialConstellations", 0);
    LoadGame();
    PlayFromStartPanel();
    ASSERT_TRUE(StepUntil([&] { return TutorialAN::Instance() && m() && m()->allowToDraw; }, 15));
    TutorialAN* t = TutorialAN::Instance();
    EXPECT_EQ(m()->gameStateAN, GameStateAN::Tutorial);
    EXPECT_FALSE(Timer::timerBool) << "no clock under the tutorial";
    EXPECT_TRUE(GameObject::Find("TutorialHand")) << "the hand travels the lines";
    AttemptHandler* a = t->attemptHandler.get();
    EXPECT_EQ(a->solution.size(), 3u);
    // Hint and undo act on no attempt in the tutorial.
    m()->ClickToHint();
    m()->ClickToUndo();
    EXPECT_TRUE(m()->allowToDraw);
    // A wrong drawing replays the demonstration.
    DrawWrong(a);
    EXPECT_FALSE(m()->allowToDraw);
    EXPECT_TRUE(m()->lineScript->lines.empty());
    ASSERT_TRUE(StepUntil([&] { return m()->allowToDraw; }, 10));
    EXPECT_FALSE(Timer::timerBool);
    DrawRight(a);
    Step(2);
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    EXPECT_FALSE(scorer()->playEnded());
}

TEST_F(ConstellationScene, TheStartPanelDemoDrawsItsLinesInTurnAndStartsOverASecondAfterTheLast) {
    PlayerPrefs::SetInt("TutorialConstellations", 1);
    LoadGame();
    WaitOnStartPanel();
    // The game opens on its start panel, the demo running on it.
    MainMenuAN* demo = GameObject::FindObjectOfType<MainMenuAN>();
    ASSERT_TRUE(demo);
    const std::size_t n = demo->lines.size();
    ASSERT_EQ(n, demo->solution.size());
    auto shown = [&] {
        std::size_t k = 0;
        for (auto& l : demo->lines) k += l->gameObject()->activeSelf();
        return k;
    };
    // The play behind it (count-down, splash) must not hold the demo's clock here.
    auto run = [&](double seconds) {
        for (int f = 0; f < int(seconds * 60 + 0.5); ++f) {
            Time::timeScale = 1;
            Engine::Step(1.0 / 60.0);
        }
    };
    run(0.5);
    EXPECT_EQ(shown(), 1u) << "the first line grows";
    run(1.0 * double(n - 1));
    EXPECT_EQ(shown(), n) << "one more each second";
    run(0.6);
    EXPECT_EQ(shown(), 0u) << "all vanish together after the last";
    // 7.1 s in: the meteor crossed in 5 s and rests at its target.
    const Vector2 target = demo->metereosTarget->anchoredPosition();
    EXPECT_NEAR(demo->metereos->anchoredPosition().x, target.x, 1.0f);
    run(1.0);
    EXPECT_EQ(shown(), 1u) << "and the first comes back a second later";
    // 13.1 s in: its next crossing has begun from the start.
    run(5.0);
    EXPECT_LT(demo->metereos->anchoredPosition().x, demo->initialPos.x + 30);
    demo->ClickOnPlay();
    EXPECT_EQ(shown(), 0u);
}

}  // namespace
}  // namespace kq
