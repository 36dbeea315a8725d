// The REST client's frame (instance, request building, offline wait, completion) and the starters
// of the account, menu, text and picture requests.
#include "services/ApiHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "engine/net/PictureDownload.h"
#include "engine/net/Url.h"
#include "engine/store/PlayerPrefs.h"
#include "services/FirebaseHandler.h"
#include "services/GlobalScript.h"
#include "services/OverlayLogic.h"
#include "services/SoundPause.h"
#include "services/SuccessAnswer.h"

namespace kq {

// Turns each endpoint call into an HttpRequest, runs it as a coroutine and hands the outcome to a
// callback. A starter calls Build for the address and headers, adds a body if it has one, and
// passes the request to Send, which starts ApiRequest; that wraps the callback around Exchange,
// where the offline wait, sending and logging happen. Pictures take a separate path through
// PictureDownload. Results reach the rest of the app through callbacks, PlayerPrefs or
// GlobalScript. Starters run on the live instance, so Awake must have set instance_ before other
// code can reach them through Instance().
WaitWhile WhileOffline() {
    // WaitWhile holds the routine as long as the predicate is true, so a true interNetConnBool
    // means offline here, whatever the name suggests.
    return WaitWhile{[] { return GlobalScript::interNetConnBool; }};
}

std::string DescribeDeviceForLog(const UserDeviceData& device) {
    // Masking works on a copy, so the record that is uploaded keeps its real values.
    UserDeviceData masked = device;
    // The push token and the device id identify this install: only whether they are set shows.
    masked.token = device.token.empty() ? "" : "***";
    masked.device_dui = device.device_dui.empty() ? "" : "***";
    return json::ToJson(masked);
}

// The first instance wins and survives scene changes. A later one destroys its own object and
// returns before touching instance_, so pointers obtained from Instance() stay on the first.
void ApiHandler::Awake() {
    if (instance_ && instance_.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(gameObject());
}

void ApiHandler::OnDestroy() {
    // A rejected duplicate is destroyed too; without this test its end would clear the pointer to
    // the live instance.
    if (instance_.get() == this) instance_ = nullptr;
}

// The session token is read here, not at sending, so a request that waits offline still carries
// the token from the moment it was built. The empty POST body is only a default: starters with a
// record or form replace it afterwards.
HttpRequest ApiHandler::Build(const std::string& method, const std::string& path,
                              ApiHeaders headers) const {
    HttpRequest request(method, baseUrl + path);
    if (Has(headers, ApiHeaders::Json)) request.SetHeader("Content-Type", "application/json");
    if (Has(headers, ApiHeaders::RequestedWith))
        request.SetHeader("X-Requested-With", "XMLHttpRequest");
    if (Has(headers, ApiHeaders::Session))
        request.SetHeader("Authorization", GlobalScript::SessionToken());
    // A POST without a body sends an empty one.
    if (method == "POST") request.SetBody("");
    return request;
}

namespace {

template <class R>
void SetJsonBody(HttpRequest& request, const R& record) {
    // The content type comes from the table's headers, not from the body.
    request.SetBody(json::ToJson(record));
}

std::string Lang() {
    return std::to_string(GlobalScript::LanguageInd());
}

// The header sets of the request table.
constexpr ApiHeaders kNone = ApiHeaders::None;
constexpr ApiHeaders kSession = ApiHeaders::Session;
constexpr ApiHeaders kJson = ApiHeaders::Json | ApiHeaders::RequestedWith;
// The sets are bit masks: kJson is 1 | 2 = 3, this one is 3 | 4 = 7, and kSessionAjax is 4 | 2 =
// 6, which leaves out the JSON content type.
constexpr ApiHeaders kSessionJson = kJson | ApiHeaders::Session;
constexpr ApiHeaders kSessionAjax = ApiHeaders::Session | ApiHeaders::RequestedWith;

}  // namespace

void ApiHandler::Send(HttpRequest request, Options options, ApiCallback callback) {
    StartCoroutine(ApiRequest(std::move(request), std::move(options), std::move(callback)));
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// waits. After the answer, the sink runs first and the outbox round starts second, so the caller
// has handled its response before kept results go out.
Routine ApiHandler::Exchange(HttpRequest request, Options options, AnswerSink answered) {
    if (options.waitOnline) {
        WaitWhile offline = WhileOffline();
        co_await offline;
    }
    // Logged before the request is moved into the client; afterwards the address is read from the
    // operation instead.
    Debug::Log("API " + request.method() + " " + RedactUrl(request.url()));
    std::shared_ptr<HttpOperation> op = HttpClient::Main().Send(std::move(request));
    co_await op;
    // This reference points into the operation, which the local shared pointer keeps alive until
    // the routine ends. A sink that needs the response later has to copy it.
    const HttpResponse& response = op->response();
    const std::string where = RedactUrl(op->request().url());
    if (response.connectionError) {
        Debug::Log("API " + where + " failed: " + response.error);
    } else if (options.secret) {
        Debug::Log("API " + where + " answered " + std::to_string(response.status));
    } else if (!options.logPrefix.empty()) {
        Debug::Log(options.logPrefix + AnswerForLog(response.body));
        Debug::Log("API " + where + " answered " + std::to_string(response.status));
    } else {
        Debug::Log("API " + where + " answered " + std::to_string(response.status) + ": " +
                   AnswerForLog(response.body));
    }
    if (answered) answered(response);
    // The service answers again: results it missed before go now. A result's own answer does
    // not start a round (the round sends results itself).
    if (response.isHttpSuccess() && where.find("/user-game-status") == std::string::npos)
        if (ApiHandler* api = Instance()) api->FlushOutbox();
}

// Not a coroutine itself: it returns Exchange's routine with the callback wrapped in a sink. The
// address is copied first, because the request has been moved away by the time the sink runs. An
// HTTP 500 reaches the callback as (true, body); only a failed connection gives false.
Routine ApiHandler::ApiRequest(HttpRequest request, Options options, ApiCallback callback) {
    const std::string where = RedactUrl(request.url());
    return Exchange(std::move(request), std::move(options),
                    [callback = std::move(callback), where](const HttpResponse& response) {
                        if (!callback) {
                            // Nobody shows this one's outcome: the road goes on, the log says
                            // it did not go through (a failed connection is logged already).
                            // Answers whose record has no "status" (the day's training)
                            // succeed by their HTTP status alone.
                            if (!response.connectionError &&
                                !(response.isHttpSuccess() && TakenAnswer(response.body)))
                                Debug::LogWarning("API " + where + ": not taken (HTTP " +
                                                  std::to_string(response.status) + ")");
                            return;
                        }
                        if (response.connectionError)
                            // The transport's words ("transfer closed with 64 bytes remaining")
                            // are in the log.
                            callback(false, ConnectionFailureText(response.error));
                        else
                            callback(true, response.body);
                    });
}

// --- Account ---

void ApiHandler::ApiSignIn(const LogInSystem& logInSystem, ApiCallback callback) {
    HttpRequest request = Build("POST", "login", kJson);
    SetJsonBody(request, logInSystem);
    Send(std::move(request), Options::Secret(), std::move(callback));
}

void ApiHandler::ApiSocialSignin(const SocialLogInData& socialLogInData, ApiCallback callback) {
    HttpRequest request = Build("POST", "sociallogin", kJson);
    SetJsonBody(request, socialLogInData);
    Send(std::move(request), Options::Secret(), std::move(callback));
}

namespace {

// The avatar as the server takes it: a JPEG (quality 75) in a file part named "avatar".
bool AddAvatarPart(MultipartForm& form, const RgbaImage& picture) {
    std::string error;
    // An empty result is the encoder's failure signal. The form is then left without the file
    // part, and both callers still send their other fields.
    std::vector<std::uint8_t> jpeg = EncodeJpeg(picture, 75, &error);
    if (jpeg.empty()) {
        Debug::LogWarning("The avatar picture could not be encoded: " + error);
        return false;
    }
    form.AddFile("avatar", "avatar.dat", "application/octet-stream", jpeg);
    return true;
}

}  // namespace

// The picture decides the encoding: with an avatar the fields go as multipart, without one as a
// URL-encoded form. Both loops read the same list, so a new field has to be added only once. No
// JSON header is requested, since neither body is JSON.
void ApiHandler::ApiSignUp(const SignUpSystem& signUpSystem, ApiCallback callback) {
    HttpRequest request = Build("POST", "signup", kNone);
    const std::pair<std::string, std::string> fields[] = {
        {"name", signUpSystem.name},
        {"email", signUpSystem.email},
        {"password", signUpSystem.password},
        {"password_confirmation", signUpSystem.password_confirmation},
        {"language_id", Lang()},
        {"country_code", GlobalScript::CountryCode()},
        {"option_phone_number", signUpSystem.option_phone_number},
    };
    if (signUpSystem.avatar) {
        MultipartForm form;
        for (const auto& [name, value] : fields) form.AddField(name, value);
        AddAvatarPart(form, *signUpSystem.avatar);
        request.SetMultipart(std::move(form));
    } else {
        UrlEncodedForm form;
        for (const auto& [name, value] : fields) form.Add(name, value);
        request.SetForm(form);
    }
    Send(std::move(request), Options::Secret(), std::move(callback));
}

void ApiHandler::ApiForgotPassword(const SignUpSystem& forgotPasswordData, ApiCallback callback) {
    HttpRequest request = Build("POST", "reset-password", kJson);
    SetJsonBody(request, forgotPasswordData);
    Send(std::move(request), Options::Secret(), std::move(callback));
}

// Unlike ApiForgotPassword, this one carries the session token, so the token must be set before
// the call.
void ApiHandler::ApiNewPasswordSet(const NewPassword& newPasswordData, ApiCallback callback) {
    HttpRequest request = Build("POST", "reset-password-api", kSessionJson);
    SetJsonBody(request, newPasswordData);
    Send(std::move(request), Options::Secret(), std::move(callback));
}

void ApiHandler::ApiEditPersonalInfo(const EditInfo& editInfoData, ApiCallback callback) {
    HttpRequest request = Build("POST", "edit-info", kSessionJson);
    SetJsonBody(request, editInfoData);
    Send(std::move(request), Options::Secret(), std::move(callback));
}

// A null picture is allowed: only avatar_index is sent then. Secret(false) skips the offline wait,
// so an upload without a connection fails at once through the callback instead of staying pending.
void ApiHandler::ApiUploadAvatar(std::shared_ptr<const RgbaImage> userAvatar, int avatarindex,
                                 ApiCallback callback) {
    HttpRequest request = Build("POST", "upload-avatar", kSession);
    MultipartForm form;
    form.AddField("avatar_index", std::to_string(avatarindex));
    if (userAvatar) AddAvatarPart(form, *userAvatar);
    request.SetMultipart(std::move(form));
    Send(std::move(request), Options::Secret(false), std::move(callback));
}

void ApiHandler::ApiUserProfile(ApiCallback callback) {
    Send(Build("GET", "user?language_id=" + Lang(), kSessionAjax), Options::Secret(),
         std::move(callback));
}

void ApiHandler::ApiLogOut(ApiCallback callback) {
    // The body stays the empty one from Build. The token is already in the header, so clearing the
    // stored session after this call does not affect the request.
    Send(Build("POST", "logout", kSessionJson), Options::Secret(), std::move(callback));
}

void ApiHandler::ApiDeleteAccount(const AccountDeletionData& AccountDelData, ApiCallback callback) {
    HttpRequest request = Build("POST", "delete-user-account-and-feedback", kSessionJson);
    SetJsonBody(request, AccountDelData);
    Send(std::move(request), Options::Secret(), std::move(callback));
}

// --- Menu data ---

void ApiHandler::ApiUserGeneral(int Year, int Month, ApiCallback callback) {
    const std::string stored = GlobalScript::CountryCode();
    // An empty code, "0" and "AE" are all stored as "UAE", and the code is read again below so the
    // request uses the replacement. With a stored "AE", year 2024, month 5 and language 1 the path
    // becomes user-general-settings/2024/5?language_id=1&country_code=UAE.
    if (stored.empty() || stored == "0" || stored == "AE") GlobalScript::SetCountryCode("UAE");
    const std::string country = GlobalScript::CountryCode();
    Debug::Log("user-general-settings for country " + country);
    const std::string path = "user-general-settings/" + std::to_string(Year) + "/" +
                             std::to_string(Month) + "?language_id=" + Lang() +
                             "&country_code=" + EscapeQueryValue(country);
    Send(Build("POST", path, kSession), {}, std::move(callback));
}

void ApiHandler::ApiGameList(ApiCallback callback) {
    Send(Build("GET", "game-list?language_id=" + Lang(), kSessionJson), {}, std::move(callback));
}

// Takes no callback: the answer goes straight into PlayerPrefs as 1 or 0. A failed connection or
// an answer that ReadSuccessAnswer does not accept returns early, leaving the stored settings as
// they were.
void ApiHandler::ApiKivoGetSettings() {
    Send(Build("GET", "get-user-setting", kSessionJson), {}, [](bool ok, const std::string& body) {
        if (!ok) return;
        std::optional<GameSettings> settings = ReadSuccessAnswer<GameSettings>(body);
        if (!settings) return;
        const SettingsData& d = settings->data;
        PlayerPrefs::SetInt("daily_training", d.daily_training ? 1 : 0);
        PlayerPrefs::SetInt("game_version", d.game_version ? 1 : 0);
        PlayerPrefs::SetInt("app_version", d.app_version ? 1 : 0);
        PlayerPrefs::SetInt("new_game", d.new_game ? 1 : 0);
        PlayerPrefs::SetInt("app_sound", d.app_sound ? 1 : 0);
        PlayerPrefs::SetInt("tutorials", d.tutorials ? 1 : 0);
    });
}

void ApiHandler::ApiKivoSetSettings(const std::string& currentStting, bool settingParam,
                                    ApiCallback callback) {
    HttpRequest request = Build("POST", "update-user-setting", kSessionJson);
    SetJsonBody(request, KivoSettings{currentStting, settingParam});
    // The setting's name becomes the log prefix, so the logged answer shows which switch it
    // belongs to.
    Send(std::move(request), Options::Prefixed(currentStting + " "), std::move(callback));
}

void ApiHandler::ApiLeaderBoardData(const std::string& currentCountryCode, ApiCallback callback) {
    HttpRequest request = Build(
        "POST",
        "users-points?code=" + EscapeQueryValue(currentCountryCode) + "&language_id=" + Lang(),
        kSessionJson);
    SetJsonBody(request, Leaderboard{});
    Send(std::move(request), {}, std::move(callback));
}

// The outcome is left in GlobalScript::adType for later readers. A missing or non-text "ad_type",
// such as a number, changes nothing.
void ApiHandler::ApiAdsSelection() {
    Send(Build("POST", "get-ad?screen=end_score", kSessionJson), {},
         [](bool ok, const std::string& body) {
             if (!ok) return;
             // Field by field: a status of another type must not wipe the kind; without a text kind
             // the previous one stays.
             json::Dictionary ads;
             if (!json::IsJsonObject(body) || !json::ReadDictionary(body, ads)) return;
             auto kind = ads.find("ad_type");
             if (kind != ads.end() && kind->second.IsText())
                 GlobalScript::adType = kind->second.AsText();
         });
}

Routine ApiHandler::UserDeviceInfoUpload() {
    const kits::DeviceInformation info = kits::Kits::Device().Info();
    UserDeviceData device;
    // Without a FirebaseHandler the token stays empty and the record is sent all the same.
    if (FirebaseHandler* firebase = FirebaseHandler::Instance())
        device.token = firebase->fireBaseToken;
    device.device_model = info.model;
    device.device_name = info.name;
    device.device_type = info.kind;
    device.device_dui = info.uniqueId;
    device.device_os = info.operatingSystem;
    // A screen of 1080 by 1920 is sent as "1080 x 1920".
    device.device_dimensions =
        std::to_string(info.screenWidth) + " x " + std::to_string(info.screenHeight);
    HttpRequest request = Build("POST", "add-user-device", kSessionJson);
    SetJsonBody(request, device);
    Debug::Log("device record " + DescribeDeviceForLog(device));
    // With a null sink the answer is only logged, behind the prefix.
    Routine exchange = Exchange(std::move(request), Options::Prefixed("device info "), nullptr);
    co_await std::move(exchange);
    PlayerPrefs::SetInt("DeviceInfo", 1);
}

void ApiHandler::ApiUserDeviceInfoUpload() {
    StartCoroutine(UserDeviceInfoUpload());
}

void ApiHandler::ApiUserFeedback(const std::string& _data, ApiCallback callback) {
    HttpRequest request = Build("POST", "user-feedback", kSessionJson);
    // The caller passes the finished JSON text; it goes out unchanged under the JSON content type.
    request.SetBody(_data);
    Send(std::move(request), {}, std::move(callback));
}

void ApiHandler::ApiRemindersSave(const std::string& _data, ApiCallback callback) {
    HttpRequest request = Build("POST", "notification-reminder", kSessionJson);
    request.SetBody(_data);
    Send(std::move(request), {}, std::move(callback));
}

void ApiHandler::ApiUserPlayLogs(const std::string& year, const std::string& month,
                                 ApiCallback callback) {
    const std::string path =
        "get-game-play-dates/" + EscapePathSegment(year) + "/" + EscapePathSegment(month);
    Send(Build("GET", path, kSession), {}, std::move(callback));
}

void ApiHandler::ApiStartTraining() {
    // The null callback selects ApiRequest's log-only branch, so nothing in the app is updated
    // from this answer.
    Send(Build("GET", "game-training?language_id=" + Lang(), kSessionJson),
         Options::Prefixed("today's training game : "), nullptr);
}

void ApiHandler::ApiTrainingState() {
    Send(Build("GET", "today-training-count", kSessionJson),
         Options::Prefixed("training game values : "), nullptr);
}

// --- Texts, languages, legal ---

void ApiHandler::ApiVersionCheck(ApiCallback callback) {
    const std::string lang = std::to_string(PlayerPrefs::GetInt("language", 0));
    // NoWait sends even while the device counts as offline, so the callback hears of a failure
    // instead of waiting for the connection to return.
    Send(Build("POST", "get-version?language_id=" + lang, kNone), Options::NoWait(),
         std::move(callback));
}

void ApiHandler::ApiAppTranslation(ApiCallback callback) {
    Send(Build("GET", "get-app-translate?language_id=" + Lang(), kJson), {}, std::move(callback));
}

void ApiHandler::ApiAccessLanguages(ApiCallback callback) {
    Send(Build("GET", "get-languages", kNone), {}, std::move(callback));
}

void ApiHandler::ApiAccessCountries(ApiCallback callback) {
    Send(Build("POST", "global-countries?language_id=" + Lang(), kNone),
         Options::Prefixed("Countries : "), std::move(callback));
}

void ApiHandler::ApiEULA(ApiCallback callback) {
    Send(Build("POST", "get-eula-terms?language_id=" + Lang(), kJson), {}, std::move(callback));
}

void ApiHandler::ApiPrivacyPolicy(ApiCallback callback) {
    Send(Build("POST", "get-privacy-policy-duplicated?language_id=" + Lang(), kJson), {},
         std::move(callback));
}

void ApiHandler::ApiTermsConditions(ApiCallback callback) {
    Send(Build("POST", "get-terms-conditions-duplicated?language_id=" + Lang(), kJson), {},
         std::move(callback));
}

// --- Pictures ---

void ApiHandler::DownloadImageFromUrl(const std::string& url, PictureCallback callBack) {
    StartCoroutine(DownloadImage(url, std::move(callBack)));
}

void ApiHandler::DownloadPrizeImageFromUrl(const std::string& url, int index,
                                           IndexedPictureCallback callBack) {
    StartCoroutine(DownloadPrizeImage(url, index, std::move(callBack)));
}

namespace {

// Moves the pixels out of the download, so call it once per download. A failure is logged and
// becomes a null pointer, from which both routines derive the callback's ok flag.
std::shared_ptr<RgbaImage> TakePicture(PictureDownload& download) {
    if (!download.ok()) {
        Debug::Log("picture " + RedactUrl(download.url()) + " failed: " + download.error());
        return nullptr;
    }
    return std::make_shared<RgbaImage>(std::move(download.image()));
}

}  // namespace

// The address is taken by value because the routine outlives the starter's reference argument. The
// callback also runs on failure, with false and a null picture.
Routine ApiHandler::DownloadImage(std::string url, PictureCallback callBack) {
    std::shared_ptr<PictureDownload> download = PictureDownload::Start(HttpClient::Main(), url);
    co_await download;
    std::shared_ptr<RgbaImage> picture = TakePicture(*download);
    if (callBack) callBack(picture != nullptr, picture);
}

Routine ApiHandler::DownloadPrizeImage(std::string url, int index,
                                       IndexedPictureCallback callBack) {
    std::shared_ptr<PictureDownload> download = PictureDownload::Start(HttpClient::Main(), url);
    co_await download;
    std::shared_ptr<RgbaImage> picture = TakePicture(*download);
    // The index is handed back untouched, so a caller with several downloads under way can match
    // each picture to its slot whatever order they finish in.
    if (callBack) callBack(picture != nullptr, picture, index);
}

void ApiHandler::SoundsStatus() {
    // A key never stored reads as 0, which pauses the sound; only a stored 1 lifts the pause.
    SoundPause::Set(PlayerPrefs::GetInt("app_sound", 0) != 1);
}

}  // namespace kq
