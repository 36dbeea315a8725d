// Process-wide session state: server data the screens share, the game being opened, callback slots,
// the offline flag, and typed properties over the app's stored settings.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "services/DomainType.h"
#include "services/GameData.h"
#include "services/records/AccountRecords.h"
#include "services/records/AppTranslation.h"
#include "services/records/PlayRecords.h"
#include "services/records/TextRecords.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class FacebookLogin;
class GoogleLogin;
class Sprite;

class GlobalScript {
  public:
    GlobalScript() = delete;

    // --- Server data and session (empty until the screens fill them) ---
    // Screen texts of the chosen language; empty until the text loader has parsed them.
    static inline std::optional<AppTranslation> app_Translation;
    // The server's language list; empty until the splash has it.
    static inline std::optional<AvailableKivoLanguages> languages;
    static inline Ref<FacebookLogin> facebookLogin;
    // The country list of the chosen language; empty until the text loader has it.
    static inline std::optional<AvailableKivoCountries> countries;
    static inline SuccessResponseParams profileData;
    static inline GameList gameList;
    static inline UserGeneral userGeneral;
    static inline std::vector<std::string> termsCondition;
    static inline std::string fileName = "AppTranslation.json";
    static inline int totalDomains = 7;
    static inline GameListData gameListData;
    static inline GameData gameData;
    static inline bool GetHelp = false;
    static inline std::function<void()> BackFromHader;
    static inline std::function<void(std::shared_ptr<Sprite>)> ProfilePicChanged;
    static inline std::function<void()> NameChanged;
    static inline std::string adType;
    static inline std::string androidAppUrl =
        "https://play.google.com/store/apps/details?id=com.kivoquest.app";
    static inline std::shared_ptr<Sprite> playerAvtar;
    static inline APIUserGameData userGameInfo;
    static inline std::function<void()> ReplayBtnAction;
    static inline std::function<void()> ChangeGameBtnAction;
    static inline std::function<void()> continueBtnAction;
    static inline std::function<void()> logOutAction;
    static inline std::function<void()> accountDeleteAction;
    static inline std::vector<PrivacyPolicyData> privacyPolicyDatas;
    static inline std::vector<EULAData> eulaDatas;
    // True while the device is offline; only the overlay's connectivity check writes it.
    static inline bool interNetConnBool = false;
    static inline Ref<GoogleLogin> googleLogin;

    // --- Stored settings (read and written on every access) ---
    // The whole Authorization value ("Bearer " + token), kept in the credential store.
    static std::string SessionToken();
    static void SetSessionToken(const std::string& value);
    static int UserLogIn();
    static void SetUserLogIn(int value);
    static std::string SSignInType();
    static void SetSSignInType(const std::string& value);
    // 1-based position of the chosen language in `languages`; 0 when none is chosen.
    static int LanguageInd();
    static void SetLanguageInd(int value);
    static std::string languageDir();
    // Whether the chosen language is written right to left (its stored direction is "rtl").
    static bool RightToLeft();
    static void SetLanguageDir(const std::string& value);
    // "UAE" when nothing or "AE" is stored (and then stored); otherwise the stored code.
    static std::string CountryCode();
    static void SetCountryCode(const std::string& value);
    static int GameFirstStart();
    static void SetGameFirstStart(int value);
    static std::vector<int> SelectedDomainsIndex();
    static void SetSelectedDomainsIndex(const std::vector<int>& value);
    // The date the notifications were last opened, stored as "yyyy-MM-dd" whatever the culture.
    static std::string todayNotification();
    static void SetTodayNotification(const std::string& value);
    // Stores today's local date.
    static void MarkTodayNotification();
    static std::string facebookUserid();
    static void SetFacebookUserid(const std::string& value);
    // Log-out and account deletion: "UserLogIn", the session token and "DeviceInfo" go.
    static void DeleteSignInKeys();

    // --- Helpers ---
    // The translated name of a domain; "" while the texts are not loaded or lack it.
    static std::string GetDomainName(DomainType domain);
    // persistent data folder + "/Translation/" + fileName; the folder and an empty file are
    // created when missing. Path separators in fileName are not allowed and are replaced by '_'.
    static std::string GetFilePath(const std::string& fileName);
    // First character upper-cased (Unicode-aware); "" stays "".
    static std::string UppercaseFirst(const std::string& text);
    // Whether the header shows the notification dot for `count` notifications today.
    static bool GetTodayNotification(int count);
    static bool GetTodayNotification(int count, const std::string& todayIso);
    // Today's local date as "yyyy-MM-dd".
    static std::string TodayIsoDate();

    // Puts every static field back to its start value (tests; the stored settings stay).
    static void ResetSession();
};

}  // namespace kq
