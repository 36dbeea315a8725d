// The client of the app's REST service: one starter per endpoint, each a routine that waits while
// offline, sends, and calls back (ok, body); plus the play state shared by games, shell and menu.
//
//   ApiHandler::Instance()->ApiGameList([](bool ok, const std::string& body) {
//       if (!ok) { Overlay::HideLoading(); Overlay::ShowError("ERROR", body); return; }
//       if (auto list = ReadSuccessAnswer<GameList>(body)) GlobalScript::gameList = *list;
//   });
//
// ok is false only on a connection failure (body is then the transport's error text); HTTP
// error statuses and bodies that are not JSON arrive as (true, body) for the caller's status test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Picture.h"
#include "services/records/AccountRecords.h"
#include "services/records/MenuRecords.h"
#include "services/records/PlayRecords.h"

namespace kq {

using ApiCallback = std::function<void(bool ok, const std::string& body)>;
using PictureCallback = std::function<void(bool ok, std::shared_ptr<RgbaImage> picture)>;
using IndexedPictureCallback =
    std::function<void(bool ok, std::shared_ptr<RgbaImage> picture, int index)>;
// Writes one label of the game's start panel; hold a Ref to the label inside, the answer may come
// after the label is gone.
using LabelSink = std::function<void(const std::string& text)>;

// The start panel component of a game names its stored-settings keys through this interface, so
// that "user-game-info" can raise the stored best score and total to the server's.
class StartPanelKeys {
  public:
    virtual ~StartPanelKeys() = default;
    virtual std::string BestScoreKey() const = 0;  // highestScorePP
    virtual std::string TotalStatKey() const = 0;  // totalStatsPP
};

// The headers a request carries; combine them with |.
enum class ApiHeaders : unsigned {
    None = 0,
    Json = 1,           // Content-Type: application/json
    RequestedWith = 2,  // X-Requested-With: XMLHttpRequest
    Session = 4,        // Authorization: the session token
};
constexpr ApiHeaders operator|(ApiHeaders a, ApiHeaders b) {
    return ApiHeaders(unsigned(a) | unsigned(b));
}
constexpr bool Has(ApiHeaders set, ApiHeaders header) {
    return (unsigned(set) & unsigned(header)) != 0;
}

class ApiHandler : public Behaviour {
  public:
    // The single instance; null before it exists (for instance in a game scene run on its own).
    static ApiHandler* Instance() { return instance_.get(); }

    std::vector<int> levels_Rating;
    std::string baseUrl;  // ends in "api/auth/"; every path is appended to it
    bool levelBasedBool = false;
    bool levelRatingBool = false;
    int totalUnlockedLevels = 1;  // the first level is always open, whatever the server says
    // One-shot: "user-game-info" calls it once with the game's data on success, then clears it.
    std::function<void(const GamePlayData&)> SetDataFromServer;
    bool tutorialSetBool = false;
    int trainingTypeIndex = 0;
    int currentGameToPlay = 0;
    int totalTrainingGames = 0;
    bool trainingBool = false;
    bool UserGameInfoBool = false;
    bool tutorialInfoBool = false;

    // The Idempotency-Key of the last result this session sent; the score board shows a line
    // while that result waits in the outbox.
    static inline std::string lastResultKey;
    // Sends the results kept in the outbox, one after the other, while the service takes them;
    // does nothing while signed out, without any, or while a round is under way.
    void FlushOutbox();

    // Set by the in-game shell to raise its static tutorial flag: "get-tutorial-status" calls it
    // when the user has not finished the game's tutorial.
    static inline std::function<void()> openTutorial;

    void Awake() override;
    void OnDestroy() override;

    // --- Play (routines on this object unless returned) ---
    void UserGameInfoCall(int gameID, GameObject* currentGameMM, LabelSink menuScoreText,
                          LabelSink menuStatText);
    // Returned routines run on the caller's object and end unsent when it goes first.
    Routine UserGameStatus(int gameID, int highestScore, int currentScore, int unlockedLevel,
                           int highestLevel, int levelRating, int totalCorrectAnswers,
                           std::string gamePlayTime, float levelperformance, bool ratingBool,
                           std::string training_group, std::string _gameplay_stat_1,
                           std::string _gameplay_stat_2);
    Routine SetTutorialStatus(int game_ID);
    Routine GetTutorialStatus(int game_id, std::string tutorialPP);

    // --- Account (bodies and answers never reach the log) ---
    void ApiSignIn(const LogInSystem& logInSystem, ApiCallback callback);
    void ApiSocialSignin(const SocialLogInData& socialLogInData, ApiCallback callback);
    void ApiSignUp(const SignUpSystem& signUpSystem, ApiCallback callback);
    void ApiForgotPassword(const SignUpSystem& forgotPasswordData, ApiCallback callback);
    void ApiNewPasswordSet(const NewPassword& newPasswordData, ApiCallback callback);
    void ApiEditPersonalInfo(const EditInfo& editInfoData, ApiCallback callback);
    void ApiUploadAvatar(std::shared_ptr<const RgbaImage> userAvatar, int avatarindex,
                         ApiCallback callback);
    void ApiUserProfile(ApiCallback callback);
    void ApiLogOut(ApiCallback callback);
    void ApiDeleteAccount(const AccountDeletionData& AccountDelData, ApiCallback callback);

    // --- Menu data ---
    void ApiUserGeneral(int Year, int Month, ApiCallback callback);
    void ApiGameList(ApiCallback callback);
    void ApiKivoGetSettings();
    // Without a callback the outcome is only logged.
    void ApiKivoSetSettings(const std::string& currentStting, bool settingParam,
                            ApiCallback callback = nullptr);
    void ApiLeaderBoardData(const std::string& currentCountryCode, ApiCallback callback);
    void ApiAdsSelection();
    Routine UserDeviceInfoUpload();
    void ApiUserDeviceInfoUpload();
    void ApiUserFeedback(const std::string& _data, ApiCallback callback);
    void ApiRemindersSave(const std::string& _data, ApiCallback callback);
    void ApiUserPlayLogs(const std::string& year, const std::string& month, ApiCallback callback);
    void ApiStartTraining();
    void ApiTrainingState();

    // --- Texts, languages, legal ---
    void ApiVersionCheck(ApiCallback callback);
    void ApiAppTranslation(ApiCallback callback);
    void ApiAccessLanguages(ApiCallback callback);
    void ApiAccessCountries(ApiCallback callback);
    void ApiEULA(ApiCallback callback);
    void ApiPrivacyPolicy(ApiCallback callback);
    void ApiTermsConditions(ApiCallback callback);

    // --- Pictures: a plain GET of an absolute address, no offline wait ---
    void DownloadImageFromUrl(const std::string& url, PictureCallback callBack);
    void DownloadPrizeImageFromUrl(const std::string& url, int index,
                                   IndexedPictureCallback callBack);

    // The global sound pause follows the stored "app_sound": sound plays only while it is 1.
    static void SoundsStatus();

    // The request as a starter builds it: baseUrl + path with the given headers.
    HttpRequest Build(const std::string& method, const std::string& path, ApiHeaders headers) const;

  private:
    struct Options {
        bool waitOnline = true;
        bool secret = false;    // account request: neither body nor answer is logged
        std::string logPrefix;  // logged before the answer, when the answer is logged

        static Options Secret(bool waitOnline = true) {
            Options o;
            o.waitOnline = waitOnline;
            o.secret = true;
            return o;
        }
        static Options NoWait() {
            Options o;
            o.waitOnline = false;
            return o;
        }
        static Options Prefixed(std::string prefix) {
            Options o;
            o.logPrefix = std::move(prefix);
            return o;
        }
    };
    using AnswerSink = std::function<void(const HttpResponse& response)>;
    // The one sequence of every request: waits while offline (unless told not to), logs the
    // request, sends it, logs the answer as the options say and hands the response on. It uses
    // nothing of this object, so a routine of another object may await it.
    static Routine Exchange(HttpRequest request, Options options, AnswerSink answered);
    // The same, calling back (false, the app's no-connection text) on a connection failure, else
    // (true, body).
    static Routine ApiRequest(HttpRequest request, Options options, ApiCallback callback);
    // Starts ApiRequest on this object.
    void Send(HttpRequest request, Options options, ApiCallback callback);
    Routine UserGameInfo(int gameID, Ref<GameObject> currentGameMM, LabelSink menuScoreText,
                         LabelSink menuStatText);
    Routine SendOutbox();
    bool flushing_ = false;
    Routine DownloadImage(std::string url, PictureCallback callBack);
    Routine DownloadPrizeImage(std::string url, int index, IndexedPictureCallback callBack);

    static inline Ref<ApiHandler> instance_;
};

// Waits, checking once per frame, while the device is offline.
WaitWhile WhileOffline();

// The device record with its token and unique id masked, for the log.
std::string DescribeDeviceForLog(const UserDeviceData& device);

}  // namespace kq
