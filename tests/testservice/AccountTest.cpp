// Accounts against the real service: sign-up forms, sign-in, tokens, password, profile, deletion.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/kits/LocalIdentities.h"
#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

// Drives one running service over HTTP and checks its answers about accounts, from sign-up to
// deletion. The cases share that service, so accounts and results made by one case are still there
// for the next; this is why the cases sign up under addresses of their own. A ServiceClient stands
// for one session: SignUp stores the token it receives, while a sign-in through PostJson leaves
// the client's token alone, so a case that wants to act as that session must copy the token over.
// Two clients on one account therefore act as two devices.
class AccountTest : public SharedServiceTest<AccountTest> {};

TEST_F(AccountTest, UrlEncodedSignUpThenSignInAndRefusals) {
    ServiceClient c(*service_);
    Answer up = c.SignUp("Hala Aziz", "hala@example.com", "longpassword");
    ASSERT_EQ(up.status, 200) << up.body;
    // Answer::json is not const, so a missing key reads as null and fails the comparison instead
    // of ending the case. A body that is not JSON makes the lookup throw, which is why the status
    // is asserted first and prints the body.
    EXPECT_EQ(up.json["status"], "success");
    EXPECT_EQ(up.json["data"]["name"], "Hala Aziz");
    EXPECT_EQ(up.json["data"]["country_code"], "UAE");
    EXPECT_EQ(up.json["data"]["token_type"], "Bearer");
    // SignUp has already put the new token in c, so this also shows that the token from sign-up
    // works without a separate sign-in.
    EXPECT_EQ(c.Get("user?language_id=1").json["data"]["email"], "hala@example.com");

    ServiceClient in(*service_);
    // The address was registered in lower case; the upper-case spelling must find the same
    // account. The key remeber_me is sent exactly as spelled here.
    Answer ok = in.PostJson("login", {{"email", "HALA@example.com"},
                                      {"password", "longpassword"},
                                      {"remeber_me", true},
                                      {"language_id", 1}});
    ASSERT_EQ(ok.status, 200) << ok.body;
    std::string second = ok.json["data"]["access_token"];
    EXPECT_NE(second, c.token);  // every sign-in gets a token of its own

    // The address exists, so only the password message may be filled. The e-mail message must
    // still be present as an empty string: get<std::string>() throws on a missing key.
    Answer wrong = in.PostJson("login", {{"email", "hala@example.com"}, {"password", "nope-nope"}});
    EXPECT_EQ(wrong.status, 401);
    EXPECT_NE(wrong.json["status"], "success");
    EXPECT_FALSE(wrong.json["wrongePasswordMessage"].get<std::string>().empty());
    EXPECT_TRUE(wrong.json["wrongeEmailMessage"].get<std::string>().empty());

    // Here the address is the part that fails, so the e-mail message carries the text. The status
    // is the same 401 as for a wrong password.
    Answer unknown =
        in.PostJson("login", {{"email", "nobody@example.com"}, {"password", "whatever1"}});
    EXPECT_EQ(unknown.status, 401);
    EXPECT_FALSE(unknown.json["wrongeEmailMessage"].get<std::string>().empty());

    // The same address cannot sign up twice; the refusal names the e-mail field.
    ServiceClient again(*service_);
    Answer twice = again.SignUp("Other", "hala@example.com", "longpassword");
    EXPECT_EQ(twice.status, 422);
    EXPECT_FALSE(twice.json["errors"]["email"].empty());
}

// Each row breaks one rule and keeps the rest of the form valid, so the field named in the errors
// can only come from that rule. The six-letter password matches its confirmation and fails for its
// length, while the last pair differs only in the case of two letters and is reported under
// password, not under password_confirmation.
TEST_F(AccountTest, SignUpFormRefusalsNameTheirField) {
    struct Case {
        const char* email;
        const char* password;
        const char* confirmation;
        const char* field;
    };
    const Case cases[] = {
        {"", "longpassword", "longpassword", "email"},
        {"not-an-address", "longpassword", "longpassword", "email"},
        {"short@example.com", "sixsix", "sixsix", "password"},
        {"mismatch@example.com", "longpassword", "LongPassword", "password"},
    };
    for (const Case& k : cases) {
        ServiceClient c(*service_);
        Answer a = c.PostForm("signup", {{"name", "X"},
                                         {"email", k.email},
                                         {"password", k.password},
                                         {"password_confirmation", k.confirmation}});
        EXPECT_EQ(a.status, 422) << k.email;
        // A missing key gives null, and null counts as empty, so an error filed under another
        // field fails here too.
        EXPECT_FALSE(a.json["errors"][k.field].empty()) << a.body;
    }
}

TEST_F(AccountTest, MultipartSignUpKeepsTheAvatarAndServesItBack) {
    ServiceClient c(*service_);
    // Any PNG will do; the service's own pictures are at hand.
    Answer picture = c.Raw("GET", "/media/game-3.png");
    // The picture is both the upload and the expected download; without it the rest of the case
    // would compare an error body.
    ASSERT_EQ(picture.status, 200);
    // Each item is name, content, file name, content type. The avatar goes out as avatar.dat with
    // a generic type, so accepting it means that neither the extension nor the declared type has
    // to say it is a picture.
    Answer up = c.PostMultipart(
        "signup", {{"name", "Rami", "", ""},
                   {"email", "rami@example.com", "", ""},
                   {"password", "longpassword", "", ""},
                   {"password_confirmation", "longpassword", "", ""},
                   {"language_id", "2", "", ""},
                   {"country_code", "KSA", "", ""},
                   {"option_phone_number", "0501234567", "", ""},
                   {"avatar", picture.body, "avatar.dat", "application/octet-stream"}});
    ASSERT_EQ(up.status, 200) << up.body;
    EXPECT_EQ(up.json["data"]["country_code"], "KSA");
    EXPECT_EQ(up.json["data"]["login_number"], "0501234567");
    std::string address = up.json["data"]["user_avatar"];
    // Raw wants a path on the client's own host, so anything before /media/ is cut off. If the
    // address had no such part, find would give npos and substr would throw, failing the case.
    auto path = address.substr(address.find("/media/"));
    Answer back = c.Raw("GET", path);
    EXPECT_EQ(back.status, 200);
    EXPECT_EQ(back.body, picture.body);

    // A file that is not a picture is refused and no account is made.
    ServiceClient bad(*service_);
    // File name and type equal those of the accepted upload, and the other fields are valid, so
    // the content alone causes the refusal.
    Answer refused = bad.PostMultipart(
        "signup", {{"name", "Bad", "", ""},
                   {"email", "bad@example.com", "", ""},
                   {"password", "longpassword", "", ""},
                   {"password_confirmation", "longpassword", "", ""},
                   {"avatar", "#!/bin/sh\necho hi\n", "avatar.dat", "application/octet-stream"}});
    EXPECT_EQ(refused.status, 422);
    // The password is the one from the refused form, so a 401 here means the form left no account
    // behind.
    EXPECT_EQ(
        bad.PostJson("login", {{"email", "bad@example.com"}, {"password", "longpassword"}}).status,
        401);
}

TEST_F(AccountTest, LogOutEndsTheTokenAndOnlyThatOne) {
    ServiceClient a(*service_), b(*service_);
    ASSERT_EQ(a.SignUp("Sami", "sami@example.com", "longpassword").status, 200);
    Answer in = b.PostJson("login", {{"email", "sami@example.com"}, {"password", "longpassword"}});
    // Gives b a session of its own on the account a signed up; without this line b would send no
    // Authorization header and the last check would fail.
    b.token = in.json["data"]["access_token"];
    EXPECT_EQ(a.Post("logout").status, 200);
    // Logging out does not clear a.token, so this request still presents the ended token and the
    // service itself has to refuse it.
    Answer refused = a.Get("user?language_id=1");
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.json["status"], "error");
    EXPECT_EQ(b.Get("user?language_id=1").status, 200);
}

// Add new routes that need a token to this table. An entry may carry its query string, since the
// client appends the whole text to the API prefix.
TEST_F(AccountTest, EveryTokenRouteRefusesMissingAndUnknownTokens) {
    const std::pair<const char*, const char*> routes[] = {
        {"POST", "user-game-info"},
        {"POST", "user-game-status"},
        {"POST", "set-tutorial-status"},
        {"POST", "get-tutorial-status"},
        {"GET", "get-training-log"},
        {"POST", "reset-password-api"},
        {"POST", "edit-info"},
        {"POST", "upload-avatar"},
        {"GET", "user?language_id=1"},
        {"POST", "logout"},
        {"POST", "delete-user-account-and-feedback"},
        {"POST", "user-general-settings/2024/5?language_id=1"},
        {"GET", "game-list?language_id=1"},
        {"GET", "get-user-setting"},
        {"POST", "update-user-setting"},
        {"POST", "users-points?code=GLOBAL&language_id=1"},
        {"POST", "get-ad?screen=end_score"},
        {"POST", "add-user-device"},
        {"POST", "user-feedback"},
        {"POST", "notification-reminder"},
        {"GET", "get-game-play-dates/2024/5"},
        {"GET", "game-training?language_id=1"},
        {"GET", "today-training-count"},
    };
    // The empty token makes the client leave out the Authorization header altogether; the other
    // one is sent as a well-formed Bearer value that no sign-in handed out.
    for (const char* token : {"", "0123456789abcdef"}) {
        ServiceClient c(*service_);
        c.token = token;
        for (auto [method, path] : routes) {
            // The bodies hold none of the fields a route might want, so the token has to be judged
            // before the input: a 422 here would mean the order was reversed.
            Answer a = std::string(method) == "GET" ? c.Get(path) : c.Post(path, "{}");
            EXPECT_EQ(a.status, 401) << method << " " << path;
            EXPECT_EQ(a.json.value("status", ""), "error") << path;
        }
    }
}

TEST_F(AccountTest, PasswordChangeEditInfoAndVerbatimTexts) {
    ServiceClient c(*service_), other(*service_);
    ASSERT_EQ(c.SignUp("Dana", "dana@example.com", "firstpassword").status, 200);
    Answer elsewhere =
        other.PostJson("login", {{"email", "dana@example.com"}, {"password", "firstpassword"}});
    other.token = elsewhere.json["data"]["access_token"];
    // Proves that the second session works before the password change; otherwise the 401 expected
    // of it later would show nothing.
    ASSERT_EQ(other.Get("user?language_id=1").status, 200);
    Answer wrong = c.PostJson("reset-password-api", {{"old_password", "guess-guess"},
                                                     {"password", "secondpassword"},
                                                     {"password_confirmation", "secondpassword"}});
    EXPECT_EQ(wrong.status, 422);
    // Giving firstpassword as the old password also checks that the refused attempt above changed
    // nothing.
    Answer ok = c.PostJson("reset-password-api", {{"old_password", "firstpassword"},
                                                  {"password", "secondpassword"},
                                                  {"password_confirmation", "secondpassword"},
                                                  {"language_id", 1}});
    EXPECT_EQ(ok.status, 200) << ok.body;
    EXPECT_EQ(other.Get("user?language_id=1").status, 401) << "the other session ends";
    EXPECT_EQ(c.Get("user?language_id=1").status, 200) << "this one goes on";
    ServiceClient d(*service_);
    EXPECT_EQ(
        d.PostJson("login", {{"email", "dana@example.com"}, {"password", "firstpassword"}}).status,
        401);
    EXPECT_EQ(
        d.PostJson("login", {{"email", "dana@example.com"}, {"password", "secondpassword"}}).status,
        200);

    // Texts that look like statements are kept as they are and change nothing else.
    const std::string name = "Robert'); DROP TABLE users;-- \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
    // The age goes out as text and is expected back as the number 31. The e-mail and phone number
    // are sent empty, as a form with blank fields would.
    Answer edit = c.PostJson("edit-info", {{"name", name},
                                           {"age", "31"},
                                           {"gender", "female"},
                                           {"email", ""},
                                           {"country_code", "JOR"},
                                           {"option_phone_number", ""}});
    ASSERT_EQ(edit.status, 200) << edit.body;
    EXPECT_EQ(edit.json["user"]["name"], name);
    EXPECT_EQ(edit.json["user"]["age"], 31);
    EXPECT_EQ(edit.json["user"]["country_code"], "JOR");
    EXPECT_EQ(c.Get("user?language_id=1").json["data"]["name"], name);
    // Signing in under the old address shows that the blank e-mail in the edit did not overwrite
    // it, and that the account survived the name above.
    EXPECT_EQ(
        d.PostJson("login", {{"email", "dana@example.com"}, {"password", "secondpassword"}}).status,
        200);
}

// An edit has sign-up's limits: every other answer that shows the account (the leaderboard, the
// profile) would carry what it stored.
TEST_F(AccountTest, EditInfoKeepsSignUpsLengthLimits) {
    ServiceClient c(*service_);
    ASSERT_EQ(c.SignUp("Omar", "omar@example.com", "omarpassword").status, 200);
    const std::string arabic = "\xD8\xB3";  // one character, two bytes
    // The values sit on both sides of the limits: a name of 201 characters is refused and one of
    // 200 accepted. The name of 9 << 20 bytes (9,437,184) stays below the 10 MB limit on a JSON
    // body, so it must reach the field check and give 422 rather than 413.
    struct Case {
        const char* field;
        std::string value;
        int status;
    } cases[] = {
        {"name", std::string(201, 'n'), 422},
        {"name", std::string(9 << 20, 'n'), 422},
        {"option_phone_number", std::string(41, '5'), 422},
        {"country_code", std::string(9, 'C'), 422},
        {"name", std::string(200, 'n'), 200},
        {"name",
         [&] {
             // Builds 200 characters that take 400 bytes. Accepting them while 201 single-byte
             // letters are refused shows that the limit counts characters, not bytes.
             std::string s;
             for (int i = 0; i < 200; ++i) s += arabic;
             return s;
         }(),
         200},
        {"country_code", "JOR", 200},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.field) + " of " + std::to_string(k.value.size()) + " bytes");
        // Sends one field at a time, so an edit must accept a body that leaves out the others.
        Answer edit = c.PostJson("edit-info", {{k.field, k.value}});
        EXPECT_EQ(edit.status, k.status) << edit.body.substr(0, 300);
        if (k.status == 422) {
            EXPECT_EQ(edit.json["status"], "error");
            EXPECT_TRUE(edit.json["errors"].contains(k.field)) << edit.body.substr(0, 300);
            EXPECT_NE(c.Get("user?language_id=1").json["data"][k.field], k.value);
        }
    }
    // A refused edit stores none of its fields.
    Answer mixed = c.PostJson("edit-info", {{"name", "Omar B"}, {"country_code", "TOOLONGXX"}});
    // The name would pass alone; the nine-character country code is what sinks the edit. An update
    // that stored fields one by one as it checked them would already have changed the name.
    EXPECT_EQ(mixed.status, 422);
    EXPECT_NE(c.Get("user?language_id=1").json["data"]["name"], "Omar B");
}

// Answers the HTTP library chooses: the other method on a route's path, a form past its limit.
TEST_F(AccountTest, WrongMethodAndOversizedFormSayWhatIsWrong) {
    ServiceClient c(*service_);
    Answer post = c.Post("get-languages");
    EXPECT_EQ(post.status, 405);
    EXPECT_EQ(post.json["status"], "error");
    Answer get = c.Get("login");
    EXPECT_EQ(get.status, 405);
    // A path that exists under another method gives 405, an unknown one 404; the next line shows
    // the first path working with its proper method.
    EXPECT_EQ(c.Get("no-such-route").status, 404);
    EXPECT_EQ(c.Get("get-languages").status, 200);

    // Forms and JSON bodies have separate limits: 9000 letters already exceed the 8 KB for a form,
    // while the JSON body below needs 11 << 20 bytes to pass its 10 MB. The message has to name
    // the limit that applied.
    Answer form = c.PostForm("signup", {{"name", std::string(9000, 'n')}});
    EXPECT_EQ(form.status, 413);
    EXPECT_NE(form.json["message"].get<std::string>().find("8 KB"), std::string::npos) << form.body;
    Answer json = c.Post("login", "{\"email\":\"" + std::string(11 << 20, 'x') + "\"}");
    EXPECT_EQ(json.status, 413);
    EXPECT_NE(json.json["message"].get<std::string>().find("10 MB"), std::string::npos)
        << json.body;
}

TEST_F(AccountTest, SocialSignInAcceptsOnlyTheLocalIdentities) {
    namespace local = kq::kits::local;
    // An accepted token is the prefix, the user id, a dot and a tail of 32 characters. The second
    // sign-in below changes only the tail, from a's to b's.
    std::string token = std::string(local::kGoogleIdTokenPrefix) +
                        std::string(local::kGoogleUserId) + "." + std::string(32, 'a');
    ServiceClient c(*service_);
    Json body = {{"platform", "google"},
                 {"token", token},
                 {"platform_id", local::kGoogleUserId},
                 {"language_id", 1},
                 {"name", local::kGoogleDisplayName},
                 {"email", local::kGoogleEmail}};
    Answer first = c.PostJson("sociallogin", body);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.json["data"]["name"], std::string(local::kGoogleDisplayName));
    c.token = first.json["data"]["access_token"];
    // Leaves a score of 40 as a mark on the account, to be looked up after the second sign-in.
    ASSERT_EQ(c.PostJson("user-game-status", {{"game_id", 5}, {"score", 40}}).status, 200);
    // Signing in again finds the same account, with its results.
    body["token"] = std::string(local::kGoogleIdTokenPrefix) + std::string(local::kGoogleUserId) +
                    "." + std::string(32, 'b');
    Answer second = c.PostJson("sociallogin", body);
    ASSERT_EQ(second.status, 200);
    c.token = second.json["data"]["access_token"];
    EXPECT_EQ(c.PostJson("user-game-info", {{"game_id", 5}}).json["data"]["highscore"], 40);

    // Each body has one thing wrong: the token, the platform_id or the platform. The last two
    // reuse the token accepted above, so a good token alone must not be enough.
    for (Json bad :
         {Json{{"platform", "google"}, {"token", "forged"}, {"platform_id", local::kGoogleUserId}},
          Json{{"platform", "google"}, {"token", token}, {"platform_id", "someone-else"}},
          Json{{"platform", "myspace"}, {"token", token}, {"platform_id", local::kGoogleUserId}}}) {
        Answer refused = c.PostJson("sociallogin", bad);
        EXPECT_EQ(refused.status, 401) << bad.dump();
        // A refusal may leave out data or include it with an empty access_token. The contains test
        // comes first so that the token is read only when data is there.
        EXPECT_FALSE(refused.json.contains("data") &&
                     !refused.json["data"]["access_token"].get<std::string>().empty());
    }
}

TEST_F(AccountTest, DeletionKeepsTheFeedbackAndRemovesTheAccount) {
    ServiceClient c(*service_);
    ASSERT_EQ(c.SignUp("Leaving", "leaving@example.com", "longpassword").status, 200);
    ASSERT_EQ(c.PostJson("user-game-status", {{"game_id", 1}, {"score", 10}}).status, 200);
    // These are totals for the whole service, including what other cases left, so only the
    // differences between two readings mean anything.
    auto stats = [&] { return c.Raw("GET", "/test/stats").json["data"]; };
    // Read after the sign-up and the play, so the totals already include this user and its single
    // result; each must then drop by exactly one.
    Json before = stats();
    Answer gone = c.PostJson("delete-user-account-and-feedback",
                             {{"leaving_feedback", "I found another app"}});
    EXPECT_EQ(gone.status, 200) << gone.body;
    Json after = stats();
    EXPECT_EQ(after["deletion_feedback"], before["deletion_feedback"].get<int>() + 1);
    EXPECT_EQ(after["users"], before["users"].get<int>() - 1);
    EXPECT_EQ(after["results"], before["results"].get<int>() - 1);
    EXPECT_EQ(c.Get("user?language_id=1").status, 401);
    EXPECT_EQ(c.PostJson("login", {{"email", "leaving@example.com"}, {"password", "longpassword"}})
                  .status,
              401);
}

TEST_F(AccountTest, ResetSaysNoMailWasSentWhateverTheAddress) {
    ServiceClient c(*service_);
    ASSERT_EQ(c.SignUp("Reset", "reset@example.com", "longpassword").status, 200);
    // Both requests name the same language, since the two bodies are compared whole and a
    // translated message would differ.
    Answer known =
        c.PostJson("reset-password", {{"email", "reset@example.com"}, {"language_id", 1}});
    Answer unknown =
        c.PostJson("reset-password", {{"email", "ghost@example.com"}, {"language_id", 1}});
    EXPECT_EQ(known.status, 200);
    // Identical bodies keep the answer from telling whether an address has an account.
    EXPECT_EQ(known.body, unknown.body);
    EXPECT_NE(known.json["message"].get<std::string>().find("no"), std::string::npos);
}

TEST_F(AccountTest, RefusalsSpeakTheLanguageTheBodyNames) {
    ServiceClient c(*service_);
    ASSERT_EQ(c.SignUp("Lina", "lina@example.com", "longpassword").status, 200);
    // The app puts language_id in the body of these requests; the query names none.
    struct Case {
        const char* path;
        Json body;
        const char* key;
    };
    // Covers a wrong password, an unknown address, a reset for a known address and a malformed
    // address, so each of these messages needs its translation.
    const Case cases[] = {
        {"login", {{"email", "lina@example.com"}, {"password", "nope-nope"}}, "message"},
        {"login", {{"email", "nobody@example.com"}, {"password", "nope-nope"}}, "message"},
        {"reset-password", {{"email", "lina@example.com"}}, "message"},
        {"reset-password", {{"email", "not an address"}}, "message"},
    };
    for (const Case& k : cases) {
        // The language ids 1 and 2 serve directly as indexes; element 0 stays unused.
        std::string text[3];
        for (int language : {1, 2}) {
            Json body = k.body;
            body["language_id"] = language;
            // A missing message becomes an empty string, which the check for text[1] below
            // reports.
            text[language] = c.PostJson(k.path, body).json.value(k.key, "");
        }
        SCOPED_TRACE(std::string(k.path) + " " + k.body.value("email", ""));
        EXPECT_FALSE(text[1].empty());
        EXPECT_NE(text[1], text[2]);
        // In UTF-8, 0xD8 and 0xD9 are the lead bytes of U+0600 to U+067F, where the basic Arabic
        // letters lie; one such byte is enough to pass.
        EXPECT_NE(text[2].find_first_of("\xd8\xd9"), std::string::npos)
            << text[2] << " is not Arabic";
    }
}

TEST_F(AccountTest, TheRequestLogHoldsNoSecrets) {
    ServiceClient c(*service_);
    ASSERT_EQ(c.SignUp("Logged", "logged@example.com", "VerySecretWord42").status, 200);
    ASSERT_EQ(c.Get("user?language_id=1").status, 200);
    // The service writes its line after the answer has gone out: give it a moment.
    // A fresh stream each time: inserting an empty file would leave one stream failed for good.
    std::stringstream log;
    // Waits at most 200 times 50 ms, about ten seconds. Running out is not an error here: the
    // expectations after the loop then report what is missing.
    for (int i = 0; i < 200; ++i) {
        std::ifstream in(service_->LogPath());
        std::stringstream now;
        now << in.rdbuf();
        log.str(now.str());
        // The request was sent with ?language_id=1, but the line looked for has the status right
        // after the path, so the log must leave out the query.
        if (log.str().find("GET /api/auth/user 200") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(log.str().find("POST /api/auth/signup 200"), std::string::npos);
    EXPECT_NE(log.str().find("GET /api/auth/user 200"), std::string::npos);
    // The password appears in no other case, so finding it could only come from this sign-up. The
    // token and the address below are likewise this account's own.
    EXPECT_EQ(log.str().find("VerySecretWord42"), std::string::npos);
    EXPECT_EQ(log.str().find(c.token), std::string::npos);
    EXPECT_EQ(log.str().find("logged@example.com"), std::string::npos);
}

}  // namespace
}  // namespace kq::testing
