// The games menu's settings tab and its pages (language, sound, about, feedback, share, legal
// pages, log-out and account deletion) against the real local service, stepped frame by frame.
#include <algorithm>
#include <filesystem>

#include "MenuSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/InputField.h"
#include "screens/menu/FaqPartHandler.h"
#include "screens/menu/HomePageHandler.h"
#include "screens/menu/SettingsHandler.h"
#include "services/GlobalScript.h"
#include "services/SoundPause.h"
#include "tests/testservice/Client.h"

namespace kq::test {
namespace {

// Kept at namespace scope so that the capture-less scene callbacks can reach them. They outlive a
// single test, which is why SetUp resets them.
int registrationLoads = 0, splashLoads = 0;

GameObject* FindAny(const std::string& name) {
    return ScriptDriver::FindObject(name, true);
}

// Tests act through Ready, Tap and Type, then step frames until the app has reacted. Results are
// read from two sides: the app's own objects and stored values, and the service's counts through
// the client.
class SettingsPages : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        registrationLoads = splashLoads = 0;
        SceneManager::AddScene("0-Registration", [] {
            ++registrationLoads;
            GameObject::Create("RegistrationStandIn");
        });
        SceneManager::AddScene("0-Splash", [] {
            ++splashLoads;
            GameObject::Create("SplashStandIn");
        });
    }
    // Rendering is shut down before the base fixture takes its own parts apart.
    void TearDown() override {
        RenderSystem::Shutdown();
        MenuSceneTest::TearDown();
    }
    // A signed-up user with the texts and the language list, the menu open on its settings tab.
    bool Ready(int language = 1, const std::string& direction = "ltr") {
        // The order matters, and the first failing step ends the setup. Callers wrap Ready in
        // ASSERT_TRUE so that no test runs on half a setup.
        if (!StartService() || !SignUp() || !LoadTexts(language, direction)) return false;
        bool done = false;
        api->ApiAccessLanguages([&](bool ok, const std::string& body) {
            // Set for a refused answer too, so the wait below ends either way; the list is stored
            // only when the body could be read.
            done = true;
            AvailableKivoLanguages list;
            if (ok && json::FromJson(body, list)) GlobalScript::languages = list;
        });
        if (!StepUntil([&] { return done; }) || !GlobalScript::languages) return false;
        client = std::make_unique<kq::testing::ServiceClient>(*service);
        // Drops the first seven characters of the session token. substr throws on a text shorter
        // than that, so this must come after the sign-up.
        client->token = GlobalScript::SessionToken().substr(7);
        if (!OpenMenu()) return false;
        Tap("BottomSettings");
        return ActiveObject("SettingsPage");
    }
    // A failed ASSERT here leaves only this helper, not the test that called it. The check keeps a
    // missing object from being pressed; the test itself goes on with a recorded failure.
    void Tap(const std::string& name) {
        GameObject* object = Find(name);
        ASSERT_TRUE(object) << name;
        Press(object, 0.05);
    }
    // Replaces the field's whole text at once instead of adding to it. As in Tap, a missing field
    // ends only the helper.
    void Type(const std::string& field, const std::string& text) {
        GameObject* object = Find(field);
        ASSERT_TRUE(object) << field;
        object->GetComponent<InputField>()->set_text(text);
    }
    // Asks the service for its own count, so a test can compare what was really stored with what
    // the app shows.
    int Stat(const std::string& name) {
        return client->Raw("GET", "/test/stats").json["data"][name].get<int>();
    }
    SettingsHandler* Settings() { return GameObject::FindObjectOfType<SettingsHandler>(true); }
    // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame: 0.35 s is 21 frames
    // even if the product lands just below 21 and would be cut to 20.
    void StepSeconds(double seconds) { StepFrames(int(seconds * 60 + 0.5)); }
    std::string Shoot(const std::string& name) {
        return MenuSceneTest::Shoot("settings-screenshots", name);
    }
    std::unique_ptr<kq::testing::ServiceClient> client;
};

TEST_F(SettingsPages, OpeningsSendNothingAndOnlyAUsersSoundChangeIsSentOnce) {
    ASSERT_TRUE(Ready());
    // Each opening loads the stored value into the toggle. That must not count as a change by the
    // user, or every visit to the tab would send a request.
    PlayerPrefs::SetInt("app_sound", 1);
    for (int i = 0; i < 3; ++i) {
        Tap("BottomHome");
        Tap("BottomSettings");
    }
    // Gives a request that starts late the time to show up before the count is read.
    StepFrames(10);
    EXPECT_EQ(ServiceRequests("update-user-setting"), 0);
    auto* sound = Find("SoundToggle")->GetComponent<Toggle>();
    EXPECT_TRUE(sound->isOn());

    Tap("SoundToggle");
    ASSERT_TRUE(StepUntil([&] { return ServiceRequests("update-user-setting") == 1; }));
    // The wait above ends at the first request, so only these extra frames can reveal a second one
    // for the same tap.
    StepFrames(10);
    EXPECT_FALSE(sound->isOn());
    EXPECT_EQ(PlayerPrefs::GetInt("app_sound"), 0);
    EXPECT_TRUE(SoundPause::paused());
    EXPECT_EQ(ServiceRequests("update-user-setting"), 1);
    // The service keeps it for the next start.
    EXPECT_EQ(client->Get("get-user-setting").json["data"]["app_sound"], false);
    // A tap on the row flips it back on.
    Tap("SoundRow");
    ASSERT_TRUE(StepUntil([&] { return ServiceRequests("update-user-setting") == 2; }));
    EXPECT_EQ(PlayerPrefs::GetInt("app_sound"), 1);
    EXPECT_FALSE(SoundPause::paused());
}

TEST_F(SettingsPages, LanguageButtonsAppearInTurnAndProceedRestartsInArabic) {
    ASSERT_TRUE(Ready());
    EXPECT_EQ(TextOf("SelectedLanguage"), "English");
    Tap("LanguageRow");
    ASSERT_TRUE(ActiveObject("LanguageSelectionPanel"));
    EXPECT_EQ(TextOf("TitleWithBackText"), "LANGUAGE");
    // The buttons appear 1 s and 1.3 s after the page opened; the third has no language.
    StepSeconds(0.8);
    EXPECT_FALSE(ActiveObject("SettingsLanguageButton0"));
    // The waits add up from the opening: 0.8 s is before the first button, 1.0 s shows it but not
    // the second, and 1.35 s shows both.
    StepSeconds(0.2);
    EXPECT_TRUE(ActiveObject("SettingsLanguageButton0"));
    EXPECT_FALSE(ActiveObject("SettingsLanguageButton1"));
    StepSeconds(0.35);
    EXPECT_TRUE(ActiveObject("SettingsLanguageButton1"));
    // Waiting another second shows that the third button stays hidden and is not merely late.
    StepSeconds(1);
    EXPECT_FALSE(ActiveObject("SettingsLanguageButton2"));
    auto* proceed = Find("LanguageProceedButton")->GetComponent<Button>();
    EXPECT_FALSE(proceed->interactable());  // English is the language in use
    EXPECT_EQ(TextOf("ChooseLanguageText"), "Change the language");

    // The choice alone puts the page's texts into the chosen language; the app's own language
    // changes only after Proceed.
    Tap("SettingsLanguageButton1");
    EXPECT_TRUE(proceed->interactable());
    // A copy, because its texts are compared again after the language change. Entry 1 belongs to
    // button 1.
    const LanguageData arabic = GlobalScript::languages->data[1];
    EXPECT_EQ(TextOf("LanguageProceedButton"), arabic.proceedButtonText);
    EXPECT_EQ(TextOf("ChooseLanguageText"), arabic.language_change_text);
    // Going back to the language in use must disable Proceed again, so Arabic is chosen once more
    // before it is tapped.
    Tap("SettingsLanguageButton0");
    EXPECT_FALSE(proceed->interactable());
    Tap("SettingsLanguageButton1");
    Tap("LanguageProceedButton");
    EXPECT_TRUE(overlay.loading);
    ASSERT_TRUE(StepUntil([] { return splashLoads == 1; }));
    // The language's number is 2 although its button and list index are 1.
    EXPECT_EQ(GlobalScript::LanguageInd(), 2);
    EXPECT_EQ(GlobalScript::languageDir(), "rtl");
    EXPECT_EQ(PlayerPrefs::GetString("loadingText"), arabic.languageLoadingText);
    ASSERT_TRUE(GlobalScript::app_Translation);
    // Shows only that the English text was replaced; the exact translation is not pinned here.
    EXPECT_NE(GlobalScript::app_Translation->mainMenuPanels.Settings.languageText, "Language");
    EXPECT_TRUE(overlay.errors.empty());
}

TEST_F(SettingsPages, AFailedLanguageChangeStaysInTheOldLanguage) {
    ASSERT_TRUE(Ready());
    PlayerPrefs::SetString("loadingText", "Loading");
    const int version = PlayerPrefs::GetInt("appTransVer", 0);
    for (const char* fault : {"status", "malformed"}) {
        // Without this, the second round's wait would end at once on the error left by the first.
        overlay.errors.clear();
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // text. The two rounds cover a refusal with a message, which must reach the error box, and
        // an answer that cannot be read.
        if (std::string(fault) == "status")
            client->SetFault(
                {{"route", "get-app-translate"},
                 {"status", 503},
                 {"body", R"({"status":"error","message":"Texts are being updated."})"},
                 {"times", 1}});
        else
            client->SetFault({{"route", "get-app-translate"}, {"malformed", true}, {"times", 1}});
        Tap("LanguageRow");
        // Long enough for the second button, which appears only after 1.3 s.
        StepSeconds(1.5);
        Tap("SettingsLanguageButton1");
        Tap("LanguageProceedButton");
        ASSERT_TRUE(StepUntil([&] { return !overlay.errors.empty(); })) << fault;
        // A few more frames let a late change come through before the checks that nothing changed.
        StepFrames(3);
        EXPECT_EQ(overlay.errors.back().first, "ERROR");
        if (std::string(fault) == "status") {
            EXPECT_NE(overlay.errors.back().second.find("Texts are being updated."),
                      std::string::npos);
        }
        EXPECT_FALSE(overlay.loading);
        // A language change takes effect as a whole or not at all: number, direction, loading
        // text, stored version and loaded texts must all still belong to the old language. A mix
        // would leave, say, English texts laid out from right to left.
        EXPECT_EQ(splashLoads, 0);
        EXPECT_EQ(GlobalScript::LanguageInd(), 1);
        EXPECT_EQ(GlobalScript::languageDir(), "ltr");
        EXPECT_EQ(PlayerPrefs::GetString("loadingText"), "Loading");
        EXPECT_EQ(PlayerPrefs::GetInt("appTransVer", 0), version);
        EXPECT_EQ(GlobalScript::app_Translation->mainMenuPanels.Settings.languageText, "Language");
        // The header's back leaves the page.
        Tap("HeaderBack");
        EXPECT_FALSE(ActiveObject("LanguageSelectionPanel"));
    }
}

TEST_F(SettingsPages, WithoutALanguageListTheLanguageRowAndPageShowNothing) {
    ASSERT_TRUE(Ready());
    // Cleared only now because Ready fails without the list. Leaving the tab and returning makes
    // the row read it again.
    GlobalScript::languages.reset();
    Tap("BottomHome");
    Tap("BottomSettings");
    EXPECT_EQ(TextOf("SelectedLanguage"), "");
    Tap("LanguageRow");
    // Well past the moment at which the first button would have appeared.
    StepSeconds(2);
    EXPECT_FALSE(ActiveObject("SettingsLanguageButton0"));
    EXPECT_FALSE(Find("LanguageProceedButton")->GetComponent<Button>()->interactable());
}

TEST_F(SettingsPages, FeedbackIsSentOnlyWithATextAndARefusalKeepsIt) {
    ASSERT_TRUE(Ready());
    Tap("FeedbackRow");
    ASSERT_TRUE(ActiveObject("FeedbackPage"));
    EXPECT_FALSE(ActiveObject("FeedbackStatusBar"));
    // The count of openings is compared, not just the loading state: an overlay that opened and
    // closed within the ten frames would otherwise go unnoticed.
    const int opened = overlay.opened;
    Tap("SendFeedbackButton");
    StepFrames(10);
    EXPECT_EQ(overlay.opened, opened);
    EXPECT_EQ(ServiceRequests("user-feedback"), 0);

    Type("FeedbackMessageInput", "Great app");
    Tap("SendFeedbackButton");
    ASSERT_TRUE(StepUntil([&] { return ActiveObject("FeedbackStatusBar"); }));
    EXPECT_EQ(Stat("feedback"), 1);
    EXPECT_EQ(TextOf("FeedbackStatusBar/text"), "\u201CThank you for sharing this with us\u201D");
    EXPECT_TRUE(ActiveObject("right_icon"));
    // The field is emptied only after a success; the two failures below must keep the text so that
    // the user can try again.
    EXPECT_EQ(Find("FeedbackMessageInput")->GetComponent<InputField>()->text(), "");
    EXPECT_FALSE(overlay.loading);
    // The bar has to be gone before the next attempt, or the wait for the failure bar would be met
    // by this one.
    StepSeconds(2.1);
    EXPECT_FALSE(ActiveObject("FeedbackStatusBar"));

    // Refused: the failure bar, the text kept.
    client->SetFault({{"route", "user-feedback"},
                      {"status", 422},
                      {"body", R"({"status":"error","message":"Try again later."})"},
                      {"times", 1}});
    const std::string longText = "Please add more games about memory";
    Type("FeedbackMessageInput", longText);
    Tap("SendFeedbackButton");
    ASSERT_TRUE(StepUntil([&] { return ActiveObject("FeedbackStatusBar"); }));
    EXPECT_EQ(TextOf("FeedbackStatusBar/text"), "\u201CSomething went wrong\u201D");
    // FindAny is used because the icon is expected to exist but be switched off.
    EXPECT_FALSE(FindAny("right_icon")->activeSelf());
    EXPECT_EQ(Find("FeedbackMessageInput")->GetComponent<InputField>()->text(), longText);
    // The refused message was not stored, so the count still stands at the one from before.
    EXPECT_EQ(Stat("feedback"), 1);

    // No answer at all: the error box, the text kept.
    service->Stop();
    // Nothing is typed again: the text kept after the refusal is what goes out now. This step
    // comes last because the stopped service can answer no further questions.
    Tap("SendFeedbackButton");
    ASSERT_TRUE(StepUntil([&] { return !overlay.errors.empty(); }));
    EXPECT_EQ(overlay.errors.back().first, "ERROR");
    EXPECT_FALSE(overlay.loading);
    EXPECT_EQ(Find("FeedbackMessageInput")->GetComponent<InputField>()->text(), longText);
}

TEST_F(SettingsPages, ShareAboutRemindersAndLegalPages) {
    ASSERT_TRUE(Ready());
    // A direct share before the sheet shares an empty text.
    Tap("WhatsAppShare");
    Tap("ShareRow");
    Tap("InstagramShare");
    StepFrames(5);
    const auto& shared = kits::Kits::Share().Requests();
    // Requests are kept in tap order: the direct WhatsApp share, the sheet, then Instagram. The
    // sheet names no target package, and it sets the text that the later direct share reuses. The
    // size is asserted first since the lines below index the list.
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[0].targetPackage, "com.whatsapp");
    EXPECT_EQ(shared[0].text, "");
    EXPECT_EQ(shared[1].subject, "Kivoquest");
    EXPECT_EQ(shared[1].text, GlobalScript::androidAppUrl);
    EXPECT_EQ(shared[1].targetPackage, "");
    EXPECT_EQ(shared[2].targetPackage, "com.instagram.android");
    EXPECT_EQ(shared[2].text, GlobalScript::androidAppUrl);

    // The about page: three headings and three paragraphs, still three after a second opening.
    for (int opening = 0; opening < 2; ++opening) {
        Tap("AboutRow");
        ASSERT_TRUE(ActiveObject("AboutUsPage"));
        Transform* rows = Settings()->AboutUs_Content.get();
        // Three pairs of heading and paragraph make six children. Rows added anew at each opening
        // would give twelve the second time.
        ASSERT_EQ(rows->childCount(), 6);
        EXPECT_EQ(rows->GetChild(0)->gameObject()->name, "AboutTitle");
        EXPECT_EQ(TextOf("AboutTitle/text"), "What is Kivoquest?");
        EXPECT_EQ(rows->GetChild(1)->gameObject()->name, "AboutDescription");
        // Each of the page's two ways back is used once, and both must return to the settings tab.
        Tap(opening == 0 ? "AboutBackButton" : "HeaderBack");
        EXPECT_FALSE(ActiveObject("AboutUsPage"));
        EXPECT_EQ(TextOf("HeaderTitle"), "SETTINGS");
        Tap("BottomHome");
        Tap("BottomSettings");
    }

    // The reminders row opens the reminders page with its back step.
    Tap("ReminderRow");
    EXPECT_TRUE(ActiveObject("RemindersPanel"));
    EXPECT_EQ(TextOf("TitleWithBackText"), "SEND ME A REMINDER");
    Tap("HeaderBack");
    EXPECT_FALSE(ActiveObject("RemindersPanel"));
    EXPECT_EQ(TextOf("HeaderTitle"), "SETTINGS");

    // The legal pages open from the tab with the texts the menu fetched.
    for (const char* row : {"PrivacyPolicyRow", "EulaRow", "TermsRow"}) {
        Tap(row);
        // Row and page names follow no common pattern, so each row is matched to its page by hand.
        const std::string page = std::string(row) == "PrivacyPolicyRow" ? "SettingsPrivacyPage"
                                 : std::string(row) == "EulaRow"        ? "SettingsEulaPage"
                                                                        : "SettingsTermsPage";
        ASSERT_TRUE(ActiveObject(page)) << page;
        // Filled when shown, or when its answer comes in later.
        EXPECT_TRUE(StepUntil([&] { return TextOf(page + "Message").size() > 40; })) << page;
        EXPECT_FALSE(TextOf("TitleWithBackText").empty());
        Tap("HeaderBack");
        EXPECT_FALSE(ActiveObject(page));
    }
}

TEST_F(SettingsPages, ADeletionNeedsAReasonAndSignsOutOnlyWhenTheServiceDeleted) {
    ASSERT_TRUE(Ready());
    // The user count is compared relative to this starting value, since other accounts may exist
    // in the service.
    const int users = Stat("users");
    Tap("DeleteAccountRow");
    ASSERT_TRUE(ActiveObject("DeleteAccountPage"));
    EXPECT_EQ(TextOf("Option B/Label"), "The games are too hard");
    // No reason: nothing goes out and no overlay is left open.
    Tap("DeleteAccountButton");
    ASSERT_TRUE(ActiveObject("AccountDeletionConfirmationPanel"));
    // Taken with the confirmation panel already open, so that only what "Yes" does can change it.
    const int opened = overlay.opened;
    Tap("DeleteYesButton");
    StepFrames(10);
    EXPECT_EQ(ServiceRequests("delete-user-account-and-feedback"), 0);
    EXPECT_EQ(overlay.opened, opened);

    // Refused (a free text past the service's limit): "OOPS!", still signed in, account kept.
    Tap("Option E");
    // The refusal comes from the service's own check of the text, not from an injected fault, so
    // the whole path of the request is used.
    Type("OtherFeedbackInput", std::string(2001, 'x'));
    Tap("DeleteAccountButton");
    Tap("DeleteYesButton");
    ASSERT_TRUE(StepUntil([&] { return !overlay.errors.empty(); }));
    StepFrames(3);
    EXPECT_EQ(overlay.errors.back().first, "OOPS!");
    EXPECT_FALSE(overlay.loading);
    // Signing out before the service has confirmed would lock the user out of an account that
    // still exists; token, login flag and user count must all be untouched.
    EXPECT_EQ(GlobalScript::UserLogIn(), 1);
    EXPECT_FALSE(GlobalScript::SessionToken().empty());
    EXPECT_EQ(Stat("users"), users);
    EXPECT_FALSE(ActiveObject("AccountDeletedPanel"));

    // Reason 2: deleted with its label, the success panel, then the registration scene.
    PlayerPrefs::SetInt("DeviceInfo", 1);
    // DeviceInfo was stored just before so that its removal can be seen; without it the HasKey
    // check below would pass with nothing cleared.
    Tap("Option B");
    Tap("DeleteAccountButton");
    Tap("DeleteYesButton");
    ASSERT_TRUE(StepUntil([&] { return ActiveObject("AccountDeletedPanel"); }));
    EXPECT_EQ(Stat("users"), users - 1);
    EXPECT_EQ(Stat("deletion_feedback"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("UserLogIn"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DeviceInfo"));
    EXPECT_TRUE(GlobalScript::SessionToken().empty());
    EXPECT_EQ(TextOf("DeletedText"), "Your account has been deleted");
    // The success panel stays readable first: no scene change after 2.5 s, and exactly one by 3.5
    // s.
    StepSeconds(2.5);
    EXPECT_EQ(registrationLoads, 0);
    StepSeconds(1);
    EXPECT_EQ(registrationLoads, 1);
    // The loading overlay stays up across the scene change.
    EXPECT_TRUE(overlay.loading);
    EXPECT_TRUE(ServiceSql("SELECT 1"));
}

TEST_F(SettingsPages, FaqRowsAreBuiltOnceClosedAndOpenToTheirMeasuredHeight) {
    ASSERT_TRUE(Ready());
    auto rows = [] {
        std::vector<FaqPartHandler*> out;
        // The search may still list rows that have been destroyed; counting them would make the
        // number of rows wrong.
        for (auto* part : GameObject::FindObjectsOfType<FaqPartHandler>(true))
            if (part->gameObject()->IsAlive()) out.push_back(part);
        return out;
    };
    const size_t faqs = GlobalScript::userGeneral.faqs.data.size();
    ASSERT_EQ(faqs, 7u);
    // The rows already exist before the page is opened for the first time, which is why opening it
    // must not add any.
    EXPECT_EQ(rows().size(), faqs);
    for (int opening = 0; opening < 2; ++opening) {
        Tap("FaqRow");
        ASSERT_TRUE(ActiveObject("FaqPage"));
        StepFrames(3);
        EXPECT_EQ(TextOf("FaqTitle"), "FAQ");
        EXPECT_EQ(TextOf("FaqIntro"), "About Kivoquest");
        // Rows are not added again; each is closed; one-line questions get 50, the long one 80.
        ASSERT_EQ(rows().size(), faqs);
        for (FaqPartHandler* part : rows()) {
            // Question length, in bytes, decides the expected height: above 80 the row must be 80
            // high, otherwise 50.
            const bool longOne = part->questionText->text().size() > 80;
            EXPECT_EQ(part->questionData->sizeDelta().y, longOne ? 80.0f : 50.0f)
                << part->questionText->text();
            if (opening == 0) {
                EXPECT_EQ(part->answerData->sizeDelta().y, 0.0f);
            }
        }
        Tap("HeaderBack");
        EXPECT_FALSE(ActiveObject("FaqPage"));
    }
    Tap("FaqRow");
    StepFrames(3);
    // Rows keep the server's order: the second row opens to its measured height and closes.
    std::vector<FaqPartHandler*> list = rows();
    // The order in which the search returns the rows is not relied on; the sibling index gives
    // their order on the page.
    std::sort(list.begin(), list.end(), [](FaqPartHandler* a, FaqPartHandler* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    FaqPartHandler* second = list[1];
    EXPECT_EQ(second->questionText->text(), GlobalScript::userGeneral.faqs.data[1].question);
    EXPECT_GT(second->originalHeight, 40.0f);
    // Read before the press, because opening flips the sign of this scale and closing must restore
    // it.
    const float arrow = second->expandBtn->localScale().y;
    Press(second->questionData->gameObject(), 0.05);
    // Opening is animated: after 0.1 s the height lies strictly between closed and full, and by
    // 0.3 s it must have landed on the measured height itself, not just near it.
    StepSeconds(0.1);
    const float halfway = second->answerData->sizeDelta().y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, second->originalHeight);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(second->answerData->sizeDelta().y, second->originalHeight);
    EXPECT_EQ(second->expandBtn->localScale().y, -arrow);
    Press(second->questionData->gameObject(), 0.05);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(second->answerData->sizeDelta().y, 0.0f);
    EXPECT_EQ(second->expandBtn->localScale().y, arrow);
    // The answer written with "\r\n" shows two line breaks per line end.
    EXPECT_NE(list[6]->answerText->text().find("\n\n"), std::string::npos);
    // Leaving the tab closes the page.
    Tap("BottomHome");
    EXPECT_FALSE(ActiveObject("FaqPage"));
}

}  // namespace
}  // namespace kq::test

namespace kq::test {
namespace {

// Every settings page drawn offscreen, for a person to look at (settings-screenshots/).
class SettingsScreenshots : public SettingsPages {
  protected:
    // The pages form one chain, each left before the next is opened, so a page that fails to close
    // spoils the shots after it. The ASSERT on the status bar ends the whole chain, including the
    // size checks at the end.
    void ShootAll(const std::string& language) {
        Tap("AboutRow");
        shots.push_back(Shoot("about_" + language + ".png"));
        Tap("HeaderBack");
        Tap("LanguageRow");
        // Both language buttons must have appeared before one is tapped and drawn.
        StepSeconds(2);
        Tap("SettingsLanguageButton1");
        shots.push_back(Shoot("language_" + language + ".png"));
        Tap("HeaderBack");
        Tap("FeedbackRow");
        Type("FeedbackMessageInput", "Great app");
        Tap("SendFeedbackButton");
        ASSERT_TRUE(StepUntil([&] { return ActiveObject("FeedbackStatusBar"); }));
        shots.push_back(Shoot("feedback_" + language + ".png"));
        Tap("HeaderBack");
        Tap("PrivacyPolicyRow");
        shots.push_back(Shoot("privacy_" + language + ".png"));
        Tap("HeaderBack");
        Tap("FaqRow");
        StepFrames(5);
        // Opens the first row found so that the shot also shows an answer; if no row is found, the
        // page is drawn as it is.
        if (auto* part = GameObject::FindObjectOfType<FaqPartHandler>()) part->ClickToExpand();
        shots.push_back(Shoot("faq_" + language + ".png"));
        Tap("HeaderBack");
        Tap("LogOutRow");
        shots.push_back(Shoot("log_out_" + language + ".png"));
        // Answering "No" keeps the user signed in, which the remaining pages need. The deletion
        // below is declined for the same reason.
        Tap("LogOutNoButton");
        Tap("DeleteAccountRow");
        Tap("Option B");
        shots.push_back(Shoot("delete_" + language + ".png"));
        Tap("DeleteAccountButton");
        shots.push_back(Shoot("delete_confirm_" + language + ".png"));
        Tap("DeleteNoButton");
        Tap("DeleteAccountClose");
        shots.push_back(Shoot("settings_" + language + ".png"));
        // Only a size above 5000 bytes is checked, enough to catch an empty image; how the page
        // looks is left to the person viewing it. file_size throws if a file was never written.
        for (const auto& s : shots) EXPECT_GT(std::filesystem::file_size(s), 5000u) << s;
    }
    std::vector<std::string> shots;
};

TEST_F(SettingsScreenshots, English) {
    Headless();
    ASSERT_TRUE(Ready(1, "ltr"));
    ShootAll("en");
}

// Object names do not depend on the language, so the same chain of taps works here. Language 2 is
// the one behind button 1, so the language page is drawn with the current language chosen.
TEST_F(SettingsScreenshots, Arabic) {
    Headless();
    ASSERT_TRUE(Ready(2, "rtl"));
    ShootAll("ar");
}

}  // namespace
}  // namespace kq::test
