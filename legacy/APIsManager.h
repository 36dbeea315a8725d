// The older shell's persistent root: its REST client, the controller of its registration screens
// and the overlays every older screen shares (loading panel, no-connection panel, quit question,
// result pop-ups).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <array>
#include <memory>
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "engine/net/Picture.h"
#include "legacy/LegacyRequest.h"
#include "services/records/AppTranslation.h"
#include "services/records/PlayRecords.h"

namespace kq {

struct LegacyReply;
class CalendarController;
class Toggle;

// The statistics panel's widgets that the activity board fills.
struct ActivityBoardWidgets {
    Ref<Text> totalPlayText, totalTimeText, totalCustomText, totalPlayLabel, totalTimeLabel,
        totalCustomLabel, topScoreLabel, customListLabel;
    std::vector<Ref<Text>> countingText, topScoreText, topDateText, topcustomText;
    std::vector<Ref<RectTransform>> bgPos;
    Ref<RectTransform> scoreBGPanel;
    Ref<GameObject> scoreBoardPanel, noStatsPanel, skeletonPanel;
    SpritePtr skeltonSprite;
};

class APIsManager : public Behaviour {
  public:
    using ResponseData = std::function<void()>;
    using CoroutineResponse = std::function<Routine()>;

    // The first manager of the process; null before one started.
    static APIsManager* instance() { return instance_.get(); }

    static inline bool interNetConnBool = false;
    static inline float currentTimescale = 1.0f;
    static inline bool data_n_LogIn_Bool = false;
    static inline bool tutorialSetBool = false;
    static inline bool trainingBool = false;
    static inline int easyTrainingIndex = 0, intermidiateTrainingIndex = 0,
                      advanceTrainingIndex = 0;
    static inline std::vector<int> levels_Rating;
    static inline kq::FAQs fAQs;
    static inline bool countryRestricBool = false;
    static inline std::string adsType;

    // --- Set in the scene ---
    std::string basicURL;
    // Where the reset by e-mail goes: a setting of its own (the scene gives basicURL +
    // "reset-password").
    std::string resetPasswordURL;
    std::string sessionToken;  // never logged or shown
    std::string userEmail;
    int avatarIndex = 1;
    std::string sSignInType;

    Ref<GameObject> firstPanels, firstSignUpPanel, signUpPanel, signinPanel, forgotPasswordPanel,
        userDataPage, aPIDataPanel, mainMenuPanel, loadingPanel, quitPanel, internetConnectionPanel,
        termsNConditionPanel, privacyPolicyPanel;
    Ref<Canvas> signUpCanvas, signInCanvas;
    Ref<RectTransform> signUpPage, signinPage, panelNormalPos;
    Ref<InputField> emailText, passwordText, confirmPasswordText;
    Ref<GameObject> signUpButton, signUpDummyButton;
    Ref<Image> agreementImage;
    SpritePtr agreementFilled, agreementUnfilled;
    Ref<InputField> loginEmailText, loginPassword, forgotPasswordEmailText;
    Ref<GameObject> signUpSuccessResponseObj, signUpFailResponseObj;
    Ref<Text> signUpResponseText;
    Ref<GameObject> signInSuccessResponseObj, signInfailResponseObj;
    Ref<Text> signInResponseText;
    Ref<GameObject> resetPasswordSuccessResponseObj, resetPasswordfailResponseObj;
    Ref<Text> resetPasswordTextResponse;
    // The reset screen's line that the mail went out: shown only after the service confirmed it.
    Ref<GameObject> resetMailSentObj;
    // The page a social sign-in starts from: a failed one goes back to the sign-in screen.
    Ref<GameObject> socialSignInPanel;
    // Over the menu when something asked there did not happen (a log-out, a language change):
    // why, and a close.
    Ref<GameObject> noticePanel;
    Ref<Text> noticeText;
    // Found at start-up: children 1 and 2 of each field.
    Ref<GameObject> missedEmailObj, missedPassword, confirmPasswordObj, rtlMissedEmailObj,
        rtlMissedPassword, rtlConfirmPasswordObj, missedSignInObj, missedSignPassObj,
        rtlMissedSignInObj, rtlMissedSignPassObj;
    Ref<Text> loadingText, loadingStatmentText;
    Ref<Text> termsHeadingText;
    std::vector<Ref<Text>> paragraphs;  // paragraph1 .. paragraph12
    Ref<GameObject> policyContent;
    Ref<Text> responseCheckText;
    Ref<AudioSource> buttonSoundSource;
    bool backBool = false;

    // Declared for the menu and request screens that use them.
    ResponseData responseData;
    std::function<void(const GamePlayData&)> SetDataFromServer;
    int trainingTypeIndex = 0, currentGameToPlay = 0, totalTrainingGames = 0;
    std::vector<int> currentTrainingGames;
    int totalUnlockedLevels = 0;
    bool levelRatingBool = false, trainingDataBool = false;
    std::string countryCode;
    Ref<GameObject> restrictedCountryPanel, rtlRestrictPanel, ltrRestrictPanel;
    Ref<Text> restrictTextLTR1, restrictTextLTR2, restrictTextLTR3, restrictTextLTR4, restrictText5,
        restrictText6, phoneText;
    Ref<Text> restrictTextRTL1, restrictTextRTL2, restrictTextRTL3, restrictTextRTL4;
    Color visibleColor{1, 1, 1, 1}, invisibleColor{1, 1, 1, 0};
    SpritePtr nonConsSprite, consStartSprite, consContinueSprite, consEndSprite;
    // The geolocation service's address: a setting (the scene gives the service's stand-in).
    std::string geolocationURL;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // --- Frame, overlays, back key ---
    void LoadingPanelDisplay(const std::string& loadingString);
    void Back();
    void SigningResponseText(GameObject* activePanel, GameObject* deactivePanel, Text* responseText,
                             const std::string& responseStatement);
    // SigningResponseText for a message in logical order (the app's or the server's words),
    // which the label lays out in the stored direction.
    void ShowMessage(GameObject* activePanel, GameObject* deactivePanel, Text* responseText,
                     const std::string& message);
    Routine TurnOffPopUp(Ref<GameObject> deactivatePanel1, Ref<GameObject> deactivatePanel2,
                         Ref<Text> popUpText);
    void ButtonSoundPlay();
    void InternetAvailabilityCheck();
    void Back_InDepth();
    void BackForgotPassword();
    Routine BackBoolReset();
    void QuitYes();
    void QuitNo(GameObject* panel);
    void TimeScale1();
    void Settings();
    void Back(Transform* currentPanel);
    void close(Transform* currentPanel) { Back(currentPanel); }
    Routine LoadingStatemetmentWait();

    // --- Registration ---
    void SignUpOption();
    void LogInOption();
    void ForgotPassword();
    void StartTrainingFormFill();
    void InputputFieldEnd();
    // True when a problem was shown (and nothing may be sent).
    bool UnableToSignUp();
    void SignUp();
    Routine SignUpCheck();
    void LogIn();
    Routine LogInInfoPost();
    void SignInAlertOff();
    void LogInInfoProcessing(const LegacyReply& reply);
    void GoogleLogin(const std::string& provider, const std::string& token,
                     const std::string& provider_id);
    Routine SocialSignin(std::string provider, std::string token, std::string provider_id);
    void ForgotPasswordNumberEntered();
    Routine ForgotPasswordResponseCheck(HttpRequest request);
    void LogOut();
    Routine LogOutRoutine(HttpRequest request);
    void ShowLogInPanel();

    // --- Legal pages ---
    Routine TermsConditions(Ref<Text> headingText, std::vector<Ref<Text>> paragraph);
    Routine PrivacyPolicy(Ref<GameObject> privacyPolicyContent);
    void TermsConditionButton();
    void PrivacyPolicyButton();
    void PolicyAgreement();

    // --- Profile (ApisProfile.cpp) ---
    Routine UserProfile(Ref<Text> userNameText, Ref<Text> userAgeText, std::string userGender,
                        Ref<Text> userEmailText, Ref<Toggle> maleToggle, Ref<Toggle> femaleToggle,
                        Ref<Image> userAvatar);
    Routine UploadAvatar(std::shared_ptr<const RgbaImage> userAvatar, int avatarindex);
    Routine EditPersonalInfo(std::string updatedName, std::string updatedAge,
                             std::string updatedGender,
                             std::shared_ptr<const RgbaImage> userAvatar);
    Routine NewPasswordSet(std::string oldPassword, std::string newPassword,
                           std::string confirmPassword, CoroutineResponse passwordResetResponse,
                           Ref<Text> InvalidPasswordText, Ref<GameObject> wrongPassAlertObj);
    Routine PasswordResetByPhone(Ref<Text> passwordResponseText,
                                 CoroutineResponse passwordResetResponse,
                                 Ref<GameObject> wrongPassAlertObj);

    // --- Games, scores and activity (ApisGames.cpp) ---
    Routine GameList(std::vector<Ref<Text>> gameName, std::vector<Ref<Text>> statGameNames);
    Routine GameTypes();
    Routine UserGames();
    Routine LastUserLogs();
    Routine APIRequestAuthentication(LegacyRow row);
    Routine UserGameStatus(int gameID, int highestScore, int currentScore, int unlockedLevel,
                           int highestLevel, int levelRating, int totalCorrectAnswers,
                           std::string gamePlayTime, float levelperformance, bool ratingBool,
                           std::string training_group, std::string _gameplay_stat_1,
                           std::string _gameplay_stat_2);
    Routine UserGameInfo(int gameID, Ref<GameObject> currentGameMM, Ref<Text> menuScoreText,
                         Ref<Text> menuStatText);
    Routine UserPlayLogs(Ref<CalendarController> calenderController, Ref<GameObject> skeletonPanel,
                         SpritePtr skeltonSprite);
    Routine GameActivityBoard(int game_ID, ActivityBoardWidgets widgets);

    // --- Training and tutorials (ApisTraining.cpp) ---
    // Writes the plan into the three lists in place (they live as long as the process).
    Routine StartTraining(std::array<int, 3>* easyGames, std::array<int, 4>* intermidiateGames,
                          std::array<int, 5>* advanceGames, Ref<Text> todayTrainingText);
    Routine TrainingLogs();
    Routine WeekTrainingDays(Ref<Text> mainDaysText, Ref<Text> mainDaysWritingText,
                             Ref<Text> lbDaysText, Ref<Text> lbDaysWritingText);
    Routine TrainingState(ResponseData TrainingProgressStatus);
    Routine SetTutorialStatus(int game_ID);
    Routine GetTutorialStatus(int game_id, std::string tutorialPP);

    // --- Settings, device, ads, questions (ApisSettings.cpp) ---
    Routine KivoSetSettings(std::string currentStting, bool settingParam);
    Routine KivoGetSettings(ResponseData kivoSettings);
    static void SoundsStatus();
    Routine UserDeviceInfoUpload(Ref<Text> responseText);
    Routine AdsSelection(std::string adsPanelName);
    Routine FAQs(ResponseData fAQsTextAssigning);

    // --- Country, restriction and prizes (ApisCountry.cpp) ---
    Routine CurrentCountryData();
    Routine CountryStatus(std::string countryCode, std::array<Ref<Text>, 7> texts);
    Routine CountriesData();
    // `prizeInfoObj` builds one prize row (children: picture, winner, title, value).
    Routine CountryPrizeInfo(Prefab prizeInfoObj, Ref<Transform> prizeInfoParent);

    // While a game launched from the older menu runs, nothing of the root shows; the next
    // "0-Legacy" brings it back with the menu.
    void HideForGame();
    void ShowAfterGame();

    // What a Google sign-in kit's sign-out does here (the older shell has no Google kit of its
    // own; counted for tests).
    static inline int googleSignOuts = 0;

    // Every static back to its start value (tests; a new process).
    static void ResetStatics();
    // Aligns what is typed in the registration's input fields to the stored direction's side:
    // at each enabling and again once the first start has chosen its language.
    void AlignInputFields();

  private:
    static inline Ref<APIsManager> instance_;
    // The request of a row on the base address, with the stored language and the token.
    HttpRequest Request(const LegacyRow& row, std::string jsonBody = "",
                        const std::string& query = "") const;
    // Only the newest play-days and prize requests may write their targets.
    int playDaysRequest_ = 0, prizeRequest_ = 0;
    // After a changed or reset password: the caller's closing, a moment, then signed out.
    Routine SignOutAfterPassword(CoroutineResponse closing);
    bool hiddenForGame_ = false;
    void SwitchScreen(bool toSignUp);
    bool Rtl() const;
    // `text` shaped for Arabic in right-to-left, else unchanged.
    std::string Shaped(const std::string& text) const;
    void GoogleSignOut();
    int LanguageId() const;
};

}  // namespace kq
