// The games-menu scene's owner.
#include "screens/menu/HomePageHandler.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "engine/ui/Image.h"
#include "screens/menu/DomainsEditHandler.h"
#include "screens/menu/FaqPageHandler.h"
#include "screens/menu/GamesPageHandler.h"
#include "screens/menu/HeaderHandler.h"
#include "screens/menu/HomeDataHandler.h"
#include "screens/menu/LeaderBoardHandler.h"
#include "screens/menu/NotificationHandler.h"
#include "screens/menu/ProfileHandler.h"
#include "screens/menu/SettingsHandler.h"
#include "screens/menu/StickCalenderHandler.h"
#include "screens/menu/StreakCalendarHandler.h"
#include "services/ApiHandler.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/SceneNames.h"
#include "services/SignOut.h"
#include "services/SuccessAnswer.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/CommanResources.h"
#include "services/ui/LegalPages.h"

namespace kq {

namespace {
// Runs the menu scene: loads its data, shows one tab at a time and routes events between the tabs.
// Start wires the delegates, sends the requests and starts CloseLoading, which waits for the
// general settings, profile and game list, failed or not, then fills the tabs and may resume a
// training. Tab changes set homeStatus, gamePage and domainType first and then call SetBottomBar,
// which ends in OpenScreen, where those fields pick the page. A failed profile or game list leaves
// a flag that makes a later OpenScreen ask again. Request and delegate callbacks test a Ref to
// this handler first, as they can come after the scene is gone.
void SetActive(const Ref<GameObject>& object, bool on) {
    if (object.get()) object->SetActive(on);
}
// Null while no translation is loaded, so callers need their own fallback; OpenScreen passes an
// empty title then.
const MainMenuPanels* Panels() {
    return GlobalScript::app_Translation ? &GlobalScript::app_Translation->mainMenuPanels : nullptr;
}
}  // namespace

void HomePageHandler::Start() {
    ApiHandler* api = ApiHandler::Instance();
    if (api) api->totalTrainingGames = 3;  // until the plan arrives
    Time::timeScale = 1;

    Ref<HomePageHandler> self(this);
    // The three tokens are kept because OnDestroy needs them to take back these subscriptions.
    domainToken_ = DelegateHandler::DomainFromHome.Add([self](DomainType d) {
        if (self.get()) self->SelectDomainFromHome(d);
    });
    titleToken_ = DelegateHandler::ChangeHeaderTitle.Add(
        [self](const std::string& str, DomainType d, const std::string& title) {
            if (self.get()) self->SetHeaderTitle(str, d, title);
        });
    gameToken_ = DelegateHandler::selectGame.Add(
        [self](const GameListData& game, GameData assets, const std::string& from, DomainType d) {
            if (self.get()) self->OpenGamePage(game, std::move(assets), from, d);
        });

    if (homeDataHandler.get())
        homeDataHandler->EditDomainAction = [self] {
            if (self.get()) self->EditDomains();
        };
    if (gamesPageHandler.get()) {
        gamesPageHandler->EditDomainAction = [self] {
            if (self.get()) self->EditDomains();
        };
        gamesPageHandler->BackToHome = [self] {
            if (self.get()) self->BackToHome();
        };
    }

    // This overlay stays up until the end of CloseLoading, so the half-filled tabs are not seen.
    Overlay::ShowLoading();
    // The splash cover of the first scene fades out once the menu is there.
    if (CommanCanvas* overlay = CommanCanvas::Instance.get()) overlay->CloseSplash();
    // Must be set before SetBottomBar, which also opens the page that homeStatus names.
    homeStatus = HomeStatus::Home;
    SetBottomBar();
    // Started before the requests go out; it goes no further than its wait until all three done
    // flags are set.
    StartCoroutine(CloseLoading());

    if (api) {
        const Date today = Clock::Today();
        api->ApiUserGeneral(today.year, today.month, [self](bool ok, const std::string& b) {
            if (self.get()) self->UserGeneralData(ok, b);
        });
        api->ApiUserProfile([self](bool ok, const std::string& b) {
            if (self.get()) self->GetUserDetails(ok, b);
        });
        api->ApiGameList([self](bool ok, const std::string& b) {
            if (self.get()) self->GetGameList(ok, b);
        });
        // Nothing from here down sets a done flag, so a slow or failed answer to these calls does
        // not hold up the menu.
        api->ApiAdsSelection();
        api->ApiKivoGetSettings();
        api->ApiStartTraining();
        api->ApiTrainingState();
        api->ApiPrivacyPolicy([self](bool ok, const std::string& b) {
            if (self.get()) self->GetPrivacyPolicy(ok, b);
        });
        api->ApiEULA([self](bool ok, const std::string& b) {
            if (self.get()) self->GetEULA(ok, b);
        });
        api->ApiTermsConditions([self](bool ok, const std::string& b) {
            if (self.get()) self->GetTermsConditions(ok, b);
        });
        StartCoroutine(api->UserDeviceInfoUpload());
    } else {
        // Without the client nothing will answer: open with empty data.
        ReportStartFailure("the server client", "no ApiHandler", ServerErrorText());
        // Stands in for the three answers; without it CloseLoading would wait for ever and the
        // overlay would stay.
        userGeneralDone = userProfileDone = getGameListDone = true;
    }

    // CloseLoading does not draw the chips, so the first drawing happens here, without waiting for
    // the answers.
    if (homeDataHandler.get()) homeDataHandler->SetDomains();
    if (domainsEditHandler.get())
        domainsEditHandler->ProceedAction = [self] {
            if (self.get()) self->DomainsProceed();
        };
    GlobalScript::logOutAction = [self] {
        if (self.get()) self->LogOut();
    };
}

// Takes back only the delegate subscriptions. The log-out action and those given to the tabs stay
// in place, and their Ref test turns a late call into nothing.
void HomePageHandler::OnDestroy() {
    DelegateHandler::DomainFromHome.Remove(domainToken_);
    DelegateHandler::ChangeHeaderTitle.Remove(titleToken_);
    DelegateHandler::selectGame.Remove(gameToken_);
}

void HomePageHandler::ReportStartFailure(const std::string& what, const std::string& detail,
                                         const std::string& shown) {
    Debug::LogWarning("Games menu: " + what + " failed: " + AnswerForLog(detail));
    // The log gets each failure, the user only the first. If all three start requests fail, there
    // are three warnings and one box, with the text of whichever failed first.
    if (startErrorShown_) return;
    startErrorShown_ = true;
    Overlay::ShowError("ERROR", shown);
}

// A failed or unreadable answer leaves the empty record of that data: the menu opens with empty
// lists rather than with half-read ones.
void HomePageHandler::UserGeneralData(bool ok, const std::string& body) {
    if (ok) {
        UserGeneral parsed;
        auto read = json::FromJson(body, parsed);
        // Without its parts the answer would show no prizes and no notifications, and say nothing.
        const std::string missing =
            read ? MissingPart(body, {"gamePlayDates", "Prizes", "Notifications"}) : "";
        if (read && missing.empty()) {
            GlobalScript::userGeneral = std::move(parsed);
            const int today = int(GlobalScript::userGeneral.Notifications.today.size());
            // Asked once and kept, so the header's dot and the notification panel get the same
            // result. The panel's flag is set before its Setdata runs.
            const bool fresh = GlobalScript::GetTodayNotification(today);
            if (headerHandler.get()) headerHandler->SetNotificationDot(fresh);
            if (NotificationHandler* n = notificationHandler.get()) {
                n->todayBool = fresh;
                n->Setdata();
            }
            // Reads GlobalScript::userGeneral, so it has to come after the new record is stored.
            if (homeDataHandler.get()) homeDataHandler->SetOfferPrizes();
        } else {
            GlobalScript::userGeneral = UserGeneral{};
            // A body that could be read goes into the box as it is; an unreadable one is replaced
            // by the app's own error text.
            ReportStartFailure("user-general-settings",
                               read ? "no \"" + missing + "\"" : read.error,
                               read ? body : ServerErrorText());
        }
    } else {
        GlobalScript::userGeneral = UserGeneral{};
        ReportStartFailure("user-general-settings", "no connection", body);
    }
    // Without play dates the strip still shows the week, with no day marked.
    if (stickCalenderHandler.get()) stickCalenderHandler->SetStickCalender();
    // Set on success and failure alike, and last, so CloseLoading finds the shared record settled
    // when its wait ends.
    userGeneralDone = true;
}

namespace {

// The answer as a record when it succeeded with each of `keys`; else nothing, with the log's
// reason in `detail` and the box's text in `shown`: a refusal's own message, the app's words for
// anything else.
template <class Record>
std::optional<Record> TakeComplete(bool ok, const std::string& body,
                                   std::initializer_list<const char*> keys, std::string& detail,
                                   std::string& shown) {
    // With ok false the body is a text for the user, not a record, so it is not parsed.
    if (!ok) {
        detail = "no connection";
        shown = body;
        return std::nullopt;
    }
    std::optional<Record> record = ReadCompleteAnswer<Record>(body, keys, &detail);
    if (!record) {
        // ReadCompleteAnswer returns nothing for a refusal and for a broken answer alike, so a
        // second parse tells them apart. A succeeded answer that lacks "data" reads well but is no
        // refusal, so the box gets the app's words; a readable one that did not succeed shows its
        // own body.
        Record refused;
        shown = json::FromJson(body, refused) && !Succeeded(refused) ? body : ServerErrorText();
    }
    return record;
}

}  // namespace

// Replaces the shared profile only with a complete, named one. On failure the earlier profileData
// stays, unlike TakeGameList, which empties the list first. Reporting is left to the caller, as
// the first request and the retry do it differently.
bool HomePageHandler::TakeUserDetails(bool ok, const std::string& body, std::string& detail,
                                      std::string& shown) {
    std::optional<SuccessResponseParams> parsed =
        TakeComplete<SuccessResponseParams>(ok, body, {"data"}, detail, shown);
    // A profile without its name would greet nobody.
    if (parsed && parsed->data.name.empty()) {
        detail = "a profile without a name";
        shown = ServerErrorText();
        parsed.reset();
    }
    if (!parsed) return false;
    GlobalScript::profileData = std::move(*parsed);
    return true;
}

void HomePageHandler::GetUserDetails(bool ok, const std::string& body) {
    std::string detail, shown;
    userDetailsMissing_ = !TakeUserDetails(ok, body, detail, shown);
    if (userDetailsMissing_) ReportStartFailure("user", detail, shown);
    // Set after a failure too: the menu then opens without a profile, and userDetailsMissing_
    // makes the next OpenScreen ask again.
    userProfileDone = true;
}

void HomePageHandler::AskUserDetailsAgain() {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    // Cleared before the request, so changing tabs while it runs sends no second one. A failed
    // answer sets it again, and the next tab opened retries.
    userDetailsMissing_ = false;
    Ref<HomePageHandler> self(this);
    api->ApiUserProfile([self](bool ok, const std::string& body) {
        HomePageHandler* h = self.get();
        if (!h) return;
        std::string detail, shown;
        h->userDetailsMissing_ = !h->TakeUserDetails(ok, body, detail, shown);
        if (h->userDetailsMissing_) {
            // Does not go through ReportStartFailure, whose box appears only once; here each
            // failed retry is shown.
            Debug::LogWarning("Games menu: user failed again: " + AnswerForLog(detail));
            Overlay::ShowError("ERROR", shown);
            return;
        }
        // HeaderHandler::SetData returns early without a succeeded profile, so the bar has to be
        // filled now.
        if (h->headerHandler.get()) h->headerHandler->SetData();
    });
}

bool HomePageHandler::TakeGameList(bool ok, const std::string& body, std::string& detail,
                                   std::string& shown) {
    // Emptied before the answer is judged, so after a failure the tabs draw no tiles from an older
    // list.
    GlobalScript::gameList = GameList{};
    std::optional<GameList> list = TakeComplete<GameList>(ok, body, {"data"}, detail, shown);
    if (!list) return false;
    // Only games this app has, once each, before any screen lays them out: a list of thousands
    // would keep the menu in layout for minutes.
    const CommanResources* resources = CommanResources::Instance.get();
    // For ids 3, 3 and 900, with 900 unknown to the app, one entry stays and dropped is 2. Without
    // CommanResources the test accepts every id, so unknown games stay in.
    const size_t dropped = menu::KeepKnownGames(
        *list, [resources](int id) { return !resources || resources->FindGame(id) != nullptr; });
    if (dropped > 0)
        Debug::LogWarning("game-list: " + std::to_string(dropped) +
                          " entries of unknown or repeated games left out");
    GlobalScript::gameList = std::move(*list);
    return true;
}

void HomePageHandler::GetGameList(bool ok, const std::string& body) {
    std::string detail, shown;
    gameListMissing_ = !TakeGameList(ok, body, detail, shown);
    if (gameListMissing_) ReportStartFailure("game-list", detail, shown);
    // As with the profile, a failed list counts as answered, and gameListMissing_ records that it
    // is still wanted.
    getGameListDone = true;
}

void HomePageHandler::AskGameListAgain() {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    // Cleared first for the same reason as in AskUserDetailsAgain: one request at a time, and
    // another chance after a failure.
    gameListMissing_ = false;
    // The profile retry runs unseen, but this one covers the screen, because the Games tab has no
    // games to show until the list is in.
    Overlay::ShowLoading();
    Ref<HomePageHandler> self(this);
    api->ApiGameList([self](bool ok, const std::string& body) {
        HomePageHandler* h = self.get();
        if (!h) return;
        // Comes before the answer is judged, so success and failure both take the overlay down.
        Overlay::HideLoading();
        std::string detail, shown;
        h->gameListMissing_ = !h->TakeGameList(ok, body, detail, shown);
        if (h->gameListMissing_) {
            Debug::LogWarning("Games menu: game-list failed again: " + AnswerForLog(detail));
            Overlay::ShowError("ERROR", shown);
            return;
        }
        // Both tabs draw from the same shared list, so both are filled again, whichever of them is
        // showing.
        if (h->gamesPageHandler.get()) h->gamesPageHandler->SetAllGames();
        if (h->homeDataHandler.get()) h->homeDataHandler->SetGamesData();
    });
}

// The settings tab's legal page of type T, when the scene has it.
template <class T>
T* HomePageHandler::LegalPageOf(Ref<GameObject> SettingsHandler::*page) const {
    // The member pointer says which page object to look at. The settings tab, the object or its
    // component may be missing; each case gives null, and the callers then store the texts without
    // filling a page.
    SettingsHandler* settings = settingsHandler.get();
    GameObject* object = settings ? (settings->*page).get() : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

// The legal texts are not needed to open the menu, so a failed or unreadable answer is dropped
// without a box or a log entry and the stored texts stay. The next two methods follow the same
// rule.
void HomePageHandler::GetPrivacyPolicy(bool ok, const std::string& body) {
    std::vector<PrivacyPolicyData> parsed;
    if (!ok || !json::FromJson(body, parsed)) return;
    GlobalScript::privacyPolicyDatas = std::move(parsed);
    if (auto* page = LegalPageOf<PrivacyPolicyHandler>(&SettingsHandler::PrivacyPolicy_Page))
        page->SetData();
}

void HomePageHandler::GetEULA(bool ok, const std::string& body) {
    std::vector<EULAData> parsed;
    if (!ok || !json::FromJson(body, parsed)) return;
    GlobalScript::eulaDatas = std::move(parsed);
    if (auto* page = LegalPageOf<EulaHandler>(&SettingsHandler::EULA_Page)) page->SetAllText();
}

void HomePageHandler::GetTermsConditions(bool ok, const std::string& body) {
    std::vector<std::string> parsed;
    if (!ok || !json::FromJson(body, parsed)) return;
    GlobalScript::termsCondition = std::move(parsed);
    // This page is given the raw answer, unlike the other two, so the body must still be intact
    // here; only the parsed list was moved away.
    if (auto* page = LegalPageOf<TermsAndCondition>(&SettingsHandler::TermsAndConditions_Page))
        page->SetData(body);
}

Routine HomePageHandler::CloseLoading() {
    // The answers may come in any order; the wait ends once the last of the three flags is set.
    WaitUntil answered{[this] { return userGeneralDone && getGameListDone && userProfileDone; }};
    co_await answered;

    // The plan is part of the general settings, so it can only be worked out after the wait. The
    // ids and counters stored from it are what SetAllText and StartTraining read further down.
    const menu::TrainingPlan plan = menu::PlanFromTraining(GlobalScript::userGeneral.training);
    ApiHandler* api = ApiHandler::Instance();
    if (homeDataHandler.get()) homeDataHandler->trainingGameIds = plan.gameIds;
    if (api) {
        api->currentGameToPlay = plan.current;
        api->trainingTypeIndex = 1;
        api->totalTrainingGames = plan.total;
    }

    if (homeDataHandler.get()) homeDataHandler->SetGamesData();
    if (headerHandler.get()) headerHandler->SetData();
    if (gamesPageHandler.get()) gamesPageHandler->SetAllGames();
    // Has to follow the counters set above, or the training button would show the caption for the
    // placeholder total of 3.
    if (homeDataHandler.get()) homeDataHandler->SetAllText();
    if (faqPageHandler.get()) faqPageHandler->SetData();
    if (homeDataHandler.get())
        if (auto* content = homeDataHandler->Content.get()) CommanResources::Adjust(content);

    // Gives the newly filled tabs one frame before a resumed training may switch to another page.
    WaitForEndOfFrame endOfFrame;
    co_await endOfFrame;

    if (api) {
        // Combines the flag StartTraining left on ApiHandler with the position from the new plan.
        // When a running training has a next game it opens without a press; when it is finished
        // the flag is cleared, so a later start does not resume it.
        switch (menu::ResumeTraining(api->trainingBool, api->currentGameToPlay,
                                     api->totalTrainingGames)) {
            case menu::TrainingResume::OpenNext:
                if (homeDataHandler.get()) homeDataHandler->StartTraining();
                break;
            case menu::TrainingResume::Finished:
                api->trainingBool = false;
                break;
            case menu::TrainingResume::None:
                break;
        }
    }
    // Comes last, so a resumed game page opens under the overlay and the home tab does not flash
    // up first.
    Overlay::HideLoading();
    startDone = true;
}

// Ignores values outside 0 to 4 and the tab already open. A game page opened from the home tab
// counts as Games, so pressing Games there leaves it open.
void HomePageHandler::ClickToBottomElement(int status) {
    if (status < 0 || status > 4 || HomeStatus(status) == homeStatus) return;
    OpenScreenAsBottomElementSlected(status);
}

// Does not check the range itself; status must already be a valid HomeStatus value.
void HomePageHandler::OpenScreenAsBottomElementSlected(int status) {
    homeStatus = HomeStatus(status);
    // A press on the bar forgets the earlier domain and game: the Games tab then opens at the
    // first stored domain, not at the last game page.
    domainType = menu::FirstStoredDomain(GlobalScript::SelectedDomainsIndex());
    gamePage = false;
    SetBottomBar();
}

void HomePageHandler::SetBottomBar() {
    for (size_t i = 0; i < bottomBarElements.size(); ++i) {
        GameObject* item = bottomBarElements[i].get();
        if (!item) continue;
        // Items are matched by position, so bottomBarElements must be in the order of the
        // HomeStatus values. With homeStatus at value 2, item 2 gets the selected colour and its
        // dot, and the others lose theirs.
        const bool on = int(i) == int(homeStatus);
        if (Transform* icon = item->transform()->Find("icon"))
            if (auto* image = icon->gameObject()->GetComponent<Image>())
                image->color = on ? selectedColor : unSelectedColor;
        if (Transform* dot = item->transform()->Find("dot")) dot->gameObject()->SetActive(on);
    }
    // Colouring the bar and opening the page go together, so callers only set the fields and call
    // this method.
    OpenScreen();
}

void HomePageHandler::OpenScreen() {
    // Titles, the back status and open panels are cleared for each tab. Home sets no title
    // afterwards, so the bar stays without one there.
    if (headerHandler.get()) headerHandler->DisAppearTitles();
    if (gamesPageHandler.get()) gamesPageHandler->backStatus = "";
    ClosePanels();
    const MainMenuPanels* p = Panels();
    GameObject* games = gamesPageHandler.get() ? gamesPageHandler->gameObject() : nullptr;
    SetActive(homePage, homeStatus == HomeStatus::Home);
    if (games) games->SetActive(homeStatus == HomeStatus::Games);
    SetActive(statisticsPage, homeStatus == HomeStatus::Statistics);
    SetActive(scoreBoardPage, homeStatus == HomeStatus::ScoreBoard);
    SetActive(settingsPage, homeStatus == HomeStatus::Settings);
    // Opening whichever tab retries a missing profile, since the header is visible above them all.
    if (userDetailsMissing_) AskUserDetailsAgain();
    switch (homeStatus) {
        case HomeStatus::Home:
            break;
        case HomeStatus::Games:
            if (!gamesPageHandler.get()) break;
            // The list is asked for again only on the Games tab. The page below opens at once with
            // what there is and is filled when the answer arrives.
            if (gameListMissing_) AskGameListAgain();
            // gamePage tells a visit to a domain from a visit to one game; the game and its assets
            // were stored by OpenGamePage beforehand.
            if (!gamePage)
                gamesPageHandler->OpenScreen(domainType);
            else
                gamesPageHandler->OpenGamePage(gameListData, gameData, "Home",
                                               DomainType::Attention);
            break;
        case HomeStatus::Statistics:
            // The domain argument is only a filler here, because a title without a back button is
            // taken from the text alone.
            DelegateHandler::SetHeaderTitle("Title_Without_Back", DomainType::Attention,
                                            p ? p->statistics.statisticTitle : "");
            break;
        case HomeStatus::ScoreBoard:
            DelegateHandler::SetHeaderTitle("Title_Without_Back", DomainType::Attention,
                                            p ? p->statistics.scoreBoardText : "");
            if (leaderBoardHandler.get()) leaderBoardHandler->OpenScreen();
            break;
        case HomeStatus::Settings:
            DelegateHandler::SetHeaderTitle("Title_Without_Back", DomainType::Attention,
                                            p ? p->Profile.settingsText : "");
            break;
    }
}

void HomePageHandler::OpenGamePage(const GameListData& game, GameData assets,
                                   const std::string& from, DomainType domain) {
    if (from == "Home") {
        // The game and its assets go into fields because the page is opened indirectly:
        // SetBottomBar reaches OpenScreen within this call, and that reads them. All of them must
        // be set before it.
        gameListData = game;
        gameData = std::move(assets);
        gamePage = true;
        homeStatus = HomeStatus::Games;
        SetBottomBar();
        return;
    }
    // From any other place the page opens directly, with no change of tab or of the stored game.
    if (gamesPageHandler.get()) gamesPageHandler->OpenGamePage(game, assets, from, domain);
}

// Sets the fields itself instead of using OpenScreenAsBottomElementSlected, which would replace
// the chosen domain with the first stored one.
void HomePageHandler::SelectDomainFromHome(DomainType domain) {
    domainType = domain;
    homeStatus = HomeStatus::Games;
    gamePage = false;
    SetBottomBar();
}

void HomePageHandler::SetHeaderTitle(const std::string& str, DomainType domain,
                                     const std::string& title) {
    if (headerHandler.get()) headerHandler->SetTitles(str, domain, title);
}

// Leaves gamePage and domainType as they are; a later press on Games resets both.
void HomePageHandler::BackToHome() {
    homeStatus = HomeStatus::Home;
    SetBottomBar();
}

void HomePageHandler::EditDomains() {
    // The editor's handler opens its own screen; without one the bare page object is switched on
    // instead.
    if (domainsEditHandler.get())
        domainsEditHandler->OpenScreen();
    else
        SetActive(domainsEditPage, true);
}

void HomePageHandler::DomainsProceed() {
    SetActive(domainsEditPage, false);
    // Home and Games both show the chosen domains, so both are redrawn after the editor closes.
    if (homeDataHandler.get()) homeDataHandler->SetDomains();
    if (gamesPageHandler.get()) gamesPageHandler->SetDomains();
}

void HomePageHandler::SetHeader() {
    if (headerHandler.get()) headerHandler->SetData();
}

void HomePageHandler::SetGamesOnHome() {
    if (homeDataHandler.get()) homeDataHandler->SetGamesData();
}

void HomePageHandler::OpenNotifications() {
    // Opening the panel counts as having seen the news, so the dot goes off even if the panel
    // itself is missing.
    if (headerHandler.get()) headerHandler->SetNotificationDot(false);
    SetActive(notificationsPanel, true);
    if (notificationHandler.get()) notificationHandler->OpenPanel();
}

void HomePageHandler::OpenProfile() {
    SetActive(profilePanel, true);
    if (profileHandler.get()) profileHandler->OpenPanel();
}

void HomePageHandler::ViewAllStreakCalendar() {
    // Tested before the overlay goes up: this method does not take it down again, so without a
    // calendar it would stay.
    if (!streakCalendarHandler.get()) return;
    Overlay::ShowLoading();
    streakCalendarHandler->OpenScreen();
}

// Called from OpenScreen, so changing tabs closes whichever panel lies over the page.
void HomePageHandler::ClosePanels() {
    SetActive(profilePanel, false);
    SetActive(notificationsPanel, false);
    if (streakCalendarHandler.get()) streakCalendarHandler->gameObject()->SetActive(false);
}

void HomePageHandler::LogOut() {
    ApiHandler* api = ApiHandler::Instance();
    Overlay::ShowLoading();
    if (CommanCanvas* overlay = CommanCanvas::Instance.get()) overlay->LogOutLoading();
    if (!api) {
        // Takes the same path as a refused log-out, which removes the overlay shown above and
        // tells the user why.
        LogOutCallback(false, "The app's server client is missing.");
        return;
    }
    Ref<HomePageHandler> self(this);
    api->ApiLogOut([self](bool ok, const std::string& body) {
        if (self.get()) self->LogOutCallback(ok, body);
    });
}

void HomePageHandler::LogOutCallback(bool ok, const std::string& body) {
    if (!ok) {
        // Not signed out anywhere: the user stays signed in here too.
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    // Reached only once the server has confirmed. The overlay is left up here, so it covers the
    // menu while the scene is being left.
    SignOutAndLeave();
}

}  // namespace kq
