// The older screen-text loader.
#include "legacy/AppTranslationManager.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "legacy/APIsManager.h"
#include "legacy/LanguageCountrySelectionPanels.h"
#include "legacy/LegacyMessages.h"
#include "legacy/LegacyRequest.h"
#include "legacy/Panels.h"
#include "legacy/RegisterationPanelsTranslation.h"
#include "services/GlobalScript.h"

namespace kq {

// Brings the screen texts from the service or the cache file into app_Translation and then lets
// the panels use them. Start leads to VersionCheck, which either downloads through AppTranslation
// or goes straight to TranslationFile; the download also ends there, so texts reach the screen by
// way of the cache file. FallBackToCache takes over when a check or download fails, and shows the
// failure panel if the file cannot be used either. The routines are started one from another
// rather than awaited, so a caller of VersionCheck cannot tell from its end that the texts are
// ready; mainAppTranslationDone tells that.
void AppTranslationManager::ResetStatics() {
    app_Translation.reset();
    mainAppTranslationDone = false;
}

// A stored language of 0 means none has been chosen, so no check starts. The path is set first
// because the later steps prefer transFileUrl.
void AppTranslationManager::Start() {
    Debug::Log("AppTranslationManager =>" + name());
    transFileUrl = GetFilePath();
    if (PlayerPrefs::GetInt("language") != 0) StartCoroutine(VersionCheck());
}

std::string AppTranslationManager::GetFilePath() {
    // The persistent data folder on every platform: the install folder is read-only, and the
    // current shell keeps the same file there.
    return GlobalScript::GetFilePath(fileName);
}

Routine AppTranslationManager::VersionCheck() {
    // A retry comes through here too, so the failure panel goes away before the new request.
    if (GameObject* failed = textsFailedPanel.get()) failed->SetActive(false);
    const int language = PlayerPrefs::GetInt("language");
    auto reply = std::make_shared<LegacyReply>();
    // The empty last argument stands where APIsManager::Request passes its session token: the
    // texts are asked for without a signed-in session.
    co_await SendLegacy(BuildLegacyRequest(LegacyAddress(basicURL, legacy_rows::kVersion, language),
                                           legacy_rows::kVersion, ""),
                        legacy_rows::kVersion, reply);
    kq::VersionCheck answer;
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), answer) ||
        answer.status != "success") {
        FallBackToCache();
        co_return;
    }
    const int stored = PlayerPrefs::GetInt("appTransVer");
    Debug::Log(std::to_string(stored) + "         " + std::to_string(answer.version));
    // With 7 stored and 7 answered the cache file is used; an answer of 8 starts a download.
    // resetLanguageBool forces one even on equal versions, since the number does not say which
    // language the file holds.
    if (stored != answer.version || LanguageCountrySelectionPanels::resetLanguageBool) {
        StartCoroutine(AppTranslation(PlayerPrefs::GetInt("language")));
        LanguageCountrySelectionPanels::resetLanguageBool = false;
    } else {
        StartCoroutine(TranslationFile());
    }
}

Routine AppTranslationManager::AppTranslation(int language_id) {
    Debug::Log("< ============== AppTranslation ============= >");
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(
        BuildLegacyRequest(LegacyAddress(basicURL, legacy_rows::kAppTranslation, language_id),
                           legacy_rows::kAppTranslation, ""),
        legacy_rows::kAppTranslation, reply);
    kq::AppTranslation parsed;
    // Only an answer that reads as the record replaces the cache: a broken one would wipe it.
    if (!reply->response().isHttpSuccess() || !kq::json::FromJson(reply->body(), parsed)) {
        // Set only after KeepLanguageToRestore, so a failed download at an ordinary start skips
        // this and goes directly to the cache. The preferences are put back before the fallback
        // reads the file, so language and texts match again.
        if (restore_) {
            // The cache holds the language the menu has: its choice comes back with it.
            PlayerPrefs::SetInt("language", restore_->language);
            PlayerPrefs::SetString("languageDir", restore_->direction);
            PlayerPrefs::SetString("loadingText", restore_->loadingText);
            restore_.reset();
            if (APIsManager* m = APIsManager::instance())
                m->ShowMessage(m->noticePanel.get(), nullptr, m->noticeText.get(),
                               LegacyFailureText(*reply));
        }
        FallBackToCache();
        co_return;
    }
    // The new language's texts have arrived, so the remembered choice is dropped; kept, it would
    // undo this language at some later failed download.
    restore_.reset();
    std::string path = transFileUrl.empty() ? GetFilePath() : transFileUrl;
    {
        // The inner block closes the stream, and so flushes it, before TranslationFile opens the
        // same file to read it back.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << reply->body();
        if (!out) Debug::LogError("cannot write " + path);
    }
    StartCoroutine(TranslationFile());
    Debug::Log("======>" + std::to_string(reply->body().size()) + " bytes of texts");
}

bool AppTranslationManager::ReadCache() {
    std::string path = transFileUrl.empty() ? GetFilePath() : transFileUrl;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    // Parsed into a local first, so a missing, empty or broken file leaves both app_Translation
    // and updatedTranslation as they were.
    kq::AppTranslation parsed;
    if (text.str().empty() || !kq::json::FromJson(text.str(), parsed)) return false;
    updatedTranslation = text.str();
    app_Translation = std::move(parsed);
    return true;
}

void AppTranslationManager::FallBackToCache() {
    Debug::Log("the texts could not be checked or downloaded");
    // This read only tests whether the file is usable; TranslationFile reads it again and does the
    // rest of the work.
    if (ReadCache()) {
        StartCoroutine(TranslationFile());
        return;
    }
    if (GameObject* panel = loadingPanel.get()) panel->SetActive(false);
    if (GameObject* failed = textsFailedPanel.get()) failed->SetActive(true);
}

void AppTranslationManager::KeepLanguageToRestore() {
    restore_ =
        LanguageChoice{PlayerPrefs::GetInt("language"), PlayerPrefs::GetString("languageDir"),
                       PlayerPrefs::GetString("loadingText")};
}

void AppTranslationManager::RetryVersionCheck() {
    StartCoroutine(VersionCheck());
}

Routine AppTranslationManager::TranslationFile() {
    if (!ReadCache()) co_return;
    // Stores the version of the file that was really read, not the one the service announced. If a
    // file of version 7 is still in place after 8 was announced, 7 is stored and the next check
    // downloads again.
    PlayerPrefs::SetInt("appTransVer", app_Translation->version);
    mainAppTranslationDone = true;
    // Started beside this routine, not awaited; the wait further down watches its done flag
    // instead.
    if (auto* binder = GetComponent<RegisterationPanelsTranslation>())
        binder->StartCoroutine(binder->Translation());
    // A language chosen from the menu's settings: the menu comes back in it at once (its binder
    // writes the new texts and its requests ask in the new language), rather than asking for a
    // restart with the shell frozen.
    bool menuAgain = false;
    if (LanguageCountrySelectionPanels::langSettingPanelBool) {
        Debug::Log("language changed from the settings: " + PlayerPrefs::GetString("languageDir"));
        LanguageCountrySelectionPanels::langSettingPanelBool = false;
        if (APIsManager* m = APIsManager::instance()) {
            legacy::Show(m->firstPanels, false);
            if (GameObject* menu = m->mainMenuPanel.get(); menu && menu->activeSelf()) {
                // Switching the panel off and on makes the menu open afresh. A menu that is not
                // showing is left alone, and menuAgain then stays false so the loading panel is
                // closed at the end.
                menu->SetActive(false);
                menu->SetActive(true);
                menuAgain = true;
            }
        }
    }
    // Only a user who is signed out or on the first start will meet the registration panels, so
    // only then is the loading panel held until their texts are written.
    if (PlayerPrefs::GetInt("UserLogIn") == 0 || PlayerPrefs::GetInt("GameFirstStart") == 0)
        co_await WaitUntil{[] { return RegisterationPanelsTranslation::regTranslationDoneBool; }};
    // The menu shown again opens the loading panel for its own requests and takes it down.
    if (!menuAgain)
        if (GameObject* panel = loadingPanel.get()) panel->SetActive(false);
}

}  // namespace kq
