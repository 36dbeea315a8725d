// The pigeon scene stepped headless, with no server: deals and answers through the buttons, the
// eighth place opening after ten right answers, the buttons' flips, the clock's end, and the
// tutorial's guided deals up to its end panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/pigeon/Scene.h"
#include "games/memory/pigeon/ThePigeon.h"
#include "games/memory/pigeon/TutorialThePigeon.h"
#include "services/GlobalScript.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class PigeonScene : public testing::SceneTest {
  protected:
    PigeonScene() : SceneTest(games::pigeon()) {}
    explicit PigeonScene(testing::SceneSetup setup) : SceneTest(games::pigeon(), setup) {}
    void Open(bool tutorialSeen) {
        PlayerPrefs::SetInt("TutorialPigeon", tutorialSeen ? 1 : 0);
        LoadGame();
        Step(tutorialSeen ? 3.3 : 0.5);  // the count-down, or the tutorial at once
    }
    ThePigeon* game() {
        GameObject* go = GameObject::Find("ThePigeon");
        return go ? go->GetComponent<ThePigeon>() : nullptr;
    }
    TutorialThePigeon* tutorial() {
        GameObject* go = GameObject::Find("TutorialThePigeon");
        return go ? go->GetComponent<TutorialThePigeon>() : nullptr;
    }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // Grey pigeons on show and white pigeons on show.
    static int Shown(const std::string& prefix, int count) {
        int n = 0;
        for (int i = 0; i < count; ++i)
            if (GameObject::Find(prefix + std::to_string(i))) ++n;
        return n;
    }
    // Answers the deal on show, right or wrong, and waits for the next deal.
    void Answer(bool right) {
        const bool left = game()->selectedPigeonIndex == 1;
        Press((left == right) ? "LeftButton" : "RightButton");
        Step(0.55);
    }
};

TEST_F(PigeonScene, RightAnswersScoreAndTheEighthPlaceOpensAfterTheTenth) {
    Open(true);
    ASSERT_TRUE(game());
    EXPECT_EQ(game()->deals, 1);
    EXPECT_EQ(Shown("GreyPigeon", 8), 3) << "four places, one taken by the white pigeon";
    EXPECT_TRUE(GameObject::Find("WhitePigeonRight") || GameObject::Find("WhitePigeonLeft"));
    EXPECT_FALSE(GameObject::Find("WhitePigeonRight") && GameObject::Find("WhitePigeonLeft"));
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(game()->totalPigeons, 4) << "deal " << k;
        Answer(true);
        EXPECT_EQ(scorer()->totalCorrectAnswers, k);
    }
    EXPECT_EQ(game()->totalPigeons, 8);
    EXPECT_TRUE(GameObject::Find("GreyPigeons2"));
    EXPECT_EQ(Shown("GreyPigeon", 8), 7);
    // The white pigeon stands on one of the eight places.
    const Vector3 at = game()->whitePigeons[size_t(game()->selectedPigeonIndex)]->position();
    EXPECT_EQ(at, game()->pigeonPos[size_t(game()->selectedPosIndex)]);
    EXPECT_GT(scorer()->gamePlayScore, 100) << "ten answers of 10 points with a multiplier";
}

TEST_F(PigeonScene, AWrongAnswerScoresNothingAndTheButtonsAreBlockedUntilTheNextDeal) {
    Open(true);
    const bool left = game()->selectedPigeonIndex == 1;
    Press(left ? "RightButton" : "LeftButton");
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    EXPECT_TRUE(GameObject::Find("Blocker")) << "the answer blocks the buttons";
    Step(0.3);
    EXPECT_EQ(game()->deals, 1);
    Step(0.25);
    EXPECT_EQ(game()->deals, 2);
    EXPECT_FALSE(GameObject::Find("Blocker"));
}

TEST_F(PigeonScene, TheButtonsFlipAfterTheFifthAnswerAndBackAfterTheNinth) {
    Open(true);
    Transform* leftButton = GameObject::Find("LeftButtonFace")->transform();
    for (int k = 1; k <= 5; ++k) Answer(k % 2 == 0);  // right and wrong answers alike
    EXPECT_EQ(game()->firstFlips, 1);
    EXPECT_EQ(game()->secondFlips, 0);
    Step(0.5);
    EXPECT_FLOAT_EQ(leftButton->localEulerAngles().y, 180.0f);
    for (int k = 6; k <= 9; ++k) Answer(true);
    EXPECT_EQ(game()->firstFlips, 1);
    EXPECT_EQ(game()->secondFlips, 1);
    Step(0.5);
    EXPECT_FLOAT_EQ(leftButton->localEulerAngles().y, 0.0f);
}

// Taps through the pointer and the event system, as a finger would.
class PigeonTaps : public PigeonScene {
  protected:
    PigeonTaps() : PigeonScene({.input = true}) {}
};

TEST_F(PigeonTaps, ATapMidFlipIsJudgedOnceOnTheButtonTapped) {
    Open(true);
    Canvas::ForceUpdateCanvases();
    // Near the outer end of each button at rest: the part a turning face leaves first.
    auto nearEdge = [](const char* name, float across) {
        auto* rt = static_cast<RectTransform*>(GameObject::Find(name)->transform());
        const Rect r = RectTransformUtility::ScreenRect(rt);
        return Vector2{r.x + r.width * across, r.y + r.height * 0.5f};
    };
    const Vector2 at[2] = {nearEdge("LeftButton", 0.08f), nearEdge("RightButton", 0.92f)};
    auto tap = [](Vector2 pos) {
        Input::QueuePointer(PointerEvent::Kind::Move, pos);
        Input::QueuePointer(PointerEvent::Kind::Down, pos);
        Step(1.0 / 60);
        Input::QueuePointer(PointerEvent::Kind::Up, pos);
        Step(1.0 / 60);
    };
    // Each flip is tapped at another moment of its 0.4 s turn, the upright moment included.
    const double into[4] = {0.1, 0.2, 0.1, 0.25};
    int flips = 0;
    for (int k = 1; k <= 18; ++k) {
        if (game()->firstFlips + game()->secondFlips > flips) Step(into[flips++] - 1.0 / 60);
        const bool left = game()->selectedPigeonIndex == 1;
        const int judged = scorer()->totalCorrectAnswers;
        tap(at[left ? 0 : 1]);
        ASSERT_EQ(scorer()->totalCorrectAnswers, judged + 1) << "answer " << k;
        const int deals = game()->deals;
        ASSERT_TRUE(StepUntil([&] { return game()->deals > deals; }, 1));
    }
    EXPECT_EQ(flips, 4) << "after the 5th, 9th, 13th and 17th answer";
}

TEST_F(PigeonScene, TheClockEndsThePlayOnceAndNoDealFollows) {
    Open(true);
    Answer(true);
    Step(60.5);
    ASSERT_TRUE(scorer()->playEnded());
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    ASSERT_TRUE(game());
    const int deals = game()->deals;
    // An answer that lands in the moment before the board freezes the scene deals no more.
    game()->Right();
    Step(1.0);
    EXPECT_EQ(game()->deals, deals);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_EQ(scorer()->boardsOpened, 1);
}

TEST_F(PigeonScene, TheTutorialGuidesTwoRightAnswersAndEndsAfterTheThird) {
    Open(false);
    ASSERT_TRUE(GameObject::Find("TutorialPanel"));
    ASSERT_TRUE(tutorial());
    auto lit = [&](const std::string& name) {
        // The button's picture is on its face.
        return GameObject::Find(name + "Face")->GetComponent<Image>()->sprite ==
               tutorial()->selectedSprite;
    };
    auto litButton = [&]() -> std::string {
        if (lit("TutorialLeftButton")) return "TutorialLeftButton";
        if (lit("TutorialRightButton")) return "TutorialRightButton";
        return "";
    };
    // Guided: the circle on the white pigeon, the button for its facing lit.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(tutorial()->guided);
        EXPECT_TRUE(GameObject::Find("PigeonCircle"));
        const std::string expected =
            tutorial()->selectedPigeonIndex == 1 ? "TutorialLeftButton" : "TutorialRightButton";
        EXPECT_EQ(litButton(), expected);
        if (k == 1) {
            // A wrong answer first: still guided next time, nothing counted.
            Press(expected == "TutorialLeftButton" ? "TutorialRightButton" : "TutorialLeftButton");
            EXPECT_EQ(scorer()->tutorialGuideIndex, 1);
            EXPECT_EQ(litButton(), "") << "the highlight is cleared after every answer";
            Step(0.55);
            ASSERT_TRUE(tutorial()->guided);
        }
        Press(tutorial()->selectedPigeonIndex == 1 ? "TutorialLeftButton" : "TutorialRightButton");
        Step(0.55);
    }
    EXPECT_EQ(scorer()->tutorialGuideIndex, 2);
    EXPECT_FALSE(tutorial()->guided);
    EXPECT_FALSE(GameObject::Find("PigeonCircle"));
    EXPECT_EQ(litButton(), "");
    Press(tutorial()->selectedPigeonIndex == 1 ? "TutorialLeftButton" : "TutorialRightButton");
    Step(0.6);
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_EQ(tutorial()->deals, 4);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial scores nothing";
    EXPECT_EQ(scorer()->gamePlayScore, 0);
}

}  // namespace
}  // namespace kq
