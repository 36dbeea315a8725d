// The advertising kits: a rewarded-video kit with placements, and an interstitial and banner
// kit with ad objects. Results and ad events arrive through the kit queue.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kq::kits {

class KitContext;

// --- Rewarded video ---

enum class RewardedCompletion { Completed, Skipped, Unknown };

struct RewardedShowListener {
    std::function<void(const std::string& placement)> onStart;
    std::function<void(const std::string& placement)> onClick;
    std::function<void(const std::string& placement, RewardedCompletion state)> onComplete;
    std::function<void(const std::string& placement, const std::string& error)> onFailure;
};

class RewardedVideoKit {
  public:
    virtual ~RewardedVideoKit() = default;
    virtual void Initialize(std::string gameId, bool testMode,
                            std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(
        std::string placement,
        std::function<void(const std::string& placement, bool loaded, const std::string& error)>
            done) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    // A placement is shown once per load: load it again for the next show.
    virtual void Show(std::string placement, RewardedShowListener listener) = 0;
};

// Outcomes (kit "rewarded"): init success|error; load ready|notready;
// show rewarded|skipped|failed|undetermined (success = rewarded, cancel = skipped, error = failed).
std::unique_ptr<RewardedVideoKit> MakeLocalRewardedVideoKit(std::shared_ptr<KitContext> context);

// --- Interstitial and banner ---

// Events are fields to fill in; none runs after Destroy() or once the object is released.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    std::function<void(const std::string& message)> onAdFailedToShow;

    virtual const std::string& UnitId() const = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

enum class AdPosition { Top, Bottom };
struct AdSize {
    int width = 320;  // the kit's standard banner
    int height = 50;
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;

    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void Destroy() = 0;
};

class MobileAdsKit {
  public:
    // Unit ids that always serve the stand-in's test ads.
    static constexpr std::string_view kTestInterstitialUnitId = "local-test/interstitial";
    static constexpr std::string_view kTestBannerUnitId = "local-test/banner";

    virtual ~MobileAdsKit() = default;
    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size,
                                                     AdPosition position) = 0;
};

// Outcomes (kits "interstitial" and "banner"): load loaded|failed;
// interstitial show closed|failed (success = closed, error = failed).
std::unique_ptr<MobileAdsKit> MakeLocalMobileAdsKit(std::shared_ptr<KitContext> context);

}  // namespace kq::kits
