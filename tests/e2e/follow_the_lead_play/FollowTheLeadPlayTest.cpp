// Follow the lead against the real local service: the tutorial answered as its hand shows to
// its status on the service, a one-minute play answered with arrow keys and swipes through the
// script driver (two wrong) to the clock's one result, and the play in Arabic.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/follow_the_lead/FollowLeadRules.h"
#include "games/memory/follow_the_lead/FollowTheLead.h"
#include "games/memory/follow_the_lead/Scene.h"
#include "games/memory/follow_the_lead/TutorialFollowTheLead.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

using namespace follow_lead;

// The tests read the expected answer from the running game's currentAngle and turn it into script
// input. The key and swipe helpers take an angle that must equal one of the direction constants
// exactly.
class FollowTheLeadPlay : public testing::GameTest {
  protected:
    // The comparison is exact and the last branch has no test of its own, so an angle that is not
    // left, right or up gives "down" instead of an error.
    static std::string KeyOf(float angle) {
        return angle == kLeft ? "left" : angle == kRight ? "right" : angle == kUp ? "up" : "down";
    }
    // The text is the drag offset as x then y, with positive y pointing up. It follows the same
    // fallback as KeyOf, so both name the same direction for one angle.
    static std::string SwipeOf(float angle) {
        return angle == kLeft    ? "-200 0"
               : angle == kRight ? "200 0"
               : angle == kUp    ? "0 200"
                                 : "0 -200";
    }
    // Turns by half a circle and stays within 0 to 360: 270 becomes 90, and 90 becomes 270.
    static float Opposite(float angle) { return angle >= 180 ? angle - 180 : angle + 180; }
    // Waits for a formation that takes an answer.
    template <class Player>
    void WaitForFormation(Player* (*instance)()) {
        // The accessor itself is passed in, not its result, because the instance may still be null
        // when the wait begins, so it is asked again on each check. A timeout leaves only this
        // helper, and the calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return instance() && instance()->answerOpen(); }, 5));
    }
};

TEST_F(FollowTheLeadPlay, TheTutorialFollowsItsHandsToTheEndPanelAndItsStatus) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    ASSERT_TRUE(OpenGame(games::follow_the_lead()));
    Run("wait-until-active TutorialPanel 15");
    // The order matters: HandForAngle's result indexes this list, and the same index times 90 is
    // the angle answered below.
    const char* hands[4] = {"HandRight", "HandUp", "HandLeft", "HandDown"};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        WaitForFormation(&TutorialFollowTheLead::instance);
        float angle = TutorialFollowTheLead::instance()->currentAngle;
        // Only the first two formations are checked for a hand and a ring. The third is answered
        // straight from currentAngle.
        if (n < 2) {
            // The key the hand shows.
            const int hand = HandForAngle(angle, -1);
            Run(std::string("expect-active ") + hands[hand]);
            Run("expect-active LeadRing");
            if (n == 0) {
                Run("wait 1");  // the loading overlay gone
                Run("screenshot follow_lead_en_tutorial.png");
            }
            // The answer comes from the hand on show and not from currentAngle, so a hand pointing
            // the wrong way would fail the tutorial. Index 2, HandLeft, gives 180.
            angle = float(hand) * 90.0f;
        }
        Run("key " + KeyOf(angle));
        Run("wait 0.6");
    }
    Run("wait-until-active TutorialEndPanel 5");
    Run("screenshot follow_lead_en_tutorial_end.png");
    EXPECT_EQ(KivoScoringSystem::instance()->gamePlayScore, 0);
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    // The status reaches the service through a request of its own, so it is polled for instead of
    // being read once.
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(5) == 1; }, 10));
    EXPECT_EQ(Results(5), 0) << "the tutorial reports no result";
}

TEST_F(FollowTheLeadPlay, AMinuteOfKeysAndSwipesGivesOneResultWithItsRightAnswers) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    // Must be set before the game opens, so that it goes to the play instead of the tutorial.
    PlayerPrefs::SetInt("TutorialFollowLead", 1);
    ASSERT_TRUE(OpenGame(games::follow_the_lead()));
    Run("wait-until-active GamePlayPanel 20");
    for (int n = 0; n < 20; ++n) {
        SCOPED_TRACE(n);
        WaitForFormation(&FollowTheLead::instance);
        const float angle = FollowTheLead::instance()->currentAngle;
        if (n == 0) {
            Run("wait 1");
            Run("screenshot follow_lead_en_play.png");
        }
        // Index 5 takes the place of a swipe and index 12 that of a key, which leaves nine right
        // keys and nine right swipes: the 18 expected below.
        if (n == 5 || n == 12)
            Run("key " + KeyOf(Opposite(angle)));  // two wrong answers
        else if (n % 2 == 0)
            Run("key " + KeyOf(angle));
        else
            Run("drag SwipeArea " + SwipeOf(angle) + " 0.1");
        Run("wait 0.1");
    }
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 18);
    Run("wait-until-active ScoreBoardPanel 70");
    // Waits for the first result. The count is read again three seconds later, so a second send in
    // that time would show.
    ASSERT_TRUE(StepUntil([&] { return Results(5) == 1; }, 10));
    Run("wait 3");
    Run("screenshot follow_lead_en_board.png");
    EXPECT_EQ(Results(5), 1) << "one result for the play";
    EXPECT_EQ(LastResult(5, "custom"), 18);
    EXPECT_EQ(LastScore(5), KivoScoringSystem::instance()->gamePlayScore);
}

TEST_F(FollowTheLeadPlay, ArabicPlay) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    PlayerPrefs::SetInt("TutorialFollowLead", 1);
    ASSERT_TRUE(OpenGame(games::follow_the_lead()));
    Run("wait-until-active GamePlayPanel 20");
    for (int n = 0; n < 3; ++n) {
        WaitForFormation(&FollowTheLead::instance);
        Run("key " + KeyOf(FollowTheLead::instance()->currentAngle));
        Run("wait 0.1");
    }
    // A fourth formation is awaited but not answered, so the picture shows an open one and the
    // count stays at 3.
    WaitForFormation(&FollowTheLead::instance);
    Run("wait 0.05");
    Run("screenshot follow_lead_ar_play.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 3);
}

}  // namespace
}  // namespace kq
