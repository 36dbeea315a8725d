// Routines and waits against the frame clock; fixed steps; delayed calls.
#include <cmath>

#include "CoreFixture.h"
#include "engine/core/Random.h"

using namespace kq;
using namespace kq::testing;
using V = std::vector<std::string>;

namespace {

// An empty component that only serves as the owner of the routines started in these tests.
struct Host : Behaviour {};

Host* MakeHost(const std::string& name = "H") {
    Engine::BeginBuild();
    Host* h = GameObject::Create(name)->AddComponent<Host>();
    Engine::EndBuild();
    return h;
}

// Frame on which `flag` first became true, counting from the current frame.
int FramesUntil(const bool& flag, int limit) {
    // Steps first and checks afterwards, so the smallest result is 1, and -1 means the flag stayed
    // false through all frames up to the limit. The flag is taken by reference so that changes
    // made by a routine are seen here.
    for (int i = 1; i <= limit; ++i) {
        Engine::Step(1.0 / 60.0);
        if (flag) return i;
    }
    return -1;
}

// Awaiting nullptr suspends for one frame. The flags are passed as pointers because the routine
// goes on after the starting call has returned, so the variables behind them must live as long as
// it can still run.
Routine Steps(bool* a, bool* b) {
    *a = true;
    co_await nullptr;
    *b = true;
}

Routine WaitScaled(float seconds, bool* done) {
    co_await WaitForSeconds{seconds};
    *done = true;
}

Routine WaitReal(float seconds, bool* done) {
    co_await WaitForSecondsRealtime{seconds};
    *done = true;
}

Routine WaitFlag(const bool* flag, bool* done) {
    // The condition captures the pointer by value and reads the flag afresh at each check, so a
    // change made by the test is noticed.
    co_await WaitUntil{[flag] { return *flag; }};
    *done = true;
}

Routine Counter(int* count) {
    for (;;) {
        // Counts before waiting, so the count is already 1 when StartCoroutine returns and grows
        // by one with each frame.
        ++*count;
        co_await nullptr;
    }
}

Routine Child(int* order) {
    // Two waits keep the child busy over several frames, so a caller that did not wait for it
    // would read the order value too early.
    co_await nullptr;
    co_await nullptr;
    *order = 1;
}

Routine Parent(int* order, bool* done) {
    co_await Child(order);
    *done = *order == 1;
}

Routine Throws(bool* after) {
    // Waits first, so the exception is thrown while the engine resumes the routine in a later
    // frame and not inside StartCoroutine.
    co_await nullptr;
    throw std::runtime_error("routine failed");
    *after = true;
}

}  // namespace

TEST_F(CoreTest, FirstSegmentRunsInsideStartCoroutineTheRestNextFrame) {
    Host* h = MakeHost();
    bool a = false, b = false;
    h->StartCoroutine(Steps(&a, &b));
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    Frames(1);
    EXPECT_TRUE(b);
}

TEST_F(CoreTest, ScaledWaitAtTimeScaleHundredthLastsOneRealSecond) {
    Host* h = MakeHost();
    Time::timeScale = 0.01f;
    bool done = false;
    // At a scale of 0.01, a wait of 0.01 scaled seconds takes 0.01 / 0.01 = 1 real second, or 60
    // frames.
    h->StartCoroutine(WaitScaled(0.01f, &done));
    int frames = FramesUntil(done, 200);
    EXPECT_NEAR(frames, 60, 1);
}

// Scaled waits last seconds / scale, so 0.5 s at scale 0.5 takes 60 frames and at scale 0 never
// ends. Real waits ignore the scale. Zero and negative waits still end, within a frame or two.
TEST_F(CoreTest, WaitsAgainstTheirClock) {
    struct Case {
        const char* label;
        float scale;
        bool real;
        float seconds;
        int frames;  // expected frames at 60 fps; -1: never within 200 frames
    };
    const Case cases[] = {
        {"scaled at 1", 1.0f, false, 0.5f, 30},   {"scaled at 0.5", 0.5f, false, 0.5f, 60},
        {"scaled at 0", 0.0f, false, 0.5f, -1},   {"real at 0", 0.0f, true, 0.5f, 30},
        {"real at 0.01", 0.01f, true, 1.0f, 60},  {"zero wait", 1.0f, false, 0.0f, 1},
        {"negative wait", 1.0f, false, -1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::Reset();
        Host* h = MakeHost();
        // Set after Reset and before the routine starts, so the whole wait runs at the scale of
        // this case.
        Time::timeScale = c.scale;
        bool done = false;
        h->StartCoroutine(c.real ? WaitReal(c.seconds, &done) : WaitScaled(c.seconds, &done));
        int frames = FramesUntil(done, 200);
        if (c.frames < 0)
            EXPECT_EQ(frames, -1);
        else
            EXPECT_NEAR(frames, c.frames, 1);
    }
}

TEST_F(CoreTest, WaitUntilIsCheckedEveryFrameAlsoWhenPaused) {
    Host* h = MakeHost();
    // With the scaled clock stopped, only a check made on every frame can notice the flag.
    Time::timeScale = 0;
    bool flag = false, done = false;
    h->StartCoroutine(WaitFlag(&flag, &done));
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(CoreTest, RoutineEndsSilentlyWithItsObjectButNotWithItsComponentDisabled) {
    struct Case {
        const char* label;
        std::function<void(Host*)> act;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"component disabled", [](Host* h) { h->set_enabled(false); }, true},
        {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }, false},
        {"object deactivated and reactivated",
         [](Host* h) {
             // No frame passes between the two calls. Switching the object off ends its routines
             // at once, and switching it on again does not revive them.
             h->gameObject()->SetActive(false);
             h->gameObject()->SetActive(true);
         },
         false},
        {"object destroyed", [](Host* h) { Object::Destroy(h->gameObject()); }, false},
        {"stop all", [](Host* h) { h->StopAllCoroutines(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::Reset();
        Host* h = MakeHost();
        int count = 0;
        h->StartCoroutine(Counter(&count));
        Frames(2);
        // One count comes from the segment run inside StartCoroutine and two come from the frames.
        EXPECT_EQ(count, 3);
        c.act(h);
        Frames(3);
        // A surviving routine adds one count for each of the three frames, 3 + 3 = 6; an ended one
        // stays at 3.
        EXPECT_EQ(count, c.keepsRunning ? 6 : 3);
    }
}

TEST_F(CoreTest, StopCoroutineEndsOnlyThatRoutine) {
    Host* h = MakeHost();
    int a = 0, b = 0;
    Coroutine ra = h->StartCoroutine(Counter(&a));
    h->StartCoroutine(Counter(&b));
    h->StopCoroutine(ra);
    EXPECT_FALSE(ra.isRunning());
    Frames(2);
    // The stopped routine had only run its first segment, so it stays at 1. The other one reaches
    // 1 + 2 = 3 on the same host.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(CoreTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    Host* h = MakeHost();
    int order = 0;
    bool done = false;
    h->StartCoroutine(Parent(&order, &done));
    Frames(1);
    EXPECT_FALSE(done);
    // The child needs two frames to pass its two waits. Checking after the third leaves a frame
    // for the caller to resume.
    Frames(2);
    EXPECT_TRUE(done);
}

TEST_F(CoreTest, ThrowingRoutineIsLoggedAndEnded) {
    Host* h = MakeHost();
    bool after = false;
    h->StartCoroutine(Throws(&after));
    // The exception comes in the first frame; the second shows that the routine is not resumed
    // after it.
    Frames(2);
    EXPECT_FALSE(after);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("routine failed"), std::string::npos);
}

TEST_F(CoreTest, StartCoroutineOnInactiveObjectDoesNotStart) {
    Host* h = MakeHost();
    h->gameObject()->SetActive(false);
    int count = 0;
    Coroutine c = h->StartCoroutine(Counter(&count));
    EXPECT_FALSE(c.isRunning());
    // Not even the first segment ran, although it normally runs inside StartCoroutine.
    EXPECT_EQ(count, 0);
}

TEST_F(CoreTest, FixedStepsPerSecondFollowTheTimeScale) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override {
            ++steps;
            // Inside a fixed step, deltaTime reads the fixed step length, whatever the time scale
            // of the case.
            EXPECT_FLOAT_EQ(Time::deltaTime, 0.02f);
        }
    };
    struct Case {
        float scale;
        int seconds;
        int steps;
    };
    // The expected count is scale * seconds / 0.02: 0.5 * 1 / 0.02 = 25 and 0.01 * 10 / 0.02 = 5.
    // At scale 0 no fixed step is due.
    for (Case c : {Case{1.0f, 1, 50}, Case{0.5f, 1, 25}, Case{0.01f, 10, 5}, Case{0.0f, 2, 0}}) {
        SCOPED_TRACE(c.scale);
        Engine::Reset();
        Engine::BeginBuild();
        Fixed* f = GameObject::Create("F")->AddComponent<Fixed>();
        Engine::EndBuild();
        Time::timeScale = c.scale;
        Frames(60 * c.seconds);
        EXPECT_NEAR(f->steps, c.steps, 1);
    }
}

TEST_F(CoreTest, InvokeCallsANamedOperationAfterScaledDelayUnlessCancelled) {
    struct Invoker : Behaviour {
        int fired = 0;
        void Awake() override {
            // Invoke finds operations by name, so the name has to be registered first. Awake runs
            // when the build ends, before the test calls Invoke.
            DefineMethod("Fire", [this] { ++fired; });
        }
    };
    Engine::BeginBuild();
    Invoker* inv = GameObject::Create("I")->AddComponent<Invoker>();
    Engine::EndBuild();
    inv->Invoke("Fire", 0.5f);
    EXPECT_TRUE(inv->IsInvoking("Fire"));
    // The delay of 0.5 s is 30 frames, so it is checked one frame before and one frame after.
    Frames(29);
    EXPECT_EQ(inv->fired, 0);
    Frames(2);
    EXPECT_EQ(inv->fired, 1);
    EXPECT_FALSE(inv->IsInvoking("Fire"));

    inv->Invoke("Fire", 0.1f);
    inv->CancelInvoke("Fire");
    // 20 frames are 0.33 s, well past the cancelled delay of 0.1 s, so a call that was still
    // pending would have raised the count to 2.
    Frames(20);
    EXPECT_EQ(inv->fired, 1);

    inv->Invoke("Missing", 0.1f);  // logged, nothing scheduled
    EXPECT_FALSE(errors.empty());
}

TEST_F(CoreTest, TimeAdvancesScaledAndRealClocks) {
    Time::timeScale = 0.5f;
    // 60 steps of 1/60 s make one real second, while the scaled clock gains half of that.
    Frames(60);
    EXPECT_NEAR(Time::time, 0.5f, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup, 1.0f, 1e-4);
    EXPECT_NEAR(Time::unscaledTime, 1.0f, 1e-4);
    EXPECT_EQ(Time::frameCount, 60);
    EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60, 1e-6);
}

TEST(RandomTest, RangesKeepTheirBounds) {
    Random::InitState(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        // The bounds alone would also hold for a generator stuck on one value. These flags show
        // that both the lowest value, 3, and the highest one, 5, are really drawn.
        sawLow |= v == 3;
        sawHigh |= v == 5;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // A source fixed at the largest 32-bit value makes the upper edge of each kind of range
    // testable without luck.
    Random::SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 3.0f), 3.0f);  // float ranges include the top
    EXPECT_EQ(Random::Range(0, 10), 5);                // 0xFFFFFFFF % 10
    // The fixed source has to be removed first; with it in place, the two draws below would match
    // whatever the seed.
    Random::SetSource(nullptr);
    Random::InitState(7);
    int first = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}
