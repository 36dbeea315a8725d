// What the service answers the older client: its JSON sign-up, legal pages, text address and the
// social refusal text it reads.
#include <gtest/gtest.h>

#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

class LegacyRoutesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { service_ = new LocalService(); }
    static void TearDownTestSuite() {
        delete service_;
        service_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(service_->ok()) << service_->error(); }
    static LocalService* service_;
};
LocalService* LegacyRoutesTest::service_ = nullptr;

// The older client's sign-up body: every field of its record, name and avatar left empty.
Json OlderSignUp(const std::string& email, const std::string& password,
                 const std::string& confirmation) {
    return {{"name", ""},
            {"email", email},
            {"password", password},
            {"password_confirmation", confirmation},
            {"age", 0},
            {"gender", ""},
            {"option_phone_number", ""},
            {"country_code", ""},
            {"language_id", 2},
            {"avatar", ""}};
}

TEST_F(LegacyRoutesTest, JsonSignUpTakesItsNameFromTheAddressAndChecksLikeTheForm) {
    ServiceClient c(*service_);
    Answer up = c.PostJson("signup", OlderSignUp("older.user@example.com", "secret12", "secret12"));
    ASSERT_EQ(up.status, 200) << up.body;
    EXPECT_EQ(up.json["status"], "success");
    EXPECT_EQ(up.json["data"]["name"], "older.user");
    EXPECT_FALSE(up.json["data"]["access_token"].get<std::string>().empty());
    // The same address signs in through "login" with the older record.
    Answer in = c.PostJson("login", {{"email", "older.user@example.com"},
                                     {"password", "secret12"},
                                     {"remeber_me", true},
                                     {"language_id", 2}});
    EXPECT_EQ(in.status, 200) << in.body;

    struct Case {
        Json body;
        const char* field;
    } cases[] = {
        {OlderSignUp("", "secret12", "secret12"), "email"},
        {OlderSignUp("short@example.com", "secret", "secret"), "password"},
        {OlderSignUp("mismatch@example.com", "secret12", "secret13"), "password"},
        {OlderSignUp("older.user@example.com", "secret12", "secret12"), "email"},
    };
    for (const Case& k : cases) {
        Answer refused = c.PostJson("signup", k.body);
        EXPECT_EQ(refused.status, 422) << k.body.dump();
        EXPECT_FALSE(refused.json["errors"][k.field].empty()) << refused.body;
    }
    Answer wrongType = c.PostJson("signup", {{"email", Json::array()}});
    EXPECT_EQ(wrongType.status, 422);
    EXPECT_EQ(c.Post("signup", "[1,2]").status, 400);
}

TEST_F(LegacyRoutesTest, LegalPagesAreFlatRecordsInTheAskedLanguage) {
    ServiceClient c(*service_);
    Answer terms = c.Post("get-terms-conditions?language_id=1");
    ASSERT_EQ(terms.status, 200) << terms.body;
    EXPECT_EQ(terms.json["tc_heading_app"], "Terms of use");
    for (const char* key : {"tc_intro_app", "tc_rules_app", "tc_general_app", "tc_contact_us_app"})
        EXPECT_FALSE(terms.json[key].get<std::string>().empty()) << key;
    Answer arabic = c.Post("get-terms-conditions?language_id=2");
    EXPECT_NE(arabic.json["tc_intro_app"], terms.json["tc_intro_app"]);

    Answer privacy = c.Post("get-privacy-policy?language_id=1");
    ASSERT_EQ(privacy.status, 200);
    for (int n = 1; n <= 16; ++n) {
        std::string key = "paragraph_" + std::to_string(n);
        EXPECT_FALSE(privacy.json[key].get<std::string>().empty()) << key;
    }
}

TEST_F(LegacyRoutesTest, BothTextAddressesServeOneRecordAndVersion) {
    ServiceClient c(*service_);
    Answer current = c.Get("get-app-translate?language_id=2");
    Answer older = c.Get("get-app-translate-test?language_id=2");
    ASSERT_EQ(older.status, 200);
    EXPECT_EQ(older.body, current.body);
    EXPECT_EQ(older.json["version"], c.Post("get-version?language_id=2").json["version"]);
}

TEST_F(LegacyRoutesTest, ASocialRefusalCarriesItsTextInErrorMessage) {
    ServiceClient c(*service_);
    Answer refused = c.PostJson(
        "sociallogin", {{"platform", "facebook"}, {"token", "forged"}, {"platform_id", "x"}});
    EXPECT_EQ(refused.status, 401);
    EXPECT_FALSE(refused.json["errorMessage"].get<std::string>().empty());
    EXPECT_EQ(refused.json["errorMessage"], refused.json["message"]);
}

}  // namespace
}  // namespace kq::testing
