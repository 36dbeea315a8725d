// The older client's settings, device, ad-type and questions requests.
#include "engine/core/Log.h"
#include "engine/kits/Kits.h"
#include "engine/store/PlayerPrefs.h"
#include "legacy/APIsManager.h"
#include "legacy/FirebaseNotificationController.h"
#include "legacy/LegacyMenuRules.h"
#include "services/SoundPause.h"
#include "services/records/MenuRecords.h"

namespace kq {

// Exchanges settings, device details, the ad type and the questions with the service. Answers end
// up either in PlayerPrefs, where other code reads them by key, or in fields of the manager, and
// are stored before a caller's callback runs. KivoGetSettings writes the "app_sound" flag that
// SoundsStatus later turns into a pause state, so SoundsStatus reflects the last stored answer
// rather than asking again. When a read fails, the earlier values stay and the callback is not
// called.
Routine APIsManager::KivoSetSettings(std::string currentStting, bool settingParam) {
    KivoSettings form;
    form.key = currentStting;
    form.status = settingParam;
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kSetSetting, LegacyBody(form)),
                        legacy_rows::kSetSetting, reply);
    Debug::Log(currentStting + " " + WithoutSecrets(reply->body()));
}

Routine APIsManager::KivoGetSettings(ResponseData kivoSettings) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kGetSettings), legacy_rows::kGetSettings, reply);
    GameSettings settings;
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), settings) ||
        settings.status != "success")
        co_return;
    const SettingsData& d = settings.data;
    // These texts are the PlayerPrefs keys themselves: SoundsStatus reads "app_sound" and
    // GetTutorialStatus reads "tutorials", so renaming one here cuts off its reader.
    const std::pair<const char*, bool> flags[] = {
        {"daily_training", d.daily_training}, {"game_version", d.game_version},
        {"app_version", d.app_version},       {"new_game", d.new_game},
        {"app_sound", d.app_sound},           {"tutorials", d.tutorials}};
    for (auto [key, on] : flags) PlayerPrefs::SetInt(key, on ? 1 : 0);
    // The flags are already stored when the callback runs, so it can read them from PlayerPrefs;
    // the pause only delays it.
    co_await WaitForSeconds{0.1f};
    if (kivoSettings) kivoSettings();
}

void APIsManager::SoundsStatus() {
    // The stored flag says sound on, while Set takes paused, hence the inverted test: 1 gives
    // Set(false), 0 gives Set(true).
    SoundPause::Set(PlayerPrefs::GetInt("app_sound") != 1);
}

Routine APIsManager::UserDeviceInfoUpload(Ref<Text>) {
    const kits::DeviceInformation info = kits::Kits::Device().Info();
    UserDeviceData form;
    form.token = FirebaseNotificationController::fireBaseToken;
    form.device_model = info.model;
    form.device_name = info.name;
    form.device_type = info.kind;
    form.device_dui = info.uniqueId;
    form.device_os = info.operatingSystem;
    // Width comes first, so a screen 1080 wide and 1920 high is sent as "1080 x 1920".
    form.device_dimensions =
        std::to_string(info.screenWidth) + " x " + std::to_string(info.screenHeight);
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kAddDevice, LegacyBody(form)), legacy_rows::kAddDevice,
                        reply);
    Debug::Log("device info " + WithoutSecrets(reply->body()));
    // Registered only on an answer that says so; otherwise the next menu start tries again.
    SuccessResponseParams answer;
    if (!reply->connectionFailed() && kq::json::FromJson(reply->body(), answer) &&
        answer.status == "success")
        PlayerPrefs::SetInt("DeviceInfo", 1);
}

Routine APIsManager::AdsSelection(std::string) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kAdType), legacy_rows::kAdType, reply);
    AdsType answer;
    // The status is tested apart from the parse, so a refusal that would still read as the record
    // cannot overwrite adsType.
    if (reply->connectionFailed() || legacy::StatusRefused(reply->body()) ||
        !kq::json::FromJson(reply->body(), answer))
        co_return;
    adsType = answer.ad_type;
}

Routine APIsManager::FAQs(ResponseData fAQsTextAssigning) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kFaq), legacy_rows::kFaq, reply);
    Debug::Log("FAQs info " + std::to_string(reply->body().size()) + " bytes");
    // The namespace is needed: inside this member function plain FAQs would name the method, not
    // the record.
    kq::FAQs answer;
    if (reply->connectionFailed() || legacy::StatusRefused(reply->body()) ||
        !kq::json::FromJson(reply->body(), answer))
        co_return;
    // The callback takes no argument, so the answer has to be in fAQs before it is called.
    fAQs = answer;
    if (fAQsTextAssigning) fAQsTextAssigning();
}

}  // namespace kq
