// The app's access point to the platform kits: one of each, local stand-ins unless replaced.
//
// Kit results never run inside the call that asked for them: they wait in a queue that the
// frame loop empties once per frame with Kits::Poll(), so every callback runs on the main
// thread, as the platform kits deliver theirs.
//
// Outcomes of the local kits are chosen, first match wins, by Kits::Config().Set(kit, op,
// value) in tests, by the environment (KQ_KIT_<KIT>_<OP>=value, or KQ_KIT_<KIT>=value for
// every operation of that kit that knows the value, e.g. KQ_KIT_FACEBOOK=cancel), or by
// <data folder>/kits.json, e.g. {"facebook": {"login": "cancel"}, "google": "error"}.
// Each kit header lists its operations and outcomes; success is the default everywhere.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/kits/Ads.h"
#include "engine/kits/Analytics.h"
#include "engine/kits/DeviceInfo.h"
#include "engine/kits/Facebook.h"
#include "engine/kits/GalleryShare.h"
#include "engine/kits/KitContext.h"
#include "engine/kits/SocialSignIn.h"

namespace kq::kits {

// One full set of kits over one context; tests may make their own.
struct KitSet {
    explicit KitSet(std::filesystem::path dataDir);

    std::shared_ptr<KitContext> context;
    std::unique_ptr<FacebookKit> facebook;
    std::unique_ptr<GoogleSignInKit> google;
    std::unique_ptr<AppleSignInKit> apple;
    std::unique_ptr<RewardedVideoKit> rewardedVideo;
    std::unique_ptr<MobileAdsKit> mobileAds;
    std::unique_ptr<AnalyticsKit> analytics;
    std::unique_ptr<GalleryKit> gallery;
    std::unique_ptr<ShareKit> share;
    std::unique_ptr<DeviceInfoKit> device;
};

class Kits {
  public:
    // (Re)creates the local kits over a data folder; an empty path takes the app's persistent
    // data folder. Results still queued from the previous kits are dropped.
    static void Start(const std::filesystem::path& dataDir = {});
    static void Stop();
    static bool Started();

    // Delivers the queued results; the frame loop calls it once per frame. Returns how many ran.
    static int Poll();

    static KitContext& Context();
    static KitConfig& Config() { return Context().Config(); }
    static KitLog& Log() { return Context().Log(); }

    // The accessors start the kits over the persistent data folder when Start was not called.
    static FacebookKit& Facebook();
    static GoogleSignInKit& Google();
    static AppleSignInKit& Apple();
    static RewardedVideoKit& RewardedVideo();
    static MobileAdsKit& MobileAds();
    static AnalyticsKit& Analytics();
    static GalleryKit& Gallery();
    static ShareKit& Share();
    static DeviceInfoKit& Device();

    // Puts another implementation in place of one kit.
    static void Use(std::unique_ptr<FacebookKit> kit);
    static void Use(std::unique_ptr<GoogleSignInKit> kit);
    static void Use(std::unique_ptr<AppleSignInKit> kit);
    static void Use(std::unique_ptr<RewardedVideoKit> kit);
    static void Use(std::unique_ptr<MobileAdsKit> kit);
    static void Use(std::unique_ptr<AnalyticsKit> kit);
    static void Use(std::unique_ptr<GalleryKit> kit);
    static void Use(std::unique_ptr<ShareKit> kit);
    static void Use(std::unique_ptr<DeviceInfoKit> kit);

  private:
    static KitSet& Set();
};

}  // namespace kq::kits
