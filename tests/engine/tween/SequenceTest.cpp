// Sequences stepped frame by frame: layout, callbacks, loops, timers, ownership and targets.
#include <map>

#include "TweenFixture.h"

using namespace kq;
using namespace kq::testing;

namespace {

// Plays sequences at 60 steps a second and compares the frame on which each named callback first
// ran with the time the layout gives it. Run counts a frame and then steps the engine, Marker
// makes callbacks that note that count in a map, and Part builds the small tweens that most
// timelines are made of. A time in seconds times 60 is therefore the expected frame: 0.75 s is
// frame 45.
class SequenceTest : public TweenTest {
  protected:
    // The frame on which each named event first happened.
    std::map<std::string, int> at;
    // Raised before the step, so callbacks of the very first step are recorded as frame 1, not 0.
    int frame = 0;
    // emplace leaves an existing key alone, so repeats in later loops don't move the recorded
    // frame. A test that wants to see a second run must clear the map first.
    void Mark(const std::string& name) { at.emplace(name, frame); }
    // The name is copied into the callback because callers pass temporaries such as name +
    // ".start".
    Tween::Callback Marker(const std::string& name) {
        return [this, name] { Mark(name); };
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Engine::Step(1.0 / 60.0);
        }
    }
    // A linear 0..1 float tween that marks its start and end.
    Tween* Part(float* value, float duration, const std::string& name) {
        // The callers' floats hold 0, which makes the range 0..1. Both lambdas keep the raw
        // pointer, so the float must outlive the tween.
        return Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1,
                                 duration)
            ->SetEase(Ease::Linear)
            ->OnStart(Marker(name + ".start"))
            ->OnComplete(Marker(name + ".end"));
    }
};

TEST_F(SequenceTest, ItemsLandWhereTheTimelineSays) {
    float a = 0, b = 0, c = 0;
    kq::Sequence* s = Tweens::Sequence();
    // Join starts b together with the item appended last, the callback at 0.75, and not after it.
    // Insert places c by absolute time, and its end at 1.5 stretches the sequence beyond b's end
    // at 1.25.
    s->Append(Part(&a, 0.5f, "a"))             // 0 .. 0.5
        ->AppendInterval(0.25f)                // .. 0.75
        ->AppendCallback(Marker("cb"))         // 0.75
        ->Join(Part(&b, 0.5f, "b"))            // 0.75 .. 1.25
        ->InsertCallback(0.1f, Marker("ins"))  // 0.1
        ->Insert(1.0f, Part(&c, 0.5f, "c"));   // 1.0 .. 1.5
    s->OnStart(Marker("seq.start"))->OnComplete(Marker("seq.end"));
    EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
    EXPECT_EQ(Tweens::Count(), 1u);  // the parts belong to the sequence
    Run(100);
    // Items at time 0 fire in the first step, hence frame 1. The sequence ends on the same frame
    // as its last part, 1.5 * 60 = 90.
    const std::map<std::string, int> expected = {
        {"seq.start", 1}, {"a.start", 1},  {"ins", 6},    {"a.end", 30}, {"cb", 45},
        {"b.start", 45},  {"c.start", 60}, {"b.end", 75}, {"c.end", 90}, {"seq.end", 90},
    };
    EXPECT_EQ(at, expected);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(SequenceTest, PrependIntervalAndDelayShiftEverything) {
    float a = 0;
    kq::Sequence* s = Tweens::Sequence();
    // The interval goes in last yet moves what is already there: a now runs from 0.5 to 1.0 and
    // the callback sits at 1.0.
    s->Append(Part(&a, 0.5f, "a"))->AppendCallback(Marker("cb"))->PrependInterval(0.5f);
    // The sequence's own delay is waited out before the timeline and isn't part of Duration, which
    // stays 1.0. So a starts at 0.25 + 0.5 = 0.75 s, frame 45.
    s->SetDelay(0.25f);
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    Run(44);
    EXPECT_EQ(a, 0);
    // Frame 60 is 1.0 s, which is 0.25 s into a's half second.
    Run(16);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Run(20);
    const std::map<std::string, int> expected = {{"a.start", 45}, {"a.end", 75}, {"cb", 75}};
    EXPECT_EQ(at, expected);
}

TEST_F(SequenceTest, ATweenDelayInsideASequenceCounts) {
    float a = 0;
    kq::Sequence* s = Tweens::Sequence();
    // Unlike a delay on the sequence itself, the delay of a part takes up room on the timeline:
    // 0.5 waiting plus 0.5 playing gives 1.0, and a.start comes only at frame 30.
    s->Append(Part(&a, 0.5f, "a")->SetDelay(0.5f))->AppendCallback(Marker("cb"));
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    Run(70);
    const std::map<std::string, int> expected = {{"a.start", 30}, {"a.end", 60}, {"cb", 60}};
    EXPECT_EQ(at, expected);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartWithTheirCallbacks) {
    float a = 0;
    int first = 0, last = 0;
    kq::Sequence* s = Tweens::Sequence();
    s->AppendCallback([&] { ++first; })
        ->Append(Part(&a, 0.5f, "a"))
        ->AppendCallback([&] { ++last; })
        ->SetLoops(3);
    Run(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // Frame 30 is the end of one loop and the start of the next. Both happen in the same step, so
    // the closing callback has run once, the opening one twice, and a is back at 0.
    Run(15);
    EXPECT_EQ(first, 2);  // the second loop began on this frame
    EXPECT_EQ(last, 1);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    Run(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Run(60);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    float a = 0, b = 0;
    kq::Sequence* s = Tweens::Sequence();
    s->Append(Part(&a, 0.5f, "a"))->Append(Part(&b, 0.5f, "b"))->SetLoops(2, LoopType::Yoyo);
    // Taken while the sequence is alive, so the test can ask about it after it has finished
    // without going through s.
    TweenHandle h = s->handle();
    Run(45);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Run(45);  // half way back: b undone, a still at its end
    EXPECT_NEAR(b, 0, 1e-4f);
    EXPECT_FLOAT_EQ(a, 1);
    // The timeline is 1 s long and turns at frame 60. Frame 105 is 0.75 s into the way back, in
    // the middle of a; frame 120 is its beginning, where the sequence ends.
    Run(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Run(15);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(SequenceTest, ALongFrameRunsEveryLoopItPassed) {
    int calls = 0;
    kq::Sequence* s = Tweens::Sequence();
    // Three loops of 0.5 s need 1.5 s, so the single step of 2 s below passes all of them and the
    // callback must run once for each.
    s->AppendInterval(0.5f)->AppendCallback([&] { ++calls; })->SetLoops(3)->SetUpdate(true);
    TweenHandle h = s->handle();
    Engine::Step(2.0);  // real time: not held back by the longest scaled frame
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(SequenceTest, DelayedCallsOnScaledAndRealTime) {
    Tweens::DelayedCall(0.5f, Marker("scaled"));
    Tweens::DelayedCall(0.5f, Marker("real"), true);
    // A delay of zero still waits for the next step, so it is marked on frame 1 rather than during
    // this call.
    Tweens::DelayedCall(0, Marker("now"));
    Run(10);
    // The scaled timer has used 10 of its 30 frames here. It stands still for the next 30 and
    // needs 20 more, which gives frame 60, while the real-time one fires at frame 30.
    Time::timeScale = 0;
    Run(30);
    Time::timeScale = 1;
    Run(30);
    const std::map<std::string, int> expected = {{"now", 1}, {"real", 30}, {"scaled", 60}};
    EXPECT_EQ(at, expected);
}

TEST_F(SequenceTest, SequenceBoundToADestroyedOwnerRunsNoMoreCallbacks) {
    GameObject* owner = GameObject::Create("screen");
    kq::Sequence* s = Tweens::Sequence(owner);
    s->AppendInterval(0.5f)->AppendCallback(Marker("late"));
    TweenHandle seq = s->handle();
    TweenHandle timer = Tweens::DelayedCall(0.5f, Marker("timer"), false, owner)->handle();
    Run(10);
    // Destroyed at frame 10, well before both callbacks fall due at frame 30, so an empty map
    // means they were dropped.
    Object::Destroy(owner);
    Run(60);
    EXPECT_TRUE(at.empty());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(SequenceTest, ATweenInsideWhoseTargetDiesIsSkippedAndTheRestGoesOn) {
    Transform* hand = NewTransform("hand");
    float a = 0;
    int handUpdates = 0;
    kq::Sequence* s = Tweens::Sequence();
    // The sequence has no owner of its own; only this part depends on hand. Counting its updates
    // shows the exact frame after which it is left out.
    s->Append(Tweens::LocalMove(hand, {4, 0, 0}, 0.5f)->OnUpdate([&] { ++handUpdates; }))
        ->Join(Part(&a, 0.5f, "a"))
        ->AppendCallback(Marker("cb"));
    Run(10);
    EXPECT_EQ(handUpdates, 10);
    Object::Destroy(hand->gameObject());
    Run(30);
    EXPECT_EQ(handUpdates, 10);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(at.count("cb"), 1u);
}

TEST_F(SequenceTest, RestartAfterATargetInsideWasFreedLeavesItAlone) {
    Transform* hand = NewTransform("hand");
    float a = 0;
    kq::Sequence* s = Tweens::Sequence();
    s->Append(Tweens::LocalMove(hand, {4, 0, 0}, 0.5f))->Join(Part(&a, 0.5f, "a"));
    // Without this the sequence would be removed when it finishes at frame 30, and the Restart
    // below would have nothing to act on.
    s->SetAutoKill(false);
    Run(10);
    Object::Destroy(hand->gameObject());
    Run(30);  // the hand is freed at the end of its frame
    s->Restart();
    EXPECT_FLOAT_EQ(a, 0);
    Run(30);
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(SequenceTest, RestartRewindsEveryTweenInside) {
    float a = 0, b = 0;
    kq::Sequence* s = Tweens::Sequence();
    s->Append(Part(&a, 0.5f, "a"))->Append(Part(&b, 0.5f, "b"))->AppendCallback(Marker("end"));
    s->SetAutoKill(false);
    Run(60);
    EXPECT_EQ(at.count("end"), 1u);
    // Restart puts the start values back at once, before another step, and does so for parts that
    // had already completed.
    s->Restart();
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
    // Marker keeps first frames only, so the old "end" entry has to go before the second run can
    // be seen.
    at.clear();
    Run(45);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Run(15);
    EXPECT_EQ(at.count("end"), 1u);
}

TEST_F(SequenceTest, KillAndCompleteASequence) {
    float a = 0;
    kq::Sequence* s = Tweens::Sequence();
    s->Append(Part(&a, 0.5f, "a"))->AppendInterval(1)->AppendCallback(Marker("cb"));
    s->SetId("level");
    Run(6);
    // Matches by id and returns how many were completed. Completing jumps to the end and still
    // runs the callbacks on the way, although only 0.1 s has been played.
    EXPECT_EQ(Tweens::Complete("level"), 1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(at.count("a.end"), 1u);
    EXPECT_EQ(at.count("cb"), 1u);

    float b = 0;
    kq::Sequence* k = Tweens::Sequence();
    k->Append(Part(&b, 0.5f, "b"))->AppendCallback(Marker("never"));
    Run(6);
    // Kill is the opposite of Complete: it stops at 0.1 s and none of the remaining callbacks run,
    // even after their time has passed.
    k->Kill();
    Run(60);
    EXPECT_EQ(at.count("never"), 0u);
    EXPECT_EQ(at.count("b.end"), 0u);
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoinAndChangesOnceStarted) {
    float a = 0, b = 0;
    Tween* started = Part(&a, 0.5f, "a");
    Run(1);
    kq::Sequence* s = Tweens::Sequence();
    // Each of these three calls reports one error and leaves the sequence usable, as the valid
    // Append afterwards shows.
    s->Append(started);  // already running on its own
    s->Append(nullptr);
    s->Append(s);
    EXPECT_EQ(errors.size(), 3u);
    s->Append(Part(&b, 0.5f, "b"));
    Run(1);
    s->AppendCallback(Marker("late"));  // the sequence has started
    EXPECT_EQ(errors.size(), 4u);
    Run(40);
    EXPECT_FLOAT_EQ(a, 1);  // still its own
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(at.count("late"), 0u);
}

TEST_F(SequenceTest, InfiniteLoopsInsideASequencePlayOnce) {
    float a = 0;
    kq::Sequence* s = Tweens::Sequence();
    // Endless loops would give the sequence no end to place the callback at, so the part counts as
    // a single pass of 0.5 s.
    s->Append(Part(&a, 0.5f, "a")->SetLoops(-1))->AppendCallback(Marker("cb"));
    EXPECT_FLOAT_EQ(s->Duration(), 0.5f);
    Run(31);
    // If the callback never ran, operator[] would add a 0 and the comparison would fail.
    EXPECT_EQ(at["cb"], 30);
}

TEST_F(SequenceTest, NestedSequences) {
    float a = 0, b = 0;
    kq::Sequence* inner = Tweens::Sequence();
    inner->Append(Part(&a, 0.5f, "a"))->AppendCallback(Marker("inner"));
    kq::Sequence* outer = Tweens::Sequence();
    // The inner timeline is shifted as a block by 0.25 s, so its callback at 0.5 lands at 0.75,
    // frame 45, the same frame on which b starts.
    outer->AppendInterval(0.25f)->Append(inner)->Append(Part(&b, 0.5f, "b"));
    EXPECT_FLOAT_EQ(outer->Duration(), 1.25f);
    Run(80);
    const std::map<std::string, int> expected = {
        {"a.start", 15}, {"a.end", 45}, {"inner", 45}, {"b.start", 45}, {"b.end", 75}};
    EXPECT_EQ(at, expected);
}

}  // namespace
