// The older shell's games menu, on its main-menu panel: four tabs (training, statistics,
// profile, leaderboard), the requests of each opening, the device's back key as one ordered list
// of rules, the training pages and the launch of games by id.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "legacy/APIsManager.h"
#include "services/records/AppTranslation.h"

namespace kq {

// Gathers the widget handles, the state and the handlers of one menu object, whose method bodies
// are split by tab over several source files. The profile tab shows the usual path: swap the
// panels, repaint the tab buttons, then start a request on APIsManager and hand it the widgets to
// work with. Labels and a few plain members hold the profile between calls, so handlers read it
// back from the screen and not from a separate model. Many widgets come in a left-to-right and a
// right-to-left copy, and Rtl() decides which one a handler uses.
class CalendarController;

// Widgets are held as Ref handles. The profile code takes the raw pointer with get() just before
// use and tests it, so an unbound widget is skipped. Keep to that, above all after a wait or in a
// callback, when the menu itself may have gone.
class GameSelectionMenu : public Behaviour {
  public:
    // Today's plan, written in place by the plan request; 0 is "no game".
    static inline std::array<int, 3> easyGames{};
    // Being static, the three arrays outlive a single menu object and start zeroed; together they
    // have room for 3 + 4 + 5 = 12 games.
    static inline std::array<int, 4> intermidiateGames{};
    static inline std::array<int, 5> challengingGames{};

    // --- Set in the scene ---
    Ref<Image> statButton, trainingButton, profileButton, lBButton;
    // Clicked and unclicked pictures in pairs: a tab's handler passes its own clicked sprite and
    // the unclicked ones of the other three.
    SpritePtr clickedStatSprite, unclickedStatSprite, clickedTrainingSprite,
        unclickedTrainingSprite, clickedProfileSprite, unclickedProfileSprite, clickedLBSprite,
        unclickedLBSprite;
    Ref<Text> mainStateButtonText, mainTrainingButtonText, mainProfileButtonText, mainLBButtonText;
    Ref<GameObject> profilePanel, sharePanel, logOutPanel;
    Ref<Transform> mainMenuGamesParent;
    std::vector<Ref<Text>> gameName;
    int totalGames = 19;
    bool backBool = false;
    Ref<GameObject> quitPanel;
    Ref<Text> deviceInfoText;
    Ref<GameObject> statParentPanel, allGamesStatOption, sltdGameStat, trainingStatPanel;
    std::vector<SpritePtr> gameIconsSprite;
    Ref<GameObject> easyTrainingPanel, intermidiateTrainingPanel, challengingTrainingPanel;
    Ref<GameObject> trainingFlowPanel, trainingFlowButton;
    Ref<Text> todayTrainingText, todayTrainingWriting;
    // The personal details editor has one panel per reading direction, while the password page is
    // a single panel realigned at each opening.
    Ref<GameObject> accountPanel, settingsPanel, personalInfoPanel, personalInfoPanelRTL,
        changePasswordPanel;
    // These labels are also the working copy of the profile: a save writes to them first and then
    // sends what they show. Empty text means the detail is missing.
    Ref<Text> nameText, ageText, emailText;
    Ref<Toggle> maleToggle, femaleToggle, maleToggleRTL, femaleToggleRTL;
    // GenderToggle stores "male" or "female" here; an empty string counts as a missing detail.
    std::string gender;
    Ref<Image> userAvatarImageLTR, userAvatarImageRTL;
    Ref<Image> profileCountryImageLTR, profileCountryImageRTL, lDCountryImageLTR, lDCountryImageRTL;
    // The type is only declared above, so code that calls into the controller must include its own
    // header.
    Ref<CalendarController> calendarController;
    Ref<GameObject> leaderboardPanel, prizePanel;
    Ref<Text> mainDaysText, mainDaysWritingText, lbDaysText, lbDaysWritingText;
    Prefab prizeObject;
    Ref<Transform> prizeInfoParent;
    Ref<Image> prizeCountryImageLTR, prizeCountryImageRTL;
    // The pop-up for a game this program cannot start.
    Ref<GameObject> oopsPanel;

    // Training (GameSelectionTraining.cpp).
    Ref<Transform> easyGamesParent, intermidiateGamesParent, challengingGamesParent;
    Ref<Text> trainingButtonText, trainingTodayText, trainingTypeText;
    std::vector<Ref<Image>> easyGameImage, intermidiateGameImage, challengeGameImage;
    std::vector<Ref<GameObject>> easyDoneImage, internidiateDoneImage, challengeDoneImage;
    std::vector<SpritePtr> easyProgressSprite, interProgressSprite, challengeProgressSprite;
    Ref<Image> rTLEasyProgressImage, rTLInterProgressImage, rTLChallengeProgressImage;
    Ref<Image> lTREasyProgressImage, lTRInterProgressImage, lTRChallengeProgressImage;
    Ref<Image> easyInsideImage, interInsideImage, challengeInsideImage;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    // --- Tabs and panels ---
    void TrainingButton();
    void StatButton();
    void LeaderBoardButton();
    void ProfileButton();
    void MainMenuButtons(SpritePtr trainingSprite, SpritePtr statSprite, SpritePtr profileSprite,
                         SpritePtr leaderboardSprite);
    // Callers with fewer than three panels to hide fill the spare slots with nullptr; with more
    // than three they call it again with the same first panel.
    void ActivateDeactivatePanels(GameObject* activatePanel, GameObject* deactivatePanel1,
                                  GameObject* deactivatePanel2, GameObject* deactivatePanel3);
    // --- Back key ---
    void Back(Transform* currentPanel);
    void Back_InDepth();
    // --- Games ---
    void LoadDirectGame(int gameNum);
    void LoadTheLevel(int gameNum);
    void Game14();
    // --- Small handlers ---
    void QuitYes();
    void QuitNo(GameObject* panel);
    void panelActiveButton(GameObject* panel);
    void LanguageSelection();
    void ShareButtonMainScreen();
    void FirebaseEventForLeaderBoard(const std::string& value);
    void ShowAdmobInterstial();
    void ShowVideoInterstial();

    // --- Training ---
    void TrainingOptions(int trainingIndex);
    void TrainingType(int currentTraining);
    void TrainingProgressStatus();
    void PlayTraining();
    void PlayTrainingGame(Image* trainingGameImage);
    void StartTrainingButton();

    // --- Profile and account (GameSelectionProfile.cpp) ---
    Ref<GameObject> editButton, rtlEditButton, genderSelected, newPasswordResponseObj,
        incompleteProfileObj, completeProfileObj, dotAge, dotGender, rtlDotAge, rtlDotGender,
        wrongPassAlertObj, wrongNewPassword, wrongConfirmPassword, rtlWrongPassAlertObj,
        rtlWrongNewPassword, rtlWrongConfirmPassword, mobileResetPasswordObj, editPicturePanel;
    Ref<Transform> userAvatarsParent;
    // Avatars are numbered from 1 in list order, with 0 for none of them. The first child of an
    // entry is its selection mark.
    std::vector<Ref<GameObject>> usersAvatars;
    // The first label answers for the current password, the second for the new one, and the third
    // for a confirmation that does not match.
    Ref<Text> currentPasswordResponseText, newPasswordResponseText, newPasswordResponseText2;
    // A canvas is switched separately from its panel, so opening or closing a page has to set
    // both.
    Ref<Canvas> personalInfoCanvas, personalInfoCanvasRTL, changePasswordCanvas;
    // Name and age have a right-to-left twin each; the three password fields serve both
    // directions.
    Ref<InputField> nameInputField, ageInputField, currentPasswordInputField, newPasswordInputField,
        confirmPasswordInputField, nameInputFieldRTL, ageInputFieldRTL;
    // The second transform is only read: its position is where the account page returns when the
    // password page closes.
    Ref<RectTransform> accoutPage, accountNormalPos;
    // Set when the editor opens and cleared by the first save that finds the profile complete, so
    // the "complete" notice appears once per edit.
    bool editInfoBool = false;
    Ref<Image> userProfilePicLTR, userProfilePicRTL;
    // Set by SelectAvatar. While it is null, a save of the personal details sends no picture.
    SpritePtr userAvatar;
    // The gallery loader's limit.
    static constexpr long kGalleryPixelLimit = 2073600;

    void AccountButton();
    void AccountRowsSide();
    void EditAccountButton();
    void PersonalInfoTextSave();
    void AllEditableCanvasOff();
    void SavePersonalInfo();
    void GenderToggle();
    void EditProfilePic();
    void SelectAvatar(Image* buttonImage);
    // Returns before a picture is chosen; the rest happens in the picker's callback.
    void SelectGalaryAvatar();
    void ChangePassword();
    void MobilePasswordReset();
    void SaveNewPassword();
    void ResetPasswordByNumber();
    void ClosePasswordPanel();
    // Waits and then closes the page as a routine of this object; requests are given CloseAnim()
    // instead.
    Routine PasswordPanelCloseAnim();
    // What the close routine does after its moment.
    void PasswordPanelClosed();
    // A picture file as a sprite (pivot at its corner); null, with the reason logged, when it
    // cannot be read or has more than `maxPixels` pixels.
    static SpritePtr LoadGalleryPicture(const std::string& path, long maxPixels);

    // --- Settings (GameSelectionSettings.cpp) ---
    Ref<Toggle> soundToggle, tutorialToggle, dailyTrainingToggle, gameVersionToggle,
        appVersionToggle, newGameToggle;
    Ref<Toggle> rtlSoundToggle, rtlTutorialToggle, rtlDailyTrainingToggle, rtlGameVersionToggle,
        rtlAppVersionToggle, rtlNewGameToggle;
    Ref<Text> faq_text, rtl_faq_text;
    std::vector<Ref<Text>> question, answer, rtl_question, rtl_answer;  // 1 … 10
    Ref<GameObject> rtlFAQs, ltrFAQs, ltrSettingsPage, rtlSettingsPage;

    void SettingsButton();
    void GettingSettings();
    void SetKivoSound();
    void SetKivoTutorialStatus();
    void NotificationDailyTraining(Toggle* notificationToggle);
    void NotificationGameVr(Toggle* notificationToggle);
    void NotificationAppVr(Toggle* notificationToggle);
    void NotificationNewGame(Toggle* notificationToggle);
    void GetNotificationSettings(const std::string& notificationType, Toggle* notificationToggle);
    void FAQsButton();
    void FAQText();
    void PrivacyPolicyButton();
    void TermsConditionButton();
    void LogOut();

    // --- Statistics (GameSelectionStats.cpp) ---
    Ref<GameObject> calendarControllerPanel;
    Ref<Transform> userStatsGameParentLTR, userStatsGameParentRTL;
    std::vector<Ref<Transform>> userStatGameLTR, userStatGameRTL;
    Ref<Text> totalPlayLabel, totalTimeLabel, totalCustomLabel, topScoreLabel, customListLabel;
    Ref<Text> gameNameState, totalGameplaysText, totalTimeSpentText, statNameText;
    Ref<Transform> countingParent, topScoreTextParent, datesTextParent, topStatTextParent,
        topScorePosParent;
    std::vector<Ref<Text>> countingText, topScoreText, datesText, topStatText;
    std::vector<Ref<RectTransform>> topScorePos;
    Ref<RectTransform> scoreBGPanel;
    int currentStatGameNumber = 0;
    Ref<GameObject> statSkeletonPanel;  // the board's placeholder (the calendar has its own)
    SpritePtr gameStatSkelton;
    Ref<GameObject> scorePanel, noStatPanel;
    Ref<Image> gameIconImage;

    void AllGamesStateButton();
    void AllTrainingStatPanel();
    void SldGameStat(Transform* currentGame);
    void StatPlayNow();

    // The server's program launches games through this; tests count it.
    static inline int launches = 0;

  private:
    Routine NoticeTimer();
    // Returns a function that makes the closing routine, not a running routine, so the client
    // decides when, and whether, the page closes.
    APIsManager::CoroutineResponse CloseAnim();
    void MissingDetailDots();
    bool SettingsShowing() const;
    void Notification(const char* key, Toggle* notificationToggle);
    void CollectStatWidgets();
    Routine PlanRoutine();
    Routine FlagRoutine();
    Routine LaunchRoutine(int gameNum);
    Routine BackBoolReset();
    Routine LoadingWatch();
    bool backPressed_ = false;  // a press seen by a frame, kept for the next physics step
    // Asked afresh in each handler instead of being kept in a member, so the next handler follows
    // a change of language.
    bool Rtl() const;
    void Event(const std::string& name) const;
    void TrainingLook();
    void OpenPage(int type);
};

}  // namespace kq
