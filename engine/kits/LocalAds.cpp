// Local advertising kits: ads that "show" at once and end as the kit settings say.
#include <map>

#include "engine/kits/Ads.h"
#include "engine/kits/LocalKit.h"

namespace kq::kits {
namespace {

// Local ads that play nothing: each call picks its ending from the settings, logs it and queues
// the events for a later poll. The rewarded kit tracks readiness by placement, while the mobile
// ads kit creates interstitial and banner objects that carry their own state. The order is
// initialise, poll, load, poll, show for rewarded video; an interstitial also needs a poll between
// load and show. A successful load takes effect on delivery, whereas showing uses up a rewarded or
// interstitial ad at once.
class LocalRewardedVideoKit : public RewardedVideoKit, LocalKit {
  public:
    explicit LocalRewardedVideoKit(std::shared_ptr<KitContext> context)
        : LocalKit(std::move(context), "rewarded") {}

    void Initialize(std::string gameId, bool testMode,
                    std::function<void(bool, const std::string&)> done) override {
        const bool ok = Choose("init", {{"success", true}, {"error", false}}, true);
        Record("Initialize", "game id \"" + gameId + "\"" + (testMode ? ", test mode" : "") +
                                 " -> " + (ok ? "success" : "error"));
        Post([this, ok, done = std::move(done)] {
            // Set on delivery, so a Load made before the next poll still fails as not initialised.
            // A later failed Initialize leaves an earlier success in force.
            if (ok) initialized_ = true;
            if (done) done(ok, ok ? "" : "Initialisation failed (local stand-in)");
        });
    }

    bool IsInitialized() const override { return initialized_; }

    void Load(std::string placement,
              std::function<void(const std::string&, bool, const std::string&)> done) override {
        const bool ready =
            initialized_ &&
            Choose("load",
                   {{"ready", true}, {"success", true}, {"notready", false}, {"error", false}},
                   true);
        // The missing initialisation is tested before `ready`, which is false in that case too and
        // would otherwise be reported as no fill.
        const std::string error = !initialized_ ? "The kit is not initialised"
                                  : ready       ? ""
                                                : "No fill (local stand-in)";
        Record("Load", placement + " -> " + (ready ? "ready" : "not ready"));
        Post([this, placement, ready, error, done = std::move(done)] {
            // Readiness changes with the callback, not with the call. A failed load also
            // overwrites an earlier success for the same placement.
            ready_[placement] = ready;
            if (done) done(placement, ready, error);
        });
    }

    bool IsReady(std::string_view placement) const override {
        auto it = ready_.find(std::string(placement));
        // Uses find rather than [], so asking about an unknown placement adds no entry and gives
        // false.
        return it != ready_.end() && it->second;
    }

    void Show(std::string placement, RewardedShowListener listener) override {
        enum class End { Rewarded, Skipped, Failed, Undetermined };
        End end = Choose("show",
                         {{"rewarded", End::Rewarded},
                          {"completed", End::Rewarded},
                          {"success", End::Rewarded},
                          {"skipped", End::Skipped},
                          {"cancel", End::Skipped},
                          {"failed", End::Failed},
                          {"error", End::Failed},
                          {"undetermined", End::Undetermined}},
                         End::Rewarded);
        const bool ready = IsReady(placement);
        // An unready placement fails whatever the setting says: with "skipped" configured but
        // nothing loaded, the listener gets onFailure with "Placement is not ready".
        if (!ready) end = End::Failed;
        // Used up at the call, before the events run. A second Show of the same placement fails
        // until another Load has been delivered.
        ready_[placement] = false;
        // Indexed by the value of End, so the order here must match the enum.
        static constexpr const char* kNames[] = {"rewarded", "skipped", "failed", "undetermined"};
        Record("Show",
               placement + " -> " + kNames[static_cast<int>(end)] + (ready ? "" : " (not ready)"));
        Post([placement, end, ready, l = std::move(listener)] {
            // A failure is reported alone, without onStart. The other endings give onStart and
            // then onComplete, where Undetermined arrives as Unknown.
            if (end == End::Failed) {
                if (l.onFailure)
                    l.onFailure(placement,
                                ready ? "Show failed (local stand-in)" : "Placement is not ready");
                return;
            }
            if (l.onStart) l.onStart(placement);
            if (l.onComplete) {
                l.onComplete(placement, end == End::Rewarded  ? RewardedCompletion::Completed
                                        : end == End::Skipped ? RewardedCompletion::Skipped
                                                              : RewardedCompletion::Unknown);
            }
        });
    }

  private:
    bool initialized_ = false;
    std::map<std::string, bool> ready_;
};

enum class LoadEnd { Loaded, Failed };
// Shared by interstitials and banners. The array behind an initializer_list lives as long as the
// list object it initialises, here the whole run, so it can be passed to Choose at any time.
const std::initializer_list<std::pair<std::string_view, LoadEnd>> kLoadNames = {
    {"loaded", LoadEnd::Loaded},
    {"success", LoadEnd::Loaded},
    {"failed", LoadEnd::Failed},
    {"error", LoadEnd::Failed}};

// A single interstitial, to be held by a shared_ptr: its events reach it through weak_from_this(),
// which is empty for an object owned any other way, and the queue would then drop them.
class LocalInterstitial : public InterstitialAd,
                          LocalKit,
                          public std::enable_shared_from_this<LocalInterstitial> {
  public:
    LocalInterstitial(std::shared_ptr<KitContext> context, std::string unitId)
        : LocalKit(std::move(context), "interstitial"), unitId_(std::move(unitId)) {}

    const std::string& UnitId() const override { return unitId_; }

    void LoadAd() override {
        if (destroyed_) return;
        const LoadEnd end = Choose("load", kLoadNames, LoadEnd::Loaded);
        Record("LoadAd", unitId_ + " -> " + (end == LoadEnd::Loaded ? "loaded" : "failed"));
        // The ad becomes loaded when this event runs. LoadAd followed by Show without a poll
        // between them delivers onAdLoaded and then onAdFailedToShow, and the ad is still loaded
        // afterwards. A failed load leaves the flag as it was.
        Later([end](LocalInterstitial& ad) {
            if (end == LoadEnd::Loaded) {
                ad.loaded_ = true;
                if (ad.onAdLoaded) ad.onAdLoaded();
            } else if (ad.onAdFailedToLoad) {
                ad.onAdFailedToLoad("No fill (local stand-in)");
            }
        });
    }

    bool IsLoaded() const override { return loaded_ && !destroyed_; }

    void Show() override {
        if (destroyed_) return;
        // The "show" setting is read only for a loaded ad; an unloaded one fails regardless.
        const bool closes = loaded_ && Choose("show",
                                              {{"closed", true},
                                               {"shown", true},
                                               {"success", true},
                                               {"failed", false},
                                               {"error", false}},
                                              true);
        Record("Show", unitId_ + " -> " +
                           (closes    ? "shown and closed"
                            : loaded_ ? "failed"
                                      : "failed (not loaded)"));
        // Kept for the event, because the flag is already cleared when that runs and could not
        // tell a failed show from a missing load.
        const bool wasLoaded = loaded_;
        loaded_ = false;  // an interstitial shows once
        Later([closes, wasLoaded](LocalInterstitial& ad) {
            if (!closes) {
                if (ad.onAdFailedToShow)
                    ad.onAdFailedToShow(wasLoaded ? "Show failed (local stand-in)"
                                                  : "The ad is not loaded");
                return;
            }
            if (ad.onAdOpening) ad.onAdOpening();
            // The opening handler may have destroyed the ad.
            if (!ad.destroyed_ && ad.onAdClosed) ad.onAdClosed();
        });
    }

    void Destroy() override {
        // Repeated calls are harmless and are logged once. Events still queued are dropped on
        // delivery by the check in Later.
        if (!destroyed_) Record("Destroy", unitId_);
        destroyed_ = true;
        loaded_ = false;
    }

  private:
    // Events run on the next poll, and only while the ad is alive and not destroyed.
    void Later(std::function<void(LocalInterstitial&)> event) {
        // A weak pointer keeps the queue from holding the ad alive after its last user lets go.
        // The destroyed_ test has to wait until delivery, since Destroy may be called after the
        // event was queued; Poll still counts such an event as run.
        std::weak_ptr<LocalInterstitial> self = weak_from_this();
        Context().Queue().Post(self, [self, event = std::move(event)] {
            if (auto ad = self.lock(); ad && !ad->destroyed_) event(*ad);
        });
    }

    std::string unitId_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

// A banner with separate loaded and shown states; like the interstitial, it must be held by a
// shared_ptr for its events to arrive.
class LocalBanner : public BannerView, LocalKit, public std::enable_shared_from_this<LocalBanner> {
  public:
    LocalBanner(std::shared_ptr<KitContext> context, std::string unitId, AdSize size,
                AdPosition position)
        : LocalKit(std::move(context), "banner"),
          unitId_(std::move(unitId)),
          size_(size),
          position_(position) {}

    void LoadAd() override {
        if (destroyed_) return;
        const LoadEnd end = Choose("load", kLoadNames, LoadEnd::Loaded);
        Record("LoadAd", unitId_ + " " + std::to_string(size_.width) + "x" +
                             std::to_string(size_.height) +
                             (position_ == AdPosition::Top ? " top" : " bottom") + " -> " +
                             (end == LoadEnd::Loaded ? "loaded" : "failed"));
        std::weak_ptr<LocalBanner> self = weak_from_this();
        Context().Queue().Post(self, [self, end] {
            auto banner = self.lock();
            if (!banner || banner->destroyed_) return;
            if (end == LoadEnd::Loaded) {
                banner->loaded_ = true;
                // This also undoes a Hide made between LoadAd and the poll, so a banner meant to
                // stay hidden has to be hidden again after it has loaded.
                banner->shown_ = true;  // a loaded banner shows until hidden
                if (banner->onAdLoaded) banner->onAdLoaded();
            } else if (banner->onAdFailedToLoad) {
                banner->onAdFailedToLoad("No fill (local stand-in)");
            }
        });
    }

    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    void Show() override {
        Record("Show", unitId_);
        // Showing before the load has arrived is logged but leaves the banner hidden. Nothing is
        // queued: the state changes at once.
        shown_ = loaded_ && !destroyed_;
    }
    void Hide() override {
        Record("Hide", unitId_);
        // The banner stays loaded, so Show brings it back without another LoadAd.
        shown_ = false;
    }
    bool IsShown() const override { return shown_; }
    void Destroy() override {
        if (!destroyed_) Record("Destroy", unitId_);
        destroyed_ = true;
        loaded_ = shown_ = false;
    }

  private:
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};

class LocalMobileAdsKit : public MobileAdsKit, LocalKit {
  public:
    // The base is built before shared_, so it gets a copy; moving the pointer into the base would
    // leave shared_ null.
    explicit LocalMobileAdsKit(std::shared_ptr<KitContext> context)
        : LocalKit(context, "mobileads"), shared_(std::move(context)) {}

    void Initialize(std::function<void(const std::string&)> done) override {
        Record("Initialize");
        // Reports "ready" without reading any setting, and the Create methods below do not check
        // that it was called.
        Post([done = std::move(done)] {
            if (done) done("ready");
        });
    }

    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId) override {
        Record("CreateInterstitial", unitId);
        // Made with make_shared because the ad's queued events depend on weak_from_this().
        return std::make_shared<LocalInterstitial>(shared_, std::move(unitId));
    }

    std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size,
                                             AdPosition position) override {
        Record("CreateBanner", unitId);
        return std::make_shared<LocalBanner>(shared_, std::move(unitId), size, position);
    }

  private:
    // Passed to each ad created here, so their settings, log and queue are the ones this kit uses.
    std::shared_ptr<KitContext> shared_;
};

}  // namespace

// The classes above have internal linkage, so code elsewhere gets them through these two factories
// and sees just the interfaces.
std::unique_ptr<RewardedVideoKit> MakeLocalRewardedVideoKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalRewardedVideoKit>(std::move(context));
}

std::unique_ptr<MobileAdsKit> MakeLocalMobileAdsKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalMobileAdsKit>(std::move(context));
}

}  // namespace kq::kits
