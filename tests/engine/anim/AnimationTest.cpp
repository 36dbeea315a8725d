// The legacy Animation player: play by name, length, wrap modes, events.
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "AnimFixture.h"

namespace kq::test {
namespace {

// The x curve runs from 0 to 10 over the clip, so a test can read progress straight from the
// position: 0.25 s into the default 0.5 s clip, x is 5. The empty path targets the object that
// holds the Animation.
AnimationClipPtr Slide(const char* name, WrapMode mode, float seconds = 0.5f) {
    auto clip = AnimationClip::Create(name, mode);
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, seconds, 10));
    return clip;
}

// Plays a clip by name and waits its length in scaled time, then counts, as the scorer's helper
// does.
class ClipWaiter : public Behaviour {
  public:
    // Must be set, along with clipName, before PlayAndWait starts, since the coroutine uses the
    // pointer without checking it.
    Animation* anim = nullptr;
    std::string clipName;
    int done = 0;
    float doneAt = -1;
    bool started = false;
    // Static, so the waiter comes in as a plain pointer and has to outlive the wait.
    static Routine PlayAndWait(ClipWaiter* self) {
        self->started = self->anim->Play(self->clipName);
        co_await WaitForSeconds{self->anim->GetClip(self->clipName)->length()};
        self->done++;
        self->doneAt = Time::time;
    }
};

TEST_F(AnimTest, PlayByNameReturnsAndTheWaitLastsTheClipLength) {
    GameObject* go = GameObject::Create("Panel");
    auto* anim = go->AddComponent<Animation>();
    // Nothing may play before the coroutine calls Play, or the measured wait and the pose would
    // not share a starting point.
    anim->playAutomatically = false;
    anim->AddClip(Slide("slide", WrapMode::Once));
    auto* waiter = go->AddComponent<ClipWaiter>();
    waiter->anim = anim;
    waiter->clipName = "slide";
    Frames(1);
    EXPECT_FALSE(anim->Play("missing"));
    float start = Time::time;
    waiter->StartCoroutine(ClipWaiter::PlayAndWait(waiter));
    // No frame has passed since StartCoroutine, so this holds only if the body runs up to its
    // first co_await inside that call.
    EXPECT_TRUE(waiter->started);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(anim->IsPlaying("slide"));
    // 15 frames are half of the clip, so x is near 5. One frame moves x by about 0.33, and the
    // tolerance allows just over that.
    Seconds(0.25);
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 0.4f);
    EXPECT_EQ(waiter->done, 0);
    // 18 more frames bring the total to 0.55 s, past the 0.5 s length.
    Seconds(0.3);
    EXPECT_EQ(waiter->done, 1);
    // The wait can only end on a frame, so it may be one frame late; the small extra term covers
    // float rounding.
    EXPECT_NEAR(waiter->doneAt - start, 0.5f, 1.0f / 60 + 1e-4f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10);  // the end pose stays
}

TEST_F(AnimTest, ClampForeverHoldsTheEndAndPlayDoesNotRewindIt) {
    GameObject* go = GameObject::Create("Label");
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(Slide("grow", WrapMode::ClampForever));
    anim->Play("grow");
    Seconds(1);
    // The clip is 0.5 s long and a full second has passed. A Once clip would report false by now,
    // but ClampForever counts as playing while it holds its last pose.
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10);
    anim->Play("grow");  // still playing, held at its end: stays there
    Frames(1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10);
    anim->Rewind("grow");  // unless asked
    Frames(1);
    // The frame after the rewind moves x to about 0.33, which shows the clip restarted rather than
    // stayed at 10.
    EXPECT_LT(go->transform()->localPosition().x, 1);
    anim->Stop();
    anim->Play("grow");
    // Read without stepping a frame: after Stop, Play starts from time zero and applies that pose
    // at once.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
}

TEST_F(AnimTest, LoopWrapsAndTimeScaleSlowsScaledClips) {
    GameObject* go = GameObject::Create("Fish");
    Engine::BeginBuild();  // as a scene builder sets the clip before the object wakes
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(Slide("swim", WrapMode::Loop, 1.0f));
    Engine::EndBuild();
    Frames(1);  // plays automatically on enable
    ASSERT_TRUE(anim->IsPlaying("swim"));
    // A 1 s loop after 1.5 s is halfway through its second pass, so x is near 5. The tolerance
    // also absorbs the frame stepped above, worth about 0.17.
    Seconds(1.5);
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 0.3f);
    // At this scale one real second is 0.01 s of clip time, which moves x by only 0.1.
    Time::timeScale = 0.01f;
    float x = go->transform()->localPosition().x;
    Seconds(1);
    EXPECT_NEAR(go->transform()->localPosition().x, x + 0.1f, 0.02f);
    // The clip now ignores timeScale, so 0.25 s moves x by the full 2.5; fmod allows for a wrap at
    // 10.
    anim->useUnscaledTime = true;
    Seconds(0.25);
    EXPECT_NEAR(go->transform()->localPosition().x, std::fmod(x + 0.1f + 2.5f, 10.0f), 0.3f);
}

TEST_F(AnimTest, EventCallsItsMethodOncePerPass) {
    GameObject* go = GameObject::Create("Egg");
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    auto clip = Slide("crack", WrapMode::Once);
    // Added in reverse time order, and one sits at time zero, so neither the order of adding nor
    // the very first instant may lose an event.
    clip->AddEvent({0.3f, "OnCracked"});
    clip->AddEvent({0.0f, "OnStart"});
    anim->AddClip(clip);
    auto* receiver = go->AddComponent<Behaviour>();
    int cracked = 0, started = 0;
    receiver->DefineMethod("OnCracked", [&] { ++cracked; });
    receiver->DefineMethod("OnStart", [&] { ++started; });
    anim->Play("crack");
    Seconds(1);
    EXPECT_EQ(cracked, 1);
    EXPECT_EQ(started, 1);

    clip->wrapMode = WrapMode::Loop;
    // The clip was added while its mode was Once, so the state that plays it is switched as well
    // as the clip.
    anim->GetState("crack")->wrapMode = WrapMode::Loop;
    anim->Play("crack");
    Seconds(1.6);  // passes 0.3, 0.8, 1.3 seconds into the loop
    // One call from the Once pass plus three from the loop; the next would come at 1.8 s, beyond
    // the 1.6 s stepped.
    EXPECT_EQ(cracked, 4);
}

TEST_F(AnimTest, CurvesReachChildrenAndActiveFlags) {
    GameObject* go = GameObject::Create("Chest");
    GameObject* lid = GameObject::Create("Lid", go->transform());
    GameObject* spark = GameObject::Create("Spark", lid->transform());
    // Starts inactive, so only the clip's active curve can turn it on.
    spark->SetActive(false);
    auto clip = AnimationClip::Create("open", WrapMode::Once);
    clip->SetCurve("Lid", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 0.5f, 90));
    // A constant curve holds each key until the next one: the flag stays 0 up to 0.4 s, then jumps
    // to 1. The checks at 0.3 s and 0.6 s fall on either side.
    clip->SetCurve("Lid/Spark", "active", AnimationCurve::Constant({{0, 0}, {0.4f, 1}}));
    clip->SetCurve("", "localScale.y", AnimationCurve::EaseInOut(0, 1, 0.5f, 2));
    Engine::BeginBuild();
    go->AddComponent<Animation>()->AddClip(clip);
    Engine::EndBuild();
    Seconds(0.3);
    EXPECT_FALSE(spark->activeSelf());
    Seconds(0.3);
    EXPECT_NEAR(lid->transform()->localEulerAngles().z, 90, 1e-3f);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 2);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

}  // namespace
}  // namespace kq::test
