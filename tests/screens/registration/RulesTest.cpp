// Table tests of the registration scene's rules: wizard checks and pages, sign-in routing, the
// splash decision, page snapping, domain choice and the legal texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/registration/DomainChoice.h"
#include "screens/registration/FirstScreensRules.h"
#include "screens/registration/PageSnap.h"
#include "screens/registration/SignInRules.h"
#include "screens/registration/SignUpRules.h"
#include "screens/registration/SplashFlow.h"
#include "services/ui/LegalTexts.h"

namespace kq {
namespace {

// Checks the registration rules as plain values, without an engine or a scene: arguments go in,
// and the returned message, view, route or effect is compared. Each text built here is different,
// so a comparison shows which check answered; the sign-up and new-password tests share them.
// SplashFlow and DomainChoice keep state between calls, so the order of calls is part of what
// their tests check. The glide test carries its own state, feeding each returned position into the
// next step.
SignUpResponses SignUpTexts() {
    SignUpResponses t;
    t.noEmailText = "no email";
    t.noPasswordtext = "no password";
    t.shortPasswordtext = "short";
    t.noPasswordconfirmtext = "no confirm";
    t.unmatchedPasswordtext = "unmatched";
    return t;
}

TEST(SignUpChecks, EachStepRefusesWhatItMust) {
    struct Case {
        SignUpStep step;
        SignUpFields fields;
        std::string expected;
    };
    // These two lie on either side of the length limit: six characters are refused as short and
    // seven pass.
    const std::string six = "abcdef", seven = "abcdefg";
    const Case cases[] = {
        {SignUpStep::Name, {"", "", "", ""}, "Please enter your name"},
        {SignUpStep::Name, {"Ann", "", "", ""}, ""},
        {SignUpStep::Email, {"Ann", "", "", ""}, "no email"},
        {SignUpStep::Email, {"", "not-an-address", "", ""}, ""},  // no format check
        {SignUpStep::Password, {"", "", "", ""}, "no password"},
        {SignUpStep::Password, {"", "", six, ""}, "short"},
        {SignUpStep::Password, {"", "", seven, ""}, ""},
        // Characters, not bytes: six accented letters are twelve bytes and still too short.
        {SignUpStep::Password, {"", "", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", ""}, "short"},
        {SignUpStep::Password, {"", "", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", ""}, ""},
        // A character outside the basic plane counts as two units.
        {SignUpStep::Password, {"", "", "abcde\U0001F600", ""}, ""},
        {SignUpStep::Password, {"", "", "abcd\U0001F600", ""}, "short"},
        {SignUpStep::Confirm_Password, {"", "", seven, ""}, "no confirm"},
        {SignUpStep::Confirm_Password, {"", "", "Abcdefg", "abcdefg"}, "unmatched"},
        {SignUpStep::Confirm_Password, {"", "", seven, seven}, ""},
        {SignUpStep::Country, {}, ""},
        {SignUpStep::UploadImg, {}, ""},
        {SignUpStep::Phone_Number, {}, ""},
    };
    // An empty expected text means that the step accepts its fields. Several rows share a step, so
    // the password is printed too, to tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(CheckSignUpStep(c.step, c.fields, SignUpTexts()), c.expected)
            << "step " << int(c.step) << " password '" << c.fields.password << "'";
}

TEST(SignUpChecks, CountryCodeOfTheDropDown) {
    std::vector<CountriesData> countries(3);
    countries[0].country_code = "UAE";
    countries[1].country_code = "EG";
    countries[2].country_code = "";
    // Option 0 is the heading, so option n stands for countries[n - 1]: option 2 reads
    // countries[1] and gives "EG". The first two results look alike for different reasons, the
    // heading falling back to "UAE" and the first country really holding it.
    EXPECT_EQ(SignUpCountryCode(0, countries), "UAE");  // the heading
    EXPECT_EQ(SignUpCountryCode(1, countries), "UAE");  // the first country
    EXPECT_EQ(SignUpCountryCode(2, countries), "EG");   // the second country
    // The plus sign is added just when it is absent, so a code that already has one does not get a
    // second.
    EXPECT_EQ(PhoneCodeOption("+971"), "+971");
    EXPECT_EQ(PhoneCodeOption("20"), "+20");
    // Option 3 reads countries[2], whose code is empty, and option 9 would read past the three
    // entries. Both end in the same fallback, as does a negative option with an empty list.
    EXPECT_EQ(SignUpCountryCode(3, countries), "UAE");  // a country without a code
    EXPECT_EQ(SignUpCountryCode(9, countries), "UAE");  // beyond the list
    EXPECT_EQ(SignUpCountryCode(-1, {}), "UAE");
}

TEST(SignUpPages, WhatEachPageShows) {
    struct Case {
        SignUpStep step;
        int stepCount;
        // These are inputs: whether the page is entered by going back, and the state of the two
        // toggles at that moment.
        bool back, terms, eula;
        // These are the expected results, in the order the rows list them. Next has two flags
        // because it can be visible and still not usable, as on the country page.
        bool nextShown, nextUsable, indicator, skip, clear, untick;
        std::string state;
    };
    const Case cases[] = {
        {SignUpStep::Name, 0, false, false, false, true, true, true, false, true, false,
         "SignUp_Step_1_Name"},
        {SignUpStep::Email, 1, true, false, false, true, true, true, false, false, false,
         "SignUp_Step_2_Email"},
        // A server password error returns here from the phone step: Next is back and usable.
        {SignUpStep::Password, 2, true, false, false, true, true, true, false, false, false,
         "SignUp_Step_3_Password"},
        {SignUpStep::Confirm_Password, 3, false, true, true, true, true, true, false, true, false,
         "SignUp_Step_4_CPassword"},
        // Forward: toggles unticked and Next unusable, even if they were on before.
        {SignUpStep::Country, 4, false, true, true, true, false, true, false, false, true,
         "SignUp_Step_5_Country"},
        // Back: the toggles keep their state and Next follows them.
        {SignUpStep::Country, 4, true, true, true, true, true, true, false, false, false,
         "SignUp_Step_5_Country"},
        {SignUpStep::Country, 4, true, true, false, true, false, true, false, false, false,
         "SignUp_Step_5_Country"},
        {SignUpStep::UploadImg, 5, false, true, true, true, true, true, true, true, false,
         "SignUp_Step_6_UploadImg"},
        {SignUpStep::Phone_Number, 6, false, true, true, false, false, false, true, true, false,
         "SignUp_Step_7_Phone_Number"},
    };
    for (const auto& c : cases) {
        SignUpStepView v = ViewOfSignUpStep(c.step, c.stepCount, c.back, c.terms, c.eula);
        // The country page appears in three rows with the same animator state, so the direction is
        // added to the trace.
        SCOPED_TRACE(c.state + (c.back ? " back" : " forward"));
        EXPECT_EQ(v.nextShown, c.nextShown);
        EXPECT_EQ(v.nextUsable, c.nextUsable);
        EXPECT_EQ(v.indicatorShown, c.indicator);
        EXPECT_EQ(v.skipShown, c.skip);
        // The back button has no column in the table because it is expected on each of these
        // pages, the first one included.
        EXPECT_TRUE(v.backShown);
        EXPECT_EQ(v.clearOnEnter, c.clear);
        EXPECT_EQ(v.untickToggles, c.untick);
        EXPECT_EQ(v.animatorState, c.state);
    }
}

// This is the rule that the country page applies when it is entered by going back, here over all
// four combinations: one ticked toggle is not enough.
TEST(SignUpPages, CountryNextFollowsBothToggles) {
    EXPECT_FALSE(CountryNextUsable(false, false));
    EXPECT_FALSE(CountryNextUsable(true, false));
    EXPECT_FALSE(CountryNextUsable(false, true));
    EXPECT_TRUE(CountryNextUsable(true, true));
}

// The first list holds e-mail messages and the second password messages. E-mail wins when both
// have some, and just the first message of the winning list is used: {"taken", "second"} with
// {"weak"} gives "taken". With both lists empty there is no step to go to, and toStep is the field
// that says so.
TEST(SignUpPages, RefusalGoesToTheFirstFieldWithAMessage) {
    auto e = RouteSignUpRefusal({"taken", "second"}, {"weak"});
    EXPECT_TRUE(e.toStep);
    EXPECT_EQ(e.step, SignUpStep::Email);
    EXPECT_EQ(e.message, "taken");
    auto p = RouteSignUpRefusal({}, {"weak"});
    EXPECT_TRUE(p.toStep);
    EXPECT_EQ(p.step, SignUpStep::Password);
    EXPECT_EQ(p.message, "weak");
    EXPECT_FALSE(RouteSignUpRefusal({}, {}).toStep);
}

TEST(SignInRules, EmptyFieldsInOrder) {
    SignInResponses t{"no email", "no password"};
    // Both fields are empty, yet one failure comes back: the e-mail is looked at first and hides
    // the missing password.
    auto both = CheckSignInFields("", "", t);
    EXPECT_EQ(both.field, SignInField::Email);
    EXPECT_EQ(both.message, "no email");
    auto pw = CheckSignInFields("a@b.c", "", t);
    EXPECT_EQ(pw.field, SignInField::Password);
    EXPECT_EQ(pw.message, "no password");
    EXPECT_TRUE(CheckSignInFields("a@b.c", "x", t).ok());
    EXPECT_TRUE(CheckSignInFields(" ", " ", t).ok());  // typed as is, no trimming
}

// The order of preference is the e-mail message, the password message, the message of the answer,
// then the fallback text. The chosen source also decides the field, so a message is shown beside
// the input it concerns, or on the form with SignInField::None.
TEST(SignInRules, RefusalMessageNeverEmpty) {
    struct Case {
        std::string email, password, message;
        SignInField field;
        std::string shown;
    };
    const Case cases[] = {
        {"bad email", "", "", SignInField::Email, "bad email"},
        {"bad email", "bad password", "", SignInField::Email, "bad email"},
        {"", "bad password", "", SignInField::Password, "bad password"},
        // Refusals that name no field belong to the form.
        {"", "", "Account locked", SignInField::None, "Account locked"},
        {"", "", "", SignInField::None, "general"},
    };
    for (const auto& c : cases) {
        SuccessResponseParams answer;
        answer.status = "error";
        answer.wrongeEmailMessage = c.email;
        answer.wrongePasswordMessage = c.password;
        answer.message = c.message;
        // The second argument is the caller's fallback, reached when all three messages of the
        // answer are empty, as in the last row.
        auto routed = RouteSignInRefusal(answer, "general");
        EXPECT_EQ(routed.field, c.field) << c.shown;
        EXPECT_EQ(routed.message, c.shown);
    }
    // The translations may be a null pointer, and there is still a text to show. When they are
    // present, their oppsText is used.
    EXPECT_FALSE(GeneralRefusalText(nullptr).empty());
    EXPECT_NE(SignInRefusedText(false), SignInRefusedText(true));
    AppTranslation texts;
    texts.RegisterationPanels.ExitPanels.oppsText = "Oops";
    EXPECT_EQ(GeneralRefusalText(&texts), "Oops");
}

// The checks run in order: empty, too short, not matching. The text for an empty password comes
// from the sign-in set and the other two from the sign-up set, so both sets must be passed.
TEST(SignInRules, NewPasswordChecks) {
    SignInResponses in{"", "no password"};
    SignUpResponses up = SignUpTexts();
    EXPECT_EQ(CheckNewPassword("", "", in, up).message, "no password");
    // The two entries match, so this shows that the length is checked even when the confirmation
    // is right, and that the failure belongs to the password field.
    auto shortOne = CheckNewPassword("abcdef", "abcdef", in, up);
    EXPECT_EQ(shortOne.field, SignInField::Password);
    EXPECT_EQ(shortOne.message, "short");
    // The entries differ in the case of the last letter alone, so the comparison is
    // case-sensitive, and the failure goes to the confirmation field.
    auto mismatch = CheckNewPassword("abcdefg", "abcdefG", in, up);
    EXPECT_EQ(mismatch.field, SignInField::Confirm);
    EXPECT_EQ(mismatch.message, "unmatched");
    EXPECT_TRUE(CheckNewPassword("abcdefg", "abcdefg", in, up).ok());
}

// Splash: each script is a sequence of events; the outcome is the scene loaded (once) and
// whether the loading overlay opened or an error showed.
TEST(SplashFlowTest, OutcomesOfTheStartUp) {
    enum Ev { Timer, LangOk, LangFail, TransOk, TransFail };
    struct Case {
        const char* what;
        bool languageStored;
        int userLogIn;
        std::vector<Ev> events;
        std::string scene;
        bool loadingOpened;
        bool error;
    };
    // Two things must finish in either order, the timer and the server's answers. In the slow
    // check row, LangOk starts the translation check, Timer finds it unfinished and opens the
    // loading overlay, and TransOk loads the games menu. With fast answers the timer comes last
    // and no overlay is needed.
    const Case cases[] = {
        {"first start, list first", false, 0, {LangOk, Timer}, kRegistrationScene, false, false},
        {"first start, timer first", false, 0, {Timer, LangOk}, kRegistrationScene, false, false},
        {"signed in, fast answers",
         true,
         1,
         {LangOk, TransOk, Timer},
         kGamesMenuScene,
         false,
         false},
        {"signed in, slow check", true, 1, {LangOk, Timer, TransOk}, kGamesMenuScene, true, false},
        {"slow list", true, 1, {Timer, LangOk, TransOk}, kGamesMenuScene, true, false},
        {"signed out", true, 0, {LangOk, TransOk, Timer}, kRegistrationScene, false, false},
        {"check fails", true, 1, {LangOk, Timer, TransFail}, "", true, true},
        {"list fails", true, 1, {LangFail, Timer}, "", false, true},
        {"list fails, timer first", false, 1, {Timer, LangFail}, "", false, true},
    };
    for (const auto& c : cases) {
        // The flow remembers earlier events, so each script needs a new one.
        SplashFlow flow;
        std::string loaded;
        int loads = 0;
        bool loading = false, error = false;
        bool check = false;
        for (Ev ev : c.events) {
            SplashEffects fx;
            switch (ev) {
                case Timer:
                    // The timer takes the stored language as a number, while OnLanguages takes it
                    // as a bool.
                    fx = flow.OnTimer(c.languageStored ? 1 : 0);
                    break;
                case LangOk:
                    fx = flow.OnLanguages(true, "", c.languageStored);
                    break;
                case LangFail:
                    fx = flow.OnLanguages(false, "refused", c.languageStored);
                    break;
                case TransOk:
                    fx = flow.OnTranslation(true, "", c.userLogIn);
                    break;
                case TransFail:
                    fx = flow.OnTranslation(false, "down", c.userLogIn);
                    break;
            }
            // An effect is returned by the event that causes it and not by later ones, so the
            // flags are gathered over the whole script.
            loading |= fx.openLoading;
            error |= fx.showError;
            check |= fx.runTranslationCheck;
            // Loads are counted as well as remembered, since a second load of the same scene would
            // not show in the name.
            if (!fx.loadScene.empty()) {
                loaded = fx.loadScene;
                ++loads;
            }
        }
        SCOPED_TRACE(c.what);
        EXPECT_EQ(loaded, c.scene);
        // This allows zero as well as one, because the failing scripts load no scene.
        EXPECT_LE(loads, 1);
        EXPECT_EQ(loading, c.loadingOpened);
        EXPECT_EQ(error, c.error);
        bool listFailed = std::find(c.events.begin(), c.events.end(), LangFail) != c.events.end();
        // The translation check is expected when a language was stored and the list arrived, even
        // for a signed-out user.
        EXPECT_EQ(check, c.languageStored && !listFailed);
    }
}

TEST(SplashFlowTest, LoadsExactlyOnceWhateverComesLater) {
    SplashFlow flow;
    // The list alone loads nothing; the scene waits for the timer. Once it has loaded, a repeated
    // timer or a late translation answer gives an empty scene name.
    EXPECT_TRUE(flow.OnLanguages(true, "", false).loadScene.empty());
    EXPECT_EQ(flow.OnTimer(0).loadScene, kRegistrationScene);
    EXPECT_TRUE(flow.OnTimer(0).loadScene.empty());
    EXPECT_TRUE(flow.OnTranslation(true, "", 1).loadScene.empty());
}

TEST(PageSnapTest, PointsAndNearestPage) {
    // Points are spread evenly from 0 to 1, so four pages rest at 0, 1/3, 2/3 and 1.
    auto points = PagePoints(4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[1], 1.0f / 3);
    EXPECT_FLOAT_EQ(points[3], 1.0f);
    // A single page has no gap to divide by, so it is a case of its own and rests at 0.
    EXPECT_EQ(PagePoints(1), std::vector<float>{0.0f});
    const float step = 1.0f / 3, page1 = 1.0f / 3;
    struct Case {
        float start, end;
        int page;
    };
    // A short swipe counts by direction, not by distance: 0.40 is still closest to page 1, about
    // 0.07 away, yet the result is page 2. A longer drag goes by distance: 0.55 is about 0.22 from
    // page 1 and 0.12 from page 2. A drag from 0 to 0.9 can cross several pages and lands on 3.
    const Case cases[] = {
        {page1, 0.40f, 2},  // short swipe right: the next page
        {page1, 0.55f, 2},  // longer drag: the nearest page
        {page1, 0.30f, 0},  // short swipe left: the previous page
        {page1, page1, 1},  // a tap on a resting page stays
        {0.0f, 0.0f, 0},   {0.0f, 0.9f, 3}, {1.0f, 1.0f, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindNearestPage(c.end, points, step, c.start), c.page)
            << c.start << " -> " << c.end;
}

TEST(PageSnapTest, GlideLandsOnTarget) {
    float pos = 0.0f;
    int frames = 0;
    // The limit of 1000 frames turns a glide that never arrives into a failed expectation instead
    // of an endless loop.
    while (frames < 1000) {
        GlideStep s = GlideTowards(pos, 1.0f / 3, 0.1f * 100, 1.0f / 60);
        pos = s.position;
        ++frames;
        if (s.arrived) break;
    }
    EXPECT_FLOAT_EQ(pos, 1.0f / 3);
    // More than one frame is required, so a jump straight to the target would fail here.
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 1000);
    // A long frame clamps to the target at once.
    EXPECT_TRUE(GlideTowards(0.0f, 1.0f, 10.0f, 1.0f).arrived);
    // The fraction is 92 times the frame time, held at 1: a 1/60 s frame would give about 1.53 and
    // becomes 1, and a 1/120 s frame gives about 0.77.
    EXPECT_FLOAT_EQ(SlideFraction(1.0f / 60), 1.0f);  // at 92 fps or fewer: one frame
    EXPECT_FLOAT_EQ(SlideFraction(1.0f / 120), 92.0f / 120);
}

TEST(PageSnapTest, WelcomePages) {
    // Both limits belong to the lower page: exactly 0.25 is still page 0 and exactly 0.75 is still
    // page 1.
    EXPECT_EQ(WelcomePageOf(0.25f), 0);
    EXPECT_EQ(WelcomePageOf(0.26f), 1);
    EXPECT_EQ(WelcomePageOf(0.75f), 1);
    EXPECT_EQ(WelcomePageOf(0.76f), 2);
}

// Toggle returns true when it adds a domain and false when it takes one away. The chosen list
// keeps the order of choosing, not numeric order, and removing 3 from {1, 3, 0} closes the gap
// without moving the others.
TEST(DomainChoiceTest, OrderAndUnchoosing) {
    DomainChoice choice;
    EXPECT_FALSE(choice.CanProceed());
    EXPECT_TRUE(choice.Toggle(1));
    EXPECT_TRUE(choice.Toggle(3));
    EXPECT_TRUE(choice.Toggle(0));
    EXPECT_EQ(choice.chosen(), (std::vector<int>{1, 3, 0}));
    EXPECT_FALSE(choice.Toggle(3));
    EXPECT_EQ(choice.chosen(), (std::vector<int>{1, 0}));
    choice.Toggle(1);
    choice.Toggle(0);
    // Taking back the last choice returns the object to its starting state, where the user cannot
    // go on.
    EXPECT_FALSE(choice.CanProceed());
}

TEST(LegalTextsTest, Messages) {
    // Each paragraph is followed by a blank line, the last one included.
    EXPECT_EQ(TermsMessage({"A", "B"}), "A\n\nB\n\n");
    // In the terms a carriage return becomes a space, so a Windows line end leaves a space before
    // the line feed.
    EXPECT_EQ(TermsMessage({"x\r\ny"}), "x \ny\n\n");
    std::string eula = "kept";
    // With no entries the result is false and the output string is left as it was, so a caller
    // keeps the text it already had.
    EXPECT_FALSE(EulaMessage({}, eula));
    EXPECT_EQ(eula, "kept");
    EXPECT_TRUE(EulaMessage({EULAData{"a\rb\r\nc"}}, eula));
    // In this text a lone carriage return and a carriage return with line feed each become one
    // line feed, unlike in the terms.
    EXPECT_EQ(eula, "a\nb\nc");
    // A heading that is the word "null" or is empty gets no bold line. In the body, a backslash
    // followed by n, as two typed characters, and a real tab each become one space.
    EXPECT_EQ(PrivacyMessage({{"null", "p\\nq"}, {"", ""}, {"H", "r\ts"}}),
              "p q\n\n\n<b><size=26>H</size></b>\nr s\n");
}

TEST(FirstScreensRulesTest, FirstScreenAndPages) {
    // A missing language decides first, whatever the second argument is. That argument then
    // separates the walk-through from the sign-in hub.
    EXPECT_EQ(ChooseFirstScreen(false, 1), FirstScreen::LanguagePanel);
    EXPECT_EQ(ChooseFirstScreen(true, 0), FirstScreen::WalkThrough);
    EXPECT_EQ(ChooseFirstScreen(true, 1), FirstScreen::SignInHub);
    EXPECT_FLOAT_EQ(LanguageButtonDelay(2), 1.6f);
    // Pages are counted from 0 and state names from 1, so page 1 is "Page_2". The last page, index
    // 3, has no "_Enable" ending and no skip button.
    EXPECT_EQ(WalkThroughPageState(1), "WalkThrough_Page_2_Enable");
    EXPECT_EQ(WalkThroughPageState(3), "WalkThrough_Page_4");
    EXPECT_TRUE(WalkThroughSkipShown(2));
    EXPECT_FALSE(WalkThroughSkipShown(3));
}

}  // namespace
}  // namespace kq
