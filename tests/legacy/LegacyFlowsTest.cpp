// The older shell end to end: the real local service on a free port, the "0-Legacy" scene as the
// program builds it, driven by scripts on the headless renderer; plus its components stepped
// frame by frame (second root, back key, log-out, share screen). Each test has a fresh data folder.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/files/PersistentData.h"
#include "engine/input/Input.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/text/Arabic.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/ScoreRules.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/CalendarController.h"
#include "legacy/FacebookManager.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/KivoLeaderBoard.h"
#include "legacy/LanguageCountrySelectionPanels.h"
#include "legacy/LegacyScene.h"
#include "legacy/RegisterationPanelsTranslation.h"
#include "legacy/ShareScreenScript.h"
#include "legacy/mainMenuTranslation.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SceneNames.h"
#include "services/SoundPause.h"
#include "services/rtl/ArabicLineFixer.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/GameCatalog.h"
#include "services/ui/LanguageSelectionBtn.h"
#include "tests/support/FlowTest.h"
#include "tests/support/LocalService.h"
#include "tests/testservice/Client.h"

namespace kq {
namespace {

constexpr const char* kWrongUserPassword = "older-pass-42";

class LegacyFlows : public testing::FlowTest {
  protected:
    LegacyFlows() : FlowTest("legacy", "tests/legacy") {}
    // The shell's statics start afresh with each opening of the data folder, and go with it.
    void AppOpened() override { LegacyScene::ResetStatics(); }
    void AppStopping() override { LegacyScene::ResetStatics(); }

    void StartScene() {
        SceneManager::ClearScenes();
        LegacyScene::serverBase = service->BaseUrl();
        LegacyScene::Register();
        SceneManager::AddScene("1-AGame", [] { GameObject::Create("GameStandIn"); });
        // Games the older menu can start: stand-ins under their catalogue names.
        for (int id : gameStandIns)
            if (const GameCatalogEntry* entry = FindGameEntry(id))
                SceneManager::AddScene(entry->sceneName, [] { GameObject::Create("GameStandIn"); });
        SceneManager::LoadScene(kLegacyScene);
        Engine::Step(0);
    }
    // Any object of that name, active or not.
    static GameObject* Find(const std::string& name) {
        for (Transform* t : GameObject::FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name == name) return t->gameObject();
        return nullptr;
    }
    static int FindObjectCount(const std::string& name) {
        int n = 0;
        for (Transform* t : GameObject::FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name == name) ++n;
        return n;
    }
    static bool Active(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o && o->activeInHierarchy();
    }

    // A returning device: language, country and the walk-through done.
    void StoreReturningDevice(int language, const std::string& direction) {
        PlayerPrefs::SetInt("language", language);
        PlayerPrefs::SetString("languageDir", direction);
        PlayerPrefs::SetString("countryCode", "UAE");
        PlayerPrefs::SetInt("GameFirstStart", 1);
    }
    void MakeAccount(const std::string& email, const std::string& password) {
        testing::ServiceClient client(*service);
        ASSERT_EQ(client.SignUp("Older User", email, password).status, 200);
        secrets.push_back(password);
    }

    std::vector<int> gameStandIns;
};

TEST_F(LegacyFlows, FirstStartInEnglishChoosesLanguageAndCountry) {
    OpenData();
    StartScene();
    RunScript("legacy_first_start.script");
    EXPECT_EQ(ServiceRequests("get-app-translate-test"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir + "/Translation/AppTranslation.json"));
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("languageDir"), "ltr");
    EXPECT_EQ(PlayerPrefs::GetString("countryCode"), "KSA");
    EXPECT_EQ(PlayerPrefs::GetString("countryFlagUrl").rfind("http://127.0.0.1:", 0), 0u);
    // The language items read "change text   |   name".
    GameObject* list = Find("LanguageScroll");
    ASSERT_NE(list, nullptr);
    Text* first = list->GetComponentInChildren<Text>(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "Change the language   |   English");
    EXPECT_TRUE(AppTranslationManager::mainAppTranslationDone);
    EXPECT_TRUE(RegisterationPanelsTranslation::regTranslationDoneBool);
}

TEST_F(LegacyFlows, FirstStartInArabicShowsTheRightToLeftTwins) {
    OpenData();
    StartScene();
    RunScript("legacy_first_start_ar.script");
    EXPECT_EQ(PlayerPrefs::GetString("languageDir"), "rtl");
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2);
    EXPECT_FALSE(Active("ltrTermPolicy"));
    EXPECT_FALSE(Active("agreementButtonLTR"));
    // The fields were aligned before the language was chosen; typing now starts at the right.
    APIsManager* api = APIsManager::instance();
    for (InputField* f : {api->emailText.get(), api->passwordText.get(), api->loginEmailText.get()})
        EXPECT_EQ(f->textComponent->alignment, TextAnchor::MiddleRight) << f->gameObject()->name;
    // The walk-through is laid out line by line: 3 words a line for the first text.
    GameObject* walkObject = Find("walkThroughtTxt1");
    ASSERT_NE(walkObject, nullptr);
    Text* walk = walkObject->GetComponent<Text>();
    ASSERT_NE(walk, nullptr);
    EXPECT_NE(walk->text().find('\n'), std::string::npos) << walk->text();
    for (size_t start = 0, end; start < walk->text().size(); start = end + 1) {
        end = walk->text().find('\n', start);
        if (end == std::string::npos) end = walk->text().size();
        std::istringstream line(walk->text().substr(start, end - start));
        int words = 0;
        for (std::string word; line >> word;) ++words;
        EXPECT_LE(words, 3) << line.str();
    }
}

TEST_F(LegacyFlows, SecondStartWithMatchingVersionReadsTheCache) {
    // A first run fills the cache and stores the version.
    OpenData();
    StartScene();
    RunScript("legacy_first_start.script");
    int downloads = ServiceRequests("get-app-translate-test");
    StopApp();
    OpenData();
    PlayerPrefs::SetInt("UserLogIn", 1);
    GlobalScript::SetSessionToken("Bearer not-checked-here");
    PlayerPrefs::SetInt("GameFirstStart", 1);
    StartScene();
    ASSERT_TRUE(FramesUntil([] {
        return Active("mainMenuPanel") && !Active("splashBoardPanel") && !Active("loadingPanel");
    }));
    Frames(5);  // the first panels open after the splash and close at once: the start is done
    EXPECT_EQ(ServiceRequests("get-app-translate-test"), downloads);
    EXPECT_TRUE(AppTranslationManager::mainAppTranslationDone);
    EXPECT_FALSE(Active("aPIDataPanel"));
    EXPECT_FALSE(Active("firstPanels"));
    EXPECT_EQ(ServiceRequests("get-version"), 1);  // the first start had no language to check
}

TEST_F(LegacyFlows, SignUpSignsInAndLogOutReturnsToTheSignInScreen) {
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    secrets.push_back("secret1");
    RunScript("legacy_sign_up.script");
    EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 1);
    std::string token = GlobalScript::SessionToken();
    EXPECT_EQ(token.rfind("Bearer ", 0), 0u);
    EXPECT_GT(token.size(), 20u);
    secrets.push_back(token.substr(7));
    EXPECT_EQ(PlayerPrefs::GetString("SSignInType"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("sessionToken"));  // the token lives in the credential store
    EXPECT_EQ(ServiceRequests("signup"), 1);
    EXPECT_EQ(ServiceRequests("login"), 1);

    // A failed log-out keeps the user signed in and takes the loading panel down.
    testing::ServiceClient admin(*service);
    ASSERT_EQ(
        admin.Raw("POST", "/test/faults", R"({"route":"logout","status":500,"times":1})").status,
        200);
    APIsManager::instance()->LogOut();
    ASSERT_TRUE(FramesUntil([] { return !Active("loadingPanel"); }));
    Frames(5);
    EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 1);
    EXPECT_EQ(GlobalScript::SessionToken(), token);

    APIsManager::instance()->LogOut();
    ASSERT_TRUE(FramesUntil([] { return Active("signinPanel"); }));
    EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 0);
    EXPECT_EQ(GlobalScript::SessionToken(), "");
    EXPECT_EQ(PlayerPrefs::GetInt("DeviceInfo", -1), 0);
    EXPECT_FALSE(Active("mainMenuPanel"));
    EXPECT_FALSE(Active("loadingPanel"));
    EXPECT_EQ(Find("loginEmailText")->GetComponent<InputField>()->text(),
              "older.signup@example.com");
}

TEST_F(LegacyFlows, WrongPasswordShowsTheServersMessage) {
    MakeAccount("older.wrong@example.com", kWrongUserPassword);
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    RunScript("legacy_sign_in_wrong.script");
    EXPECT_FALSE(Active("loadingPanel"));
    EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 0);
    EXPECT_TRUE(GlobalScript::SessionToken().empty());
}

TEST_F(LegacyFlows, ResetWithoutAnAddressAndWithOne) {
    MakeAccount("older.wrong@example.com", kWrongUserPassword);
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    RunScript("legacy_reset.script");
    EXPECT_FALSE(Active("resetPasswordfailResponseObj"));
    // The service's own words say what happened; the screen adds no "sent" of its own.
    EXPECT_FALSE(Active("enterEmailResponseText2"));
    EXPECT_FALSE(Active("loadingPanel"));
    EXPECT_EQ(ServiceRequests("reset-password"), 1);
}

TEST_F(LegacyFlows, FacebookSignInGoesThroughTheOlderSocialSignIn) {
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    RunScript("legacy_facebook.script");
    EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("SSignInType"), "facebook");
    EXPECT_EQ(ServiceRequests("sociallogin"), 1);
    auto logins = kits::Kits::Log().Find("facebook", "LogInWithReadPermissions");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NE(logins[0].detail.find("public_profile"), std::string::npos);
    EXPECT_NE(logins[0].detail.find("email"), std::string::npos);
    if (auto token = kits::Kits::Facebook().CurrentAccessToken())
        secrets.push_back(token->tokenString);
    secrets.push_back(GlobalScript::SessionToken().substr(7));
    // Log-out of a Facebook user signs out of the kit once.
    APIsManager::instance()->LogOut();
    ASSERT_TRUE(FramesUntil([] { return Active("signinPanel"); }));
    EXPECT_EQ(kits::Kits::Log().Find("facebook", "LogOut").size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("SSignInType"), "");
}

TEST_F(LegacyFlows, ASecondRootDestroysItselfAndTheFirstGoesOn) {
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    ASSERT_TRUE(FramesUntil([] { return Active("firstSignUpPanel"); }));
    APIsManager* first = APIsManager::instance();
    SceneManager::LoadScene("1-AGame");
    Frames(2);
    ASSERT_EQ(APIsManager::instance(), first);  // the root survives the game scene
    SceneManager::LoadScene(kLegacyScene);
    Frames(3);
    EXPECT_EQ(APIsManager::instance(), first);
    EXPECT_EQ(GameObject::FindObjectsOfType<APIsManager>(true).size(), 1u);
}

TEST_F(LegacyFlows, BackKeyActsOncePerFifthOfASecondAndOfflineOnlyOnce) {
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    ASSERT_TRUE(FramesUntil([] { return Active("firstSignUpPanel") && !Active("loadingPanel"); }));
    APIsManager* m = APIsManager::instance();
    Input::QueueKey(KeyCode::Escape, true);
    Frame();
    EXPECT_TRUE(Active("quitPanel"));  // the start panel asks to quit
    Frames(5);                         // held: gated
    EXPECT_TRUE(Active("quitPanel"));
    Frames(10);  // 0.25 s after the press: handled again, the question closes
    EXPECT_FALSE(Active("quitPanel"));
    Input::QueueKey(KeyCode::Escape, false);
    Frames(20);

    // Offline the time scale is 0: one press, then the gate stays shut.
    Reachability::ForceOffline(true);
    Frame();
    EXPECT_TRUE(APIsManager::interNetConnBool);
    EXPECT_EQ(Time::timeScale, 0.0f);
    Input::QueueKey(KeyCode::Escape, true);
    Frames(30);
    Input::QueueKey(KeyCode::Escape, false);
    EXPECT_TRUE(Active("quitPanel"));
    EXPECT_FALSE(m->backBool);
    Reachability::ForceOffline(false);
    Frames(20);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(m->backBool);
}

TEST_F(LegacyFlows, OfflineRestoresTheSavedTimeScale) {
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    Frames(3);
    Time::timeScale = 0.5f;
    Reachability::ForceOffline(true);
    Frame();
    EXPECT_TRUE(Active("internetConnectionPanel"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    Reachability::ForceOffline(false);
    Frame();
    EXPECT_FALSE(Active("internetConnectionPanel"));
    EXPECT_EQ(Time::timeScale, 0.5f);
}

TEST_F(LegacyFlows, WithTheCurrentOverlayThereIsOneOwnerOfTheOfflinePause) {
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    Frames(3);
    // A game launched from the older menu brings the current overlay: both watch the network.
    CreateCommanCanvas();
    Frames(2);
    Reachability::ForceOffline(true);
    Frames(3);
    EXPECT_TRUE(APIsManager::interNetConnBool);
    EXPECT_EQ(Time::timeScale, 0.0f);
    Reachability::ForceOffline(false);
    Frames(3);
    EXPECT_FALSE(APIsManager::interNetConnBool);
    EXPECT_EQ(Time::timeScale, 1.0f);  // not frozen by a second saved 0
}

TEST_F(LegacyFlows, TextsThatCannotComeShowARetryAndTheCacheStays) {
    OpenData();
    StoreReturningDevice(1, "ltr");
    testing::ServiceClient admin(*service);
    ASSERT_EQ(admin.Raw("POST", "/test/faults", R"({"route":"get-version","status":500,"times":1})")
                  .status,
              200);
    StartScene();
    ASSERT_TRUE(FramesUntil([] { return Active("textsFailedPanel"); }));
    EXPECT_FALSE(AppTranslationManager::mainAppTranslationDone);
    // The retry asks again, and this time the texts come.
    ASSERT_TRUE(FramesUntil([] { return Active("RetryTextsButton"); }));
    Find("RetryTextsButton")->GetComponent<Button>()->onClick.Invoke();
    ASSERT_TRUE(FramesUntil([] { return AppTranslationManager::mainAppTranslationDone; }));
    EXPECT_FALSE(Active("textsFailedPanel"));
    std::ifstream cache(dir + "/Translation/AppTranslation.json");
    std::stringstream text;
    text << cache.rdbuf();
    EXPECT_NE(text.str().find("RegisterationPanels"), std::string::npos);

    // A broken download later leaves that cache as it was and the texts are read from it.
    StopApp();
    OpenData();
    StoreReturningDevice(1, "ltr");
    PlayerPrefs::SetInt("appTransVer", -1);  // forces a download
    ASSERT_EQ(admin
                  .Raw("POST", "/test/faults",
                       R"({"route":"get-app-translate-test","malformed":true,"times":1})")
                  .status,
              200);
    StartScene();
    ASSERT_TRUE(FramesUntil([] { return AppTranslationManager::mainAppTranslationDone; }));
    std::ifstream again(dir + "/Translation/AppTranslation.json");
    std::stringstream after;
    after << again.rdbuf();
    EXPECT_EQ(after.str(), text.str());
}

TEST_F(LegacyFlows, ShareScreenSendsToWhatsAppAndWaitsForTheFocus) {
    OpenData();
    StoreReturningDevice(1, "ltr");
    StartScene();
    Frames(2);
    GameObject* screen = Find("ShareScreen");
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    auto* share = screen->GetComponent<ShareScreenScript>();
    Application::SetFocus(false);
    share->WhatsAppShare();
    Frames(3);
    EXPECT_TRUE(share->isProcessing);
    const auto& sent = kits::Kits::Share().Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subject, "Kivoquest");
    EXPECT_EQ(sent[0].text, LegacyScene::appURL + "\n" + share->message);
    EXPECT_EQ(sent[0].targetPackage, "com.whatsapp");
    EXPECT_EQ(sent[0].title, "Share your high score");
    Application::SetFocus(true);
    Frames(2);
    EXPECT_FALSE(share->isProcessing);

    share->FacebookShare();
    Frames(3);
    auto feeds = kits::Kits::Log().Find("facebook", "FeedShare");
    EXPECT_EQ(feeds.size(), 1u);
}

// The older menu against the service, with a plan drawn from three games the menu can start.
class LegacyMenuFlows : public LegacyFlows {
  protected:
    std::vector<std::string> ServiceArgs() override { return {"--training-games", "1,4,10"}; }
    // A signed-in user on a returning device.
    void SignedIn(int language, const std::string& direction) {
        testing::ServiceClient client(*service);
        ASSERT_EQ(client.SignUp("Menu User", "menu.user@example.com", "menu-pass-42").status, 200);
        user = client.token;
        secrets.push_back(user);
        StoreReturningDevice(language, direction);
        PlayerPrefs::SetInt("UserLogIn", 1);
        GlobalScript::SetSessionToken("Bearer " + user);
    }
    void Line(const std::string& line) {
        if (!driver) {
            driver = std::make_unique<ScriptDriver>([this](double dt) { Frame(dt); }, 1.0 / 60.0);
            driver->outputDir = ScreenshotDir();
        }
        ASSERT_TRUE(driver->RunLine(line)) << line << ": " << driver->error();
    }
    testing::Answer Service(const std::string& path) {
        testing::ServiceClient client(*service);
        client.token = user;
        return client.Get(path);
    }
    // A user at 6 000 points, all played last month, who has seen no league pop-up yet.
    void LastMonthsWinner(int language, const std::string& direction) {
        OpenData();
        SignedIn(language, direction);
        testing::ServiceClient client(*service);
        client.token = user;
        ASSERT_EQ(client.PostResultOn("2026-11-15", 1, 60000).status, 200);
        client.Raw("POST", "/test/today", R"({"date":"2026-12-28"})");
        PlayerPrefs::SetInt("UserRank", 0);
    }
    // The main menu's copy of league L and the user's winner card in its colour (the user's
    // picture itself untinted), and a colour button recolouring the card.
    void ExpectLeagueCopies(KivoLeaderBoard& lb, int L) {
        EXPECT_EQ(lb.mainRankImage->sprite, lb.rankSprites[size_t(L)]);
        for (Image* i :
             {lb.mainRankRing.get(), lb.mainRankBackground.get(), lb.mainlevelFilledBar.get()})
            EXPECT_EQ(i->color, lb.rankColor[size_t(L)]) << i->gameObject()->name;
        EXPECT_FLOAT_EQ(lb.mainlevelFilledBarBG->color.a, 0.4f);
        EXPECT_FLOAT_EQ(lb.mainlevelFilledBar->fillAmount(), lb.levelFilledBar->fillAmount());
        EXPECT_GT(lb.mainlevelFilledBar->fillAmount(), 0.0f);
        EXPECT_EQ(lb.mainRankText->text(), lb.rankDetailsText->text());
        EXPECT_FALSE(lb.mainRemainingPointsText->text().empty());
        // The pop-up and the card have their captions, though the board beat the texts.
        EXPECT_FALSE(lb.unlockedRankText1->text().empty());
        EXPECT_FALSE(lb.istWinnercongratsText->text().empty());
        GameObject* winners = Find("monthlyWinnerPanelParent");
        winners->SetActive(true);
        Frames(1);
        ASSERT_TRUE(Active("youWinnerPanel"));
        auto colours = [&] {
            std::vector<Color> out;
            for (const char* name : {"WinnerRays", "WinnerSparkle1", "WinnerRing", "WinnerCrown"})
                out.push_back(Find(name)->GetComponent<Image>()->color);
            return out;
        };
        for (const Color& c : colours()) EXPECT_EQ(c, lb.rankColor[size_t(L)]);
        Image* picture = Find("WinnerPicture")->GetComponent<Image>();
        EXPECT_EQ(picture->color, Color::white());
        EXPECT_EQ(picture->sprite, lb.userAvatarSprite);
        EXPECT_NE(picture->sprite, nullptr);
        EXPECT_EQ(Find("WinnersBox")->GetComponent<Image>()->color, Color::white());
        // The rays turn while the card shows.
        Transform* rays = Find("istWinnerAnimParent")->transform();
        const float before = rays->localEulerAngles().z;
        Frames(30);
        EXPECT_NE(rays->localEulerAngles().z, before);
        Line("tap Colour4");
        for (const Color& c : colours()) EXPECT_EQ(c, lb.rankColor[4]);
        EXPECT_EQ(picture->color, Color::white());
        winners->SetActive(false);
    }
    std::string user;
    std::unique_ptr<ScriptDriver> driver;
};

TEST_F(LegacyMenuFlows, ATrainingGameStartsFromTheEasyPageAndTheRunGoesOnAfterIt) {
    gameStandIns = {1, 4, 10};
    OpenData();
    SignedIn(1, "ltr");
    StartScene();
    RunScript("legacy_menu_training.script");
    // Every opening asks for all of it; the device once.
    for (const char* path : {"user", "game-training", "play-count-in-week", "today-training-count",
                             "get-user-setting", "prizes", "get-terms-conditions",
                             "get-privacy-policy", "get-ad", "add-user-device", "country-status"})
        EXPECT_GE(ServiceRequests(path), 1) << path;
    const int first = GameSelectionMenu::easyGames[0];
    ASSERT_NE(FindGameEntry(first), nullptr) << first;
    EXPECT_EQ(SceneManager::GetActiveScene().name, kLegacyScene);
    // The scene loads two seconds after the tap, by the game's name.
    const float tapped = Time::realtimeSinceStartup;
    ASSERT_TRUE(FramesUntil([] { return SceneManager::GetActiveScene().name != kLegacyScene; }));
    EXPECT_GE(Time::realtimeSinceStartup - tapped, 1.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, FindGameEntry(first)->sceneName);
    EXPECT_EQ(GlobalScript::gameListData.game_id, first);
    EXPECT_EQ(GlobalScript::gameData.sceneName, FindGameEntry(first)->sceneName);
    EXPECT_EQ(GameSelectionMenu::launches, 1);
    // The game's result carries the run's group, as the current games send it.
    ApiHandler* api = ApiHandler::Instance();
    ASSERT_NE(api, nullptr);
    EXPECT_TRUE(api->trainingBool);
    EXPECT_EQ(api->trainingTypeIndex, 1);
    EXPECT_FALSE(APIsManager::instance()->GetComponent<Canvas>()->enabled());
    EXPECT_EQ(gamesMenuScene, kLegacyScene);
    testing::ServiceClient game(*service);
    game.token = user;
    ASSERT_EQ(game.PostJson("user-game-status",
                            {{"game_id", first},
                             {"score", 30},
                             {"training_group",
                              TrainingGroup(api->trainingBool, api->trainingTypeIndex)}})
                  .status,
              200);
    // What the game's quit does.
    Overlay::ShowLoading();
    SceneManager::LoadScene(gamesMenuScene);
    RunScript("legacy_menu_training_back.script");
    ASSERT_NE(CommanCanvas::Instance.get(), nullptr);
    EXPECT_FALSE(CommanCanvas::Instance->loadingScreen->activeInHierarchy());
    EXPECT_EQ(Service("today-training-count").json["data"]["easy"], 1);
    EXPECT_EQ(APIsManager::easyTrainingIndex, 1);
    GameObject* page = Find("easyTrainingPanel");
    ASSERT_NE(page, nullptr);
    std::vector<bool> markers;
    for (Transform* t : page->GetComponentsInChildren<Transform>(true))
        if (t->gameObject()->name == "DoneMarker") markers.push_back(t->gameObject()->activeSelf());
    EXPECT_EQ(markers, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(ServiceRequests("add-user-device"), 1);  // registered once, on the first opening
    EXPECT_GE(ServiceRequests("game-training"), 2);    // the second opening asked again
    EXPECT_EQ(FindObjectCount("APIsManager"), 1);
}

TEST_F(LegacyMenuFlows, BackRulesFollowTheShownPanels) {
    OpenData();
    SignedIn(1, "ltr");
    StartScene();
    Line("wait-until-active mainMenuPanel 15");
    Line("wait 3");
    ASSERT_FALSE(Active("loadingPanel"));
    struct Step {
        const char* taps;   // lines run first, ';' apart
        const char* shown;  // active afterwards ("" none)
        const char* gone;   // inactive afterwards ("" none)
    } steps[] = {
        {"tap EasyTrainingButton;wait 0.3;key back;wait 0.25", "trainingTab", "easyTrainingPanel"},
        {"key back;wait 0.25", "quitPanel", ""},
        {"key back;wait 0.25", "", "quitPanel"},
        {"tap lBButton;tap PrizesButton;wait 0.3;key back;wait 0.25", "leaderboardPanel",
         "prizePanel"},
        {"key back;wait 0.25", "", "leaderboardPanel"},
        {"tap statButton;tap TrainingStatButton;wait 0.5;key back;wait 0.25", "statParentPanel",
         "trainingStatPanel"},
        {"key back;wait 0.25", "", "statParentPanel"},
        {"tap profileButton;wait 0.3;key back;wait 0.25", "", "profilePanel"},
    };
    for (const Step& step : steps) {
        std::string lines = step.taps;
        for (size_t at = 0; at <= lines.size();) {
            size_t end = std::min(lines.find(';', at), lines.size());
            Line(lines.substr(at, end - at));
            at = end + 1;
        }
        if (*step.shown) {
            EXPECT_TRUE(Active(step.shown)) << step.taps;
        }
        if (*step.gone) {
            EXPECT_FALSE(Active(step.gone)) << step.taps;
        }
    }
    EXPECT_FALSE(APIsManager::trainingBool);  // closing the page ended the run
    // A second press within 0.2 s of a step is ignored.
    Line("key back");
    ASSERT_TRUE(Active("quitPanel"));
    Line("key back");
    EXPECT_TRUE(Active("quitPanel"));
    Line("wait 0.25");
    Line("key back");
    EXPECT_FALSE(Active("quitPanel"));
}

TEST_F(LegacyMenuFlows, ArabicMenuPagesCalendarAndPrizes) {
    gameStandIns = {1, 4, 10};
    OpenData();
    SignedIn(2, "rtl");
    CalendarController::today = calendar::Date{2026, 12, 28};
    StartScene();
    RunScript("legacy_menu_ar.script");
    // The calendar's month and the restricted country's neighbour: the service's own labels.
    GameObject* month = Find("_monthNumText");
    ASSERT_NE(month, nullptr);
    EXPECT_FALSE(month->GetComponent<Text>()->text().empty());
    EXPECT_EQ(CalendarController::year, "2026");
    EXPECT_EQ(CalendarController::month, "12");
    // Every label the scene hands the text binder is one its table writes or aligns.
    auto* binder = Find("mainMenuPanel")->GetComponent<mainMenuTranslation>();
    ASSERT_NE(binder, nullptr);
    std::set<std::string> known;
    for (const legacy::MenuTextRow& row : legacy::MainMenuTextRows())
        known.insert({row.rtlLabel, row.ltrLabel});
    for (const legacy::MenuAlignment& a : legacy::MainMenuAlignments()) known.insert(a.label);
    for (const auto& [name, label] : binder->labels) {
        EXPECT_TRUE(known.count(name)) << name << " is written by no row";
        ASSERT_NE(label.get(), nullptr) << name;
    }
    // Written in reading order, drawn shaped and right to left by the label.
    const std::string board =
        AppTranslationManager::app_Translation->mainMenuPanels.Stat.leaderboardText;
    EXPECT_EQ(binder->Label("lDBtnText")->text(), board);
    EXPECT_EQ(binder->Label("lDBtnText")->drawnText(), text::ShapeArabic(board));
    GameObject* prizes = Find("PrizeScroll");
    ASSERT_NE(prizes, nullptr);
    int rows = 0;
    for (Transform* t : prizes->GetComponentsInChildren<Transform>(true))
        if (t->gameObject()->name == "prizeObject") ++rows;
    EXPECT_GE(rows, 1);
}

TEST_F(LegacyMenuFlows, AGameThisProgramLacksShowsOopsAndLoadsNothing) {
    OpenData();
    SignedIn(1, "ltr");
    StartScene();
    Line("wait-until-active mainMenuPanel 15");
    Line("wait 3");
    auto* menu = GameObject::FindObjectOfType<GameSelectionMenu>();
    ASSERT_NE(menu, nullptr);
    for (int id : {0, 2, 20, -1}) {
        menu->LoadDirectGame(id);
        EXPECT_TRUE(Active("oopsPanel")) << id;
        Line("tap OopsCloseButton");
    }
    Line("wait 2.5");
    EXPECT_EQ(SceneManager::GetActiveScene().name, kLegacyScene);
    EXPECT_EQ(GameSelectionMenu::launches, 0);
}

// The profile tab against the service: details in, an edited save that keeps the phone, a
// built-in avatar, the password page's own checks, the server's refusal and a changed password.
TEST_F(LegacyMenuFlows, ProfileSavesAnAvatarAndAChangedPassword) {
    OpenData();
    SignedIn(1, "ltr");
    {
        testing::ServiceClient client(*service);
        client.token = user;
        ASSERT_EQ(client
                      .PostJson("edit-info",
                                {{"name", "Menu User"}, {"option_phone_number", "0501234567"}})
                      .status,
                  200);
    }
    secrets.insert(secrets.end(), {"not-the-password", "abcdefg"});
    StartScene();
    RunScript("legacy_profile.script");
    // The notices went after their two seconds; the edit reached the service, the phone stayed.
    EXPECT_FALSE(Active("completeProfileObj"));
    EXPECT_FALSE(Active("incompleteProfileObj"));
    const testing::Answer profile = Service("user");
    const auto& d = profile.json["data"];
    EXPECT_EQ(d.value("name", ""), "Lina Older");
    EXPECT_EQ(d.value("age", 0), 31);
    EXPECT_EQ(d.value("gender", ""), "female");
    EXPECT_EQ(d.value("avatar_index", 0), 3) << profile.body;
    EXPECT_NE(profile.body.find("0501234567"), std::string::npos) << profile.body;
    EXPECT_EQ(APIsManager::instance()->avatarIndex, 3);
    // The wrong current password: the server's words under the field, and its marker.
    GameObject* said = Find("currentPasswordResponseText");
    ASSERT_NE(said, nullptr);
    EXPECT_FALSE(said->GetComponent<Text>()->text().empty());
    EXPECT_TRUE(Active("WrongMarker"));
    // The right one: the password changes and the user signs in again with the e-mail filled.
    Line("type currentPasswordInputField \"menu-pass-42\"");
    Line("tap SaveNewPasswordButton");
    Line("wait-until-active signinPanel 10");
    Line("wait 1");  // the log-out's answer fills the e-mail
    Line("expect-text loginEmailText \"menu.user@example.com\"");
    Line("screenshot legacy_en_26_password_changed.png");
    testing::ServiceClient fresh(*service);
    const testing::Answer login = fresh.PostJson(
        "login", {{"email", "menu.user@example.com"}, {"password", "abcdefg"}, {"language_id", 1}});
    EXPECT_EQ(login.json.value("status", ""), "success") << login.body;
}

// The profile in Arabic: typed details start at the right, the name comes back as typed, and the
// password page's rule message stands clear of the next caption.
TEST_F(LegacyMenuFlows, ArabicProfileEditorAndPasswordPage) {
    OpenData();
    SignedIn(2, "rtl");
    StartScene();
    RunScript("legacy_profile_ar.script");
    auto* menu = GameObject::FindObjectOfType<GameSelectionMenu>();
    ASSERT_NE(menu, nullptr);
    for (InputField* f : {menu->nameInputFieldRTL.get(), menu->ageInputFieldRTL.get(),
                          menu->newPasswordInputField.get()})
        EXPECT_EQ(f->textComponent->alignment, TextAnchor::MiddleRight) << f->gameObject()->name;
    EXPECT_EQ(menu->nameText->text(), "\u0644\u064A\u0644\u0649");
    // The rule's message lies between the new password's field and the confirm caption.
    ASSERT_FALSE(menu->newPasswordResponseText->text().empty());
    auto box = [](Component* c) {
        Vector3 k[4];
        static_cast<RectTransform*>(c->transform())->GetWorldCorners(k);
        return Rect{k[0].x, k[0].y, k[2].x - k[0].x, k[2].y - k[0].y};
    };
    Text* confirm = menu->GetComponent<mainMenuTranslation>()->Label("confirmPasswordText");
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(box(menu->newPasswordResponseText.get()).Overlaps(box(confirm)));
    EXPECT_FALSE(
        box(menu->newPasswordResponseText.get()).Overlaps(box(menu->newPasswordInputField.get())));
}

// A name typed in Arabic is kept in reading order, reaches the service so, and is drawn joined
// from the right on the account page (its letters were once shown reversed and apart).
TEST_F(LegacyMenuFlows, AnArabicNameTypedInTheProfileComesBackJoinedAndInOrder) {
    OpenData();
    SignedIn(2, "rtl");
    StartScene();
    RunScript("legacy_profile_name_ar.script");
    // ليلى drawn from the left: alef maksura final, lam medial, yeh medial, lam initial.
    const std::u32string joined = {0xFEF0, 0xFEE0, 0xFEF4, 0xFEDF};
    GameObject* shown = Find("nameText");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<Text>()->text(), "ليلى");
    EXPECT_EQ(text::Utf8ToUtf32(shown->GetComponent<Text>()->drawnText()), joined);
    auto* field = Find("nameInputField")->GetComponent<InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "ليلى");
    EXPECT_EQ(text::Utf8ToUtf32(field->textComponent->drawnText()), joined);
    EXPECT_EQ(Service("user").json["data"].value("name", ""), "ليلى");
}

// The settings page in Arabic: nothing is sent at start-up, the right-to-left sound switch stores,
// pauses and sends; the questions come from the service; the log-out signs out.
TEST_F(LegacyMenuFlows, ArabicSettingsSwitchesQuestionsAndLogOut) {
    OpenData();
    SignedIn(2, "rtl");
    PlayerPrefs::SetInt("DeviceInfo", 1);
    {
        testing::ServiceClient client(*service);
        client.token = user;
        ASSERT_EQ(
            client.PostJson("update-user-setting", {{"key", "app_sound"}, {"status", true}}).status,
            200);
    }
    const int before = ServiceRequests("update-user-setting");
    StartScene();
    Line("wait-until-active mainMenuPanel 15");
    Line("wait 3");
    EXPECT_EQ(ServiceRequests("update-user-setting"), before) << "the start-up sent a setting";
    EXPECT_EQ(PlayerPrefs::GetInt("app_sound"), 1);
    auto* menu = GameObject::FindObjectOfType<GameSelectionMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->rtlSoundToggle->isOn());
    EXPECT_TRUE(menu->soundToggle->isOn());
    RunScript("legacy_settings.script");
    EXPECT_EQ(PlayerPrefs::GetInt("app_sound"), 0);
    EXPECT_TRUE(SoundPause::paused());
    EXPECT_EQ(ServiceRequests("update-user-setting"), before + 1);
    EXPECT_TRUE(LogContains(R"(update-user-setting {"key":"app_sound","status":false})"));
    // The questions: the service's texts, the second intro line left unshaped.
    ASSERT_FALSE(menu->rtl_faq_text->text().empty());
    EXPECT_NE(menu->rtl_faq_text->text().find("\n" + APIsManager::fAQs.faq_text2 + "\n"),
              std::string::npos);
    EXPECT_FALSE(APIsManager::fAQs.question_1.empty());
    EXPECT_FALSE(menu->rtl_answer[0]->text().empty());
    // Log-out: the sign-in screen, and the device is registered again at the next menu.
    SoundPause::Set(false);
    Line("tap LogOutButton");
    Line("tap LogOutYesButton");
    Line("wait-until-active signinPanel 10");
    Line("wait 1");
    EXPECT_EQ(PlayerPrefs::GetInt("DeviceInfo"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 0);
    Line("screenshot legacy_ar_32_logged_out.png");
}

// The statistics tab in Arabic: game 5's right-to-left tile asks for its board, the rows come
// from the service's results, and "play now" starts game 5 (or says it cannot).
TEST_F(LegacyMenuFlows, ArabicStatisticsBoardOfAGameAndPlayNow) {
    gameStandIns = {5};
    OpenData();
    SignedIn(2, "rtl");
    {
        testing::ServiceClient client(*service);
        client.token = user;
        ASSERT_EQ(client.PostResultOn("2026-12-01", 5, 120).status, 200);
        ASSERT_EQ(client.PostResultOn("2026-12-03", 5, 340).status, 200);
    }
    StartScene();
    RunScript("legacy_stats.script");
    auto* menu = GameObject::FindObjectOfType<GameSelectionMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentStatGameNumber, 4);
    EXPECT_EQ(menu->gameIconImage->sprite, menu->gameIconsSprite[4]);
    bool logged = false;
    for (const auto& entry : kits::Kits::Log().Find("analytics", "LogEvent"))
        logged = logged || entry.detail.find("Stat_Follow the Lead") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(LogContains(R"(game-activity-board {"game_id":5,)"));
    EXPECT_EQ(menu->totalGameplaysText->text(), "2");
    std::vector<std::string> scores;
    for (const Ref<Text>& t : menu->topScoreText) scores.push_back(t->text());
    EXPECT_EQ(menu->topScoreText.size(), 10u);
    EXPECT_NE(std::find(scores.begin(), scores.end(), "340"), scores.end());
    EXPECT_NE(std::find(scores.begin(), scores.end(), "120"), scores.end());
    // Play now: the selected game starts.
    Line("tap StatPlayNowButton");
    Line("wait-until-scene " + std::string(FindGameEntry(5)->sceneName) + " 5");
    EXPECT_EQ(GameSelectionMenu::launches, 1);
}

// A tile of neither direction has no game: the tap changes nothing; a game this program
// lacks shows the pop-up from the board.
TEST_F(LegacyMenuFlows, StatisticsIgnoreAStrangeTileAndSayWhenAGameIsMissing) {
    OpenData();
    SignedIn(1, "ltr");
    StartScene();
    Line("wait-until-active mainMenuPanel 15");
    Line("wait 3");
    auto* menu = GameObject::FindObjectOfType<GameSelectionMenu>();
    ASSERT_NE(menu, nullptr);
    const int boards = ServiceRequests("game-activity-board");
    menu->currentStatGameNumber = 6;
    GameObject* stranger = GameObject::Create("NotATile");
    menu->SldGameStat(stranger->transform());
    menu->SldGameStat(nullptr);
    Frames(30);
    EXPECT_EQ(menu->currentStatGameNumber, 6);
    EXPECT_FALSE(Active("sltdGameStat"));
    EXPECT_EQ(ServiceRequests("game-activity-board"), boards);
    Line("tap statButton");
    Line("tap AllGamesStatButton");
    Line("screenshot legacy_en_41_all_games.png");
    Line("tap StatGameIcon2");
    Line("wait-until-active sltdGameStat 2");
    Line("wait 1");
    EXPECT_EQ(menu->currentStatGameNumber, 1);
    Line("tap StatPlayNowButton");
    EXPECT_TRUE(Active("oopsPanel"));
    Line("screenshot legacy_en_43_stat_oops.png");
}

// The leaderboard of a user at 6 000 points (played last month; bronze in the service's bands and
// in the bars' own): its picture and colour, the pop-up once per league, numbered lists, the
// country choice and the winners.
TEST_F(LegacyMenuFlows, LeaderboardLeaguesCountryChoiceAndMonthlyWinners) {
    LastMonthsWinner(1, "ltr");
    StartScene();
    RunScript("legacy_leaderboard.script");
    auto* lb = GameObject::FindObjectOfType<KivoLeaderBoard>();
    ASSERT_NE(lb, nullptr);
    EXPECT_EQ(lb->usersLevel, 2);
    EXPECT_FLOAT_EQ(lb->usersPoint, 6000.0f);
    EXPECT_EQ(lb->rankImage->sprite, lb->rankSprites[2]);
    EXPECT_EQ(lb->rankRing->color, lb->rankColor[2]);
    EXPECT_EQ(PlayerPrefs::GetInt("UserRank"), 2);
    EXPECT_FLOAT_EQ(lb->filledRankImages[1]->fillAmount(), 1.0f);  // 1.2 shows a full bar
    EXPECT_NEAR(lb->filledRankImages[2]->fillAmount(), 0.12f, 1e-5);
    // The lists are numbered from 1 in each league.
    Transform* bronze = lb->bronzePanelContent.get();
    ASSERT_NE(bronze, nullptr);
    ASSERT_GE(bronze->childCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(bronze->GetChild(row)->GetChild(0)->gameObject()->GetComponent<Text>()->text(),
                  std::to_string(row + 1) + "#");
    Transform* silver = lb->silverPanelContent.get();
    ASSERT_GE(silver->childCount(), 1);
    EXPECT_EQ(silver->GetChild(0)->GetChild(0)->gameObject()->GetComponent<Text>()->text(), "1#");
    // Last month's winners: the user first.
    GameObject* first = Find("WinnerRow1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->GetChild(1)->gameObject()->GetComponent<Text>()->text(),
              "Menu User");
    ExpectLeagueCopies(*lb, 2);
    // Leaving the menu and coming back asks again, without the pop-up.
    const int boards = ServiceRequests("users-points");
    GameObject* menu = Find("mainMenuPanel");
    menu->SetActive(false);
    Frames(2);
    menu->SetActive(true);
    Line("wait 2");
    EXPECT_EQ(ServiceRequests("users-points"), boards + 1);
    EXPECT_FALSE(Active("unlockedRankPanel"));
    // Another country: the board and the prizes for it, and the stored code.
    Line("tap lBButton");
    Line("tap CountryButton");
    Line("wait-until-active countrySelectionPanel 2");
    size_t saudi = lb->countryCode.size();
    for (size_t i = 0; i < lb->countryCode.size(); ++i)
        if (lb->countryCode[i] == "KSA") saudi = i;
    ASSERT_LT(saudi, lb->countryCode.size());
    lb->countriesToggle[saudi]->set_isOn(true);
    Frames(2);
    Line("screenshot legacy_en_54_country_choice.png");
    Line("tap SaveCountryButton");
    Line("wait 2");
    EXPECT_EQ(PlayerPrefs::GetString("countryCode"), "KSA");
    EXPECT_TRUE(LogContains("users-points?code=KSA&language_id=1"));
    EXPECT_TRUE(LogContains("prizes?language_id=1&country_code=KSA"));
}

// The same user in Arabic: the right-to-left winners with the user's card, the league card of
// the training tab (it opens the board) and the lists numbered "#1".
TEST_F(LegacyMenuFlows, ArabicLeaderboardOfLastMonthsWinner) {
    LastMonthsWinner(2, "rtl");
    StartScene();
    RunScript("legacy_leaderboard_ar.script");
    auto* lb = GameObject::FindObjectOfType<KivoLeaderBoard>();
    ASSERT_NE(lb, nullptr);
    EXPECT_FALSE(Find("monthlyWinnerDataPanelLTR")->activeSelf());
    Transform* bronze = lb->bronzePanelContent.get();
    ASSERT_GE(bronze->childCount(), 1);
    EXPECT_EQ(bronze->GetChild(0)->GetChild(0)->gameObject()->GetComponent<Text>()->text(), "#1");
    EXPECT_TRUE(Active("bronzePanel"));
    ExpectLeagueCopies(*lb, 2);
}

// A board that fails or cannot be read: the skeleton goes, the board stays, a line says so, and
// the winners stop waiting for it.
TEST_F(LegacyMenuFlows, AFailedBoardKeepsWhatWasShownAndSaysSo) {
    OpenData();
    SignedIn(2, "rtl");
    {
        testing::ServiceClient client(*service);
        ASSERT_EQ(client.SetFault({{"route", "users-points"}, {"status", 500}}).status, 200);
    }
    StartScene();
    Line("wait-until-active mainMenuPanel 15");
    Line("wait 4");
    auto* lb = GameObject::FindObjectOfType<KivoLeaderBoard>();
    ASSERT_NE(lb, nullptr);
    EXPECT_FALSE(lb->leaderBoardLoadingBool);
    EXPECT_FALSE(Active("lbSkeletonPanel"));
    EXPECT_FALSE(Active("loadingPanel"));
    Line("tap lBButton");
    Line("wait 1");
    EXPECT_TRUE(Active("leaderboardErrorNotice"));
    Line("screenshot legacy_ar_55_board_failed.png");
    // The winners answered and did not wait for ever.
    EXPECT_TRUE(lb->monthlyWinnerLoadingBool);
}

// The profile's Language button: the list opens over the menu, the choice downloads that
// language's texts and the menu comes back in it, with nothing frozen.
TEST_F(LegacyMenuFlows, TheProfilesLanguageButtonChangesTheMenusLanguage) {
    OpenData();
    SignedIn(1, "ltr");
    StartScene();
    Line("wait-until-active mainMenuPanel 15");
    Line("wait 3");
    const int downloads = ServiceRequests("get-app-translate-test");
    Line("tap profileButton");
    Line("wait 1");
    Line("tap LanguageSelectionButton");
    Line("frames 3");
    EXPECT_TRUE(Active("LanguagePanel"));
    EXPECT_TRUE(Active("LanguageBackButton"));
    Line("wait-until-active LanguageButton1 5");
    Line("wait 0.5");
    Line("tap LanguageButton1");
    Line("tap LanguageConfirmButton");
    ASSERT_TRUE(FramesUntil([] {
        return !Active("loadingPanel") && Active("mainMenuPanel") && !Active("firstPanels");
    }));
    Line("wait 2");
    EXPECT_EQ(ServiceRequests("get-app-translate-test"), downloads + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("languageDir"), "rtl");
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(LanguageCountrySelectionPanels::langSettingPanelBool);
    EXPECT_FALSE(Active("loadingPanel"));
    // The menu's labels are written again, in Arabic.
    auto* binder = Find("mainMenuPanel")->GetComponent<mainMenuTranslation>();
    ASSERT_NE(binder, nullptr);
    ASSERT_NE(binder->Label("lDBtnText"), nullptr);
    EXPECT_EQ(binder->Label("lDBtnText")->drawnText(),
              text::ShapeArabic(
                  AppTranslationManager::app_Translation->mainMenuPanels.Stat.leaderboardText));
    EXPECT_NE(
        AppTranslationManager::app_Translation->mainMenuPanels.Stat.leaderboardText.find("\xD8"),
        std::string::npos);
    Line("screenshot legacy_ar_60_language_changed.png");
    // And the button still opens the list the next time.
    Line("tap profileButton");
    Line("wait 1");
    Line("tap LanguageSelectionButton");
    Line("frames 3");
    EXPECT_TRUE(Active("LanguagePanel"));
}

// A language whose texts cannot be had: the menu stays in the one it has, stored with it, and
// says why; nothing is left frozen.
TEST_F(LegacyMenuFlows, ALanguageChangeWhoseTextsFailKeepsTheMenusLanguage) {
    OpenData();
    SignedIn(1, "ltr");
    StartScene();
    Line("wait-until-active mainMenuPanel 15");
    Line("wait 3");
    const std::string loading = PlayerPrefs::GetString("loadingText");
    {
        testing::ServiceClient admin(*service);
        ASSERT_EQ(admin
                      .Raw("POST", "/test/faults",
                           R"({"route":"get-app-translate-test","bent":"lost","times":1})")
                      .status,
                  200);
    }
    Line("tap profileButton");
    Line("wait 1");
    Line("tap LanguageSelectionButton");
    Line("wait-until-active LanguageButton1 5");
    Line("wait 0.5");
    Line("tap LanguageButton1");
    Line("tap LanguageConfirmButton");
    Line("wait-until-active noticePanel 10");
    Line(
        "wait 2");  // the menu shown again opens the loading panel for its requests, then closes it
    EXPECT_FALSE(Active("loadingPanel"));
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("languageDir"), "ltr");
    EXPECT_EQ(PlayerPrefs::GetString("loadingText"), loading);
    EXPECT_TRUE(Active("mainMenuPanel"));
    EXPECT_FALSE(Active("firstPanels"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    const std::string said = Find("noticeText")->GetComponent<Text>()->text();
    EXPECT_FALSE(said.empty());
    EXPECT_EQ(said.find("Empty reply"), std::string::npos) << said;
    auto* binder = Find("mainMenuPanel")->GetComponent<mainMenuTranslation>();
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder->Label("lDBtnText")->text().find("\xD8"), std::string::npos)
        << "the menu stays in English";
    Line("screenshot legacy_en_61_language_failed.png");
    Line("tap NoticeCloseButton");
    Line("frames 2");
    EXPECT_FALSE(Active("noticePanel"));
}

// --- A service that answers badly, on the first start and the account screens ---

// One fault of the local service on a route of the older shell's first start or of its account
// screens: each ends on its screen with the app's own words and stores nothing.
struct OlderFault {
    const char* name;
    const char* route;
    const char* fault;  // the rule of /test/faults, without its route
    int language;       // 1 English, 2 Arabic (the language lists: none chosen yet)
    bool screenshot = false;
};

std::ostream& operator<<(std::ostream& out, const OlderFault& f) {
    return out << f.name;
}

const char* kOlderHtml500 =
    R"({"status":500,"body":"<html><body>Internal Server Error</body></html>"})";

const OlderFault kOlderFaults[] = {
    {"languages_html", "get-languages", kOlderHtml500, 1, true},
    {"languages_nulls", "get-languages", R"({"bent":"nulls"})", 1},
    {"languages_types", "get-languages", R"({"bent":"types"})", 1},
    {"languages_empty", "get-languages", R"({"bent":"empty"})", 1},
    {"languages_lost", "get-languages", R"({"bent":"lost"})", 1},
    {"countries_html", "global-countries", kOlderHtml500, 1},
    {"countries_nulls", "global-countries", R"({"bent":"nulls"})", 1},
    {"countries_lost_ar", "global-countries", R"({"bent":"lost"})", 2, true},
    {"signup_html", "signup", kOlderHtml500, 1},
    {"signup_empty", "signup", R"({"bent":"empty"})", 1},
    {"signup_lost", "signup", R"({"bent":"lost"})", 1},
    {"signup_drop_ar", "signup", R"({"drop":true})", 2},
    {"login_html", "login", kOlderHtml500, 1, true},
    {"login_html_ar", "login", kOlderHtml500, 2, true},
    {"login_nulls", "login", R"({"bent":"nulls"})", 1},
    {"login_malformed", "login", R"({"malformed":true})", 1},
    {"login_lost", "login", R"({"bent":"lost"})", 1},
    {"social_html", "sociallogin", kOlderHtml500, 1},
    {"social_nulls", "sociallogin", R"({"bent":"nulls"})", 1},
    {"social_lost_ar", "sociallogin", R"({"bent":"lost"})", 2},
    {"reset_html", "reset-password", kOlderHtml500, 1},
    {"reset_malformed", "reset-password", R"({"malformed":true})", 1},
    {"reset_lost", "reset-password", R"({"bent":"lost"})", 1, true},
    {"reset_empty_ar", "reset-password", R"({"bent":"empty"})", 2},
    {"logout_malformed", "logout", R"({"malformed":true})", 1, true},
    {"logout_html", "logout", kOlderHtml500, 1},
    {"logout_empty", "logout", R"({"bent":"empty"})", 1},
    {"logout_drop_ar", "logout", R"({"drop":true})", 2, true},
};

class OlderFaultedRoads : public LegacyMenuFlows, public ::testing::WithParamInterface<OlderFault> {
  protected:
    static std::string TextOf(const std::string& label) {
        GameObject* o = Find(label);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text() : "";
    }
    void Lines(const std::vector<std::string>& lines) { ASSERT_TRUE(RunLines(lines)); }
    void ToSignIn() {
        Lines({"wait-until-active firstSignUpPanel 10", "wait 2", "tap LogInOptionButton",
               "wait-until-active signinPanel 2"});
    }
};

constexpr const char* kFaultEmail = "older.fault@example.com";
constexpr const char* kFaultPassword = "older-fault-42";

TEST_P(OlderFaultedRoads, EndOnTheirScreenWithTheAppsOwnWords) {
    const OlderFault& f = GetParam();
    const std::string route = f.route;
    const bool rtl = f.language == 2;
    const bool signedIn = route == "logout";
    if (route == "login" || route == "reset-password") MakeAccount(kFaultEmail, kFaultPassword);
    OpenData();
    if (signedIn) {
        SignedIn(f.language, rtl ? "rtl" : "ltr");
    } else if (route == "global-countries") {
        PlayerPrefs::SetInt("language", f.language);
        PlayerPrefs::SetString("languageDir", rtl ? "rtl" : "ltr");
    } else if (route != "get-languages") {
        StoreReturningDevice(f.language, rtl ? "rtl" : "ltr");
    }
    const std::string tokenBefore = GlobalScript::SessionToken();
    testing::Json rule = testing::Json::parse(f.fault);
    rule["route"] = f.route;
    rule["times"] = 1;
    {
        testing::ServiceClient admin(*service);
        ASSERT_EQ(admin.Raw("POST", "/test/faults", rule.dump()).status, 200);
    }
    StartScene();

    std::string message, screen;
    if (route == "get-languages" || route == "global-countries") {
        const bool languages = route == "get-languages";
        screen = languages ? "LanguagePanel" : "CountryPanel";
        Lines({"wait-until-active listFailedPanel 15"});
        EXPECT_TRUE(FramesUntil([] { return !Active("splashBoardPanel"); })) << "the splash stays";
        Frames(2);
        message = TextOf("listFailedText");
        if (Active("listFailedTwinText")) message += "\n" + TextOf("listFailedTwinText");
    } else if (route == "signup") {
        screen = "signUpPanel";
        Lines({"wait-until-active firstSignUpPanel 10", "wait 2", "tap SignUpOptionButton",
               "wait-until-active signUpPanel 2", "type emailText \"older.new@example.com\"",
               "type passwordText \"older-new-42\"", "type confirmPasswordText \"older-new-42\"",
               "frames 2", "tap signUpButton", "wait-until-active signUpFailResponseObj 10",
               "frames 2"});
        secrets.push_back("older-new-42");
        message = TextOf("signUpResponseText");
    } else if (route == "login") {
        screen = "signinPanel";
        secrets.push_back(kFaultPassword);
        ToSignIn();
        Lines({std::string("type loginEmailText \"") + kFaultEmail + "\"",
               std::string("type loginPassword \"") + kFaultPassword + "\"", "tap LogInButton",
               "wait-until-active signInfailResponseObj 10", "frames 2"});
        message = TextOf("signInResponseText");
    } else if (route == "sociallogin") {
        screen = "signinPanel";
        Lines({"wait-until-active firstSignUpPanel 10", "wait 2", "tap FacebookOptionButton",
               "wait-until-active FBPanel 2", "tap FBLoginButton",
               "wait-until-active signInfailResponseObj 10", "frames 2"});
        if (auto token = kits::Kits::Facebook().CurrentAccessToken())
            secrets.push_back(token->tokenString);
        EXPECT_FALSE(Active("FBPanel"));
        message = TextOf("signInResponseText");
    } else if (route == "reset-password") {
        screen = "forgotPasswordPanel";
        ToSignIn();
        Lines({rtl ? "tap forgotPasswordButtonRtl" : "tap forgotPasswordButtonLtr",
               "wait-until-active forgotPasswordPanel 2",
               std::string("type forgotPasswordEmailText \"") + kFaultEmail + "\"",
               "tap ForgotPasswordNumberEnteredButton",
               "wait-until-active resetPasswordfailResponseObj 10", "frames 2"});
        EXPECT_FALSE(Active("resetPasswordSuccessResponseObj"));
        EXPECT_FALSE(Active("enterEmailResponseText2")) << "a reset that did not happen says sent";
        message = TextOf("resetPasswordTextResponse");
    } else {
        screen = "mainMenuPanel";
        Lines({"wait-until-active mainMenuPanel 15", "wait 3", "tap profileButton", "wait 1",
               "tap SettingsButton", "wait 1", "tap LogOutButton", "tap LogOutYesButton",
               "wait-until-active noticePanel 10", "frames 2"});
        message = TextOf("noticeText");
    }
    EXPECT_EQ(ServiceRequests(route), 1) << "sent once";
    EXPECT_TRUE(Active(screen)) << screen << " is not shown";
    EXPECT_FALSE(Active("loadingPanel")) << "nothing left waiting";
    if (f.screenshot) Lines({std::string("screenshot older_fault_") + f.name + ".png"});

    // A message a person can read, in the app's language, with nothing of the transport in it.
    EXPECT_FALSE(message.empty()) << "no word at all";
    EXPECT_LE(message.size(), 700u);
    for (const char* technical :
         {"<", "{", "JSON", "byte", "expected", "Empty reply", "transfer closed", "HTTP", "curl",
          "connection closed before", "Internal Server Error"})
        EXPECT_EQ(message.find(technical), std::string::npos) << message;
    const bool latin = std::any_of(message.begin(), message.end(),
                                   [](char c) { return std::isalpha((unsigned char)c); });
    if (rtl) {
        EXPECT_FALSE(latin) << "an Arabic screen says it in Arabic: " << message;
    }
    if (route == "get-languages") {
        // No language chosen yet: both languages.
        EXPECT_TRUE(latin) << message;
        EXPECT_TRUE(std::any_of(message.begin(), message.end(), [](char c) {
            return (unsigned char)c >= 0x80;
        })) << message;
    }

    // Nothing stored, and the road goes on once the service answers again.
    if (signedIn) {
        EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 1) << "a failed log-out signs nobody out";
        EXPECT_TRUE(GlobalScript::SessionToken() == tokenBefore) << "the session changed";
        Lines({"tap NoticeCloseButton", "frames 2", "tap profileButton", "wait 1",
               "tap SettingsButton", "wait 1", "tap LogOutButton", "tap LogOutYesButton",
               "wait-until-active signinPanel 10"});
        EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 0);
        EXPECT_TRUE(GlobalScript::SessionToken().empty()) << "a token is left";
    } else if (route == "get-languages") {
        EXPECT_EQ(PlayerPrefs::GetInt("language"), 0);
        EXPECT_FALSE(LanguageCountrySelectionPanels::langsPanelLoadedBool);
        Lines({"tap RetryListButton", "wait-until-active LanguageButton1 10", "frames 2"});
        EXPECT_FALSE(Active("listFailedPanel"));
        EXPECT_TRUE(LanguageCountrySelectionPanels::langsPanelLoadedBool);
        EXPECT_EQ(ServiceRequests(route), 2);
        Lines({"tap LanguageButton0", "tap LanguageConfirmButton",
               "wait-until-active CountryPanel 5"});
        EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
    } else if (route == "global-countries") {
        EXPECT_EQ(PlayerPrefs::GetString("countryCode"), "");
        Lines({"tap RetryListButton", "wait 2"});
        EXPECT_FALSE(Active("listFailedPanel"));
        EXPECT_TRUE(LanguageCountrySelectionPanels::countryPanelLoadedBool);
        Lines({"tap CountryConfirmButton", "wait-until-active AfterSelectionPanel 5"});
        EXPECT_FALSE(PlayerPrefs::GetString("countryCode").empty());
    } else {
        EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn"), 0);
        EXPECT_TRUE(GlobalScript::SessionToken().empty()) << "a failed sign-in stores no token";
        EXPECT_FALSE(Active("mainMenuPanel"));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, OlderFaultedRoads, ::testing::ValuesIn(kOlderFaults),
                         [](const ::testing::TestParamInfo<OlderFault>& info) {
                             return std::string(info.param.name);
                         });

// The older menu in a country where training is restricted: a training button opens the panel of
// the stored direction, and that panel shows all seven texts of the service's answer.
class LegacyRestrictedFlows : public LegacyMenuFlows {
  protected:
    std::vector<std::string> ServiceArgs() override {
        return {"--training-games", "1,4,10", "--geo-country", "QA"};
    }
    void ExpectRestrictedPanel(int language, const std::string& direction, const char* shown,
                               const char* hidden, const char* prefix, const char* shot) {
        OpenData();
        SignedIn(language, direction);
        StartScene();
        Line("wait-until-active mainMenuPanel 15");
        Line("wait 3");
        ASSERT_TRUE(APIsManager::countryRestricBool);
        Line("tap EasyTrainingButton");
        Line("wait 1");
        EXPECT_TRUE(Active("restrictedCountryPanel"));
        EXPECT_TRUE(Active(shown));
        EXPECT_FALSE(Active(hidden));
        EXPECT_FALSE(Active("easyTrainingPanel"));
        std::vector<std::string> names;
        for (int i = 1; i <= 4; ++i) names.push_back(prefix + std::to_string(i));
        for (const char* n : {"restrictText5", "restrictText6", "phoneText"}) names.push_back(n);
        for (const std::string& name : names) {
            ASSERT_TRUE(Active(name)) << name;
            EXPECT_FALSE(GameObject::Find(name)->GetComponent<Text>()->text().empty()) << name;
        }
        // The other direction's headings stay empty and hidden.
        const std::string other =
            prefix == std::string("restrictTextRTL") ? "restrictTextLTR1" : "restrictTextRTL1";
        EXPECT_TRUE(Find(other)->GetComponent<Text>()->text().empty());
        EXPECT_EQ(Find("phoneText")->GetComponent<Text>()->text(), "+974 4000 0000");
        Line(std::string("screenshot ") + shot);
    }
};

TEST_F(LegacyRestrictedFlows, ArabicShowsTheRightToLeftPanelWithItsTexts) {
    ExpectRestrictedPanel(2, "rtl", "rtlRestrictPanel", "ltrRestrictPanel", "restrictTextRTL",
                          "legacy_ar_15_restricted.png");
    GameObject* heading = GameObject::Find("restrictTextRTL1");
    EXPECT_EQ(heading->GetComponent<Text>()->text(), "التدريب اليومي غير متاح في بلدك بعد");
}

TEST_F(LegacyRestrictedFlows, EnglishShowsTheLeftToRightPanelWithItsTexts) {
    ExpectRestrictedPanel(1, "ltr", "ltrRestrictPanel", "rtlRestrictPanel", "restrictTextLTR",
                          "legacy_15_restricted.png");
}

}  // namespace
}  // namespace kq
