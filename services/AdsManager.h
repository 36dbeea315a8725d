// The one component that shows advertisements: a rewarded video and an interstitial (with an
// optional banner) over the ads kits; every show request ends in its continuation, once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/kits/Ads.h"

namespace kq {

class AdsManager : public Behaviour {
  public:
    // The live manager; null before the first one is created.
    static AdsManager* instance() { return _instance.get(); }

    std::string gameId = "kivoquest-local";  // the rewarded-video kit's game id
    bool testMode = true;
    std::string mySurfacingId = "rewardedVideo";
    // The continuation of the current show request; it runs once and is then cleared.
    std::function<void()> closeAdAction;
    std::shared_ptr<kits::InterstitialAd> interstitial;
    std::shared_ptr<kits::BannerView> bannerView;
    std::string interstitialUnitIdAndroid = "kivoquest/interstitial-android";
    std::string interstitialUnitIdIos = "kivoquest/interstitial-ios";
    std::string bannerUnitIdAndroid = "kivoquest/banner-android";
    std::string bannerUnitIdIos = "kivoquest/banner-ios";
    std::string ADID;

    void Awake() override;
    void OnDestroy() override;

    void ShowRewardedVideo(std::function<void()> callback);
    void ShowAdMobInterstitial(std::function<void()> callback);
    // Shows the ad kind the server chose ("unity" or "admob"); any other kind runs `callback` now.
    void ShowAdOfType(const std::string& adType, std::function<void()> callback);
    void RequestBanner();
    void ShowBanner();
    void MoreGame();
    void MakeNewInterstial();

    // Listener operations of the rewarded-video kit.
    void OnInitializationComplete();
    void OnInitializationFailed(const std::string& error);
    void OnUnityAdsAdLoaded(const std::string& placement);
    void OnUnityAdsFailedToLoad(const std::string& placement, const std::string& error);
    void OnUnityAdsShowFailure(const std::string& placement, const std::string& error);
    void OnUnityAdsShowStart(const std::string& placement);
    void OnUnityAdsShowClick(const std::string& placement);
    void OnUnityAdsShowComplete(const std::string& placement, kits::RewardedCompletion state);
    // Listener operations of the interstitial.
    void HandleInterstialAdClosed();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdFailedToShow(const std::string& message);

    bool ready() const { return ready_; }

  private:
    // Runs the pending continuation, if any, exactly once.
    void RunCloseAction();
    void LoadRewarded();
    // The interstitial shown last is dropped and the next one starts loading.
    void ReplaceInterstitial();

    bool ready_ = false;
    static inline Ref<AdsManager> _instance;
};

}  // namespace kq
