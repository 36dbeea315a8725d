// Session state: the stored-settings properties and the helpers over them.
#include "services/GlobalScript.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/PersistentData.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PlayerPrefsX.h"
#include "engine/text/Case.h"
#include "engine/text/LanguageDirection.h"

namespace kq {

// Reads and writes the app's stored settings by key, with defaults for missing ones, and builds
// small helpers on them. The getters and setters keep no copy here, so each read asks the store
// again; the session token goes through the credential store, the other settings through the
// preferences. The notification helpers work together: one stores today's date, and the check
// compares that stored date with the current one. Shared server data lives in static fields, which
// the reset at the end puts back without touching stored settings.
std::string GlobalScript::SessionToken() {
    return CredentialStore::Get("sessionToken").value_or("");
}
void GlobalScript::SetSessionToken(const std::string& value) {
    // A failed store is logged without the token's text, and the caller gets no result to test.
    if (!CredentialStore::Set("sessionToken", value))
        Debug::LogError("The session could not be stored on this device");
}

int GlobalScript::UserLogIn() {
    return PlayerPrefs::GetInt("UserLogIn", 0);
}
void GlobalScript::SetUserLogIn(int value) {
    PlayerPrefs::SetInt("UserLogIn", value);
}

std::string GlobalScript::SSignInType() {
    return PlayerPrefs::GetString("SSignInType", "");
}
void GlobalScript::SetSSignInType(const std::string& value) {
    PlayerPrefs::SetString("SSignInType", value);
}

int GlobalScript::LanguageInd() {
    return PlayerPrefs::GetInt("language", 0);
}
void GlobalScript::SetLanguageInd(int value) {
    PlayerPrefs::SetInt("language", value);
}

std::string GlobalScript::languageDir() {
    return PlayerPrefs::GetString("languageDir", "");
}
bool GlobalScript::RightToLeft() {
    return text::LanguageRightToLeft();
}
void GlobalScript::SetLanguageDir(const std::string& value) {
    PlayerPrefs::SetString("languageDir", value);
}

// This getter can write: an empty or "AE" value is replaced by "UAE" in the store, so the next
// call finds "UAE" and returns it from the last line.
std::string GlobalScript::CountryCode() {
    const std::string stored = PlayerPrefs::GetString("countryCode", "");
    if (stored.empty() || stored == "AE") {
        PlayerPrefs::SetString("countryCode", "UAE");
        return "UAE";
    }
    return stored;
}
void GlobalScript::SetCountryCode(const std::string& value) {
    PlayerPrefs::SetString("countryCode", value);
}

int GlobalScript::GameFirstStart() {
    return PlayerPrefs::GetInt("GameFirstStart", 0);
}
void GlobalScript::SetGameFirstStart(int value) {
    PlayerPrefs::SetInt("GameFirstStart", value);
}

std::vector<int> GlobalScript::SelectedDomainsIndex() {
    return PlayerPrefsX::GetIntArray("SelectedDomainsIndex");
}
void GlobalScript::SetSelectedDomainsIndex(const std::vector<int>& value) {
    PlayerPrefsX::SetIntArray("SelectedDomainsIndex", value);
}

std::string GlobalScript::todayNotification() {
    return PlayerPrefs::GetString("todayNotification", "");
}
void GlobalScript::SetTodayNotification(const std::string& value) {
    PlayerPrefs::SetString("todayNotification", value);
}
// Stores the date in the form that GetTodayNotification compares, so the dot stays off until the
// date changes.
void GlobalScript::MarkTodayNotification() {
    SetTodayNotification(TodayIsoDate());
}

std::string GlobalScript::facebookUserid() {
    return PlayerPrefs::GetString("facebookUserid", "");
}
void GlobalScript::SetFacebookUserid(const std::string& value) {
    PlayerPrefs::SetString("facebookUserid", value);
}

// The token needs its own call because it is kept in the credential store, not in the preferences.
// Other settings, such as the language and the country code, survive a log-out.
void GlobalScript::DeleteSignInKeys() {
    PlayerPrefs::DeleteKey("UserLogIn");
    CredentialStore::Delete("sessionToken");
    PlayerPrefs::DeleteKey("DeviceInfo");
}

std::string GlobalScript::GetDomainName(DomainType domain) {
    if (!app_Translation) return "";
    const auto& names = app_Translation->mainMenuPanels.homePanel.gameType;
    // The domain's numeric value is the position in the translated list, so the enum's order and
    // the list's order must agree. A position past the end gives "".
    const size_t index = size_t(domain);
    return index < names.size() ? names[index] : "";
}

std::string GlobalScript::GetFilePath(const std::string& fileName) {
    std::string name = fileName;
    // Each separator becomes '_', so "a/b.json" turns into "a_b.json" and stays one file directly
    // in the folder.
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    // With the separators gone, these are the names that would still point at a folder instead of
    // a file.
    if (name.empty() || name == "." || name == "..") name = "_";
    const std::string folder = files::PersistentDataPath() + "/Translation/";
    if (!files::Exists(folder)) {
        Debug::Log("directory is being created");
        files::CreateDirectories(folder);
    }
    const std::string path = folder + name;
    files::EnsureFile(path);
    return path;
}

std::string GlobalScript::UppercaseFirst(const std::string& text) {
    return text::UppercaseFirst(text);
}

namespace {

// "yyyy-MM-dd" with a real calendar date; nothing for anything else.
bool ParseIsoDate(const std::string& text, int& y, int& m, int& d) {
    // The length is tested first, so that the fixed positions read below exist.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    // These are the eight digit positions around the two dashes. Checking them first means
    // std::stoi cannot throw on the pieces.
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    y = std::stoi(text.substr(0, 4));
    m = std::stoi(text.substr(5, 2));
    d = std::stoi(text.substr(8, 2));
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it is used as an index: month 13 stops at m <= 12, before
    // kDays[12] would read past the twelve entries.
    return m >= 1 && m <= 12 && d >= 1 && d <= kDays[m - 1];
}

}  // namespace

std::string GlobalScript::TodayIsoDate() {
    return Clock::TodayIso();
}

bool GlobalScript::GetTodayNotification(int count) {
    return GetTodayNotification(count, TodayIsoDate());
}

bool GlobalScript::GetTodayNotification(int count, const std::string& todayIso) {
    // Without a stored date the notifications were never marked as opened, so the count alone
    // decides.
    if (!PlayerPrefs::HasKey("todayNotification")) return count > 0;
    int y, m, d;
    // An unreadable value (an older culture-dependent text) counts as "not today".
    if (!ParseIsoDate(todayNotification(), y, m, d)) return count > 0;
    // Both dates have the same fixed form, so comparing the strings is enough. With 3
    // notifications, yesterday's stored date gives true and today's gives false; a count of 0
    // gives false either way.
    return count > 0 && todayNotification() != todayIso;
}

void GlobalScript::ResetSession() {
    app_Translation.reset();
    languages.reset();
    facebookLogin = nullptr;
    countries.reset();
    profileData = {};
    gameList = {};
    userGeneral = {};
    termsCondition.clear();
    // These two fields do not start empty: their values must match the initialisers in the class.
    fileName = "AppTranslation.json";
    totalDomains = 7;
    gameListData = {};
    gameData = {};
    GetHelp = false;
    BackFromHader = nullptr;
    ProfilePicChanged = nullptr;
    NameChanged = nullptr;
    adType.clear();
    playerAvtar = nullptr;
    userGameInfo = {};
    ReplayBtnAction = ChangeGameBtnAction = continueBtnAction = nullptr;
    logOutAction = accountDeleteAction = nullptr;
    privacyPolicyDatas.clear();
    eulaDatas.clear();
    interNetConnBool = false;
    googleLogin = nullptr;
}

}  // namespace kq
