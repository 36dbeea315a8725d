// The older shell's persistent root: its REST client, the controller of its registration screens
// and the overlays every older screen shares (loading panel, no-connection panel, quit question,
// result pop-ups).
#pragma once

#include <functional>
#include <string>
#include <vector>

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
#include "services/records/AppTranslation.h"
#include "services/records/PlayRecords.h"

namespace kq {

struct LegacyReply;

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
    static inline FAQs fAQs;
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
    Color visibleColor{1, 1, 1, 1}, invisibleColor{1, 1, 1, 0};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // --- Frame, overlays, back key ---
    void LoadingPanelDisplay(const std::string& loadingString);
    void Back();
    void SigningResponseText(GameObject* activePanel, GameObject* deactivePanel, Text* responseText,
                             const std::string& responseStatement);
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

    // What a Google sign-in kit's sign-out does here (the older shell has no Google kit of its
    // own; counted for tests).
    static inline int googleSignOuts = 0;

    // Every static back to its start value (tests; a new process).
    static void ResetStatics();

  private:
    static inline Ref<APIsManager> instance_;
    void SwitchScreen(bool toSignUp);
    bool Rtl() const;
    // `text` shaped for Arabic in right-to-left, else unchanged.
    std::string Shaped(const std::string& text) const;
    void GoogleSignOut();
    int LanguageId() const;
};

}  // namespace kq
