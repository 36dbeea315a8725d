// Value tweens against the frame clock: timing, loops, time scale, callbacks, controls, targets.
#include <cmath>
#include <stdexcept>

#include "TweenFixture.h"

using namespace kq;
using namespace kq::testing;

namespace {

// A float property with a tween on it, 0 to 1 over 0.5 s, linear unless told otherwise.
struct Prop {
    // Plays value tweens a counted number of frames and checks the value, the callback counts and
    // the tween's state at chosen points. Prop supplies the getter and setter and counts the
    // callbacks, so most tests only start a tween and read one object. Its default run of 0.5 s
    // takes 30 frames, which makes 15 frames the half-way mark. The closures hold the Prop's
    // address, so it must outlive every frame in which its tween can run.
    float value = 0;
    int updates = 0, starts = 0, steps = 0, completes = 0;
    // The counting callbacks are set here, before the caller gets the tween. A test that calls
    // OnUpdate again replaces the counter, so p.updates then moves only if the new callback moves
    // it.
    Tweener<float>* Tween(float to = 1, float duration = 0.5f, Object* target = nullptr) {
        auto* t = Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, to,
                                    duration, target);
        t->SetEase(Ease::Linear)
            ->OnStart([this] { ++starts; })
            ->OnUpdate([this] { ++updates; })
            ->OnStepComplete([this] { ++steps; })
            ->OnComplete([this] { ++completes; });
        return t;
    }
};

TEST_F(TweenTest, ValueReachesItsEndOnTheLastFrameAndTheTweenIsKilled) {
    Prop p;
    auto* t = p.Tween();
    // The tween is killed on frame 30, so the checks after that go through the handle and leave
    // the raw pointer alone.
    TweenHandle h = t->handle();
    EXPECT_EQ(p.value, 0);  // nothing happens before the first frame
    Frames(15);
    EXPECT_NEAR(p.value, 0.5f, 1e-4f);
    EXPECT_NEAR(t->Elapsed(), 0.25f, 1e-4f);
    // Frame 29 is the last one short of the end: 29/30 is about 0.967, so the value is below 1 and
    // the handle is still active.
    Frames(14);
    EXPECT_LT(p.value, 1.0f);
    EXPECT_TRUE(h.IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(p.value, 1.0f);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(p.steps, 1);
    EXPECT_EQ(p.updates, 30);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(Tweens::Count(), 0u);
    h.Kill();  // harmless on a dead handle
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0;
    Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f);
    Frames(15);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-4f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndIsNotCountedAsElapsed) {
    Prop p;
    p.value = 3;  // the start value is read when the delay is over, not at creation
    auto* t = p.Tween(5, 0.5f);
    t->SetDelay(0.25f);
    // The delay of 0.25 s lasts 15 frames, so after 14 the tween has not started and the value can
    // still be changed under it.
    Frames(14);
    p.value = 4;
    EXPECT_EQ(p.starts, 0);
    EXPECT_EQ(p.updates, 0);
    EXPECT_EQ(t->Elapsed(), 0);
    // 30 frames in all, less 15 of delay, leave 0.25 s of play: 4 + (5 - 4) * 0.5 = 4.5. A start
    // value read at creation would give 3 + 2 * 0.5 = 4.
    Frames(16);  // 0.5 s: half way
    EXPECT_EQ(p.starts, 1);
    EXPECT_NEAR(p.value, 4.5f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(p.value, 5);
    EXPECT_EQ(p.completes, 1);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float at15, at30, at45, at60;  // value after that many frames
    };
    // Each loop is 30 frames, so frame 30 lies on a boundary and shows the start of the next loop:
    // 0 for Restart, 1 for Yoyo. After the last loop the end value stays instead, as in the first
    // row at frame 60. Incremental adds the whole distance per loop, hence 1.5 half way through
    // the second.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 0.0f, 0.5f, 1.0f},
        {LoopType::Yoyo, 2, 0.5f, 1.0f, 0.5f, 0.0f},
        {LoopType::Yoyo, 3, 0.5f, 1.0f, 0.5f, 0.0f},
        {LoopType::Incremental, 3, 0.5f, 1.0f, 1.5f, 2.0f},
    };
    for (const auto& c : cases) {
        // The loop count is the last digit of the trace number, which tells the two Yoyo rows
        // apart.
        SCOPED_TRACE(int(c.type) * 10 + c.loops);
        Engine::Reset();
        Prop p;
        p.Tween()->SetLoops(c.loops, c.type);
        const float expected[] = {c.at15, c.at30, c.at45, c.at60};
        for (float e : expected) {
            Frames(15);
            EXPECT_NEAR(p.value, e, 1e-4f);
        }
        // The checkpoints cover 60 frames, or two loops. This adds nothing for two loops and 30
        // frames for three, so the counts are read just when the tween should have ended.
        Frames(30 * (c.loops - 2));
        EXPECT_EQ(p.steps, c.loops);
        EXPECT_EQ(p.completes, 1);
        EXPECT_EQ(Tweens::Count(), 0u);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsOnTheReturn) {
    Prop p;
    p.Tween()->SetEase(Ease::InQuad)->SetLoops(2, LoopType::Yoyo);
    Frames(15);
    EXPECT_NEAR(p.value, 0.25f, 1e-4f);
    // Frame 40 is 10 of 30 frames into the return, so the curve is read at 1 - 1/3 = 2/3, and
    // (2/3)^2 = 4/9. Easing the return afresh would give 1 - (1/3)^2 = 8/9.
    Frames(25);  // a third of the way back: the curve at 2/3, read backwards
    EXPECT_NEAR(p.value, 4.0f / 9.0f, 1e-3f);
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    Prop p;
    auto* t = p.Tween()->SetLoops(-1, LoopType::Yoyo);
    Frames(600);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_EQ(p.completes, 0);
    // 600 frames are 10 s, or 20 loops of 0.5 s. The tolerance of one allows for rounding in the
    // summed frame times at the last boundary.
    EXPECT_NEAR(p.steps, 20, 1);
    EXPECT_GE(p.value, 0);
    EXPECT_LE(p.value, 1);
    t->Complete();  // no end to jump to
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_TRUE(std::isinf(t->Duration()));
}

TEST_F(TweenTest, ScaledTweensHoldAtTimeScaleZeroRealTimeOnesRun) {
    Prop scaled, real;
    scaled.Tween();
    // SetUpdate(true) puts this tween on real time, so it plays through the 15 frames in which the
    // other one stands still.
    real.Tween()->SetUpdate(true);
    Time::timeScale = 0;
    Frames(15);
    EXPECT_EQ(scaled.value, 0);
    EXPECT_NEAR(real.value, 0.5f, 1e-4f);
    Time::timeScale = 1;
    Frames(15);
    EXPECT_NEAR(scaled.value, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(real.value, 1);
}

TEST_F(TweenTest, ScaledTweenAtOneHundredthScaleLastsAHundredTimesLonger) {
    Time::timeScale = 0.01f;
    bool done = false;
    int frame = 0;
    Tweens::DelayedCall(0.01f, [&] { done = true; });
    // A delay of 0.01 s at scale 0.01 needs 1 s of real frames, about 60. The limit of 200 ends
    // the loop if the call never comes.
    while (!done && frame < 200) {
        Engine::Step(1.0 / 60.0);
        ++frame;
    }
    EXPECT_NEAR(frame, 60, 1);
}

TEST_F(TweenTest, FromStartsAtOnceAtTheGivenValueAndEndsAtThePresentOne) {
    Prop p;
    p.value = 7;
    // From swaps the ends: the 2 passed as the end becomes the start and the present 7 becomes the
    // end. The value jumps to 2 at once, and half way it is (2 + 7) / 2 = 4.5.
    auto* t = p.Tween(2, 0.5f)->From();
    EXPECT_EQ(p.value, 2);
    Frames(15);
    EXPECT_NEAR(p.value, 4.5f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(p.value, 7);
    (void)t;

    Prop q;
    q.value = 10;
    auto* tq = q.Tween(0, 0.5f);
    // Set before From, so that -4 is taken as an offset from the present value: 10 - 4 = 6.
    tq->SetRelative();
    tq->From(-4.0f);  // from 6 back to 10
    EXPECT_EQ(q.value, 6);
    Frames(30);
    EXPECT_FLOAT_EQ(q.value, 10);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Prop p;
    p.value = 2;
    // The end is 2 + 3 = 5; taken as absolute, the same call would stop at 3.
    p.Tween(3, 0.5f)->SetRelative();
    Frames(30);
    EXPECT_FLOAT_EQ(p.value, 5);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    Prop p;
    p.value = -4;
    auto* t = p.Tween(6, 5.0f);  // 10 units at 5 units per second: 2 s
    // The duration argument now counts as a speed. The 2 s span 120 frames, so after 60 the value
    // is -4 + 5 = 1, and frame 120 is the first to reach the end.
    t->SetSpeedBased();
    Frames(60);
    EXPECT_FLOAT_EQ(t->Duration(), 2.0f);
    EXPECT_NEAR(p.value, 1.0f, 1e-3f);
    Frames(59);
    EXPECT_TRUE(t->IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(p.value, 6);
    EXPECT_EQ(p.completes, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstFrame) {
    Prop p;
    p.Tween(4, 0);
    // Start and completion both fall in this one frame, and each callback still runs once.
    Frames(1);
    EXPECT_EQ(p.value, 4);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.completes, 1);
}

TEST_F(TweenTest, PausePlayCompleteKill) {
    Prop a, b, c;
    auto* ta = a.Tween();
    auto* tb = b.Tween();
    auto* tc = c.Tween();
    Frames(15);
    ta->Pause();
    EXPECT_FALSE(ta->IsPlaying());
    tb->Complete();  // at the end at once, with its callbacks
    EXPECT_FLOAT_EQ(b.value, 1);
    EXPECT_EQ(b.completes, 1);
    EXPECT_FALSE(tb->IsActive());
    tc->Kill();  // stays where it is, no callback
    // These frames would have finished all three tweens. Only b is at its end, since a is paused
    // and c is dead.
    Frames(15);
    EXPECT_NEAR(a.value, 0.5f, 1e-4f);
    ta->Play();
    Frames(15);
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_EQ(a.completes, 1);
    EXPECT_NEAR(c.value, 0.5f, 1e-4f);
    EXPECT_EQ(c.completes, 0);
    // Read again 30 frames after Complete, so a second completion of b would show here.
    EXPECT_EQ(b.completes, 1);
}

TEST_F(TweenTest, KeptTweenCanBeRestarted) {
    Prop p;
    auto* t = p.Tween();
    t->SetAutoKill(false);
    // The tween ends on frame 30; the ten frames beyond it must not complete it again or remove
    // it.
    Frames(40);
    EXPECT_TRUE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(p.completes, 1);
    t->Restart();
    // Restart writes the start value itself, before any frame runs.
    EXPECT_EQ(p.value, 0);
    Frames(15);
    EXPECT_NEAR(p.value, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(p.completes, 2);
    EXPECT_EQ(p.starts, 1);  // OnStart is once per tween
    t->Kill();
    Frames(1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, KillFromItsOwnCallbackStopsEverythingAfter) {
    Prop p;
    auto* t = p.Tween();
    // This takes the place of Prop's own counter. Were both to run, updates would go up by two a
    // frame and this callback would see 2, 4 and 6 but not 5.
    t->OnUpdate([&p, t] {
        if (++p.updates == 5) t->Kill();
    });
    Frames(40);
    EXPECT_EQ(p.updates, 5);
    EXPECT_EQ(p.completes, 0);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    Prop p;
    // The callback throws on every update, yet the value must still reach 1 and OnComplete must
    // still run. The second tween shows that the exception does not stop the others in the frame.
    p.Tween()->OnUpdate([] { throw std::runtime_error("boom"); });
    Prop other;
    other.Tween();
    Frames(30);
    EXPECT_FLOAT_EQ(p.value, 1);
    EXPECT_FLOAT_EQ(other.value, 1);
    EXPECT_EQ(p.completes, 1);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(TweenTest, ASetterThatThrowsKillsOnlyItsTween) {
    int calls = 0;
    Tweens::To<float>([] { return 0.0f; },
                      [&](float) {
                          ++calls;
                          throw std::runtime_error("gone");
                      },
                      1, 0.5f);
    Prop other;
    other.Tween();
    Frames(30);
    // Unlike a throwing callback, a throwing setter ends the tween: one call and one logged error
    // in 30 frames.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(other.value, 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TweenTest, TweensMadeInACallbackRunFromTheNextFrame) {
    Prop a, b;
    a.Tween()->OnComplete([&] { b.Tween(); });
    Frames(30);
    // b is created during frame 30 and must not be advanced by it; otherwise it would already
    // stand at 1/30.
    EXPECT_EQ(b.value, 0);
    Frames(15);
    EXPECT_NEAR(b.value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillById) {
    Prop a, b, c, d;
    a.Tween()->SetId(7);
    b.Tween()->SetId(8);
    c.Tween()->SetId("hand");
    d.Tween();
    Frames(15);
    // The returned number is how many tweens matched, so an id that nothing carries gives 0.
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(Tweens::Kill("hand"), 1);
    EXPECT_EQ(Tweens::Kill(99), 0);
    EXPECT_EQ(Tweens::Kill(""), 0);  // no id is not an id
    EXPECT_EQ(Tweens::Complete(8), 1);
    EXPECT_FLOAT_EQ(b.value, 1);
    Frames(15);
    EXPECT_NEAR(a.value, 0.5f, 1e-4f);
    EXPECT_NEAR(c.value, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(d.value, 1);
    // By now a and c are killed, b was completed by hand and d ended on frame 30, so nothing is
    // left to kill.
    EXPECT_EQ(Tweens::KillAll(), 0);
}

TEST_F(TweenTest, KillPauseAndCompleteByTarget) {
    GameObject* hand = GameObject::Create("hand");
    GameObject* other = GameObject::Create("other");
    Prop a, b, c;
    a.Tween(1, 0.5f, hand->transform());  // a component of the hand
    b.Tween(1, 0.5f, hand);
    c.Tween(1, 0.5f, other->transform());
    Frames(6);
    EXPECT_TRUE(Tweens::IsTweening(hand));
    // Only a is held, at 6/30 = 0.2, while b goes on to 12/30 = 0.4.
    EXPECT_EQ(Tweens::Pause(hand->transform()), 1);  // a component matches only its own
    Frames(6);
    EXPECT_NEAR(a.value, 0.2f, 1e-4f);
    // The count is of matching tweens, not of those that were paused: b was already running and is
    // included.
    EXPECT_EQ(Tweens::Play(hand), 2);
    EXPECT_EQ(Tweens::Complete(other->transform()), 1);
    EXPECT_EQ(c.completes, 1);
    EXPECT_EQ(Tweens::Kill(hand), 2);  // the object matches its components' tweens too
    EXPECT_FALSE(Tweens::IsTweening(hand));
    Frames(30);
    EXPECT_NEAR(a.value, 0.2f, 1e-4f);
    EXPECT_NEAR(b.value, 0.4f, 1e-4f);
    EXPECT_EQ(a.completes + b.completes, 0);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutFurtherCallbacks) {
    GameObject* go = GameObject::Create("mark");
    Prop p;
    auto* t = p.Tween(1, 0.5f, go);
    TweenHandle h = t->handle();
    Frames(10);
    int updates = p.updates;
    Object::Destroy(go);
    // The handle is asked before another frame runs, so the tween has to notice the destroyed
    // target by itself.
    EXPECT_FALSE(h.IsActive());  // at once, not at the end of the frame
    float at = p.value;
    Frames(40);
    EXPECT_EQ(p.updates, updates);
    EXPECT_EQ(p.value, at);
    EXPECT_EQ(p.completes, 0);
    EXPECT_EQ(Tweens::Count(), 0u);
}

// Destroys its object from Update, before the tweens of that frame run.
struct Destroyer : Behaviour {
    // Number of the Update that destroys the object: 5 means the fifth. Left at 0, the first
    // Update takes it to -1 and the test for zero is missed.
    int when = 0;
    void Update() override {
        if (--when == 0) Destroy(gameObject());
    }
};

TEST_F(TweenTest, TargetDestroyedEarlierInTheFrameGetsNoTweenCallbackThatFrame) {
    GameObject* go = GameObject::Create("box");
    go->AddComponent<Destroyer>()->when = 5;
    Prop p;
    p.Tween(1, 0.5f, go->transform());
    Frames(10);
    // Frames 1 to 4 update the tween. In frame 5 the object is gone before the tweens run, so
    // there is no fifth update.
    EXPECT_EQ(p.updates, 4);
}

TEST_F(TweenTest, TweensWithoutTargetAreDroppedByAnEngineReset) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // Five frames are well short of the 30 that the call waits for, so it is still pending at the
    // reset.
    Frames(5);
    Engine::Reset();
    Frames(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ColourVectorAndRotationValues) {
    Color colour = Color::white();
    Vector2 anchored{0, 0};
    Quaternion rotation = Quaternion::identity();
    Tweens::To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::clear(), 0.5f)
        ->SetEase(Ease::Linear);
    Tweens::To<Vector2>([&] { return anchored; }, [&](Vector2 v) { anchored = v; },
                        Vector2{-262, -192}, 0.5f)
        ->SetEase(Ease::Linear);
    Tweens::ToEuler([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, {0, 0, 90}, 0.5f)
        ->SetEase(Ease::Linear);
    // Half way, each component is half way by itself: -262 / 2 = -131 for x, and 45 of the 90
    // degrees about z.
    Frames(15);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(anchored.x, -131, 1e-2f);
    EXPECT_NEAR(rotation.eulerAngles().z, 45, 1e-2f);
    Frames(15);
    // Colour and vector must land exactly on the end value; the rotation gets a tolerance because
    // its angle is computed back from a quaternion.
    EXPECT_EQ(colour, Color::clear());
    EXPECT_EQ(anchored, (Vector2{-262, -192}));
    EXPECT_NEAR(rotation.eulerAngles().z, 90, 1e-2f);
}

TEST_F(TweenTest, FloatValueOfItsOwn) {
    std::vector<float> seen;
    Tweens::Float(10, 0, 0.5f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
    Frames(30);
    // One setter call per frame. The check is fatal because the next lines index the vector;
    // seen[14] is the 15th frame, half way from 10 to 0.
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_NEAR(seen[14], 5, 1e-3f);
    EXPECT_EQ(seen.back(), 0);
}

TEST_F(TweenTest, LoopTypesReadFromText) {
    LoopType t = LoopType::Restart;
    EXPECT_TRUE(TryParseLoopType("pingPong", t));
    EXPECT_EQ(t, LoopType::Yoyo);
    // t holds Yoyo from the step before, so Restart here proves that the parser wrote it.
    EXPECT_TRUE(TryParseLoopType("loop", t));
    EXPECT_EQ(t, LoopType::Restart);
    EXPECT_TRUE(TryParseLoopType("Incremental", t));
    EXPECT_EQ(t, LoopType::Incremental);
    EXPECT_FALSE(TryParseLoopType("sideways", t));
}

}  // namespace
