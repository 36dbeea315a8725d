// The older shell's rules: snap choice, back key, sign-up checks, sign-in answers, the request
// pattern, secrets in logs, splash timing, legal layouts and analytics names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/net/Url.h"
#include "legacy/AvailableLanguages_Countries.h"
#include "legacy/LegacyRequest.h"
#include "legacy/LegacyRules.h"
#include "legacy/LegalLayout.h"
#include "services/records/AccountRecords.h"

namespace kq {
namespace {

// A drag shorter than one step goes to the next point in its direction, while a longer one takes
// the nearest. With five points the step is 0.25: releasing at 0.6 from 0.5 is a drag of 0.1, so
// it gives index 3 (0.75) although 0.5 is nearer. Releasing at 0.9 is a drag of 0.4, so distance
// alone decides and 1.0 wins over 0.75.
TEST(LegacyPickerTest, FindNearestFollowsShortDragsAndSettlesLongOnes) {
    const std::vector<float> five = SnapPoints(5);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_FLOAT_EQ(StepSizeOf(5), 0.25f);
    struct Case {
        float release, start;
        int expected;
    } cases[] = {
        {0.55f, 0.5f, 3}, {0.6f, 0.5f, 3}, {0.65f, 0.5f, 3},  // short drags move on
        {0.45f, 0.5f, 1}, {0.3f, 0.5f, 1}, {0.5f, 0.5f, 2},   // and back; no drag stays
        {0.9f, 0.5f, 4},  {0.1f, 0.5f, 0},                    // long drags: the nearest
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNearest(c.release, five, StepSizeOf(5), c.start), c.expected)
            << "release " << c.release;
    // Equally near: the lower index.
    EXPECT_EQ(FindNearest(0.5f, {0.0f, 1.0f}, 1.0f, 0.0f), 0);
    // One point snaps to it; no point gives nothing to snap to.
    EXPECT_EQ(SnapPoints(1), std::vector<float>{0.0f});
    // A single point has no neighbour and so no gap to measure. The step is then exactly zero, and
    // no drag can count as shorter than it.
    EXPECT_EQ(StepSizeOf(1), 0.0f);
    EXPECT_EQ(FindNearest(0.7f, SnapPoints(1), StepSizeOf(1), 0.2f), 0);
    EXPECT_TRUE(SnapPoints(0).empty());
    // An empty list answers -1, so a caller has to test the result before using it as an index.
    EXPECT_EQ(FindNearest(0.7f, SnapPoints(0), StepSizeOf(0), 0.2f), -1);
    // A frame long enough makes the approach reach the target at once.
    EXPECT_FLOAT_EQ(ApproachFactor(100, 0.1f, 1.0f / 60), 100 * 0.1f / 60);
    // The factor is the product of the three arguments held at 1: 100 * 0.1 * 0.5 would be 5, and
    // an interpolation with that would overshoot the target.
    EXPECT_FLOAT_EQ(ApproachFactor(100, 0.1f, 0.5f), 1.0f);
}

// Several panels can be flagged at once, so the order of the checks is the rule under test. Legal
// pages win over the sign-up form beneath them, and an open quit panel wins over asking to quit.
// If that last pair were swapped, a second press would ask again instead of closing the panel.
TEST(LegacyBackKeyTest, TheFirstCaseThatHoldsDecides) {
    struct Case {
        // The rows name just the flags that matter to them; the others keep their defaults.
        // Designated initializers must follow the order in which BackPanels declares its members.
        BackPanels shown;
        BackStep step;
    } cases[] = {
        {{.terms = true, .signUp = true}, BackStep::CloseLegalPages},
        {{.privacy = true}, BackStep::CloseLegalPages},
        {{.signUp = true, .firstSignUp = true}, BackStep::SignUpToStart},
        {{.signIn = true, .firstSignUp = true}, BackStep::SignInToSignUp},
        {{.forgot = true}, BackStep::ForgotToSignIn},
        {{.firstSignUp = true}, BackStep::AskToQuit},
        {{.firstSignUp = true, .quit = true}, BackStep::CloseQuit},
        {{.quit = true}, BackStep::CloseQuit},
        {{}, BackStep::Nothing},
    };
    for (const Case& c : cases) EXPECT_EQ(BackCase(c.shown), c.step);
}

// One problem is reported at a time, the first in form order: with both a password and an email
// missing, the email is named. Each row breaks one more rule further down the form, until the last
// row breaks none.
TEST(LegacySignUpTest, ProblemsComeInTheFormsOrder) {
    SignUpResponses texts;
    texts.noEmailText = "e";
    texts.noPasswordtext = "p";
    texts.noPasswordconfirmtext = "c";
    texts.shortPasswordtext = "s";
    texts.unmatchedPasswordtext = "u";
    struct Case {
        const char *email, *password, *confirmation;
        SignUpProblem problem;
        const char* text;
        SignUpMarkers markers;
    } cases[] = {
        {"", "", "", SignUpProblem::NoEmail, "e", {true, false, false}},
        {"a@b.c", "", "x", SignUpProblem::NoPassword, "p", {false, true, false}},
        {"a@b.c", "secret1", "", SignUpProblem::NoConfirmation, "c", {false, false, true}},
        {"a@b.c", "secret", "secret", SignUpProblem::ShortPassword, "s", {false, true, false}},
        {"a@b.c", "secret1", "secret2", SignUpProblem::Unmatched, "u", {false, true, true}},
        {"a@b.c", "secret1", "secret1", SignUpProblem::None, "", {}},
    };
    for (const Case& c : cases) {
        // The length limit lies between the rows: "secret" with 6 letters is too short even though
        // its confirmation matches, and "secret1" with 7 passes on to the comparison.
        SignUpProblem p = FindSignUpProblem(c.email, c.password, c.confirmation);
        EXPECT_EQ(p, c.problem) << c.password << "/" << c.confirmation;
        EXPECT_EQ(SignUpProblemText(p, texts), c.text);
        // The markers follow from the problem alone. A mismatch marks both password fields, since
        // either one may hold the typing error, while a short password marks just its own.
        SignUpMarkers m = MarkersOf(p);
        EXPECT_EQ(m.email, c.markers.email);
        EXPECT_EQ(m.password, c.markers.password);
        EXPECT_EQ(m.confirmation, c.markers.confirmation);
        // The yes-or-no check has to agree with the detailed one on each row, or a form could
        // count as complete while a problem is still being shown.
        EXPECT_EQ(SignUpFormComplete(c.email, c.password, c.confirmation),
                  c.problem == SignUpProblem::None);
    }
    // Letters are counted, not bytes: six Arabic letters are still too short.
    EXPECT_FALSE(SignUpFormComplete("a@b.c", "\u0643\u0644\u0645\u0629\u0633\u0631",
                                    "\u0643\u0644\u0645\u0629\u0633\u0631"));
}

// Here true means "clear this marker", the reverse of MarkersOf, where true means "show it". A
// field that is still wrong is left false, so its marker stays until a later edit.
TEST(LegacySignUpTest, LeavingAFieldClearsTheMarkersOfWhatBecameValid) {
    struct Case {
        const char *email, *password, *confirmation;
        SignUpMarkers cleared;
    } cases[] = {
        {"a@b.c", "abc", "", {true, false, false}},  // 3 letters keep the password's
        {"", "secret1", "", {false, true, false}},
        {"", "abc", "abc", {false, true, true}},  // a matching confirmation clears both
        {"", "secret1", "secret2", {false, true, false}},
    };
    for (const Case& c : cases) {
        // The password's marker clears for either of two reasons: enough letters, or an equal
        // confirmation. So "abc" with "abc" clears both fields despite its length, while "secret1"
        // with "secret2" clears the password alone.
        SignUpMarkers m = MarkersClearedAtFieldEnd(c.email, c.password, c.confirmation);
        EXPECT_EQ(m.email, c.cleared.email);
        EXPECT_EQ(m.password, c.cleared.password);
        EXPECT_EQ(m.confirmation, c.cleared.confirmation);
    }
}

// Signing in needs a success status and an access_token inside data, both together. An error
// status with a token in data is refused, and so is a success whose token stands at the top level.
// A body that is not JSON counts as a refusal, not as a failed connection.
TEST(LegacySignInTest, OnlyASuccessWithTheUsersTokenSignsIn) {
    struct Case {
        bool connectionFailed;
        const char* body;
        SignInOutcome outcome;
        const char* token;
    } cases[] = {
        {true, "", SignInOutcome::ConnectionFailed, ""},
        {false, R"({"status":"success","data":{"access_token":"abc","email":"x@y.z"}})",
         SignInOutcome::SignedIn, "abc"},
        // A top-level token is not the session's.
        {false, R"({"status":"success","access_token":"top","data":{}})", SignInOutcome::Refused,
         ""},
        {false, R"({"status":"error","message":"Wrong password","data":{"access_token":"abc"}})",
         SignInOutcome::Refused, ""},
        {false, "<html>502</html>", SignInOutcome::Refused, ""},
    };
    for (const Case& c : cases) {
        // Fresh strings for each row, so that a token read by an earlier row cannot satisfy or
        // spoil a later one.
        std::string token, message, email;
        EXPECT_EQ(ReadSignInOutcome(c.connectionFailed, c.body, &token, &message, &email),
                  c.outcome)
            << c.body;
        // A refused answer must leave no token behind, even where the body carries one.
        EXPECT_EQ(token, c.token);
    }
    std::string message;
    // The outputs are optional: the token pointer is null here and the email one is left out, yet
    // the message is still read.
    ReadSignInOutcome(false, R"({"status":"error","message":"Wrong password"})", nullptr, &message);
    EXPECT_EQ(message, "Wrong password");
    EXPECT_EQ(ResetPopUpFor("success"), ResetPopUp::Success);
    EXPECT_EQ(ResetPopUpFor("error"), ResetPopUp::Fail);
    EXPECT_EQ(ResetPopUpFor(""), ResetPopUp::Fail);
}

// Each row of the table fixes its path, method and headers, and the builder adds nothing beyond
// them. The language number 2 shows up just in the addresses that take a language_id.
TEST(LegacyRequestTest, RowsBuildTheirAddressHeadersAndBody) {
    namespace rows = legacy_rows;
    const std::string base = "http://127.0.0.1:9/api/auth/";
    struct Case {
        LegacyRow row;
        const char* address;
        bool contentType, requestedWith, authorization;
    } cases[] = {
        {rows::kSignUp, "signup", true, true, false},
        {rows::kLogOut, "logout", true, true, true},
        {rows::kTerms, "get-terms-conditions?language_id=2", true, true, false},
        {rows::kPrivacy, "get-privacy-policy?language_id=2", true, true, false},
        {rows::kVersion, "get-version?language_id=2", false, false, false},
        {rows::kAppTranslation, "get-app-translate-test?language_id=2", true, true, false},
        {rows::kLanguages, "get-languages", false, false, false},
        {rows::kCountries, "global-countries?language_id=2", false, false, false},
    };
    for (const Case& c : cases) {
        // The same authorization value is offered to every row, so the checks below prove that a
        // row leaves it out unless it asks for it. Of these rows, log-out alone sends it.
        HttpRequest r = BuildLegacyRequest(LegacyAddress(base, c.row, 2), c.row, "Bearer t0k");
        EXPECT_EQ(r.url(), base + c.address);
        EXPECT_EQ(r.method(), c.row.method);
        // The flags add up as integers to the exact number of headers: 3 for log-out, 2 for
        // sign-up, 0 for the version request. An extra header would fail here even if the named
        // ones were right.
        EXPECT_EQ(r.headers().size(), size_t(c.contentType + c.requestedWith + c.authorization));
        EXPECT_EQ(FindHeader(r.headers(), "Content-Type").has_value(), c.contentType);
        EXPECT_EQ(FindHeader(r.headers(), "X-Requested-With").value_or("") == "XMLHttpRequest",
                  c.requestedWith);
        EXPECT_EQ(FindHeader(r.headers(), "Authorization").value_or(""),
                  c.authorization ? "Bearer t0k" : "");
        // No body was passed to the builder, so none may be made up, not even for the rows with a
        // content type.
        EXPECT_TRUE(r.body().empty());
    }
    EXPECT_FALSE(rows::kVersion.waitsOffline);
    EXPECT_TRUE(rows::kSignUp.waitsOffline && rows::kSignUp.connectionTest);
    EXPECT_FALSE(rows::kSocialLogIn.connectionTest);

    // The body is the record written whole, in declared order.
    LogInSystem form;
    form.email = "a@b.c";
    form.password = "secret1";
    form.remeber_me = true;
    form.language_id = 2;
    HttpRequest login = BuildLegacyRequest(LegacyAddress(base, rows::kLogIn, 0), rows::kLogIn, "",
                                           LegacyBody(form));
    // The ordered variant keeps the keys as they stand in the text. The plain json type sorts
    // them, which would put language_id before password and hide a wrong order.
    auto json = nlohmann::ordered_json::parse(login.body());
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    // The key is spelled remeber_me because the record's field names become the keys; renaming the
    // field would change what is sent.
    EXPECT_EQ(keys, (std::vector<std::string>{"email", "password", "remeber_me", "language_id"}));
    EXPECT_EQ(json["remeber_me"], true);
}

// Secrets sit at the top level, inside an object and inside an object in a list, so the removal
// has to walk the whole tree.
TEST(LegacyRequestTest, LoggedBodiesLoseTheirSecretsAtAnyDepth) {
    std::string logged = WithoutSecrets(
        R"({"email":"a@b.c","password":"p1","password_confirmation":"p2","old_password":"p0",)"
        R"("token":"fb","data":{"access_token":"at","name":"Ann","list":[{"token":"x","k":1}]}})");
    // The short values are searched for with their quotes, because a bare at also occurs in the
    // key "data", which stays. The last two entries check that the keys go as well as the values;
    // as substrings they also cover password_confirmation, old_password and access_token.
    for (const char* secret : {"p1", "p2", "p0", "\"fb\"", "\"at\"", "\"x\"", "password", "token"})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in " << logged;
    // The fields that are not secret must survive, or an emptied log line would pass the loop
    // above.
    EXPECT_NE(logged.find("a@b.c"), std::string::npos);
    EXPECT_NE(logged.find("Ann"), std::string::npos);
    // Keys cannot be found in text that does not parse, so a fixed note replaces the whole of it
    // instead of letting p1 through.
    EXPECT_EQ(WithoutSecrets("password=p1&x"), "(a body that is not JSON)");
    EXPECT_EQ(WithoutSecrets(""), "");
}

// The result has one flag for each entry of data, false for a null, so index 2 still means the
// entry with id 3. Dropping the null would shift everything after it.
TEST(LegacyListsTest, NullEntriesKeepTheirPositions) {
    EXPECT_EQ(PresentEntries(R"({"status":"success","data":[{"id":"1"},null,{"id":"3"}]})"),
              (std::vector<bool>{true, false, true}));
    // Data of another type and text that does not parse both give an empty list instead of an
    // exception.
    EXPECT_TRUE(PresentEntries(R"({"data":"nope"})").empty());
    EXPECT_TRUE(PresentEntries("not json").empty());
    LanguageData english;
    english.direction = "ltr";
    english.language_change_text = "Change the language";
    english.language_translated = "English";
    // The direction field alone picks the order of the two parts around the bar: the invitation
    // first for ltr, the language's own name first for rtl.
    EXPECT_EQ(LanguageItemLabel(english), "Change the language   |   English");
    LanguageData arabic;
    arabic.direction = "rtl";
    arabic.language_change_text = "\u062a\u063a\u064a\u064a\u0631";
    arabic.language_translated = "\u0627\u0644\u0639\u0631\u0628\u064a\u0629";
    // In reading order: the language's name first.
    EXPECT_EQ(LanguageItemLabel(arabic),
              "\u0627\u0644\u0639\u0631\u0628\u064a\u0629   |   \u062a\u063a\u064a\u064a\u0631");
}

// Twenty frames take 19 * 0.05 + 0.25 = 1.2 in all. The longer time belongs to the last frame,
// whatever the count, so a single frame gets 0.25 and no frames give an empty list.
TEST(LegacySplashTest, EveryFrameButTheLastStaysAShortMoment) {
    std::vector<float> times = SplashFrameTimes(20);
    ASSERT_EQ(times.size(), 20u);
    for (int i = 0; i < 19; ++i) EXPECT_FLOAT_EQ(times[size_t(i)], 0.05f);
    EXPECT_FLOAT_EQ(times[19], 0.25f);
    EXPECT_EQ(SplashFrameTimes(1), std::vector<float>{0.25f});
    EXPECT_TRUE(SplashFrameTimes(0).empty());
}

// Position carries the meaning in these tables: a row's index picks its line length, and a number
// picks an event name. An entry inserted or moved shifts all that follow it.
TEST(LegacyTextsTest, LegalLayoutsAndEventNames) {
    TermsCondition terms;
    // Two distinct texts tell the rows apart: ads must land at index 7 with 12 words a line and
    // competitions at index 8 with 11.
    terms.tc_app_ads_app = "ads";
    terms.tc_competitions_app = "competitions";
    std::vector<TermsRow> rows = TermsLayout(terms);
    ASSERT_EQ(rows.size(), 12u);
    const int words[] = {9, 10, 8, 10, 10, 10, 10, 12, 11, 10, 10, 10};
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(rows[i].wordsPerLine, words[i]) << i;
    EXPECT_EQ(rows[7].text, "ads");
    EXPECT_EQ(rows[8].text, "competitions");
    PrivacyPolicy policy;
    policy.paragraph_16 = "last";
    // Paragraph fields count from 1 and the list from 0, so paragraph_16 is found at index 15.
    EXPECT_EQ(PrivacyParagraphs(policy)[15], "last");
    const int single[] = {2, 4, 5, 7, 9, 11, 14, 15};
    // Zero is a special answer for these paragraphs, so code that breaks lines has to treat it
    // apart from a real count such as 8 or 12.
    for (int n : single) EXPECT_EQ(PrivacyWordsPerLine(n), 0) << n;
    EXPECT_EQ(PrivacyWordsPerLine(1), 8);
    EXPECT_EQ(PrivacyWordsPerLine(13), 12);
    EXPECT_EQ(PrivacyWordsPerLine(16), 10);

    // The names are compared letter for letter, including the capitals of the countries, because
    // analytics counts a differently spelled name as a separate event.
    EXPECT_EQ(LanguageEventName(0), "Language_English");
    EXPECT_EQ(LanguageEventName(1), "Language_Arabic");
    EXPECT_EQ(LanguageEventName(6), "Language_French");
    EXPECT_EQ(CountryEventName(0), "Country_UAE");
    EXPECT_EQ(CountryEventName(2), "Country_PALESTINE");
    EXPECT_EQ(CountryEventName(9), "Country_KUWAIT");
}

TEST(LegacyFlagTest, OnlyWebAddressesAreFetched) {
    // The scheme matches in either case, and a bare host without a path is enough.
    for (const char* ok : {"http://127.0.0.1/flag.png", "HTTPS://host/x", "https://h"})
        EXPECT_TRUE(IsHttpUrl(ok)) << ok;
    for (const char* bad : {"file:///etc/passwd", "ftp://h/x", "data:image/png;base64,AA",
                            "/media/flag.png", "http://", "https:///x", "javascript:x"})
        EXPECT_FALSE(IsHttpUrl(bad)) << bad;
}

}  // namespace
}  // namespace kq
