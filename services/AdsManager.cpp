// The ads manager over the local ads kits.
#include "services/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kits/Kits.h"

namespace kq {

// Shows rewarded videos and interstitials from two ads kits and makes sure the caller's
// continuation runs afterwards. Both kinds share closeAdAction: a show stores the callback there,
// and the close, completion or failure handler runs it through RunCloseAction. Awake sets up the
// single instance and initialises both kits, whose answers load the first ads. After a show ends,
// the next ad is requested, so one is on its way before the following call.
void AdsManager::Awake() {
    if (_instance.get() && _instance.get() != this) {
        // A second manager removes its whole root object and returns before it touches the kits.
        Destroy(transform()->root()->gameObject());
        return;
    }
    _instance = this;
    DontDestroyOnLoad(transform()->root()->gameObject());

    // Kit events may arrive after this object is gone: they go through a weak handle.
    Ref<AdsManager> self(this);
    kits::Kits::RewardedVideo().Initialize(gameId, testMode,
                                           [self](bool ok, const std::string& error) {
                                               if (!self.get()) return;
                                               if (ok)
                                                   self->OnInitializationComplete();
                                               else
                                                   self->OnInitializationFailed(error);
                                           });
    kits::Kits::MobileAds().Initialize([self](const std::string& status) {
        if (!self.get()) return;
        Debug::Log("Mobile ads initialised: " + status);
        // The first interstitial is created only after its kit has answered.
        self->MakeNewInterstial();
    });
}

void AdsManager::OnDestroy() {
    // A duplicate being destroyed must leave the living instance and its ads alone.
    if (_instance.get() != this && _instance.get() != nullptr) return;
    if (interstitial) interstitial->Destroy();
    if (bannerView) bannerView->Destroy();
    _instance = nullptr;
}

void AdsManager::RunCloseAction() {
    // The action is moved out and the member cleared before the call, so it runs once, and an
    // action that shows another ad can store a new callback without losing it.
    auto action = std::move(closeAdAction);
    closeAdAction = nullptr;
    if (action) action();
}

void AdsManager::OnInitializationComplete() {
    Debug::Log("Rewarded video initialisation complete.");
    // Means that the kit is initialised, not that an ad has loaded; a show that fails comes back
    // through OnUnityAdsShowFailure.
    ready_ = true;
    LoadRewarded();
}

void AdsManager::OnInitializationFailed(const std::string& error) {
    Debug::LogWarning("Rewarded video initialisation failed: " + error);
}

void AdsManager::LoadRewarded() {
    // The placement's result is only logged; neither outcome changes ready_ or runs the close
    // action.
    Ref<AdsManager> self(this);
    kits::Kits::RewardedVideo().Load(
        mySurfacingId, [self](const std::string& placement, bool loaded, const std::string& error) {
            if (!self.get()) return;
            if (loaded)
                self->OnUnityAdsAdLoaded(placement);
            else
                self->OnUnityAdsFailedToLoad(placement, error);
        });
}

void AdsManager::OnUnityAdsAdLoaded(const std::string& placement) {
    Debug::Log("Ad loaded: " + placement);
}

void AdsManager::OnUnityAdsFailedToLoad(const std::string& placement, const std::string& error) {
    Debug::LogWarning("Ad failed to load: " + placement + ": " + error);
}

void AdsManager::ShowRewardedVideo(std::function<void()> callback) {
    closeAdAction = std::move(callback);
    if (!ready_) {
        Debug::Log("Rewarded video is not ready at the moment! Please try again later!");
        // Without a usable kit the caller carries on at once, within this call.
        RunCloseAction();
        return;
    }
    Ref<AdsManager> self(this);
    kits::RewardedShowListener listener;
    listener.onStart = [self](const std::string& p) {
        if (self.get()) self->OnUnityAdsShowStart(p);
    };
    listener.onClick = [self](const std::string& p) {
        if (self.get()) self->OnUnityAdsShowClick(p);
    };
    listener.onComplete = [self](const std::string& p, kits::RewardedCompletion state) {
        if (self.get()) self->OnUnityAdsShowComplete(p, state);
    };
    listener.onFailure = [self](const std::string& p, const std::string& error) {
        if (self.get()) self->OnUnityAdsShowFailure(p, error);
    };
    kits::Kits::RewardedVideo().Show(mySurfacingId, std::move(listener));
}

void AdsManager::OnUnityAdsShowFailure(const std::string& placement, const std::string& error) {
    Debug::LogWarning("Ad show failed: " + placement + ": " + error);
    // A failed show still lets the caller continue, just as a completed one does.
    RunCloseAction();
    LoadRewarded();  // a placement shows once per load
}

void AdsManager::OnUnityAdsShowStart(const std::string& placement) {
    Debug::Log("Ad show started: " + placement);
}

void AdsManager::OnUnityAdsShowClick(const std::string& placement) {
    Debug::Log("Ad clicked: " + placement);
}

void AdsManager::OnUnityAdsShowComplete(const std::string& placement,
                                        kits::RewardedCompletion state) {
    // An unknown result is logged but handled like the others: the callback takes no argument, so
    // the caller cannot tell whether the video was watched to its end.
    if (state == kits::RewardedCompletion::Unknown)
        Debug::LogWarning("The ad did not finish due to an error.");
    Debug::Log("Ad show complete: " + placement);
    RunCloseAction();
    LoadRewarded();
}

void AdsManager::ShowAdMobInterstitial(std::function<void()> callback) {
    closeAdAction = std::move(callback);
    // When an ad is shown, the callback waits for HandleInterstialAdClosed or
    // HandleOnAdFailedToShow; with none loaded it runs straight away.
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        return;
    }
    RunCloseAction();
}

// Any type other than "unity" and "admob" shows nothing and runs the callback directly, leaving
// closeAdAction untouched.
void AdsManager::ShowAdOfType(const std::string& adType, std::function<void()> callback) {
    if (adType == "unity")
        ShowRewardedVideo(std::move(callback));
    else if (adType == "admob")
        ShowAdMobInterstitial(std::move(callback));
    else if (callback)
        callback();
}

void AdsManager::ReplaceInterstitial() {
    // The old ad is released before its handle is dropped and a fresh one starts loading.
    if (interstitial) interstitial->Destroy();
    interstitial = nullptr;
    MakeNewInterstial();
}

void AdsManager::HandleInterstialAdClosed() {
    // The replacement comes first, so the caller's action already finds the new interstitial in
    // place.
    ReplaceInterstitial();
    RunCloseAction();
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    // No continuation is waiting on a load, so there is none to run here; until an ad is loaded,
    // ShowAdMobInterstitial goes straight to the callback.
    Debug::LogWarning("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleOnAdFailedToShow(const std::string& message) {
    // Without this the caller's continuation would wait for a close that never comes.
    Debug::LogWarning("Interstitial failed to show: " + message);
    ReplaceInterstitial();
    RunCloseAction();
}

void AdsManager::MakeNewInterstial() {
    const std::string unitId = testMode ? std::string(kits::MobileAdsKit::kTestInterstitialUnitId)
                                        : interstitialUnitIdAndroid;
    interstitial = kits::Kits::MobileAds().CreateInterstitial(unitId);
    Ref<AdsManager> self(this);
    // The handlers are attached before LoadAd, so that an early answer is not missed.
    interstitial->onAdClosed = [self] {
        if (self.get()) self->HandleInterstialAdClosed();
    };
    interstitial->onAdFailedToLoad = [self](const std::string& message) {
        if (self.get()) self->HandleOnAdFailedToLoad(message);
    };
    interstitial->onAdFailedToShow = [self](const std::string& message) {
        if (self.get()) self->HandleOnAdFailedToShow(message);
    };
    interstitial->LoadAd();
}

void AdsManager::RequestBanner() {
    const std::string unitId =
        testMode ? std::string(kits::MobileAdsKit::kTestBannerUnitId) : bannerUnitIdAndroid;
    // A repeated request replaces the earlier banner instead of stacking a second one on it.
    if (bannerView) bannerView->Destroy();
    bannerView =
        kits::Kits::MobileAds().CreateBanner(unitId, kits::AdSize{}, kits::AdPosition::Bottom);
    bannerView->LoadAd();
}

void AdsManager::ShowBanner() {
    // Does nothing until RequestBanner has created a banner.
    if (bannerView) bannerView->Show();
}

void AdsManager::MoreGame() {
    if (interstitial) interstitial->Show();
}

}  // namespace kq
