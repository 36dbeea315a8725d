// Rewarded video, interstitial and banner stand-ins.
#include "tests/engine/kits/KitFixture.h"

namespace kq::kits {
namespace {

// Ad kits are driven through load and show, with Configure choosing the outcome of a step and Poll
// delivering the events it caused. Tests look at the state before and after Poll, because
// callbacks must arrive there and not inside the call that started the work. Rewarded videos
// report to a listener passed to Show, while interstitials and banners use callbacks set on the ad
// object. Heard events are collected as words and compared in order.
class RewardedTest : public KitTest {
  protected:
    RewardedVideoKit& Video() { return *Kits().rewardedVideo; }

    // The Poll between the two calls lets initialisation finish first, since a load made before
    // that reports failure.
    void InitAndLoad() {
        Video().Initialize("local-game", true, nullptr);
        Poll();
        Video().Load("rewardedVideo", nullptr);
        Poll();
    }

    // What the show listener heard, as one word per event.
    std::vector<std::string> Show() {
        std::vector<std::string> heard;
        // The callbacks hold a reference to the local vector, so the Poll below has to deliver
        // them before this function returns.
        RewardedShowListener l;
        l.onStart = [&](const std::string&) { heard.push_back("start"); };
        l.onComplete = [&](const std::string&, RewardedCompletion s) {
            heard.push_back(s == RewardedCompletion::Completed ? "completed"
                            : s == RewardedCompletion::Skipped ? "skipped"
                                                               : "unknown");
        };
        l.onFailure = [&](const std::string&, const std::string&) { heard.push_back("failure"); };
        Video().Show("rewardedVideo", l);
        // Nothing may be heard yet: Show only queues its events.
        EXPECT_TRUE(heard.empty());
        Poll();
        return heard;
    }
};

TEST_F(RewardedTest, ShowOutcomes) {
    struct Case {
        const char* outcome;
        std::vector<std::string> heard;
    } cases[] = {{"rewarded", {"start", "completed"}},   {"skipped", {"start", "skipped"}},
                 {"undetermined", {"start", "unknown"}}, {"failed", {"failure"}},
                 {"success", {"start", "completed"}},    {"cancel", {"start", "skipped"}}};
    for (const Case& c : cases) {
        // Repeated for every case because the previous show used up the loaded video, even when
        // its outcome was a failure.
        InitAndLoad();
        ASSERT_TRUE(Video().IsReady("rewardedVideo"));
        // Set after loading, so it affects only the show that follows.
        Configure("rewarded", "show", c.outcome);
        EXPECT_EQ(Show(), c.heard) << c.outcome;
        EXPECT_FALSE(Video().IsReady("rewardedVideo")) << "a placement shows once per load";
    }
}

TEST_F(RewardedTest, NothingShowsBeforeInitialisationOrLoad) {
    // Starts true so that false at the end proves the callback ran and reported a failed load.
    bool ready = true;
    Video().Load("rewardedVideo",
                 [&](const std::string&, bool loaded, const std::string&) { ready = loaded; });
    Poll();
    EXPECT_FALSE(ready) << "not initialised";
    EXPECT_EQ(Show(), std::vector<std::string>{"failure"});

    bool initOk = true;
    // Must come before Initialize to decide its outcome. The same kit is later initialised again
    // with success, so a failed attempt is not final.
    Configure("rewarded", "init", "error");
    Video().Initialize("local-game", true, [&](bool ok, const std::string&) { initOk = ok; });
    Poll();
    EXPECT_FALSE(initOk);
    EXPECT_FALSE(Video().IsInitialized());

    Configure("rewarded", "init", "success");
    Configure("rewarded", "load", "notready");
    InitAndLoad();
    EXPECT_TRUE(Video().IsInitialized());
    EXPECT_FALSE(Video().IsReady("rewardedVideo"));
}

class InterstitialTest : public KitTest {
  protected:
    // The callbacks refer to the caller's vector, which must outlive the ad. They do not hold the
    // ad itself, so the returned pointer can be its last owner.
    std::shared_ptr<InterstitialAd> Make(std::vector<std::string>& heard) {
        auto ad = Kits().mobileAds->CreateInterstitial(
            std::string(MobileAdsKit::kTestInterstitialUnitId));
        ad->onAdLoaded = [&] { heard.push_back("loaded"); };
        ad->onAdFailedToLoad = [&](const std::string&) { heard.push_back("load failed"); };
        ad->onAdOpening = [&] { heard.push_back("opening"); };
        ad->onAdClosed = [&] { heard.push_back("closed"); };
        ad->onAdFailedToShow = [&](const std::string&) { heard.push_back("show failed"); };
        return ad;
    }
};

TEST_F(InterstitialTest, LoadShowAndCloseOnceEach) {
    std::vector<std::string> heard;
    auto ad = Make(heard);
    ad->LoadAd();
    EXPECT_FALSE(ad->IsLoaded());
    Poll();
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    // The loaded state ends at the call itself, before Poll has delivered any event.
    EXPECT_FALSE(ad->IsLoaded());
    Poll();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
    ad->Show();  // shown already: needs a new load
    Poll();
    EXPECT_EQ(heard.back(), "show failed");
}

TEST_F(InterstitialTest, FailuresByOutcome) {
    std::vector<std::string> heard;
    Configure("interstitial", "load", "failed");
    auto ad = Make(heard);
    ad->LoadAd();
    Poll();
    EXPECT_FALSE(ad->IsLoaded());
    Configure("interstitial", "load", "loaded");
    Configure("interstitial", "show", "failed");
    // The same ad object may load again after a failure; it need not be created anew.
    ad->LoadAd();
    Poll();
    ad->Show();
    Poll();
    EXPECT_EQ(heard, (std::vector<std::string>{"load failed", "loaded", "show failed"}));
}

TEST_F(InterstitialTest, DestroyedOrReleasedAdsRaiseNoEvents) {
    std::vector<std::string> heard;
    auto destroyed = Make(heard);
    destroyed->LoadAd();
    destroyed->Destroy();
    auto released = Make(heard);
    released->LoadAd();
    // Gives up the test's pointer while the load is still pending. The ad above was destroyed but
    // is still held, so both ways of abandoning a load are covered.
    released.reset();
    Poll();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(destroyed->IsLoaded());

    // Destroying the ad while it opens (as a closing handler would) stops the rest.
    auto ad = Make(heard);
    ad->LoadAd();
    Poll();
    // Captures the pointer by reference. A copy stored in the ad's own callback would make the ad
    // keep itself alive.
    ad->onAdOpening = [&] {
        heard.push_back("opening");
        ad->Destroy();
    };
    ad->Show();
    Poll();
    // No "closed" follows, although both events belong to the same show: delivery has to notice
    // the Destroy made inside the handler.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening"}));
}

TEST_F(InterstitialTest, BannerLoadsShowsAndHides) {
    auto banner = Kits().mobileAds->CreateBanner("banner-unit", AdSize{}, AdPosition::Bottom);
    bool loaded = false;
    banner->onAdLoaded = [&] { loaded = true; };
    banner->LoadAd();
    Poll();
    EXPECT_TRUE(loaded);
    // A banner appears once it has loaded, without a call to Show, unlike an interstitial.
    EXPECT_TRUE(banner->IsShown());
    banner->Hide();
    EXPECT_FALSE(banner->IsShown());
    banner->Show();
    EXPECT_TRUE(banner->IsShown());

    Configure("banner", "load", "error");
    auto failing = Kits().mobileAds->CreateBanner("banner-unit", AdSize{}, AdPosition::Top);
    std::string message;
    failing->onAdFailedToLoad = [&](const std::string& m) { message = m; };
    failing->LoadAd();
    Poll();
    EXPECT_FALSE(message.empty());
    // Show cannot bring up a banner whose load failed, so it stays hidden.
    failing->Show();
    EXPECT_FALSE(failing->IsShown());
}

}  // namespace
}  // namespace kq::kits
