// The follow-the-lead scene stepped headless, with no server: formations answered with the
// arrow keys and swipes, one answer per formation, the clock's end, the scrolling sky and the
// tutorial's ring, hands and end.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/memory/follow_the_lead/FollowLeadRules.h"
#include "games/memory/follow_the_lead/FollowTheLead.h"
#include "games/memory/follow_the_lead/MovingBackground.h"
#include "games/memory/follow_the_lead/Scene.h"
#include "games/memory/follow_the_lead/SwipeDetector.h"
#include "games/memory/follow_the_lead/TutorialFollowTheLead.h"
#include "services/GlobalScript.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

// Feeds raw key and pointer events into the engine's input queue, so that answers travel through
// the swipe detector to the game as a player's would. The formation's current angle tells a test
// which way to answer, and the scorer and the detector's own count show what was accepted. An
// answer closes the formation until the next one is drawn, so tests step past that gap before
// answering again. The clock, the sky and the tutorial are watched by stepping scene time against
// their delays.
class FollowLeadScene : public testing::SceneTest {
  protected:
    FollowLeadScene() : SceneTest(games::follow_the_lead()) {}
    void Open(bool tutorialSeen) {
        PlayerPrefs::SetInt("TutorialFollowLead", tutorialSeen ? 1 : 0);
        LoadGame();
        Step(tutorialSeen ? 3.3 : 0.3);  // the count-down, or the tutorial at once
    }
    // Exact comparison of floats works because the lead's angle is one of four whole values. An
    // angle other than the three tested falls through to the down arrow, so a bad angle shows up
    // as a wrong answer rather than as an error here.
    static KeyCode KeyFor(float angle) {
        if (angle == follow_lead::kLeft) return KeyCode::LeftArrow;
        if (angle == follow_lead::kRight) return KeyCode::RightArrow;
        if (angle == follow_lead::kUp) return KeyCode::UpArrow;
        return KeyCode::DownArrow;
    }
    // Down and up go into separate frames so that each is seen on its own. A press therefore takes
    // 2/60 s, which tests with tight timing have to count.
    void Press(KeyCode key) {
        Input::QueueKey(key, true);
        Engine::Step(1.0 / 60.0);
        Input::QueueKey(key, false);
        Engine::Step(1.0 / 60.0);
    }
    // A one-finger swipe of (dx, dy) screen pixels from the middle of the screen.
    void Swipe(float dx, float dy) {
        const Vector2 from{360, 640};
        Input::QueuePointer(PointerEvent::Kind::Down, from);
        Engine::Step(1.0 / 60.0);
        // Six equal moves, one a frame: for dx = 200 the pointer goes from x = 360 through about
        // 393 and 427 to 560. The release then repeats the end point, so the swipe takes 8 frames
        // in all.
        for (int k = 1; k <= 6; ++k) {
            Input::QueuePointer(PointerEvent::Kind::Move, from + Vector2{dx, dy} * (k / 6.0f));
            Engine::Step(1.0 / 60.0);
        }
        Input::QueuePointer(PointerEvent::Kind::Up, from + Vector2{dx, dy});
        Engine::Step(1.0 / 60.0);
    }
    SwipeDetector* input() {
        return GameObject::Find("SwipeDetector")->GetComponent<SwipeDetector>();
    }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
};

TEST_F(FollowLeadScene, EveryFormationsLeadPointsAlongAnAxisAndWingmenElsewhere) {
    Open(true);
    FollowTheLead* game = FollowTheLead::instance();
    ASSERT_TRUE(game);
    ASSERT_EQ(game->totalHorizontalCombination, 5);
    ASSERT_EQ(game->totalVerticalCombination, 5);
    // Both groups are walked, shown or not. Child 0 is the lead and the children from 1 on are the
    // wingmen, none of which may share the lead's angle, or the picture would not tell them apart.
    for (int g = 0; g < 2; ++g)
        for (auto& f : game->currentCombination[g]) {
            const float lead = f->GetChild(0)->localEulerAngles().z;
            EXPECT_TRUE(lead == 0 || lead == 90 || lead == 180 || lead == 270) << lead;
            for (int k = 1; k < f->childCount(); ++k)
                EXPECT_NE(f->GetChild(k)->localEulerAngles().z, lead);
        }
    // One formation on show, its lead's angle the answer.
    int shown = 0;
    // activeSelf adds 1 for a shown formation and 0 for a hidden one, over both groups.
    for (int g = 0; g < 2; ++g)
        for (auto& f : game->currentCombination[g]) shown += f->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(game->currentAngle, game->currentObject->localEulerAngles().z);
}

TEST_F(FollowLeadScene, KeysAndSwipesScoreTheLeadsDirectionAndTheNextFormationFollows) {
    Open(true);
    FollowTheLead* game = FollowTheLead::instance();
    ASSERT_TRUE(game);
    int right = 0;
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(game->answerOpen());
        // Angle and formation are kept before the answer, because the next draw replaces both.
        const float angle = game->currentAngle;
        GameObject* formation = game->currentComb.get();
        if (n == 3) {
            // A wrong answer: the opposite direction.
            Press(KeyFor(angle == 0 ? 180 : angle == 180 ? 0 : angle == 90 ? 270 : 90));
        } else if (n % 2 == 0) {
            Press(KeyFor(angle));
            ++right;
        } else {
            // The swipe points the way the lead does: 0 is right, 90 up, 180 left and 270 down,
            // with y growing upwards.
            const Vector2 d = angle == 0     ? Vector2{200, 0}
                              : angle == 90  ? Vector2{0, 200}
                              : angle == 180 ? Vector2{-200, 0}
                                             : Vector2{0, -200};
            Swipe(d.x, d.y);
            ++right;
        }
        Step(0.1);
        EXPECT_FALSE(game->answerOpen()) << "answered";
        Step(0.25);
        // The same formation may be drawn twice running, so an unchanged object passes too if it
        // takes an answer again.
        EXPECT_TRUE(game->currentComb.get() != formation || game->answerOpen())
            << "the next formation 0.25 s after the answer";
    }
    // Keys at n = 0, 2, 4 and 6 and swipes at 1, 5 and 7 make 7 right; n = 3 is the wrong one. The
    // detector's count below includes it and so reaches 8.
    EXPECT_EQ(scorer()->totalCorrectAnswers, right);
    EXPECT_EQ(input()->answersGiven, 8);
    EXPECT_GT(scorer()->gamePlayScore, 0);
}

TEST_F(FollowLeadScene, ASecondKeyPressOnTheSameFormationIsIgnored) {
    Open(true);
    FollowTheLead* game = FollowTheLead::instance();
    ASSERT_TRUE(game);
    const KeyCode key = KeyFor(game->currentAngle);
    Press(key);
    // The first press has already used 2/60 s, so this wait of about 0.067 s puts the second one
    // 0.1 s after the first began, before the next formation is due at 0.25 s.
    Step(0.1 - 2.0 / 60);
    Press(key);  // 0.1 s later: still the same formation on show
    Step(0.5);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_EQ(input()->answersGiven, 1);
    EXPECT_EQ(scorer()->gamePlayScore, 10);
    EXPECT_TRUE(game->answerOpen()) << "the next formation takes an answer again";
}

TEST_F(FollowLeadScene, TheClockEndsThePlayAndNoFormationFollowsBehindTheBoard) {
    Open(true);
    FollowTheLead* game = FollowTheLead::instance();
    ASSERT_TRUE(game);
    // Answered 0.15 s before the clock's end: the next formation would come 0.1 s after it.
    Timer* clock = GameObject::Find("Clock")->GetComponent<Timer>();
    // (The clock ends once fewer than one second is left.)
    while (clock->min > 0 || clock->sec > 1.15f) Engine::Step(1.0 / 60.0);
    // The loop leaves about 0.15 s of play and the press uses 0.03 s of it, so the answer still
    // counts and the play is still open on the next line. The 0.4 s step then passes both the
    // clock's end and the moment the next formation would have come.
    Press(KeyFor(game->currentAngle));
    EXPECT_FALSE(scorer()->playEnded());
    Step(0.4);
    ASSERT_TRUE(scorer()->playEnded());
    // Far longer than the 0.25 s gap, so a formation drawn late would be on show by the count
    // below.
    Step(2.0);
    int shown = 0;
    for (int g = 0; g < 2; ++g)
        for (auto& f : game->currentCombination[g]) shown += f->gameObject()->activeSelf();
    EXPECT_EQ(shown, 0) << "the answered formation left, none drawn after the end";
}

TEST_F(FollowLeadScene, TheSkyTilesScrollAndComeBackFromTheLeft) {
    Open(true);
    auto* mover = GameObject::Find("SkyEdge")->GetComponent<MovingBackground>();
    ASSERT_TRUE(mover);
    const float x0 = mover->bg[0]->position().x;
    Step(1.0);
    EXPECT_GT(mover->bg[0]->position().x, x0) << "the sky moves right";
    // 1080 reference pixels at 40 a second: a tile leaves within 28 s and re-enters on the left.
    Time::timeScale = 1;
    Step(30);
    // With the second stepped above, 31 s at 40 a second is 1240 pixels: more than one screen
    // width of 1080 and less than two, so one tile has gone round and the index has moved on by
    // one.
    EXPECT_EQ(mover->index, 1);
    const float a = mover->bg[0]->position().x, b = mover->bg[1]->position().x;
    EXPECT_LT(a, b) << "the first tile went back behind the second";
}

TEST_F(FollowLeadScene, TheTutorialRingsTheLeadForTwoAnswersAndEndsAfterThreeRight) {
    Open(false);
    TutorialFollowTheLead* tutorial = TutorialFollowTheLead::instance();
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(GamePlayUIController::tutorialBool) << "the tutorial sets the flag itself";
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(tutorial->answerOpen());
        const bool helped = GameObject::Find("LeadRing") != nullptr;
        // Help goes by right answers, not by questions. The wrong answer at n = 1 leaves the count
        // at 1, so n = 2 is still helped; after it the count is 2 and n = 3 has no ring.
        EXPECT_EQ(helped, n < 3) << "ring and hand for the first two right answers";
        if (helped) {
            // The order has to agree with the index HandForAngle returns: right, up, left, down,
            // as the angle goes from 0 to 270 in steps of 90.
            const char* hands[4] = {"HandRight", "HandUp", "HandLeft", "HandDown"};
            EXPECT_TRUE(
                GameObject::Find(hands[follow_lead::HandForAngle(tutorial->currentAngle, 0)]));
        }
        // The wrong key is 180 for a lead at 0 and 0 for any other, so it differs from the lead
        // whatever the angle: a lead at 90 is answered with 0.
        const float a = tutorial->currentAngle;
        // The second question is answered wrong: the help stays on.
        Press(KeyFor(n == 1 ? (a == 0 ? 180.0f : 0.0f) : a));
        // Long enough for the next question to be open when the loop comes round and asserts it.
        Step(0.4 + 0.55);
    }
    Step(2.0);  // the end panel freezes the scene, then clears the flag
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_FALSE(GamePlayUIController::tutorialBool);
    EXPECT_EQ(scorer()->gamePlayScore, 0) << "the tutorial scores nothing";
    EXPECT_NEAR(tutorial->nextQuestionTime, 0.44f, 1e-5);
}

}  // namespace
}  // namespace kq
