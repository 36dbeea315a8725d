// The process-wide kit set.
#include "engine/kits/Kits.h"

#include "engine/files/PersistentData.h"

namespace kq::kits {
namespace {

// Owns the one process-wide KitSet and routes the static calls of Kits to it. Start builds the
// set, Stop drops it, and the accessors go through Set(), which starts it on demand. The kits of a
// set share one context, so their results meet in the one queue that Poll empties. References from
// the accessors do not outlive the next Start or Stop.
std::unique_ptr<KitSet>& Current() {
    static std::unique_ptr<KitSet> set;
    return set;
}

}  // namespace

// The context is declared first in KitSet and so is built first; moving it below the kits would
// hand them an uninitialised pointer.
KitSet::KitSet(std::filesystem::path dataDir)
    : context(std::make_shared<KitContext>(std::move(dataDir))),
      facebook(MakeLocalFacebookKit(context)),
      google(MakeLocalGoogleSignInKit(context)),
      apple(MakeLocalAppleSignInKit(context)),
      rewardedVideo(MakeLocalRewardedVideoKit(context)),
      mobileAds(MakeLocalMobileAdsKit(context)),
      analytics(MakeLocalAnalyticsKit(context)),
      gallery(MakeLocalGalleryKit(context)),
      share(MakeLocalShareKit(context)),
      device(MakeLocalDeviceInfoKit(context)) {}

void Kits::Start(const std::filesystem::path& dataDir) {
    // The old set goes before the new one is built, so the two never exist side by side. If
    // building throws, no set is left and Started() is false.
    Current().reset();
    Current() = std::make_unique<KitSet>(
        dataDir.empty() ? std::filesystem::path(files::PersistentDataPath()) : dataDir);
}

void Kits::Stop() {
    Current().reset();
}
bool Kits::Started() {
    return Current() != nullptr;
}

KitSet& Kits::Set() {
    // Also applies after Stop: the next accessor call brings up a fresh set.
    if (!Current()) Start();
    return *Current();
}

int Kits::Poll() {
    // Does not start the kits, so a frame loop may poll before Start or after Stop and gets 0.
    return Current() ? Current()->context->Poll() : 0;
}

KitContext& Kits::Context() {
    return *Set().context;
}
FacebookKit& Kits::Facebook() {
    return *Set().facebook;
}
GoogleSignInKit& Kits::Google() {
    return *Set().google;
}
AppleSignInKit& Kits::Apple() {
    return *Set().apple;
}
RewardedVideoKit& Kits::RewardedVideo() {
    return *Set().rewardedVideo;
}
MobileAdsKit& Kits::MobileAds() {
    return *Set().mobileAds;
}
AnalyticsKit& Kits::Analytics() {
    return *Set().analytics;
}
GalleryKit& Kits::Gallery() {
    return *Set().gallery;
}
ShareKit& Kits::Share() {
    return *Set().share;
}
DeviceInfoKit& Kits::Device() {
    return *Set().device;
}

// Like the other overloads, starts the kits if needed and destroys the kit it replaces, so
// references to that one become invalid. The new kit must not be null, since the accessors
// dereference it. It lasts until the next Start, which builds the local kits again.
void Kits::Use(std::unique_ptr<FacebookKit> kit) {
    Set().facebook = std::move(kit);
}
void Kits::Use(std::unique_ptr<GoogleSignInKit> kit) {
    Set().google = std::move(kit);
}
void Kits::Use(std::unique_ptr<AppleSignInKit> kit) {
    Set().apple = std::move(kit);
}
void Kits::Use(std::unique_ptr<RewardedVideoKit> kit) {
    Set().rewardedVideo = std::move(kit);
}
void Kits::Use(std::unique_ptr<MobileAdsKit> kit) {
    Set().mobileAds = std::move(kit);
}
void Kits::Use(std::unique_ptr<AnalyticsKit> kit) {
    Set().analytics = std::move(kit);
}
void Kits::Use(std::unique_ptr<GalleryKit> kit) {
    Set().gallery = std::move(kit);
}
void Kits::Use(std::unique_ptr<ShareKit> kit) {
    Set().share = std::move(kit);
}
void Kits::Use(std::unique_ptr<DeviceInfoKit> kit) {
    Set().device = std::move(kit);
}

}  // namespace kq::kits
