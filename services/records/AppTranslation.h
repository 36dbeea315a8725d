// The screen-text tree of one language, the language and country lists, the older FAQ record.
#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace kq {

// Holds the screen texts of one language as a tree of plain records, and beside it the language
// and country lists and an FAQ record. The tree hangs from AppTranslation, which has one branch
// for the registration scene and one for the games menu; each branch holds a record per panel.
// Each struct is followed by a KQ_RECORD line that repeats its fields, and a field left out of
// that line has no part in the JSON. Field names double as JSON keys, so their spelling, odd or
// not, has to match the server's.
struct WalkThrough {
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    std::string startTrainingButtonText;
    std::string alreadyMemberText;
    std::string skipText;
    std::string backButton;
};
// Adding a text takes two edits, the member above and its name here. With the member alone the
// code still compiles, but the text keeps its initial value.
KQ_RECORD(WalkThrough, text1, text2, text3, text4, startTrainingButtonText, alreadyMemberText,
          skipText, backButton)

struct MainSignUpSginIn {
    std::string signUpButtonText;
    std::string signinButtonText;
    std::string headingText;
    std::string fbSignUpText;
    std::string gSignUpText;
};
KQ_RECORD(MainSignUpSginIn, signUpButtonText, signinButtonText, headingText, fbSignUpText,
          gSignUpText)

struct ExitPanels {
    // These fields have no initial text and are empty until filled, unlike those that start as
    // "Backend Empty", so empty() is enough to find a missing one.
    std::string yesText;
    std::string noText;
    std::string leavingStatment;
    std::string signOutStatement2;
    std::string accountDeletionStatement;
    std::string quitStatementText2;
    std::string oppsText;
    std::string noInternetText;
    std::string noInternetText2;
};
KQ_RECORD(ExitPanels, yesText, noText, leavingStatment, signOutStatement2, accountDeletionStatement,
          quitStatementText2, oppsText, noInternetText, noInternetText2)

struct SignUpPanel {
    std::string becomeAnKivoquester;
    std::string nameText;
    std::string emailText;
    std::string ageText;
    std::string genderText;
    std::string genderMaleText;
    std::string genderfemaletext;
    std::string passwordtext;
    std::string confirmpasswordtext;
    // Four separate keys, not a list: a fifth part would need its own member and its own name in
    // KQ_RECORD.
    std::string acceptTermsofusetext1;
    std::string acceptTermsofusetext2;
    std::string acceptTermsofusetext3;
    std::string acceptTermsofusetext4;
    std::string acceptTermsofEULAtext;
    std::string eulaTermstext;
    std::string termsofUse;
    std::string ortext;
    std::string alreadykivoquestertext;
    std::string signintext;
    std::string calltoActionSignUp;
    std::string registerText;
    std::string socialSignUpOptionText;
    std::string ownAccountText;
    std::string creatAccountText;
    std::string nextText;
    std::string uploadImageText;
    std::string addNumberText;
    std::string countryText;
    std::string proceedButtonText;
};
KQ_RECORD(SignUpPanel, becomeAnKivoquester, nameText, emailText, ageText, genderText,
          genderMaleText, genderfemaletext, passwordtext, confirmpasswordtext,
          acceptTermsofusetext1, acceptTermsofusetext2, acceptTermsofusetext3,
          acceptTermsofusetext4, acceptTermsofEULAtext, eulaTermstext, termsofUse, ortext,
          alreadykivoquestertext, signintext, calltoActionSignUp, registerText,
          socialSignUpOptionText, ownAccountText, creatAccountText, nextText, uploadImageText,
          addNumberText, countryText, proceedButtonText)

struct SignUpResponses {
    // The record carries wording only. The rules that pick a message, such as the least password
    // length behind shortPasswordtext, are not stored with it, so a changed rule and its wording
    // have to be kept in step.
    std::string noNameText;
    std::string noEmailText;
    std::string noAgeText;
    std::string noGenderMaleText;
    std::string noPasswordtext;
    std::string noPasswordconfirmtext;
    std::string shortPasswordtext;
    std::string unmatchedPasswordtext;
    std::string termsofusetext;
    std::string clickHereText;
    std::string mobileResetPasswordText;
    std::string pleaseWaitText;
};
KQ_RECORD(SignUpResponses, noNameText, noEmailText, noAgeText, noGenderMaleText, noPasswordtext,
          noPasswordconfirmtext, shortPasswordtext, unmatchedPasswordtext, termsofusetext,
          clickHereText, mobileResetPasswordText, pleaseWaitText)

struct SignInPanel {
    std::string helloKivoquesterText;
    std::string signInemailText;
    std::string signInpasswordtext;
    std::string forgotPasswordText;
    std::string notAnKivoquesterYet;
    std::string signUptext;
    std::string callToActionSignIn;
    std::string signInOrText;
    std::string fbSignInText;
    std::string gSignInText;
    std::string rememberMeText;
    // ortext, acceptTermsofusetext1 and confirmpasswordtext also exist in SignUpPanel. They are
    // separate values: a translation given for one panel does not reach the other.
    std::string ortext;
    std::string acceptTermsofusetext1;
    std::string confirmpasswordtext;
    // Starts with the text of kRecordDefaultText, so ShownText turns it into an empty string while
    // no answer has filled it; read directly, the field would put "Backend Empty" on the screen.
    std::string appleSignInText = "Backend Empty";
};
KQ_RECORD(SignInPanel, helloKivoquesterText, signInemailText, signInpasswordtext,
          forgotPasswordText, notAnKivoquesterYet, signUptext, callToActionSignIn, signInOrText,
          fbSignInText, gSignInText, rememberMeText, ortext, acceptTermsofusetext1,
          confirmpasswordtext, appleSignInText)

struct SignInResponses {
    std::string signInNoEmailText;
    std::string signInNoPasswordText;
};
KQ_RECORD(SignInResponses, signInNoEmailText, signInNoPasswordText)

struct ForgotPasswordPanel {
    std::string forgotPasswordTitleText;
    std::string forgotPasswordstatmentText;
    std::string forgotPasswordstatmentText2;
    std::string enterEmailText;
    std::string forgotPasswordButtonText;
    std::string goBackButtonText;
    std::string enterEmailResponseText;
    std::string enterEmailResponseText2;
    std::string otpSentText;
    std::string spamCheckText;
    std::string resendButtonText;
    std::string verifyOtpText;
    std::string continueText;
    // The spelling is part of the key: renaming this member and its KQ_RECORD entry would also
    // rename the key that is looked up.
    std::string newPassowordText;
    std::string confirmNewPassowordText;
};
KQ_RECORD(ForgotPasswordPanel, forgotPasswordTitleText, forgotPasswordstatmentText,
          forgotPasswordstatmentText2, enterEmailText, forgotPasswordButtonText, goBackButtonText,
          enterEmailResponseText, enterEmailResponseText2, otpSentText, spamCheckText,
          resendButtonText, verifyOtpText, continueText, newPassowordText, confirmNewPassowordText)

struct LoadingStatments {
    // text1 to text4 occur in WalkThrough as well. They do not clash, since each record is an
    // object of its own in the JSON.
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
};
KQ_RECORD(LoadingStatments, text1, text2, text3, text4)

// Texts of the registration scene and of the overlay.
struct RegisterationPanels {
    // Some keys differ from their type names: Walk_through, MainSignUp_SignIn and Statements are
    // what the JSON uses, not WalkThrough, MainSignUpSginIn or LoadingStatments. A type can be
    // renamed freely, a member cannot.
    WalkThrough Walk_through;
    MainSignUpSginIn MainSignUp_SignIn;
    // The member has its type's name, which hides the type inside the struct. The kq:: prefix
    // names the type from outside; without it the name would change its meaning within the class,
    // which the language forbids.
    kq::ExitPanels ExitPanels;
    kq::SignUpPanel SignUpPanel;
    kq::SignUpResponses SignUpResponses;
    kq::SignInPanel SignInPanel;
    kq::SignInResponses SignInResponses;
    kq::ForgotPasswordPanel ForgotPasswordPanel;
    LoadingStatments Statements;
};
// The nested records stand earlier in the file and have to stay there, because a struct must be
// complete before it can be a member of another.
KQ_RECORD(RegisterationPanels, Walk_through, MainSignUp_SignIn, ExitPanels, SignUpPanel,
          SignUpResponses, SignInPanel, SignInResponses, ForgotPasswordPanel, Statements)

struct AccountDeletionPanel {
    std::string AccDel_Title_text;
    std::string AccDel_Title_text_1;
    std::string AccDel_Title_text_2;
    std::string AccDel_warning_text;
    std::string AccDel_warning_text_1;
    // Numbered fields rather than a list, so a screen has to name each one. The deletion request,
    // AccountDeletionData, has a single string and no place for an option number.
    std::string user_Feedback_Option_1;
    std::string user_Feedback_Option_2;
    std::string user_Feedback_Option_3;
    std::string user_Feedback_Option_4;
    std::string user_Feedback_Option_5;
    std::string AccountDeletedSuccessText;
    std::string AccountDeletedSuccessText_1;
};
KQ_RECORD(AccountDeletionPanel, AccDel_Title_text, AccDel_Title_text_1, AccDel_Title_text_2,
          AccDel_warning_text, AccDel_warning_text_1, user_Feedback_Option_1,
          user_Feedback_Option_2, user_Feedback_Option_3, user_Feedback_Option_4,
          user_Feedback_Option_5, AccountDeletedSuccessText, AccountDeletedSuccessText_1)

struct TodayEasyPanel {
    // This panel and the two after it pair a title with a statement, but under different field
    // names, so shared code cannot read all three through one common name and has to be told which
    // members to use.
    std::string easyText;
    std::string easyStatmentText;
};
KQ_RECORD(TodayEasyPanel, easyText, easyStatmentText)

struct TodayInterPanel {
    std::string interText;
    std::string interStatmentText;
};
KQ_RECORD(TodayInterPanel, interText, interStatmentText)

struct TodayChallengingPanel {
    std::string challengingText;
    std::string challengingStatmentText;
};
KQ_RECORD(TodayChallengingPanel, challengingText, challengingStatmentText)

struct TrainingPanel {
    std::string trainingButtonText;
    std::string profileButtonText;
    std::string statButtonText;
    std::string todayTrainingText;
    // Each of the three levels has a plain, an Unlocked and a Locked text, nine in all, and all
    // nine are present at once. Nothing in the record tells which applies; the caller has to know
    // the level's state from elsewhere.
    std::string easyTrainingButtonText;
    std::string interTrainingButtonText;
    std::string challengingTrainingButtonText;
    std::string easyTrainingButtonUnlockedText;
    std::string interTrainingButtonUnlockedText;
    std::string challengingTrainingButtonUnlockedText;
    std::string easyTrainingButtonLockedText;
    std::string interTrainingButtonLockedText;
    std::string challengingTrainingButtonLockedText;
    std::string startTrainingButtonText;
    std::string startTrainingText;
    std::string continueTrainingButtonText;
    std::string doneTrainingButtonText;
    // Member and type share a name here too, hence the kq:: prefix, as in RegisterationPanels.
    kq::TodayEasyPanel TodayEasyPanel;
    kq::TodayInterPanel TodayInterPanel;
    kq::TodayChallengingPanel TodayChallengingPanel;
};
KQ_RECORD(TrainingPanel, trainingButtonText, profileButtonText, statButtonText, todayTrainingText,
          easyTrainingButtonText, interTrainingButtonText, challengingTrainingButtonText,
          easyTrainingButtonUnlockedText, interTrainingButtonUnlockedText,
          challengingTrainingButtonUnlockedText, easyTrainingButtonLockedText,
          interTrainingButtonLockedText, challengingTrainingButtonLockedText,
          startTrainingButtonText, startTrainingText, continueTrainingButtonText,
          doneTrainingButtonText, TodayEasyPanel, TodayInterPanel, TodayChallengingPanel)

struct Profile {
    std::string accountText;
    std::string settingsText;
    // Starts as the marker while the two texts above start empty, so an unfilled record shows both
    // states and a check for missing text has to allow for each.
    std::string infoText = "Backend Empty";
};
KQ_RECORD(Profile, accountText, settingsText, infoText)

struct Account {
    std::string persoanlInfoText;
    std::string AccountNameText;
    // A text of this panel and a string like its neighbours, not the user's age, which
    // UserProfileData holds as an int.
    std::string age;
    std::string accountEmailText;
    std::string saveButtonText;
    std::string EditButtonText;
    std::string changePasswordButtonText;
    std::string logoutButtonText;
    std::string deleteAccountButtonText;
    std::string shareButtonText;
    std::string currentPasswordText;
    std::string newPasswordText;
    std::string accConfirmPasswordText;
    std::string incompleteProfileText;
    std::string completeProfileText;
    std::string changePicText;
    std::string noCurrentPasswordText;
    std::string noNewPasswordText;
    // This text and accUnmatchedPasswordText have counterparts in SignUpResponses,
    // shortPasswordtext and unmatchedPasswordtext. The pairs are filled apart, so a change of
    // wording has to be made in both records.
    std::string accShortPasswordText;
    std::string accUnmatchedPasswordText;
    std::string chooseProfileText;
    std::string orProfileText;
    std::string chooseAvatarText;
    std::string extraPointsText;
    std::string oneWeekExtraPoints;
};
KQ_RECORD(Account, persoanlInfoText, AccountNameText, age, accountEmailText, saveButtonText,
          EditButtonText, changePasswordButtonText, logoutButtonText, deleteAccountButtonText,
          shareButtonText, currentPasswordText, newPasswordText, accConfirmPasswordText,
          incompleteProfileText, completeProfileText, changePicText, noCurrentPasswordText,
          noNewPasswordText, accShortPasswordText, accUnmatchedPasswordText, chooseProfileText,
          orProfileText, chooseAvatarText, extraPointsText, oneWeekExtraPoints)

struct Settings {
    std::string emailNotificationText;
    std::string dailyTrainingNotificationText;
    std::string newVersionNotificationText;
    std::string newAppVersionNotificationText;
    std::string newGameNotificationText;
    std::string otherSettings;
    std::string tutorialSettingsext;
    std::string soundsText;
    std::string languageText;
    std::string restartAppText;
    std::string help;
    std::string faq;
    // From here on the fields start as the marker, while the twelve above start empty. A test for
    // a missing text must cover both; ShownText does, since it gives "" for the marker and leaves
    // "" as it is.
    std::string settingsText = "Backend Empty";
    std::string preferencesText = "Backend Empty";
    std::string darkModeText = "Backend Empty";
    std::string playOnlyWithWifiText = "Backend Empty";
    std::string notificationSettingsText = "Backend Empty";
    // One letter apart from sendRemindersText two lines below. They are different keys, and mixing
    // them up still compiles.
    std::string sendReminderText = "Backend Empty";
    std::string shareApplicationText = "Backend Empty";
    std::string sendRemindersText = "Backend Empty";
    std::string saveDateAndTimeText = "Backend Empty";
    std::string aboutTheGameText = "Backend Empty";
    std::string aboutText = "Backend Empty";
    std::string purposeText = "Backend Empty";
    std::string rulesAndRegulationsText = "Backend Empty";
    std::string giveFeedbackText = "Backend Empty";
    std::string writeUsAMessageHereText = "Backend Empty";
    std::string typeHereText = "Backend Empty";
    std::string sendFeedbackText = "Backend Empty";
    std::string shareKivoquestText = "Backend Empty";
    std::string whatsappText = "Backend Empty";
    std::string facebookText = "Backend Empty";
    std::string instagramText = "Backend Empty";
    std::string todayText = "Backend Empty";
    std::string legalDocument_Text = "Backend Empty";
    std::string termsAndConditions_Text = "Backend Empty";
    std::string aboutKivoquestText = "Backend Empty";
    std::string share_and_Feedback = "Backend Empty";
    // Numbered from 1, not 0: a zero-based month index needs 1 added, so index 2 goes to month_3.
    // These are members and not a list, so a lookup by number has to name all twelve. MonthNames
    // holds a second set of month texts, filled on its own.
    std::string month_1 = "Backend Empty";
    std::string month_2 = "Backend Empty";
    std::string month_3 = "Backend Empty";
    std::string month_4 = "Backend Empty";
    std::string month_5 = "Backend Empty";
    std::string month_6 = "Backend Empty";
    std::string month_7 = "Backend Empty";
    std::string month_8 = "Backend Empty";
    std::string month_9 = "Backend Empty";
    std::string month_10 = "Backend Empty";
    std::string month_11 = "Backend Empty";
    std::string month_12 = "Backend Empty";
    // Not the same key as restartAppText above, which starts empty while this one starts as the
    // marker.
    std::string restartAppBtn_Text = "Backend Empty";
};
KQ_RECORD(Settings, emailNotificationText, dailyTrainingNotificationText,
          newVersionNotificationText, newAppVersionNotificationText, newGameNotificationText,
          otherSettings, tutorialSettingsext, soundsText, languageText, restartAppText, help, faq,
          settingsText, preferencesText, darkModeText, playOnlyWithWifiText,
          notificationSettingsText, sendReminderText, shareApplicationText, sendRemindersText,
          saveDateAndTimeText, aboutTheGameText, aboutText, purposeText, rulesAndRegulationsText,
          giveFeedbackText, writeUsAMessageHereText, typeHereText, sendFeedbackText,
          shareKivoquestText, whatsappText, facebookText, instagramText, todayText,
          legalDocument_Text, termsAndConditions_Text, aboutKivoquestText, share_and_Feedback,
          month_1, month_2, month_3, month_4, month_5, month_6, month_7, month_8, month_9, month_10,
          month_11, month_12, restartAppBtn_Text)

struct WelcomePanel {
    std::string domainText;
    std::string welcomeText;
};
KQ_RECORD(WelcomePanel, domainText, welcomeText)

struct Stat {
    std::string allGamesText;
    std::string allGamesHeadingText;
    std::string allGamesDescriptionText;
    std::string trainingProgramText;
    std::string trainingProgramDescpText;
    std::string gameName;
    std::string gameDiscription;
    std::string playNowButtonText;
    std::string playNowDescrpText;
    std::string totalGamePlaysText;
    std::string totalTimeSpentText;
    // A string like totalGamePlaysText two lines above, and filled from the translation; code must
    // not take it for a running count of plays.
    std::string totalGamePlays;
    std::string totalStatsText;
    std::string scoreText;
    std::string dateText;
    std::string currentStatText;
    std::string rank_youText;
    std::string rank_yourPreformanceText;
    std::string rank_levelText;
    std::string rank_rankButtonText;
    std::string leaderboardText;
    std::string prizesText;
    std::string rank_pointsText;
    // The same five ranks, in the order wood, silver, bronze, gold, champion, recur in the points
    // fields below and in the firstIn fields of MonthlyWinners. Another rank would need a member
    // in all three groups and a name in both KQ_RECORD lists. Note that silver stands before
    // bronze.
    std::string rank_wood;
    std::string rank_silver;
    std::string rank_bronze;
    std::string rank_gold;
    std::string rank_champion;
    // The points are strings, so comparing them by size or adding to them needs a conversion
    // first: as text, "1000" sorts before "200".
    std::string wood_points;
    std::string silver_points;
    std::string bronze_points;
    std::string gold_points;
    std::string champ_points;
    std::string ranksPtsText;
    std::string rankCongrats;
    std::string rankCongrats2;
    std::string firstInRankText;
    // Made with five empty strings, so indexes 0 to 4 can be read before an answer has come. Five
    // is only the starting size; the type sets no fixed length, so code that has an answer should
    // go by size().
    std::vector<std::string> rankCongratsMessages = std::vector<std::string>(5);
    std::string pointScoreText;
    std::string totalPtsWriting;
    std::string levelUpWriting;
    std::vector<std::string> rankNameWithLeague = std::vector<std::string>(5);
};
KQ_RECORD(Stat, allGamesText, allGamesHeadingText, allGamesDescriptionText, trainingProgramText,
          trainingProgramDescpText, gameName, gameDiscription, playNowButtonText, playNowDescrpText,
          totalGamePlaysText, totalTimeSpentText, totalGamePlays, totalStatsText, scoreText,
          dateText, currentStatText, rank_youText, rank_yourPreformanceText, rank_levelText,
          rank_rankButtonText, leaderboardText, prizesText, rank_pointsText, rank_wood, rank_silver,
          rank_bronze, rank_gold, rank_champion, wood_points, silver_points, bronze_points,
          gold_points, champ_points, ranksPtsText, rankCongrats, rankCongrats2, firstInRankText,
          rankCongratsMessages, pointScoreText, totalPtsWriting, levelUpWriting, rankNameWithLeague)

struct WeekNames {
    // Named members carry no first day of the week. Code that holds a day number has to decide for
    // itself whether 0 means monday or sunday.
    std::string monday;
    std::string tuesday;
    std::string wednesday;
    std::string thursday;
    std::string friday;
    std::string saturday;
    std::string sunday;
};
KQ_RECORD(WeekNames, monday, tuesday, wednesday, thursday, friday, saturday, sunday)

struct MonthNames {
    // There is no index here either: a month number has to be mapped to its member, for example 3
    // to march when counting from 1.
    std::string january;
    std::string february;
    std::string march;
    std::string april;
    std::string may;
    std::string june;
    std::string july;
    std::string august;
    std::string september;
    std::string october;
    std::string november;
    std::string december;
};
KQ_RECORD(MonthNames, january, february, march, april, may, june, july, august, september, october,
          november, december)

struct MonthlyWinners {
    std::string winnerCongratsText;
    std::string monthWinnerText;
    std::string winnerChanceText;
    std::string firstInWood;
    std::string firstInSilver;
    std::string firstInBronze;
    std::string firstInGold;
    std::string firstInChampion;
};
KQ_RECORD(MonthlyWinners, winnerCongratsText, monthWinnerText, winnerChanceText, firstInWood,
          firstInSilver, firstInBronze, firstInGold, firstInChampion)

struct Headings {
    // This type is a member of both HomePanel and Home, so a field added here appears in both
    // records.
    std::string yourDomainsText;
    std::string todaysFreeWorkOutText;
    std::string motivationText;
    std::string startTrainingText;
    std::string offeredPrizesText;
    std::string checkOutText;
    // Stat has a totalPtsWriting too. The two lie under different parents in the JSON and may hold
    // different texts.
    std::string totalPtsWriting;
};
KQ_RECORD(Headings, yourDomainsText, todaysFreeWorkOutText, motivationText, startTrainingText,
          offeredPrizesText, checkOutText, totalPtsWriting)

// gameType holds the translated domain names by DomainType value.
struct HomePanel {
    // These three lists start empty, so no index is valid until an answer has filled them. For a
    // DomainType value of 2, gameType needs at least 3 entries; check the size before reading
    // gameType[2].
    std::vector<std::string> gameType;
    std::vector<std::string> rank;
    std::vector<std::string> streak;
    Headings headings;
    std::string streakCalendarTitle_Text = "Backend Entry";
    std::string streakHistoryText = "Backend Entry";
    std::string viewAllBtn_Text = "Backend Entry";
    std::string daysInRow_Text = "Backend Entry";
};
KQ_RECORD(HomePanel, gameType, rank, streak, headings, streakCalendarTitle_Text, streakHistoryText,
          viewAllBtn_Text, daysInRow_Text)

// Declared by the server; no screen reads it.
struct Home {
    Headings headings;
};
KQ_RECORD(Home, headings)

struct MainMenuGames {
    std::string gamesText = "Backend Empty";
    std::string seeAllGamesText = "Backend Empty";
    std::string playGame = "Backend Empty";
    std::string latestReportText = "Backend Empty";
    std::string bestScoreText_1 = "Backend Empty";
    std::string myScoreText = "Backend Empty";
    std::string myRankText = "Backend Empty";
    std::string howToPlayText = "Backend Empty";
    std::string getHelpText = "Backend Empty";
    // Starts with no entries, unlike the texts above, which start as the marker: test it with
    // empty(), not against "Backend Empty".
    std::vector<std::string> trainingGames;
};
KQ_RECORD(MainMenuGames, gamesText, seeAllGamesText, playGame, latestReportText, bestScoreText_1,
          myScoreText, myRankText, howToPlayText, getHelpText, trainingGames)

struct Statistics {
    // All three texts start as the marker, so a screen that can open before the translation is
    // read should pass them through ShownText.
    std::string statisticTitle = "Backend Empty";
    std::string allDomainTexts = "Backend Empty";
    std::string scoreBoardText = "Backend Empty";
};
KQ_RECORD(Statistics, statisticTitle, allDomainTexts, scoreBoardText)

// Texts of the leaderboard screen (the board itself is the Leaderboard answer).
struct LeaderBoard {
    std::string myCountryText = "Backend Empty";
    std::string globallyText = "Backend Empty";
    // Stat has a prizesText as well, which starts empty where this one starts as the marker; a
    // screen that falls back from one to the other has to know both starting values.
    std::string prizesText = "Backend Empty";
    std::string topPlayersText = "Backend Empty";
    std::string fullNameText = "Backend Empty";
    std::string checkWonPrizesText = "Backend Empty";
    std::string prizeWonText = "Backend Empty";
    std::string restrictionText = "Backend Empty";
    std::string prizeDescriptionText1 = "Backend Empty";
    std::string prizeDescriptionText2 = "Backend Empty";
};
KQ_RECORD(LeaderBoard, myCountryText, globallyText, prizesText, topPlayersText, fullNameText,
          checkWonPrizesText, prizeWonText, restrictionText, prizeDescriptionText1,
          prizeDescriptionText2)

struct PlayerProfile {
    std::string profileText = "Backend Empty";
    std::string recentActivityText = "Backend Empty";
    std::string insightsText = "Backend Empty";
    std::string yesterdayText = "Backend Empty";
    std::string earlierText = "Backend Empty";
    std::string yourInsightsText = "Backend Empty";
    std::string chekYouProgressText = "Backend Empty";
    std::string changePictureText = "Backend Empty";
    std::string emailAddressText = "Backend Empty";
    std::string changePasswordText = "Backend Empty";
    std::string phoneNumberText = "Backend Empty";
    std::string enterNewNameText = "Backend Empty";
    std::string maleText = "Backend Empty";
    std::string femaleText = "Backend Empty";
    std::string enterYourAgeText = "Backend Empty";
    // Account has a currentPasswordText for the same subject. The spelling differs, the keys are
    // separate, and only this one starts as the marker, so neither can stand in for the other
    // unnoticed.
    std::string currrentPasswordText = "Backend Empty";
    std::string saveText = "Backend Empty";
    std::string notificationsText = "Backend Empty";
    std::string enterNewNumberText = "Backend Empty";
    std::string thankYouForSharingText = "Backend Empty";
    std::string saveChanges_Text = "Backend Empty";
    std::string cancelText = "Backend Empty";
    std::string cropText = "Backend Empty";
    std::string pointText = "Backend Empty";
};
KQ_RECORD(PlayerProfile, profileText, recentActivityText, insightsText, yesterdayText, earlierText,
          yourInsightsText, chekYouProgressText, changePictureText, emailAddressText,
          changePasswordText, phoneNumberText, enterNewNameText, maleText, femaleText,
          enterYourAgeText, currrentPasswordText, saveText, notificationsText, enterNewNumberText,
          thankYouForSharingText, saveChanges_Text, cancelText, cropText, pointText)

// Texts of the games-menu scene and shared labels.
struct MainMenuPanels {
    AccountDeletionPanel accountDeletePanel;
    TrainingPanel Training_Panel;
    kq::Profile Profile;
    kq::Account Account;
    kq::Settings Settings;
    WelcomePanel welcomePanel;
    kq::Stat Stat;
    // week and Week are two keys that differ only in case: a plain list and a record with one
    // member per day. Keys have to be compared with case, or one would be taken for the other.
    std::vector<std::string> week;
    WeekNames Week;
    MonthNames Month;
    // Starts empty, while the lists built with (20) start with twenty empty strings. Before an
    // answer, gameNames[0] is out of range but gamesDescription[0] is "".
    std::vector<std::string> gameNames;
    // Twenty empty strings make indexes 0 to 19 readable from the start. A default member
    // initialiser allows no bare parentheses after the name, hence the vector written out after
    // the equals sign.
    std::vector<std::string> gamesDescription = std::vector<std::string>(20);
    std::vector<std::string> label_total_plays = std::vector<std::string>(20);
    std::vector<std::string> label_time_spent = std::vector<std::string>(20);
    std::vector<std::string> label_total_saved = std::vector<std::string>(20);
    std::vector<std::string> label_top_scores = std::vector<std::string>(20);
    std::vector<std::string> label_saved_list = std::vector<std::string>(20);
    MonthlyWinners monthlyWinnersPanel;
    std::vector<std::string> gameNames_english = std::vector<std::string>(20);
    HomePanel homePanel;
    MainMenuGames gamesPanel;
    kq::Statistics statistics;
    kq::LeaderBoard leaderBoard;
    PlayerProfile playerProfile;
};
KQ_RECORD(MainMenuPanels, accountDeletePanel, Training_Panel, Profile, Account, Settings,
          welcomePanel, Stat, week, Week, Month, gameNames, gamesDescription, label_total_plays,
          label_time_spent, label_total_saved, label_top_scores, label_saved_list,
          monthlyWinnersPanel, gameNames_english, homePanel, gamesPanel, statistics, leaderBoard,
          playerProfile)

// The screen texts of one language: answer of "get-app-translate", cached as a file.
struct AppTranslation {
    // Empty until filled, and so not "success": Succeeded gives false for a record that no answer
    // has reached.
    std::string status;
    // An unfilled record also shows 0, so this number alone does not prove that a translation was
    // read.
    int version = 0;
    // Needs the kq:: prefix because member and type share a name; mainMenuPanels below differs
    // from its type in the case of its first letter and does without.
    kq::RegisterationPanels RegisterationPanels;
    MainMenuPanels mainMenuPanels;
};
KQ_RECORD(AppTranslation, status, version, RegisterationPanels, mainMenuPanels)

// One language; direction "rtl" or "ltr", language_translated is its own name.
struct LanguageData {
    std::string id;
    std::string language_code;
    std::string language;
    // Text, not a bool: compare it with the expected value. A test with empty() would take "0" for
    // enabled.
    std::string enabled;
    std::string direction;
    std::string welcome_message;
    std::string language_change_text;
    std::string language_translated;
    // The loading texts and the button text arrive with the language list and not with the
    // translation tree, so they can be shown while that language's own screen texts are still to
    // be read.
    std::string languageLoadingText;
    std::string languageLoadingStatment;
    std::string proceedButtonText;
};
KQ_RECORD(LanguageData, id, language_code, language, enabled, direction, welcome_message,
          language_change_text, language_translated, languageLoadingText, languageLoadingStatment,
          proceedButtonText)

// Answer of "get-languages"; a language's number is its position + 1.
struct AvailableKivoLanguages {
    std::string status;
    // Starts with ten blank entries, so size() is 10 before an answer and does not tell that
    // languages were read; status or a non-empty id does. By position, data[0] is language 1 and
    // data[9] is language 10, so the order must not be changed by sorting or filtering in place.
    std::vector<LanguageData> data = std::vector<LanguageData>(10);
};
KQ_RECORD(AvailableKivoLanguages, status, data)

struct CountriesData {
    std::string id;
    std::string name;
    std::string country_code;
    // The prefixes are strings, so a leading plus sign or zero survives, which a number would
    // lose.
    std::string country_prefix;
    std::string display_prefix;
    std::string mobile_prefix;
    std::string legal_paragraph;
    std::string flag;
};
KQ_RECORD(CountriesData, id, name, country_code, country_prefix, display_prefix, mobile_prefix,
          legal_paragraph, flag)

// Answer of "global-countries".
struct AvailableKivoCountries {
    std::string status;
    std::string choose_country;
    // Starts empty, unlike the ten blank entries of AvailableKivoLanguages, so before an answer a
    // loop over it does nothing.
    std::vector<CountriesData> data;
};
KQ_RECORD(AvailableKivoCountries, status, choose_country, data)

// The older client's FAQ answer.
struct FAQs {
    // Ten questions and ten answers as numbered members, so a screen cannot loop over them, and an
    // eleventh pair would need two members and two names below. There is no status field either,
    // so ReadSuccessAnswer, which reads record.status, cannot be used with this record.
    std::string question_1;
    std::string question_2;
    std::string question_3;
    std::string question_4;
    std::string question_5;
    std::string question_6;
    std::string question_7;
    std::string question_8;
    std::string question_9;
    std::string question_10;
    std::string answer_1;
    std::string answer_2;
    std::string answer_3;
    std::string answer_4;
    std::string answer_5;
    std::string answer_6;
    std::string answer_7;
    std::string answer_8;
    std::string answer_9;
    std::string answer_10;
    std::string faq_text1;
    std::string faq_text2;
    std::string faq_text3;
};
// All questions come before all answers here as in the struct; only the number in the names ties
// question_3 to answer_3, not their places in the list.
KQ_RECORD(FAQs, question_1, question_2, question_3, question_4, question_5, question_6, question_7,
          question_8, question_9, question_10, answer_1, answer_2, answer_3, answer_4, answer_5,
          answer_6, answer_7, answer_8, answer_9, answer_10, faq_text1, faq_text2, faq_text3)

}  // namespace kq
