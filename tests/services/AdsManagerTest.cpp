// The ads manager on the local ads kits: every handled outcome runs the continuation exactly once.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/kits/Kits.h"
#include "services/AdsManager.h"

namespace kq {
namespace {

using kits::Kits;

// Drives an AdsManager through kit answers scripted in Kits::Config and counts, in a local runs
// variable, how often the continuation given to a show call is run. Each test starts from a reset
// engine, kits running on a directory of their own and a cleared configuration. Kit answers come
// in while Frames polls, so a check placed before Frames sees an ad still on screen and one placed
// after it sees the outcome. Kit failures are configured before Make, because initialisation and
// the first load take their answers from that configuration.
class AdsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep the directories of tests running side by side
        // apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("kq-ads-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        Engine::Reset();
        Kits::Start(dir_);
        Kits::Config().ClearAll();
    }
    void TearDown() override {
        Engine::Reset();
        Kits::Stop();
        // The directory goes last: the kits were started on it and must have stopped before it
        // disappears.
        std::filesystem::remove_all(dir_);
    }

    // The component belongs to its GameObject, so the returned pointer is borrowed and dangles
    // once that object is destroyed.
    AdsManager* Make(const std::string& name = "Ads") {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<AdsManager>();
    }
    // A few frames with the kit queue emptied in each, as the app's frame loop does.
    void Frames(int n = 5) {
        for (int i = 0; i < n; ++i) {
            // Polling comes before the step, so kit answers are delivered ahead of the frame that
            // follows them.
            Kits::Poll();
            Engine::Step(1.0 / 60);
        }
    }
    size_t KitCalls(const char* kit, const char* op) { return Kits::Log().Find(kit, op).size(); }

    std::filesystem::path dir_;
};

TEST_F(AdsManagerTest, RewardedVideoBeforeInitialisationContinuesAtOnceAndShowsNothing) {
    AdsManager* ads = Make();
    int runs = 0;
    ads->ShowRewardedVideo([&] { ++runs; });  // the kit's answer has not been polled yet
    EXPECT_EQ(runs, 1);
    Frames();
    // Still 1: the initialisation answer that arrives during these frames must not revive the
    // earlier request.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(KitCalls("rewarded", "Show"), 0u);
}

TEST_F(AdsManagerTest, EveryRewardedOutcomeRunsTheContinuationOnce) {
    for (const char* outcome : {"rewarded", "skipped", "failed", "undetermined"}) {
        SCOPED_TRACE(outcome);
        // Engine and kits restart for each outcome because the Show counts below, 1 and then 2,
        // are per outcome; a log carried over would give 3 in the second pass.
        Engine::Reset();
        Kits::Start(dir_);
        Kits::Config().Set("rewarded", "show", outcome);
        AdsManager* ads = Make();
        Frames();
        ASSERT_TRUE(ads->ready());
        int runs = 0;
        ads->ShowRewardedVideo([&] { ++runs; });
        EXPECT_EQ(runs, 0);  // the video is on screen
        Frames();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(KitCalls("rewarded", "Show"), 1u);
        // The next board can show a video again.
        ads->ShowRewardedVideo([&] { ++runs; });
        Frames();
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(KitCalls("rewarded", "Show"), 2u);
    }
}

TEST_F(AdsManagerTest, FailedInitialisationLeavesItNotReadyAndShowsContinue) {
    Kits::Config().Set("rewarded", "init", "error");
    AdsManager* ads = Make();
    Frames();
    EXPECT_FALSE(ads->ready());
    int runs = 0;
    ads->ShowRewardedVideo([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsManagerTest, InterstitialNotLoadedContinuesAtOnce) {
    Kits::Config().Set("interstitial", "load", "failed");
    AdsManager* ads = Make();
    int runs = 0;
    ads->ShowAdMobInterstitial([&] { ++runs; });  // none loaded yet
    EXPECT_EQ(runs, 1);
    Frames();
    ads->ShowAdMobInterstitial([&] { ++runs; });  // loading failed
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(KitCalls("interstitial", "Show"), 0u);
}

TEST_F(AdsManagerTest, ClosedInterstitialContinuesOnceAndTheNextOneLoads) {
    AdsManager* ads = Make();
    Frames();
    ASSERT_TRUE(ads->interstitial && ads->interstitial->IsLoaded());
    auto first = ads->interstitial;
    int runs = 0;
    ads->ShowAdMobInterstitial([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frames();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ads->interstitial, first);
    // One load at start-up and one after the close.
    EXPECT_EQ(KitCalls("interstitial", "LoadAd"), 2u);
    EXPECT_TRUE(ads->interstitial->IsLoaded());
}

TEST_F(AdsManagerTest, LoadedInterstitialThatFailsToShowStillContinuesOnce) {
    Kits::Config().Set("interstitial", "show", "failed");
    AdsManager* ads = Make();
    Frames();
    ASSERT_TRUE(ads->interstitial && ads->interstitial->IsLoaded());
    int runs = 0;
    ads->ShowAdMobInterstitial([&] { ++runs; });
    Frames(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(KitCalls("interstitial", "LoadAd"), 2u);  // a fresh one for the next board
}

TEST_F(AdsManagerTest, AdTypeChoosesTheKit) {
    AdsManager* ads = Make();
    Frames();
    int runs = 0;
    // This type continues inside the call, so no frames are needed before the check.
    ads->ShowAdOfType("none", [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    ads->ShowAdOfType("admob", [&] { ++runs; });
    Frames();
    ads->ShowAdOfType("unity", [&] { ++runs; });
    Frames();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(KitCalls("interstitial", "Show"), 1u);
    EXPECT_EQ(KitCalls("rewarded", "Show"), 1u);
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItselfAndTheKitsStartOnce) {
    AdsManager* first = Make("Ads1");
    Frames();
    // A Ref reads null once its object is destroyed, so the removal can be checked without
    // touching freed memory.
    Ref<GameObject> second = Make("Ads2")->gameObject();
    Frames();
    EXPECT_EQ(AdsManager::instance(), first);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(KitCalls("rewarded", "Initialize"), 1u);
}

TEST_F(AdsManagerTest, KitEventsAfterTheManagerIsGoneAreDropped) {
    AdsManager* ads = Make();
    Frames();
    int runs = 0;
    ads->ShowRewardedVideo([&] { ++runs; });
    // The manager goes while its video is still up, so the continuation is dropped with it and
    // runs stays 0.
    Object::Destroy(ads->gameObject());
    Frames();  // the video's end arrives for a freed manager
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(AdsManager::instance(), nullptr);
}

}  // namespace
}  // namespace kq
