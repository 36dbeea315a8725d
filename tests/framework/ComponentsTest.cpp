// The tween player and the scene decorations on a headless scene, frame by frame.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "framework/PanelWorldLink.h"
#include "framework/PlayITween.h"
#include "framework/PlayStartHook.h"
#include "framework/SceneDecorations.h"

namespace kq {
namespace {

// Builds small scenes in code, steps them with a fixed frame time and compares the components'
// state with times and sizes worked out by hand. A test opens a build with Make or
// Engine::BeginBuild, sets the fields, closes the build with Done and only then steps frames.
// Engine::Reset before and after each test drops the scene, but listeners, the random source and
// the screen size are put back by the tests that change them.
class Components : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Time::timeScale = 1;
    }
    void TearDown() override { Engine::Reset(); }
    // Steps whole frames of 1/50 s.
    void Step(double seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest frame, so a product that comes
        // out just under a whole number, such as 229.999 for 4.6 s, still gives 230 frames.
        for (int f = 0; f < int(seconds * 50 + 0.5); ++f) Engine::Step(0.02);
    }
    template <class T>
    T* Make(const std::string& name) {
        // The build is left open on purpose: fields set between Make and Done are in place before
        // the component wakes. Each Make needs its Done.
        Engine::BeginBuild();
        T* c = GameObject::Create(name)->AddComponent<T>();
        return c;
    }
    void Done() { Engine::EndBuild(); }
};

TEST_F(Components, RepeatingSoundPlaysAtItsIntervalsWithTheLaterVolume) {
    auto* player = Make<AudioRepeatPlayer>("Spray");
    player->sprayAudioSource = player->gameObject()->AddComponent<AudioSource>();
    player->sprayAudioClip = {AudioClips::Get("spray")};
    player->delay = 2;
    player->secondDelay = 5;
    player->startAudioSound = 0.2f;
    player->finalAudioSound = 0.7f;
    Done();
    std::vector<std::pair<double, float>> plays;
    // The listener writes to the local plays, so it has to be removed before the test returns.
    int id = Media::AddListener([&](const MediaRequest& r) {
        if (r.what == "repeat") plays.push_back({Time::timeAsDouble, r.volume});
    });
    Step(12.5);
    Media::RemoveListener(id);
    ASSERT_EQ(plays.size(), 4u);
    // The first repeat comes after delay (2 s), the later ones secondDelay apart: 2 + 5 = 7 and 7
    // + 5 = 12. The next would be at 17 s, past the 12.5 s stepped.
    const double at[] = {0, 2, 7, 12};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(plays[i].first, at[i], 0.05) << i;
        EXPECT_FLOAT_EQ(plays[i].second, i == 0 ? 0.2f : 0.7f) << i;
    }
}

TEST_F(Components, MoverVisitsAllButItsLastPointThenJumpsBack) {
    auto* mover = Make<MovingObjects>("Mover");
    mover->pos = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mover->movingSpeed = 5;
    mover->idealDis = 0.05f;
    Done();
    std::vector<int> visited;
    for (int f = 0; f < 200; ++f) {
        Engine::Step(0.02);
        // Only changes of index are kept, so visited is the order of the targets and not one entry
        // a frame.
        if (visited.empty() || visited.back() != mover->index) visited.push_back(mover->index);
    }
    ASSERT_GE(visited.size(), 4u);
    // Index 3, the last point, is never a target: after point 2 the mover starts again from 0. At
    // 5 units a second a side of length 1 takes about 0.2 s, so 4 s of frames are ample for four
    // targets.
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 4),
              (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(Components, CameraFitsTheDesignWidthAndKeepsTheBottomEdge) {
    Screen::width = 1080;
    Screen::height = 2340;
    auto* fit = Make<CameraSizeHandler>("Main Camera");
    Camera* cam = fit->gameObject()->AddComponent<Camera>();
    fit->cam = cam;
    fit->width = 10;
    fit->height = 20;
    Done();
    Step(0.02);
    // Half the design width times the screen's height over its width: 5 * 2340 / 1080 = 10.833.
    EXPECT_NEAR(cam->orthographicSize, 10.833f, 0.001f);
    // The design's half height is 10, so the bottom edge lies at -10. With the larger view the
    // camera must rise by 10.833 - 10 = 0.833 to keep it there.
    EXPECT_NEAR(fit->transform()->position().y, 0.833f, 0.001f);
    // The screen size is static and outlives the scene, so it is put back for the tests that
    // follow.
    Screen::width = 1080;
    Screen::height = 1920;
}

TEST_F(Components, AStarThatShinesGoesOutFiveSecondsLater) {
    uint32_t next = 0;
    Random::SetSource([&] { return next++; });  // stars 0, 1, 2, 0, ... in turn
    auto* stars = Make<ShinningStars>("Stars");
    std::vector<Animator*> a;
    AnimatorControllerPtr shine = AnimatorController::Create("Star");
    shine->AddParameter("Shine", AnimatorControllerParameterType::Bool);
    for (int i = 0; i < 3; ++i) {
        a.push_back(GameObject::Create("Star" + std::to_string(i))->AddComponent<Animator>());
        // The three animators share one controller, yet each keeps its own value of Shine, as the
        // checks on a[0] and a[1] rely on.
        a.back()->runtimeAnimatorController = shine;
        stars->animators.push_back(a.back());
    }
    Done();
    // Shines begin at 1, 4, 7, 10 s; each lights its star 3 s later for 5 s.
    Step(4.2);
    // Star 0 is lit from 4 to 9 s and star 1 from 7 to 12 s. The checks at 4.2, 8.8, 9.2 and 13.2
    // s fall just inside or outside these spans, and show that overlapping shines do not cut each
    // other short.
    EXPECT_TRUE(a[0]->GetBool("Shine"));
    Step(4.6);  // 8.8 s: the shines of 4 and 7 s have begun meanwhile
    EXPECT_TRUE(a[0]->GetBool("Shine"));
    EXPECT_TRUE(a[1]->GetBool("Shine"));
    Step(0.4);  // 9.2 s
    EXPECT_FALSE(a[0]->GetBool("Shine"));
    EXPECT_TRUE(a[1]->GetBool("Shine"));
    Step(4.0);  // 13.2 s: star 0 again, from the shine of 10 s
    EXPECT_TRUE(a[0]->GetBool("Shine"));
    EXPECT_FALSE(a[1]->GetBool("Shine"));
    // The source refers to the local next, so it must not stay installed after the test.
    Random::SetSource(nullptr);
}

TEST_F(Components, TweenPlayerSnapsBackToItsWorldStartOnEveryEnabling) {
    auto* tw = Make<PlayITween>("Mover");
    tw->transform()->set_position({2, 3, 0});
    tw->transform()->set_eulerAngles({0, 0, 30});
    tw->callType = PlayITween::CallType::OnEnabling;
    tw->playFromInitialValues = true;
    tw->isLocal = false;
    tw->tweenType = PlayITween::TweenType::MoveTo;
    tw->tweenValue = {10, 3, 0};
    tw->duration = 1;
    Done();
    Step(1.1);
    EXPECT_NEAR(tw->transform()->position().x, 10, 0.01);
    tw->gameObject()->SetActive(false);
    tw->gameObject()->SetActive(true);
    // No frame is stepped between the enabling and this check: the snap back has to happen within
    // SetActive itself, not in a later update.
    EXPECT_NEAR(tw->transform()->position().x, 2, 0.01);
    EXPECT_NEAR(tw->transform()->eulerAngles().z, 30, 0.01);
    Step(1.1);
    EXPECT_NEAR(tw->transform()->position().x, 10, 0.01);
}

TEST_F(Components, TweenPlayerReverseRotatesBackToItsLocalStart) {
    auto* tw = Make<PlayITween>("Spinner");
    tw->transform()->set_localEulerAngles({0, 0, 10});
    tw->callType = PlayITween::CallType::Manual;
    tw->tweenType = PlayITween::TweenType::RotateTo;
    tw->tweenValue = {0, 0, 90};
    tw->duration = 0.5f;
    int actions = 0;
    tw->eventCallbacks.push_back([&] { ++actions; });
    Done();
    // This wait is as long as the whole tween, so one started by itself would already have turned
    // the object.
    Step(0.5);
    EXPECT_NEAR(tw->transform()->localEulerAngles().z, 10, 0.01) << "manual: waits for its call";
    tw->PlayTween();
    Step(0.6);
    EXPECT_NEAR(tw->transform()->localEulerAngles().z, 90, 0.01);
    EXPECT_EQ(actions, 1);
    tw->PlayTweenReverse();
    Step(0.6);
    EXPECT_NEAR(tw->transform()->localEulerAngles().z, 10, 0.01);
    EXPECT_EQ(actions, 1) << "the reverse runs no actions";
    // The angle held before the forward play, 10, is what the reverse uses as its target.
    EXPECT_NEAR(tw->reverseTweenValue.z, 10, 0.01);
}

TEST_F(Components, TweenPlayerReverseTakesTheDurationAsASpeedToo) {
    auto* tw = Make<PlayITween>("Slider");
    tw->callType = PlayITween::CallType::Manual;
    tw->tweenType = PlayITween::TweenType::MoveTo;
    tw->tweenValue = {4, 0, 0};
    tw->durationType = PlayITween::DurationType::speed;
    tw->duration = 8;  // units a second: 4 units take 0.5 s each way
    Done();
    tw->PlayTween();
    Step(0.26);
    // After 0.26 s at 8 units a second the way covered is about 2.08, within 0.2 of the middle.
    // Were the 8 read as seconds, the object would have moved only about 0.13.
    EXPECT_NEAR(tw->transform()->localPosition().x, 2, 0.2);
    Step(0.3);
    EXPECT_NEAR(tw->transform()->localPosition().x, 4, 0.01);
    tw->PlayTweenReverse();
    Step(0.26);
    EXPECT_NEAR(tw->transform()->localPosition().x, 2, 0.2) << "a speed, not 8 seconds";
    Step(0.3);
    EXPECT_NEAR(tw->transform()->localPosition().x, 0, 0.01);
}

// AnimPlay plays the named clip of the object's own Animation (or a frame clip) and calls back
// after the length it really plays for.
TEST_F(Components, AnimPlayWaitsTheLengthOfTheClipItPlays) {
    struct Case {
        const char* clip;
        float speed;
        bool unscaled;
        float timeScale;
        double realWait;  // real seconds until the callback
        // Whether a clip is found under the name; it decides both isPlaying and the number of
        // warnings expected.
        bool plays;
    };
    const Case cases[] = {
        {"Spin", 1, false, 1, 0.8, true},         // own clip, scaled time
        {"Spin", 2, false, 1, 0.4, true},         // played at double speed
        {"Spin", 1, false, 0.5, 1.6, true},       // scaled time at half speed
        {"Spin", 1, true, 0.5, 0.8, true},        // an unscaled Animation ignores the time scale
        {"AnswerPop", 1, false, 0.5, 0.5, true},  // the frame's clip, in real time
        {"Missing", 1, false, 1, 0.0, false},     // nothing to play: called back at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " speed " + std::to_string(c.speed));
        // The fixture resets the engine once a test, so each case clears the scene of the one
        // before it here.
        Engine::Reset();
        Time::timeScale = 1;
        auto* k = Make<KivoScoringSystem>("Scorer");
        GameObject* go = GameObject::Create("Wheel");
        auto* anim = go->AddComponent<Animation>();
        // With automatic play off, isPlaying below can only come from AnimPlay.
        anim->playAutomatically = false;
        anim->useUnscaledTime = c.unscaled;
        AnimationClipPtr spin = AnimationClip::Create("Spin");
        // The last key sets the clip's length of 0.8 s. The real wait is that length over the
        // speed and, for scaled time, over the time scale: 0.8 / 1 / 0.5 = 1.6 s.
        spin->SetCurve("", "localEulerAngles.z", AnimationCurve::LinearKeys({{0, 0}, {0.8f, 90}}));
        anim->AddClip(spin, "Spin");
        Done();
        anim->GetState("Spin")->speed = c.speed;
        Time::timeScale = c.timeScale;
        int warnings = 0;
        int id = Debug::AddListener([&](LogLevel level, const std::string&) {
            if (level == LogLevel::Warning) ++warnings;
        });
        double calledAt = -1;
        const double start = Time::realtimeAsDouble;
        k->StartCoroutine(
            k->AnimPlay(anim, c.clip, [&] { calledAt = Time::realtimeAsDouble - start; }));
        // Checked before any frame is stepped: the routine has to start the clip in its first run,
        // inside StartCoroutine.
        EXPECT_EQ(anim->isPlaying(), c.plays);
        // The loop ends at the callback or after 150 frames, 3 s, which is well past the longest
        // wait of 1.6 s. If no callback comes, calledAt stays -1 and the comparison below fails.
        for (int f = 0; f < 150 && calledAt < 0; ++f) Engine::Step(0.02);
        Debug::RemoveListener(id);
        // The tolerance leaves room for two frames of 0.02 s.
        EXPECT_NEAR(calledAt, c.realWait, 0.045);
        EXPECT_EQ(warnings, c.plays ? 0 : 1) << "a name with no clip is reported";
    }
    Time::timeScale = 1;
}

TEST_F(Components, SpinnerPulsesBetweenItsSizes) {
    auto* r = Make<Rotate>("Pulse");
    r->m_speedPerAxis = {0, 0, 90};
    r->lowerSize = 1;
    r->UpperSize = 2;
    r->timer = 1.5f;
    Done();
    // Both start outside the range of sizes, so the first frame replaces them.
    float lo = 10, hi = 0;
    for (int f = 0; f < 300; ++f) {
        Engine::Step(0.02);
        lo = std::min(lo, r->transform()->localScale().x);
        hi = std::max(hi, r->transform()->localScale().x);
    }
    EXPECT_NEAR(lo, 1.0f, 0.05f);
    EXPECT_NEAR(hi, 2.0f, 0.05f);
    // The pulse leaves the depth out: z stays at 0.1 while x runs between 1 and 2.
    EXPECT_FLOAT_EQ(r->transform()->localScale().z, 0.1f);
}

TEST_F(Components, SpriteAnimationShowsFramesOnGrowingWaitsThenCallsBack) {
    auto* k = Make<KivoScoringSystem>("Scorer");
    Image* image = GameObject::Create("Icon")->AddComponent<Image>();
    Done();
    std::vector<SpritePtr> frames;
    for (const char* g : {"a", "b", "c"})
        frames.push_back(Sprites::Generate({SpriteShape::Circle, Color::white(), g}));
    std::vector<std::pair<double, int>> shown;
    double calledAt = -1;
    k->StartCoroutine(
        k->SpriteAnimation(image, frames, 0.07f, 0.005f, [&] { calledAt = Time::timeAsDouble; }));
    const double start = Time::timeAsDouble;
    for (int f = 0; f < 60; ++f) {
        // Looking before stepping catches the first picture at time 0, which the routine sets as
        // soon as it starts.
        for (int i = 0; i < 3; ++i)
            if (image->sprite == frames[size_t(i)] && (shown.empty() || shown.back().second != i))
                shown.push_back({Time::timeAsDouble - start, i});
        // Frames of 0.005 s instead of Step's 0.02 s, since the waits grow by only 0.005 s each.
        Engine::Step(0.005);
    }
    ASSERT_EQ(shown.size(), 3u);
    // Each wait starts when the routine resumes, so every wait may end up to a frame late.
    EXPECT_NEAR(shown[1].first, 0.07, 0.0051);
    // The waits are 0.07, 0.075 and 0.08 s, so the changes fall at 0.07 and 0.145 s, and the
    // callback comes at 0.225 s, after the last picture has had its wait too.
    EXPECT_NEAR(shown[2].first, 0.145, 0.0101);
    EXPECT_NEAR(calledAt - start, 0.225, 0.0151);
    // A single frame shows at once and never calls back.
    bool called = false;
    k->StartCoroutine(k->SpriteAnimation(image, {frames[0]}, 0.07f, 0, [&] { called = true; }));
    EXPECT_EQ(image->sprite, frames[0]);
    Step(1);
    EXPECT_FALSE(called);
}

TEST_F(Components, WithTheLifeAnimationThePlayEndsWhenItsFramesAreDone) {
    auto* k = Make<KivoScoringSystem>("Scorer");
    Image* icon = GameObject::Create("Life0")->AddComponent<Image>();
    k->healthBar.push_back(icon->gameObject());
    // Index 0 is the last life: the one HealthBar call below takes it to -1, which ends the play.
    k->healthIndex = 0;
    k->healthAnimIndex = true;
    Done();
    std::vector<SpritePtr> frames(4, Sprites::Generate({SpriteShape::Circle, Color::white(), "x"}));
    // The animation has to be under way before HealthBar is called, as the end of the play waits
    // for it. Four frames of 0.07 s take 0.28 s, so it is over within the 0.4 s stepped below.
    k->StartCoroutine(k->SpriteAnimation(icon, frames, 0.07f, 0, nullptr));
    k->HealthBar();
    EXPECT_EQ(k->healthIndex, -1);
    EXPECT_FALSE(k->playEnded()) << "the last life waits for its animation";
    Step(0.4);
    EXPECT_TRUE(k->playEnded());
    EXPECT_EQ(k->uploadsStarted, 1);
    k->HealthBar();  // a later call ends nothing more
    Step(1.5);
    EXPECT_EQ(k->uploadsStarted, 1);
    // One board in all, counted after 1.5 s more and in spite of the second HealthBar call.
    EXPECT_EQ(k->boardsOpened, 1);
}

}  // namespace
}  // namespace kq

namespace kq {
namespace {

// Counts its starts and frames, to see that nothing under a hidden world root runs.
class FrameCounter : public Behaviour {
  public:
    int starts = 0, frames = 0;
    void Start() override { ++starts; }
    void Update() override { ++frames; }
};

TEST_F(Components, WorldRootsFollowTheirPanelsAndHiddenWorldsRunNothing) {
    Engine::BeginBuild();
    GameObject* play = GameObject::Create("Play");
    GameObject* tutorial = GameObject::Create("Tutorial");
    GameObject* start = GameObject::Create("Start");
    play->SetActive(false);
    tutorial->SetActive(false);
    GameObject* playWorld = GameObject::Create("PlayWorld");
    GameObject* demoWorld = GameObject::Create("DemoWorld");
    // The counter itself is active; only its parent's state can keep it from starting.
    auto* counter =
        GameObject::Create("Counter", playWorld->transform())->AddComponent<FrameCounter>();
    // The watcher is an object of its own that stays active, as nothing runs on a panel or world
    // that is hidden.
    GameObject* watcher = GameObject::Create("Watcher");
    PanelWorldLink::Link(playWorld, {play, tutorial}, watcher);
    PanelWorldLink::Link(demoWorld, {start}, watcher);
    auto* hook = play->AddComponent<PlayStartHook>();
    int startsOfPlay = 0;
    hook->onPlayStart = [&] { ++startsOfPlay; };
    Done();
    Step(0.2);
    EXPECT_FALSE(playWorld->activeSelf());
    EXPECT_TRUE(demoWorld->activeSelf());
    // The world was created active, so a count of 0 means the link hid it before the counter's
    // first frame.
    EXPECT_EQ(counter->starts, 0);
    EXPECT_EQ(counter->frames, 0);

    start->SetActive(false);
    tutorial->SetActive(true);  // the tutorial shows the play world, and starts no play
    Step(0.1);
    EXPECT_FALSE(demoWorld->activeSelf());
    EXPECT_TRUE(playWorld->activeSelf());
    EXPECT_EQ(counter->starts, 1);
    tutorial->SetActive(false);
    play->SetActive(true);  // either panel keeps it
    // Between the two calls above both panels were off for a moment. No frame has passed, so the
    // world follows the panels within SetActive.
    EXPECT_TRUE(playWorld->activeSelf());
    EXPECT_EQ(startsOfPlay, 1);
    play->SetActive(false);  // a count-down after a pause shows the panel again: no second start
    EXPECT_FALSE(playWorld->activeSelf());
    const int frames = counter->frames;
    Step(0.1);
    // The count stands still over five frames, so hiding the world stops components that had
    // already started.
    EXPECT_EQ(counter->frames, frames);
    play->SetActive(true);
    EXPECT_EQ(startsOfPlay, 1);
}

// A panel hidden in the same build that made its link (before the link woke) still hides its
// world, through the watcher.
TEST_F(Components, APanelHiddenBeforeItsLinkWokeHidesItsWorld) {
    Engine::BeginBuild();
    GameObject* start = GameObject::Create("Start");
    GameObject* demo = GameObject::Create("DemoWorld");
    PanelWorldLink::Link(demo, {start}, GameObject::Create("Watcher"));
    // Order matters here: the panel goes off after Link but before Done, so the link is not yet
    // awake to notice the change.
    start->SetActive(false);
    Done();
    Step(0.05);
    EXPECT_FALSE(demo->activeSelf());
}

TEST_F(Components, ThePlayStartWaitsOutTheTutorial) {
    // The flag is static, so the test also has to leave it false for those that run later.
    GamePlayUIController::tutorialBool = true;
    Engine::BeginBuild();
    GameObject* play = GameObject::Create("Play");
    int starts = 0;
    auto* hook = play->AddComponent<PlayStartHook>();
    hook->onPlayStart = [&] { ++starts; };
    Done();
    Step(0.05);
    EXPECT_EQ(starts, 0);
    GamePlayUIController::tutorialBool = false;
    play->SetActive(false);
    play->SetActive(true);
    // The showing during the tutorial did not use up the hook's single start: the next showing,
    // with the flag off, still brings it.
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace kq
