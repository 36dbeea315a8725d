// The games-menu scene's owner: start-up requests and the wait for three of them, the tab bar, the
// game page opened from home or from training, the daily-training loop and log-out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "screens/menu/MenuRules.h"
#include "services/DomainType.h"
#include "services/GameData.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class HomeDataHandler;
class HeaderHandler;
class StickCalenderHandler;
class GamesPageHandler;
class LeaderBoardHandler;
class NotificationHandler;
class ProfileHandler;
class DomainsEditHandler;
class SettingsHandler;
class FaqPageHandler;
class StreakCalendarHandler;

enum class HomeStatus { Home = 0, Games = 1, Statistics = 2, ScoreBoard = 3, Settings = 4 };

class HomePageHandler : public Behaviour {
  public:
    // Each has a child "icon" (an image) and a child "dot".
    std::vector<Ref<GameObject>> bottomBarElements;
    Ref<HomeDataHandler> homeDataHandler;
    Ref<HeaderHandler> headerHandler;
    Ref<StickCalenderHandler> stickCalenderHandler;
    Ref<GamesPageHandler> gamesPageHandler;
    Ref<LeaderBoardHandler> leaderBoardHandler;
    Ref<NotificationHandler> notificationHandler;
    Ref<ProfileHandler> profileHandler;
    Ref<DomainsEditHandler> domainsEditHandler;
    Ref<SettingsHandler> settingsHandler;
    Ref<FaqPageHandler> faqPageHandler;
    Ref<StreakCalendarHandler> streakCalendarHandler;
    HomeStatus homeStatus = HomeStatus::Home;
    Color selectedColor{0.29f, 0.22f, 0.75f, 1}, unSelectedColor{0.62f, 0.62f, 0.7f, 1};
    Ref<GameObject> homePage, statisticsPage, scoreBoardPage, settingsPage;
    // The panels over the tabs.
    Ref<GameObject> notificationsPanel, profilePanel, domainsEditPage;
    bool getGameListDone = false, userGeneralDone = false, userProfileDone = false;
    bool gamePage = false;
    GameListData gameListData;
    GameData gameData;
    DomainType domainType = DomainType::Attention;
    // Set when the start-up wait is over and the overlay has closed (tests, benchmark).
    bool startDone = false;

    void Start() override;
    void OnDestroy() override;

    void UserGeneralData(bool ok, const std::string& body);
    void GetUserDetails(bool ok, const std::string& body);
    void GetGameList(bool ok, const std::string& body);
    void GetPrivacyPolicy(bool ok, const std::string& body);
    void GetEULA(bool ok, const std::string& body);
    void GetTermsConditions(bool ok, const std::string& body);

    void ClickToBottomElement(int status);
    void OpenScreenAsBottomElementSlected(int status);
    void SetBottomBar();
    void OpenScreen();
    void OpenGamePage(const GameListData& game, GameData assets, const std::string& from,
                      DomainType domain);
    void SelectDomainFromHome(DomainType domain);
    void SetHeaderTitle(const std::string& str, DomainType domain, const std::string& title);
    void BackToHome();
    void EditDomains();
    void DomainsProceed();
    void SetHeader();
    void SetGamesOnHome();
    void OpenNotifications();
    void OpenProfile();
    // The streak strip's view-all button: the streak calendar at the current month.
    void ViewAllStreakCalendar();
    void ClosePanels();
    void LogOut();
    void LogOutCallback(bool ok, const std::string& body);

  private:
    template <class T>
    T* LegalPageOf(Ref<GameObject> SettingsHandler::*page) const;
    Routine CloseLoading();
    // Shows the error box once for the start-up answers that failed: `shown` in the box (a
    // server's JSON body gives its message), `detail` in the log only.
    void ReportStartFailure(const std::string& what, const std::string& detail,
                            const std::string& shown);
    // The game list from an answer; false (and the list empty) with the reason when it has none.
    bool TakeGameList(bool ok, const std::string& body, std::string& detail, std::string& shown);
    // After a failed game list, opening the games tab asks for it again.
    void AskGameListAgain();
    // The profile ("user"): kept only when complete; else what was shown stays and the next tab
    // change asks again.
    bool TakeUserDetails(bool ok, const std::string& body, std::string& detail, std::string& shown);
    void AskUserDetailsAgain();
    bool userDetailsMissing_ = false;
    int domainToken_ = 0, titleToken_ = 0, gameToken_ = 0;
    bool startErrorShown_ = false;
    bool gameListMissing_ = false;
};

}  // namespace kq
