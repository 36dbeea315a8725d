// Animators: parameters and transitions switch states; defaults come back; Play by state name.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "AnimFixture.h"

namespace kq::test {
namespace {

using C = AnimatorCondition;

// A star that idles and shines while its bool "Shine" is set; "kill" is a trigger to a dying state.
AnimatorControllerPtr StarController() {
    // Scale x goes from 1 to 2 and back within a second, so a value above 1 shows that the clip is
    // driving the object.
    auto shine = AnimationClip::Create("Shine", WrapMode::Loop);
    shine->SetCurve("", "localScale.x", AnimationCurve::LinearKeys({{0, 1}, {0.5f, 2}, {1, 1}}));
    auto die = AnimationClip::Create("Die", WrapMode::Once);
    die->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 0.5f, -3));
    auto c = AnimatorController::Create("Star");
    c->AddParameter("Shine", AnimatorControllerParameterType::Bool);
    c->AddParameter("kill", AnimatorControllerParameterType::Trigger);
    c->AddParameter("speed", AnimatorControllerParameterType::Float);
    // A state without a clip. It is added first, and the tests rely on it being the default state.
    c->AddState("Idle", nullptr);
    c->AddState("Shine", shine);
    c->AddState("Die", die);
    c->AddState("Gone", nullptr);
    c->AddTransition("Idle", "Shine", {{C::If, "Shine"}});
    c->AddTransition("Shine", "Idle", {{C::IfNot, "Shine"}});
    // Leads into Die from whichever state is current, so a test can fire "kill" without first
    // reaching a particular state.
    c->AddAnyStateTransition("Die", {{C::If, "kill"}});
    // No condition, only an exit time of 1.0, which is one full pass of the 0.5 s clip.
    c->AddTransition("Die", "Gone", {}, true, 1.0f);
    return c;
}

class AnimatorTest : public AnimTest {
  protected:
    // The base SetUp resets the engine, so it has to run before the star is created. Rebind comes
    // last because the controller is assigned only after the component was added.
    void SetUp() override {
        AnimTest::SetUp();
        star = GameObject::Create("Star");
        animator = star->AddComponent<Animator>();
        animator->runtimeAnimatorController = StarController();
        animator->Rebind();
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    GameObject* star;
    Animator* animator;
};

TEST_F(AnimatorTest, BoolParameterSwitchesStatesAndDefaultsComeBack) {
    Frames(2);
    EXPECT_EQ(State(), "Idle");
    animator->SetBool("Shine", true);
    EXPECT_TRUE(animator->GetBool("Shine"));
    Frames(1);
    EXPECT_EQ(State(), "Shine");
    // About a quarter of the way through the clip the scale is near 1.5, clear of the 1.3 limit.
    Seconds(0.25);
    EXPECT_GT(star->transform()->localScale().x, 1.3f);
    animator->SetBool("Shine", false);
    Frames(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1);  // the value before the clip touched it
}

TEST_F(AnimatorTest, TriggerIsUsedUpAndExitTimeMovesOn) {
    animator->SetTrigger("kill");
    Frames(1);
    EXPECT_EQ(State(), "Die");
    EXPECT_FALSE(animator->GetBool("kill"));  // used up: no second entry into Die
    // With the frame above, 19 of Die's 30 frames have run, a normalized time of about 0.6. The
    // next 0.3 s goes past 1.0 and the exit transition fires.
    Seconds(0.3);
    EXPECT_EQ(State(), "Die");
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    Seconds(0.3);
    EXPECT_EQ(State(), "Gone");
}

TEST_F(AnimatorTest, PlayGoesOnInTheCurrentStateUnlessATimeIsGiven) {
    animator->SetBool("Shine", true);  // or its transition takes it back to Idle
    animator->Play("Shine");
    EXPECT_EQ(State(), "Shine");
    // The Shine clip is 1 s long, so its normalized time equals the seconds played.
    Seconds(0.5);
    float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_NEAR(t, 0.5f, 0.02f);
    animator->Play("Shine");
    // Play on the current state without a time leaves the clock alone; the explicit 0.0 below is
    // what restarts it.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    animator->Play("Shine", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    animator->Play("Nowhere");  // logged, nothing changes
    EXPECT_EQ(State(), "Shine");
}

TEST_F(AnimatorTest, SpeedAndDisableAndReenableReset) {
    animator->Play("Die");
    animator->speed = 2;
    // Double speed turns 0.1 s into 0.2 s of a 0.5 s clip, hence 0.4.
    Seconds(0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 0.05f);
    // At speed 0 the state is frozen. Otherwise the half second below would carry Die past its
    // exit time into Gone.
    animator->speed = 0;
    Seconds(0.5);
    EXPECT_EQ(State(), "Die");
    // Moved off its default so that the reset on enabling can be seen.
    animator->SetBool("Shine", true);
    star->SetActive(false);
    star->SetActive(true);
    // Enabling rebinds: default state, default parameters.
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("Shine"));
    // Die had already pulled y down to about -1.2, so a zero here means the starting pose was
    // restored too.
    EXPECT_FLOAT_EQ(star->transform()->localPosition().y, 0);
}

TEST_F(AnimatorTest, EventOnAStateClipCallsItsMethodOnce) {
    auto c = StarController();
    // Index 2 is Die only because StarController adds Idle, Shine, Die and Gone in that order;
    // reordering the states there breaks this test.
    auto die = c->layers[0].states[2].motion;
    die->AddEvent({0.25f, "Splash"});
    animator->runtimeAnimatorController = c;
    int calls = 0;
    star->AddComponent<Behaviour>()->DefineMethod("Splash", [&] { ++calls; });
    animator->Play("Die");
    // Long enough to pass the event at 0.25 s and leave for Gone at 0.5 s. Die is not entered
    // again, so one call is expected.
    Seconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(State(), "Gone");
}

}  // namespace
}  // namespace kq::test
