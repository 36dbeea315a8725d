// The splash and registration scenes end to end: the real local service on a free port, the
// scenes built as the program builds them, driven by scripts on the headless renderer. Each test
// has a fresh data folder; a "restart" tears the world down and starts the splash again on the
// same folder.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/kits/Kits.h"
#include "engine/kits/LocalIdentities.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "screens/registration/RegistrationHandler.h"
#include "screens/registration/RegistrationScenes.h"
#include "screens/registration/ResetPasswordHandler.h"
#include "screens/registration/SignInHandler.h"
#include "screens/registration/SignInRules.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/LegalPages.h"
#include "tests/support/FlowTest.h"
#include "tests/support/ServiceData.h"
#include "tests/testservice/Client.h"

namespace kq {
namespace {

// Starts the app again and again against a local service and checks three things after each road:
// what the screens show, what the device stores, and which rows and requests reached the service.
// Most tests first prepare state (a stored language, an account, a fault posted to /test/faults)
// and then call Restart, so the splash meets that state from its first request. Stored preferences
// and the service's data and request counts carry over a Restart, while the scenes are built anew.
// FaultedRoads runs the same fixture over a table of bad answers. Scene registrations, time-outs
// and kit settings are static, so a test that changes them affects whatever runs after it in the
// process.
constexpr const char* kRitaPassword = "rita-pass-42";

// Fixture of the tests here: it starts the app before the test body and offers queries on the
// service's database and on the overlay. A test that needs other starting conditions sets them up
// and calls Restart.
class RegistrationFlows : public testing::FlowTest {
  protected:
    // Fixed secrets are listed here; values known only during a test, such as a session token or a
    // password typed in one test, are pushed onto the list there. "abcdefg" also matches the
    // longer "abcdefgh" typed on the new-password page.
    RegistrationFlows() : FlowTest("registration", "tests/e2e/registration_flows") {
        // Texts that must never reach the log: the Authorization value, the passwords typed,
        // the kits' tokens.
        secrets = {"Bearer ",
                   "abcdefg",
                   kRitaPassword,
                   "not-her-password",
                   std::string(kits::local::kFacebookTokenPrefix),
                   std::string(kits::local::kGoogleIdTokenPrefix)};
    }
    // The base set-up comes first because StartApp reads the service's address. A fatal failure
    // inside FlowTest::SetUp returns from that function alone, so it has to be asked for here;
    // without the check StartApp would go on with a service that may not exist.
    void SetUp() override {
        FlowTest::SetUp();
        if (HasFatalFailure()) return;
        StartApp();
    }

    // A start of the app on the test's data folder, as the program makes it.
    void StartApp() {
        // The data folder is opened before any scene is built, so the scenes find this test's
        // stored preferences.
        OpenData();
        // The scene list is static and StartApp runs several times in one test, so the previous
        // start's entries are dropped before the same scenes are registered again.
        SceneManager::ClearScenes();
        // The address is set before the scenes are registered and loaded, so that their first
        // request already goes to this test's service.
        RegistrationScenes::serverBase = service->BaseUrl();
        RegistrationScenes::Register();
        // The menu is a single bare object: a test can wait for the scene's name to prove that the
        // road arrived there, without building the real menu.
        SceneManager::AddScene("0-GamesMenu", [] { GameObject::Create("GamesMenuStandIn"); });
        // Index 0 is the first scene registered, the splash, so Register must run before anything
        // else is added to the emptied list.
        SceneManager::LoadScene(0);
        // One step of zero seconds lets the engine act on the load while no game time passes. The
        // start made by SetUp gets no further than this when a test restarts at once, and the
        // request counts expected below include nothing from it.
        Engine::Step(0);
    }
    // The service is left running, so its accounts and faults stay and its request counts add up
    // over both starts: a request made once per start counts 2 after one restart.
    void Restart() {
        StopApp();
        StartApp();
    }

    // Both sides are lowered, so the case of the address does not matter. A count rather than a
    // yes or no lets a test notice a second account made for the same address.
    int UsersWithEmail(const std::string& email) {
        return testing::ServiceInt(
            *service, "SELECT count(*) FROM users WHERE lower(email) = lower(?1)", {email});
    }
    // "?" stands for no value found, which keeps a missing user apart from a user whose
    // avatar_file is empty. Just the column is lowered here, so the address must be passed in
    // lower case.
    std::string AvatarFileOf(const std::string& email) {
        return testing::ServiceText(
                   *service, "SELECT avatar_file FROM users WHERE lower(email) = ?1", {email})
            .value_or("?");
    }
    // An outside identity is the pair of provider and id, so the same id under another provider is
    // not counted.
    int UsersOfProvider(const std::string& provider, const std::string& id) {
        return testing::ServiceInt(
            *service, "SELECT count(*) FROM users WHERE provider = ?1 AND provider_id = ?2",
            {provider, id});
    }
    // Rita's account on the service, made before the app starts (her token a secret of the log).
    void MakeRita() {
        // This client talks to the service directly, beside the app. Callers Restart afterwards,
        // so the app that signs in is one started after the account exists.
        testing::ServiceClient client(*service);
        ASSERT_EQ(client.SignUp("Rita", "rita@example.com", kRitaPassword).status, 200);
        // The token is made by the service during the sign-up, so it cannot be among the
        // constructor's fixed secrets.
        secrets.push_back(client.token);
    }
    // A returning user's device: language chosen, walkthrough done.
    void StoreLanguage(int language, const std::string& direction) {
        // These values matter to the next start, so callers follow this with Restart. The number
        // and the direction must agree: 1 goes with "ltr", 2 with "rtl". With GameFirstStart set,
        // the tests go on to wait for FirstSignInScreen instead of the language choice.
        PlayerPrefs::SetInt("language", language);
        PlayerPrefs::SetString("languageDir", direction);
        PlayerPrefs::SetInt("GameFirstStart", 1);
    }
    // The overlay's error box is showing with this title.
    static bool ErrorBoxTitled(const std::string& title) {
        // False means either that no box is showing or that it has another title, so this is fit
        // for expecting a title, not for proving that there is no box; ErrorBoxShown does that.
        // The overlay may not exist yet, hence the null checks, and activeInHierarchy also rules
        // out a box whose parent is hidden.
        CommanCanvas* overlay = CommanCanvas::Instance.get();
        return overlay && overlay->ErroeMsg && overlay->ErroeMsg->activeInHierarchy() &&
               overlay->title && overlay->title->text() == title;
    }
    // Answers for a box of whatever title, which makes its negation a check that no error is on
    // screen.
    static bool ErrorBoxShown() {
        CommanCanvas* overlay = CommanCanvas::Instance.get();
        return overlay && overlay->ErroeMsg && overlay->ErroeMsg->activeInHierarchy();
    }
    // With no overlay there is nothing to wait under, so the answer is false.
    static bool LoadingShown() {
        CommanCanvas* overlay = CommanCanvas::Instance.get();
        return overlay && overlay->loadingShown();
    }
};

TEST_F(RegistrationFlows, FirstStartSignsUpAndTheNextStartGoesStraightToTheMenu) {
    // After the script, each choice made on the first start must be found in the preferences, and
    // the account must be on the service exactly once.
    RunScript("first_start.script");
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("languageDir"), "ltr");
    EXPECT_FALSE(PlayerPrefs::GetString("loadingText").empty());
    EXPECT_EQ(PlayerPrefs::GetInt("GameFirstStart"), 1);
    EXPECT_EQ(GlobalScript::UserLogIn(), 1);
    EXPECT_EQ(GlobalScript::SelectedDomainsIndex(), (std::vector<int>{1, 3}));
    EXPECT_EQ(GlobalScript::CountryCode(), "UAE");
    // rfind with position 0 can match at the very start alone, so this reads "begins with Bearer "
    // without comparing the token itself.
    EXPECT_EQ(GlobalScript::SessionToken().rfind("Bearer ", 0), 0u);
    EXPECT_EQ(UsersWithEmail("ann.first@example.com"), 1);
    EXPECT_EQ(AvatarFileOf("ann.first@example.com"), "") << "a skipped picture sends none";
    EXPECT_EQ(ServiceRequests("signup"), 1);
    EXPECT_EQ(ServiceRequests("get-app-translate"), 1);
    EXPECT_FALSE(ErrorBoxShown());

    // The counts go on from the first start: get-version rises from 1 to 2 because each start asks
    // for it, while the texts and the terms stay at 1 because the second start must not fetch them
    // again.
    Restart();
    RunScript("second_start.script");
    EXPECT_EQ(ServiceRequests("get-app-translate"), 1) << "unchanged texts are not downloaded";
    EXPECT_EQ(ServiceRequests("get-version"), 2);
    EXPECT_EQ(ServiceRequests("get-terms-conditions-duplicated"), 1)
        << "the registration scene did not run";
}

TEST_F(RegistrationFlows, ArabicFirstStartIsShapedAndMirrored) {
    RunScript("first_start_ar.script");
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("languageDir"), "rtl");
    EXPECT_EQ(UsersWithEmail("sara@example.com"), 1);
    // AvatarFileOf gives "?" for a missing user, which is not empty either; the count of one user
    // just above is what makes this check mean a stored picture.
    EXPECT_FALSE(AvatarFileOf("sara@example.com").empty()) << "the picture went with the sign-up";
    EXPECT_EQ(GlobalScript::SelectedDomainsIndex(), (std::vector<int>{0}));
}

// The back buttons of sign-in, sign-up and the password reset carry one arrow picture, turned by
// the image itself in a right-to-left language rather than by a character of their own.
TEST_F(RegistrationFlows, BackButtonsShareOneArrowPictureTurnedByTheImage) {
    // The language has to be stored before the start, as the screens are built for its direction.
    StoreLanguage(2, "rtl");
    Restart();
    ASSERT_TRUE(RunLines({"wait-until-active FirstSignInScreen 10", "wait 0.7"}));
    std::vector<Image*> arrows;
    // The argument true takes in inactive objects, which is needed because the panels holding
    // these buttons are not open while the first sign-in screen is up.
    for (Image* image : GameObject::FindObjectsOfType<Image>(true)) {
        // An object at the root of the scene has no parent; it gets an empty owner and drops out
        // of the filter below.
        Transform* parent = image->transform()->parent();
        const std::string owner = parent ? parent->gameObject()->name : "";
        if (image->gameObject()->name == "Arrow" &&
            (owner == "SignInBack" || owner == "SignUpBack" || owner == "ResetClose"))
            arrows.push_back(image);
    }
    // The count is asserted before the loop, because a loop over an empty list would pass without
    // checking a single arrow.
    ASSERT_EQ(arrows.size(), 3u);
    for (Image* arrow : arrows) {
        const std::string owner = arrow->transform()->parent()->gameObject()->name;
        // The comparison relies on Sprites::Load giving an equal sprite for the same name and
        // size, so the size here must be the one the buttons ask for.
        EXPECT_EQ(arrow->sprite, Sprites::Load("ui/arrow_back", 72, 72)) << owner;
        EXPECT_TRUE(arrow->mirrorInRightToLeft) << owner;
        Text* label =
            arrow->transform()->parent()->Find("Text")->gameObject()->GetComponent<Text>();
        EXPECT_EQ(label->text(), "") << owner;
    }
}

TEST_F(RegistrationFlows, WrongPasswordShowsTheServiceMessageAndRememberMeOffSignsOutAtRestart) {
    MakeRita();
    StoreLanguage(1, "ltr");
    Restart();
    RunScript("wrong_password.script");
    // With "remember me" off the two values part ways: the session token is there, so the sign-in
    // worked, but UserLogIn stays 0, which sends the next start back to the registration.
    EXPECT_EQ(GlobalScript::UserLogIn(), 0);
    EXPECT_FALSE(GlobalScript::SessionToken().empty());
    EXPECT_EQ(GlobalScript::SSignInType(), "");
    EXPECT_EQ(GlobalScript::SelectedDomainsIndex(), (std::vector<int>{4}));
    Restart();
    RunScript("back_to_registration.script");
}

TEST_F(RegistrationFlows, RefusalWithoutFieldMessagesStillSaysSomething) {
    testing::ServiceClient client(*service);
    // The fault's body is itself JSON carried as a string, hence the escaped quotes. It has a
    // status but no message for a field, so both field labels must stay empty and the box has to
    // do the talking.
    ASSERT_EQ(client
                  .Raw("POST", "/test/faults",
                       R"({"route": "login", "status": 401, "body": "{\"status\":\"error\"}"})")
                  .status,
              200);
    StoreLanguage(1, "ltr");
    Restart();
    ASSERT_TRUE(
        RunLines({"wait-until-active FirstSignInScreen 10", "wait 0.7", "tap HubSignIn",
                  "wait-until-active SignInPanel 5", "type SignInEmail \"rita@example.com\"",
                  "type SignInPassword \"whatever-1\"", "tap SignInButton", "wait 1",
                  "expect-text SignInEmailError \"\"", "expect-text SignInPasswordError \"\""}));
    // The form's refusal, in a sentence, in the box titled as the account screens title it.
    EXPECT_TRUE(ErrorBoxTitled("OOPS!"));
    EXPECT_EQ(CommanCanvas::Instance->msgText->text(), SignInRefusedText(false));
    ASSERT_TRUE(RunLines({"screenshot sign_in_refused.png", "tap CloseErrorBtn"}));
    secrets.push_back("whatever-1");
    EXPECT_FALSE(LoadingShown());
    // The eye shows the password and masks it again, its picture following.
    auto* field = ScriptDriver::FindObject("SignInPassword", true)->GetComponent<InputField>();
    auto* eye = ScriptDriver::FindObject("SignInPasswordEye", true)->GetComponent<Image>();
    ASSERT_TRUE(field && eye);
    EXPECT_EQ(eye->sprite, Sprites::Load("ui/eye_closed"));
    // One frame passes after the tap before the label is read, so that the shown text can follow
    // the field's new content type.
    ASSERT_TRUE(RunLines({"tap SignInPasswordEye", "frames 1"}));
    EXPECT_EQ(field->contentType(), InputField::ContentType::Standard);
    EXPECT_EQ(field->textComponent->text(), "whatever-1");
    EXPECT_EQ(eye->sprite, Sprites::Load("ui/eye_open"));
    ASSERT_TRUE(RunLines({"tap SignInPasswordEye", "frames 1"}));
    EXPECT_EQ(field->contentType(), InputField::ContentType::Password);
    // Ten stars for the ten characters of "whatever-1": the mask keeps the length of what was
    // typed.
    EXPECT_EQ(field->textComponent->text(), "**********");
    EXPECT_EQ(eye->sprite, Sprites::Load("ui/eye_closed"));
}

TEST_F(RegistrationFlows, SocialSignInSendsTheProvidersIdentity) {
    StoreLanguage(1, "ltr");
    Restart();
    RunScript("social_sign_in.script");
    // One request and one row: the sign-in is sent once and stored under the identity the local
    // kit hands out.
    EXPECT_EQ(ServiceRequests("sociallogin"), 1);
    EXPECT_EQ(UsersOfProvider("google", std::string(kits::local::kGoogleUserId)), 1);
    EXPECT_EQ(GlobalScript::SSignInType(), "google");
    EXPECT_EQ(GlobalScript::UserLogIn(), 1);
    EXPECT_EQ(GlobalScript::SessionToken().rfind("Bearer ", 0), 0u);
    EXPECT_EQ(GlobalScript::profileData.status, "success");
}

TEST_F(RegistrationFlows, FacebookSignInFromTheEmailPanel) {
    StoreLanguage(1, "ltr");
    Restart();
    // This takes the Facebook button inside the email panel, a second way in beside the buttons of
    // the first screen, and must end at the same choice of domains.
    ASSERT_TRUE(RunLines({"wait-until-active FirstSignInScreen 10", "wait 0.7", "tap HubSignIn",
                          "wait-until-active SignInPanel 5", "tap SignInFacebook",
                          "wait-until-active DomainPanel 10"}));
    EXPECT_EQ(UsersOfProvider("facebook", std::string(kits::local::kFacebookUserId)), 1);
    EXPECT_EQ(GlobalScript::SSignInType(), "facebook");
    EXPECT_EQ(GlobalScript::facebookUserid(), std::string(kits::local::kFacebookUserId));
    EXPECT_EQ(GlobalScript::UserLogIn(), 1);
}

// The Apple button is hidden on every platform; its sign-in is built and works when called.
TEST_F(RegistrationFlows, AppleSignInIsHiddenButWorks) {
    StoreLanguage(1, "ltr");
    Restart();
    ASSERT_TRUE(RunLines({"wait-until-active FirstSignInScreen 10", "wait 0.7"}));
    // Searching visible objects alone must come back empty, although the handler behind the button
    // is there and usable.
    EXPECT_FALSE(ScriptDriver::FindObject("HubApple", false));
    // There is no visible button to tap, so the test calls the handler itself.
    auto* hub = GameObject::FindObjectOfType<RegistrationHandler>();
    ASSERT_NE(hub, nullptr);
    // The kit's answer is set just before each call: first an error, then a success through the
    // same handler, which shows that a failed attempt does not block the next one.
    kits::Kits::Config().Set("apple", "login", "error");
    hub->SignInWithApple();
    Frames(10);
    EXPECT_TRUE(ErrorBoxTitled("ERROR"));
    // The beginning of the message is compared and the rest left open, since the kit's own reason
    // follows it.
    EXPECT_EQ(CommanCanvas::Instance->msgText->text().rfind("Sign in with Apple failed ", 0), 0u)
        << CommanCanvas::Instance->msgText->text();
    // The box is closed before the second attempt, so that the failure's message is not still on
    // screen during the successful one.
    CommanCanvas::Instance->CloseError();
    kits::Kits::Config().Set("apple", "login", "success");
    hub->SignInWithApple();
    ASSERT_TRUE(RunLines({"wait-until-active DomainPanel 10"}));
    EXPECT_EQ(UsersOfProvider("apple", std::string(kits::local::kAppleUserId)), 1);
    EXPECT_EQ(GlobalScript::SSignInType(), "apple");
}

TEST_F(RegistrationFlows, CancelledKitSignInChangesNothing) {
    StoreLanguage(1, "ltr");
    Restart();
    // Cancelling is neither a success nor an error: no request goes out, nothing is stored, and
    // neither the loading overlay nor the error box stays behind.
    kits::Kits::Config().Set("facebook", "login", "cancel");
    kits::Kits::Config().Set("google", "signin", "cancel");
    RunScript("social_cancelled.script");
    EXPECT_EQ(ServiceRequests("sociallogin"), 0);
    // HasKey is asked rather than the value, because a stored 0 or empty text would read the same
    // as a key never written.
    EXPECT_FALSE(PlayerPrefs::HasKey("SSignInType"));
    EXPECT_FALSE(PlayerPrefs::HasKey("UserLogIn"));
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(ErrorBoxShown());
}

TEST_F(RegistrationFlows, FailedTextDownloadOffersTheLanguageChoiceAgain) {
    testing::ServiceClient client(*service);
    // The fault drops one request and is then used up, so the first download fails and the second
    // succeeds, which gives the count of 2. It can be posted after SetUp's start because the texts
    // are requested later, once a language has been chosen.
    ASSERT_EQ(client
                  .Raw("POST", "/test/faults",
                       R"({"route": "get-app-translate", "drop": true, "times": 1})")
                  .status,
              200);
    RunScript("language_retry.script");
    EXPECT_EQ(ServiceRequests("get-app-translate"), 2);
}

// The state of the wizard's Next button as the user meets it.
bool NextUsable() {
    // The button is looked up even when hidden, then must be active, have a Button and be
    // interactable. A missing button also gives false, so the tests pair each refusal with a
    // moment where Next must be usable.
    GameObject* next = ScriptDriver::FindObject("SignUpNext", true);
    Button* button = next ? next->GetComponent<Button>() : nullptr;
    return next && next->activeInHierarchy() && button && button->interactable();
}

TEST_F(RegistrationFlows, SignUpWizardStaysCompletable) {
    testing::ServiceClient client(*service);
    ASSERT_EQ(client.SignUp("Someone", "taken@example.com", "taken-pass-1").status, 200);
    secrets.push_back(client.token);
    secrets.push_back("secret-77");
    StoreLanguage(1, "ltr");
    Restart();
    RunScript("wizard_completable.script");
    // Three sign-up requests are expected on the service by the end, yet the new address has a
    // single account.
    EXPECT_EQ(UsersWithEmail("fresh@example.com"), 1);
    EXPECT_EQ(ServiceRequests("signup"), 3);
    // The first refused sign-up carried the second country of the list.
    EXPECT_EQ(GlobalScript::CountryCode(), "KSA");
}

TEST_F(RegistrationFlows, CountryNextFollowsBothTogglesAndEarlierStepsKeepNext) {
    StoreLanguage(1, "ltr");
    Restart();
    // Walks through name, email, password and confirmation to the country step; the half second
    // after each Next gives the step time to change before the next field is typed into.
    ASSERT_TRUE(
        RunLines({"wait-until-active FirstSignInScreen 10", "wait 0.7", "tap HubCreateAccount",
                  "wait-until-active SignUpPanel 5", "type SignUpName \"Ann\"", "tap SignUpNext",
                  "wait 0.5", "type SignUpEmail \"a@b.co\"", "tap SignUpNext", "wait 0.5",
                  "type SignUpPassword \"secret-77\"", "tap SignUpNext", "wait 0.5",
                  "type SignUpConfirm \"secret-77\"", "tap SignUpNext", "wait 0.5"}));
    secrets.push_back("secret-77");
    // Next follows both toggles together: neither ticked is false, terms alone false, both true,
    // and terms taken back false again.
    EXPECT_FALSE(NextUsable());
    ASSERT_TRUE(RunLines({"tap TermsToggle"}));
    EXPECT_FALSE(NextUsable());
    ASSERT_TRUE(RunLines({"tap EulaToggle"}));
    EXPECT_TRUE(NextUsable());
    ASSERT_TRUE(RunLines({"tap TermsToggle"}));
    EXPECT_FALSE(NextUsable()) << "unticking takes the acceptance back";
    // Next is off when the country step is left, so going back has to switch it on again;
    // otherwise the confirmation step, already filled in, could not be left forward.
    ASSERT_TRUE(RunLines({"tap SignUpBack", "wait 0.5"}));
    EXPECT_TRUE(NextUsable()) << "the earlier step can be left forward";
    ASSERT_TRUE(RunLines({"tap SignUpNext", "wait 0.5"}));
    EXPECT_FALSE(NextUsable());
    // On leaving, the terms were unticked and the EULA still ticked. One tap on each gives two
    // ticks only if the step came back with both cleared; had the old ticks been kept, the EULA
    // would now be off and Next unusable.
    ASSERT_TRUE(RunLines({"tap TermsToggle", "tap EulaToggle"}));
    EXPECT_TRUE(NextUsable()) << "the toggles are not locked after a first acceptance";
}

TEST_F(RegistrationFlows, PasswordResetShowsOnlyWhatTheServiceConfirmed) {
    StoreLanguage(1, "ltr");
    Restart();
    RunScript("password_reset.script");
    EXPECT_EQ(ServiceRequests("reset-password"), 2);
    // The new-password page checks its fields but cannot claim a success nothing confirmed.
    auto* reset = GameObject::FindObjectOfType<ResetPasswordHandler>(true);
    ASSERT_NE(reset, nullptr);
    // The page for the new password is reached by hand: the handler is put on the Otp step and
    // told to go on, without a request. The frames after it give the page time to come in before
    // its fields are used.
    reset->OpenScreen();
    reset->stepCount = 1;
    reset->resetPasswordStep = ResetPasswordStep::Otp;
    reset->NextStep();
    Frames(30);
    // Six characters, one short of the minimum of seven, so the local length check answers.
    reset->newPassIF->set_text("abcdef");
    reset->ClickToReset();
    EXPECT_EQ(reset->newPassErrorText->text(), "The password needs at least 7 characters");
    // Eight matching characters pass the length check and the confirmation, so what holds the page
    // back now is that no service has confirmed the change.
    reset->newPassIF->set_text("abcdefgh");
    reset->confirmPassIF->set_text("abcdefgh");
    reset->ClickToReset();
    Frames(30);
    EXPECT_NE(reset->resetPasswordStep, ResetPasswordStep::ResetSucces);
    EXPECT_FALSE(reset->confirmPassErrorText->text().empty());
    // Still the two requests of the script: the new-password page sent none.
    EXPECT_EQ(ServiceRequests("reset-password"), 2);
}

TEST_F(RegistrationFlows, FieldMessagesShakeAboutTheirOwnPlaceAndStayThere) {
    // Returns the label's position, or a zero vector after a recorded failure, so a missing label
    // does not crash the test. EXPECT is used because a gtest ASSERT returns without a value,
    // which a lambda that returns a position cannot do.
    auto place = [](const char* name) {
        GameObject* label = GameObject::Find(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->transform()->position() : Vector3{};
    };
    for (int language : {1, 2}) {
        const std::string lang = language == 2 ? "ar" : "en";
        SCOPED_TRACE(lang);
        StoreLanguage(language, language == 2 ? "rtl" : "ltr");
        Restart();
        ASSERT_TRUE(
            RunLines({"wait-until-scene 0-Registration 10", "wait-until-active FirstSignInScreen 5",
                      "wait 0.7", "tap HubSignIn", "wait-until-active SignInPanel 5", "wait 0.5"}));
        // Measured after the half second of rest, since a position taken while the panel still
        // moves would be no fixed point to compare with.
        const Vector3 signIn = place("SignInEmailError");
        for (int shake = 0; shake < 2; ++shake) {
            // The second tap comes 0.05 s after the first, while the message may still be shaking.
            // A shake that took its centre from the current position would settle a little off;
            // the full second lets it end, and the second round would show an offset that grows.
            ASSERT_TRUE(RunLines({"tap SignInButton", "wait 0.05", "tap SignInButton", "wait 1"}));
            EXPECT_EQ(place("SignInEmailError"), signIn) << "sign-in, shake " << shake;
        }
        ASSERT_TRUE(
            RunLines({"tap ForgotPassword", "wait-until-active ResetPasswordPanel 5", "wait 0.5"}));
        const Vector3 reset = place("ResetEmailError");
        // The local check's message, then the service's refusal of an address it cannot use.
        for (const char* typed : {"", "rita@localhost"}) {
            ASSERT_TRUE(RunLines({std::string("type ResetEmail \"") + typed + "\"", "tap ResetSend",
                                  "wait 0.05", "tap ResetSend", "wait 1"}));
            auto* message = GameObject::Find("ResetEmailError")->GetComponent<Text>();
            EXPECT_FALSE(message->text().empty()) << typed;
            EXPECT_EQ(place("ResetEmailError"), reset) << typed;
            // The message is under its field, where a person can read it.
            EXPECT_NEAR(place("ResetEmailError").x, place("ResetEmail").x, 1.0f);
            // The name tells the two messages apart: the empty field gives reset_message_en.png,
            // the refused address reset_message_en_refused.png.
            ASSERT_TRUE(RunLines(
                {"screenshot reset_message_" + lang + (*typed ? "_refused" : "") + ".png"}));
        }
        EXPECT_NEAR(place("SignInEmailError").x, place("SignInEmail").x, 1.0f);
    }
}

TEST_F(RegistrationFlows, TheCountryStepsLinksOpenTheLegalPagesWithTheServicesTexts) {
    for (int language : {1, 2}) {
        const bool arabic = language == 2;
        SCOPED_TRACE(language);
        StoreLanguage(language, arabic ? "rtl" : "ltr");
        Restart();
        // The country step comes last in the wizard, so every earlier step has to be filled in
        // validly before the links to the legal pages can be tapped.
        ASSERT_TRUE(
            RunLines({"wait-until-scene 0-Registration 10",
                      "wait-until-active FirstSignInScreen 5",
                      "wait 0.7",
                      "tap HubCreateAccount",
                      "wait-until-active SignUpPanel 5",
                      std::string("type SignUpName \"") + (arabic ? "ليلى حداد" : "Lea") + "\"",
                      "frames 40",
                      std::string("screenshot signup_name_") + (arabic ? "ar" : "en") + ".png",
                      "tap SignUpNext",
                      "wait 0.5",
                      "type SignUpEmail \"lea@example.com\"",
                      "tap SignUpNext",
                      "wait 0.5",
                      "type SignUpPassword \"secret-77\"",
                      "tap SignUpNext",
                      "wait 0.5",
                      "type SignUpConfirm \"secret-77\"",
                      "tap SignUpNext",
                      "wait 0.5",
                      "expect-active SignUpPageCountry",
                      "tap CountryDropDown",
                      "frames 2",
                      std::string("screenshot country_list_") + (arabic ? "ar" : "en") + ".png"}));
        // The list's items read as its caption: shaped and right-aligned in Arabic.
        auto* countries = GameObject::Find("CountryDropDown")->GetComponent<Dropdown>();
        // The list object is used right below, so the list must be open at this point; the tap on
        // the dropdown and the two frames after it bring that about.
        ASSERT_TRUE(countries && countries->IsExpanded());
        for (Text* item : countries->listObject()->GetComponentsInChildren<Text>())
            EXPECT_EQ(item->rightToLeft, arabic) << item->text();
        // An item's object name holds its index and its caption in the current language, so the
        // tap needs a spelling for each language.
        ASSERT_TRUE(
            RunLines({std::string("tap \"Item 1: ") +
                          (arabic ? "الإمارات العربية المتحدة" : "United Arab Emirates") + "\"",
                      "frames 2", "tap OpenTerms", "wait 0.5", "expect-active TermsPage"}));
        // With true the page is found whether or not it is active, so this does not prove that it
        // is open; the expect-active line above does.
        auto* terms = GameObject::FindObjectOfType<TermsAndCondition>(true);
        ASSERT_NE(terms, nullptr);
        EXPECT_EQ(CommanCanvas::Instance->termsAndCondition.get(), terms);
        ASSERT_TRUE(terms->msgText && terms->title);
        const std::string termsText = terms->msgText->text();
        EXPECT_FALSE(termsText.empty());
        EXPECT_FALSE(terms->title->text().empty());
        // In UTF-8 the letters of the basic Arabic block begin with the byte D8 or D9; alif, for
        // one, is D8 A7. Finding either byte must agree with the language, so this fails both for
        // English text in Arabic and for Arabic text in English.
        EXPECT_EQ(termsText.find_first_of("\xd8\xd9") != std::string::npos, arabic) << termsText;
        EXPECT_EQ(terms->msgText->rightToLeft, arabic);
        ASSERT_TRUE(
            RunLines({std::string("screenshot legal_terms_") + (arabic ? "ar" : "en") + ".png",
                      "tap TermsPageClose", "wait 0.3", "tap OpenEula", "wait 0.5",
                      "expect-active EulaPage"}));
        auto* eula = GameObject::FindObjectOfType<EulaTermsConditionsPresenter>(true);
        ASSERT_NE(eula, nullptr);
        const std::string eulaText = eula->msgText->text();
        EXPECT_FALSE(eulaText.empty());
        EXPECT_EQ(eulaText.find_first_of("\xd8\xd9") != std::string::npos, arabic) << eulaText;
        EXPECT_FALSE(eula->title->text().empty());
        // The whole title is laid out, none of its lines dropped for lack of room.
        std::string shownTitle;
        // Gathers what is really laid out. Take a title of five words, so four blanks, wrapped
        // into lines of two, two and one word: two blanks remain inside the lines, and 2 + 3 - 1 =
        // 4 matches. With the last line dropped the sum is 2 + 2 - 1 = 3 and the check fails.
        for (const LaidLine& line : eula->title->Layout().lines)
            for (const LaidRun& run : line.runs) shownTitle += run.text;
        // (Arabic runs are shaped, so words are counted: a wrap turns a blank into a line.)
        EXPECT_EQ(std::count(shownTitle.begin(), shownTitle.end(), ' ') +
                      eula->title->Layout().lines.size() - 1,
                  std::count(eula->title->text().begin(), eula->title->text().end(), ' '))
            << eula->title->text();
        ASSERT_TRUE(
            RunLines({std::string("screenshot legal_eula_") + (arabic ? "ar" : "en") + ".png",
                      "tap EulaPageClose", "wait 0.3", "expect-active SignUpPageCountry"}));
        // One set of pages on the overlay, whatever the number of registration scenes.
        EXPECT_EQ(GameObject::FindObjectsOfType<TermsAndCondition>(true).size(), 1u);
    }
}

TEST_F(RegistrationFlows, EditingASignInFieldRaisesThePanelAndTheSocialButtonsMakeWay) {
    StoreLanguage(1, "ltr");
    Restart();
    ASSERT_TRUE(
        RunLines({"wait-until-scene 0-Registration 10", "wait-until-active FirstSignInScreen 5",
                  "wait 0.7", "tap HubSignIn", "wait-until-active SignInPanel 5", "wait 0.5"}));
    GameObject* panel = GameObject::Find("SignInPanel");
    ASSERT_NE(panel, nullptr);
    // Both heights are taken at rest, before editing starts; they are the reference for the raised
    // positions and for the return.
    const float rest = panel->transform()->position().y;
    const float greeting = GameObject::Find("SignInHeading")->transform()->position().y;
    ASSERT_TRUE(RunLines({"tap SignInEmail", "frames 3", "expect-active SignInEmail",
                          "screenshot sign_in_raised.png"}));
    EXPECT_GT(panel->transform()->position().y, rest + 50);
    // GameObject::Find passes over inactive objects, so null here means hidden, and the same
    // lookup must succeed again once editing has ended.
    EXPECT_EQ(GameObject::Find("SignInSocial"), nullptr) << "the social buttons make way";
    // Compares two rises: if the panel went up by 200 and the heading by 120, the heading has come
    // down 80 within the panel. Equal rises would mean that it merely moved along.
    EXPECT_LT(GameObject::Find("SignInHeading")->transform()->position().y - greeting,
              panel->transform()->position().y - rest)
        << "the greeting comes down within the raised panel";
    // Editing ends: eleven quiet frames later everything is back.
    ASSERT_TRUE(RunLines({"tap SignInHeading", "frames 12"}));
    EXPECT_FLOAT_EQ(panel->transform()->position().y, rest);
    EXPECT_NE(GameObject::Find("SignInSocial"), nullptr);
    EXPECT_FLOAT_EQ(GameObject::Find("SignInHeading")->transform()->position().y, greeting);
}

TEST_F(RegistrationFlows, StoppedServiceShowsTheErrorBoxAndTheSplashStays) {
    // The service is stopped before the restart, so the very first request of the splash finds
    // nobody listening.
    service->Stop();
    Restart();
    RunScript("service_stopped.script");
    EXPECT_TRUE(ErrorBoxTitled("ERROR"));
    EXPECT_FALSE(LoadingShown());
}

// A server that takes the connection and never answers: the splash says it could not be reached
// within the time-out and offers "Try again", which reaches the registration once a real service
// answers on that port.
TEST_F(RegistrationFlows, ASilentServerTimesOutAndTryAgainReachesTheRegistration) {
    // A bare listening socket plays the silent server: connections are taken into the kernel's
    // queue, so connecting succeeds and the wait for an answer is what has to time out.
    int silent = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    // Lets the address be bound again while closed connections still linger on it, which matters
    // because this port is used a second time below.
    setsockopt(silent, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the zeroed address is 0, which asks the kernel for a free one; getsockname then
    // reads back the port it chose, in network byte order.
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(silent, 8), 0);  // the kernel accepts; nobody reads or answers
    socklen_t len = sizeof addr;
    getsockname(silent, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);

    // The time-outs belong to the whole process. They are shortened so that the failure comes
    // within the 600 frames allowed below, and the old values are kept for putting back.
    const HttpTimeouts saved = HttpClient::Timeouts();
    HttpClient::SetTimeouts({0.5, 0.8});
    // The start is written out instead of calling Restart, because StartApp would point the scenes
    // at the fixture's own service. The menu is left out, as this road ends at the registration.
    StopApp();
    OpenData();
    SceneManager::ClearScenes();
    RegistrationScenes::serverBase = "http://127.0.0.1:" + std::to_string(port) + "/api/auth/";
    RegistrationScenes::Register();
    SceneManager::LoadScene(0);
    Engine::Step(0);
    EXPECT_TRUE(FramesUntil([] { return ErrorBoxShown(); }, 600)) << "no word within the time-out";
    // Put back before the first ASSERT that follows, since a failing ASSERT leaves the test at
    // once and would hand the short time-outs to later tests.
    HttpClient::SetTimeouts(saved);
    EXPECT_EQ(CommanCanvas::Instance->msgText->text(), ServerUnreachableText());
    ASSERT_TRUE(RunLines({"expect-scene 0-Splash", "screenshot silent_server_error.png",
                          "tap CloseErrorBtn", "frames 2", "expect-active TryAgainBtn",
                          "screenshot silent_server_try_again.png"}));

    // The silent socket must be closed first, or the real service could not listen on the same
    // port. The port has to stay the same because the running scenes keep the address they were
    // given.
    close(silent);
    testing::LocalService back({"--port", std::to_string(port)});
    ASSERT_TRUE(back.ok()) << back.error();
    ASSERT_EQ(back.port(), port);
    ASSERT_TRUE(RunLines({"tap TryAgainBtn", "wait-until-scene 0-Registration 15"}));
    EXPECT_FALSE(ScriptDriver::FindObject("TryAgainBtn", false));
    // The count is read from this second service's log, not the fixture's. The blank at the end
    // closes the path, so a longer route that begins the same is not counted.
    EXPECT_EQ(testing::ServiceLogLines(back, "/api/auth/get-languages "), 1);
}

// A signed-in Arabic user whose service is briefly down at the start: the same "Try again",
// in Arabic, reaches the menu.
TEST_F(RegistrationFlows, ASignedInUserTriesAgainAfterAFailedStart) {
    testing::ServiceClient client(*service);
    // One dropped get-version makes the first start fail and lets the retry through. It must be in
    // place before Restart, because the splash sends this request itself.
    ASSERT_EQ(
        client.Raw("POST", "/test/faults", R"({"route": "get-version", "drop": true, "times": 1})")
            .status,
        200);
    StoreLanguage(2, "rtl");
    // With the user marked as signed in, the retry has to lead to the menu rather than to the
    // registration.
    GlobalScript::SetUserLogIn(1);
    Restart();
    ASSERT_TRUE(RunLines({"wait-until-active ErroeMsg 10", "expect-scene 0-Splash"}));
    EXPECT_EQ(CommanCanvas::Instance->msgText->text().empty(), false);
    ASSERT_TRUE(RunLines({"tap CloseErrorBtn", "frames 2", "expect-active TryAgainBtn",
                          "screenshot splash_try_again_ar.png", "tap TryAgainBtn",
                          "wait-until-scene 0-GamesMenu 15"}));
    // One request from the failed start and one from the retry: "Try again" repeats the whole
    // start, the language list included, and not just the request that failed.
    EXPECT_EQ(ServiceRequests("get-version"), 2);
    EXPECT_EQ(ServiceRequests("get-languages"), 2);
}

TEST_F(RegistrationFlows, UnreadableLanguageListShowsTheErrorBox) {
    testing::ServiceClient client(*service);
    ASSERT_EQ(client.Raw("POST", "/test/faults", R"({"route": "get-languages", "malformed": true})")
                  .status,
              200);
    Restart();
    // The script written for a stopped service is used again: an answer that cannot be read must
    // look the same to the user as no answer.
    RunScript("service_stopped.script");
    EXPECT_TRUE(ErrorBoxTitled("ERROR"));
    // A list that could not be parsed must leave no value behind, not even an empty list, which
    // could pass for a real answer.
    EXPECT_FALSE(GlobalScript::languages.has_value());
}

TEST_F(RegistrationFlows, OfflineShowsTheNoConnectionPanelAndTheSignInGoesOnWhenBack) {
    MakeRita();
    StoreLanguage(1, "ltr");
    Restart();
    // The password is spelled out in the script line and must stay equal to kRitaPassword, with
    // which MakeRita created the account. The connection goes off once the form is filled in.
    ASSERT_TRUE(
        RunLines({"wait-until-active FirstSignInScreen 10", "wait 0.7", "tap HubSignIn",
                  "wait-until-active SignInPanel 5", "type SignInEmail \"rita@example.com\"",
                  "type SignInPassword \"rita-pass-42\"", "offline on", "frames 2",
                  "expect-active InternetConnectionPanel"}));
    // The game clock stands still while the panel is up and must run at 1 again when the
    // connection returns.
    EXPECT_EQ(Time::timeScale, 0.0f);
    // The press under the panel: the request waits for the connection.
    GameObject::FindObjectOfType<SignInHandler>()->SignIn();
    ASSERT_TRUE(RunLines({"wait 2", "screenshot offline_panel.png"}));
    EXPECT_EQ(ServiceRequests("login"), 0);
    ASSERT_TRUE(RunLines({"offline off", "wait-until-active DomainPanel 10"}));
    EXPECT_EQ(ServiceRequests("login"), 1);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(ScriptDriver::FindObject("InternetConnectionPanel", false));
}

// --- A service that answers badly ---

// One fault of the local service on a route of the first start or of the sign-in, and where the
// road must end: the error box or a field's message, never a technical or empty text.
struct RoadFault {
    // Also becomes the test's name in gtest, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    // Decides more than where the fault is set: the test picks its script by this route.
    const char* route;
    const char* fault;   // the rule of /test/faults, without its route
    int language;        // 1 English, 2 Arabic
    // Looked up among the visible objects at the end, so it must be the object name of a panel.
    const char* endsOn;  // the panel shown at the end ("": the splash scene stays)
    // Has a default so that rows without a picture can leave it out.
    bool screenshot = false;
};

// Lets gtest print a row by its name in a failure; otherwise it would print the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const RoadFault& f) {
    return out << f.name;
}

// An error page instead of JSON. Its tags would show up in the message if the body were passed on
// to the user, and the check for "<" would catch that.
const char* kHtml500 = R"({"status":500,"body":"<html><body>Internal Server Error</body></html>"})";

// Rows on "login" take the sign-in road, rows on "get-languages" stay on the splash, and the rest
// go through the language choice. A row for a new route falls into that last group, so it suits a
// route whose failure ends on the language panel.
const RoadFault kRoadFaults[] = {
    {"languages_html", "get-languages", kHtml500, 1, ""},
    {"languages_nulls", "get-languages", R"({"bent":"nulls"})", 1, ""},
    {"languages_types", "get-languages", R"({"bent":"types"})", 1, ""},
    {"languages_empty", "get-languages", R"({"bent":"empty"})", 1, ""},
    {"version_types", "get-version", R"({"bent":"types"})", 1, "LanguagePanel"},
    {"version_html", "get-version", kHtml500, 1, "LanguagePanel"},
    {"version_empty", "get-version", R"({"bent":"empty"})", 1, "LanguagePanel"},
    {"texts_html", "get-app-translate", kHtml500, 1, "LanguagePanel", true},
    {"texts_html_ar", "get-app-translate", kHtml500, 2, "LanguagePanel", true},
    {"texts_malformed", "get-app-translate", R"({"malformed":true})", 1, "LanguagePanel"},
    {"texts_nulls", "get-app-translate", R"({"bent":"nulls"})", 1, "LanguagePanel"},
    {"texts_types", "get-app-translate", R"({"bent":"types"})", 1, "LanguagePanel"},
    {"texts_empty", "get-app-translate", R"({"bent":"empty"})", 1, "LanguagePanel"},
    {"countries_nulls", "global-countries", R"({"bent":"nulls"})", 1, "LanguagePanel"},
    {"countries_types", "global-countries", R"({"bent":"types"})", 1, "LanguagePanel"},
    {"countries_html", "global-countries", kHtml500, 1, "LanguagePanel"},
    {"login_nulls", "login", R"({"bent":"nulls"})", 1, "SignInPanel", true},
    {"login_nulls_ar", "login", R"({"bent":"nulls"})", 2, "SignInPanel", true},
    {"login_types", "login", R"({"bent":"types"})", 1, "SignInPanel"},
    {"login_html", "login", kHtml500, 1, "SignInPanel"},
    {"login_malformed", "login", R"({"malformed":true})", 1, "SignInPanel"},
    {"login_empty", "login", R"({"bent":"empty"})", 1, "SignInPanel"},
    {"login_drop", "login", R"({"drop":true})", 1, "SignInPanel"},
    {"login_lost", "login", R"({"bent":"lost"})", 1, "SignInPanel", true},
    {"login_lost_ar", "login", R"({"bent":"lost"})", 2, "SignInPanel", true},
};

// Takes over the fixture's set-up and helpers but not its tests; gtest runs the body below once
// per table row, each time with a fresh fixture.
class FaultedRoads : public RegistrationFlows, public ::testing::WithParamInterface<RoadFault> {
  protected:
    // The message a person reads at the end: the error box's, else a field's under sign-in.
    static std::string MessageShown() {
        // The box is asked first because it lies over the form. A field's label counts if it is
        // visible and has text; an empty result means that the user was told nothing, which the
        // test reports as a failure.
        if (ErrorBoxShown()) return CommanCanvas::Instance->msgText->text();
        for (const char* field : {"SignInEmailError", "SignInPasswordError"})
            if (GameObject* label = ScriptDriver::FindObject(field, false))
                if (auto* text = label->GetComponent<Text>(); text && !text->text().empty())
                    return text->text();
        return "";
    }
};

TEST_P(FaultedRoads, EndOnTheirScreenWithAClearMessage) {
    const RoadFault& f = GetParam();
    testing::ServiceClient client(*service);
    const std::string route = f.route;
    // A sign-in needs an account and a device past its first start. The other roads begin with
    // empty preferences, since the first start is what they test.
    if (route == "login") {
        MakeRita();
        StoreLanguage(f.language, f.language == 2 ? "rtl" : "ltr");
    }
    // The route is added to the parsed rule, so the table does not repeat it: {"drop":true} for
    // login is posted as {"drop":true,"route":"login"}.
    testing::Json rule = testing::Json::parse(f.fault);
    rule["route"] = f.route;
    ASSERT_EQ(client.Raw("POST", "/test/faults", rule.dump()).status, 200);
    // The restart follows the posting because the splash asks for the languages and the version at
    // once, and a later fault would miss them.
    Restart();

    if (route == "login") {
        ASSERT_TRUE(
            RunLines({"wait-until-active FirstSignInScreen 10", "wait 0.7", "tap HubSignIn",
                      "wait-until-active SignInPanel 5", "type SignInEmail \"rita@example.com\"",
                      std::string("type SignInPassword \"") + kRitaPassword + "\"",
                      "tap SignInButton", "wait 3"}));
        // A sign-in whose answer was dropped or lost must not be repeated behind the user's back;
        // an automatic retry would make this 2.
        EXPECT_EQ(ServiceRequests("login"), 1) << "a sign-in goes out once";
        EXPECT_TRUE(GlobalScript::SessionToken().empty()) << "a refused sign-in stores nothing";
        EXPECT_EQ(GlobalScript::UserLogIn(), 0);
        EXPECT_FALSE(ScriptDriver::FindObject("DomainPanel", false));
    } else if (route == "get-languages") {
        // Three seconds give the splash time to go on by mistake; it must still be there, since
        // without languages there is nothing to choose from.
        ASSERT_TRUE(RunLines({"wait 3", "expect-scene 0-Splash"}));
    } else {
        // Faults on get-version come this way too: on a first start they must still let the splash
        // reach the registration and show themselves later, when the language is confirmed.
        std::vector<std::string> lines = {"wait-until-scene 0-Registration 10", "frames 2",
                                          "wait 1.5"};
        // The buttons count from 0, so LanguageButton1 is Arabic, language 2; English needs no
        // tap. The choice has to come before LanguageProceed, which is why the script is put
        // together in pieces.
        if (f.language == 2) lines.push_back("tap LanguageButton1");
        lines.insert(lines.end(),
                     {"tap LanguageProceed", "wait-until-active LanguagePanel 10", "wait 1"});
        ASSERT_TRUE(RunLines(lines));
        // The walkthrough comes after the language choice, so seeing it would mean that the road
        // went on without its texts or countries.
        EXPECT_FALSE(ScriptDriver::FindObject("WalkThroughPanel", false));
    }
    EXPECT_FALSE(LoadingShown()) << "nothing left waiting";
    // Tests the first character: an empty name means that no panel is expected, and the check is
    // skipped.
    if (*f.endsOn) {
        EXPECT_TRUE(ScriptDriver::FindObject(f.endsOn, false)) << f.endsOn << " is not shown";
    }
    const std::string message = MessageShown();
    EXPECT_FALSE(message.empty()) << "no word at all";
    // The size is in bytes, and an Arabic letter takes two in UTF-8, so the limit is about 350
    // Arabic letters against 700 English ones.
    EXPECT_LE(message.size(), 700u);
    // Pieces of markup, of JSON and of the wording of parser and transport errors. The search is
    // case-sensitive and covers the whole message, so ordinary texts shown on these roads must not
    // contain the words either.
    for (const char* technical : {"<", "{", "JSON", "byte", "expected", "Empty reply",
                                  "transfer closed", "connection closed before"}) {
        EXPECT_EQ(message.find(technical), std::string::npos) << message;
    }
    if (f.screenshot) {
        ASSERT_TRUE(RunLines({std::string("screenshot fault_") + f.name + ".png"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultedRoads, ::testing::ValuesIn(kRoadFaults),
                         [](const ::testing::TestParamInfo<RoadFault>& info) {
                             // The row's name replaces gtest's running number, so a single fault
                             // can be picked with a filter and keeps its name when rows are added
                             // before it.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kq
