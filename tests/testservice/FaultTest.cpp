// Faults put on routes for tests, by the test route and by the command line.
#include <gtest/gtest.h>

#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

// Makes chosen routes misbehave and checks what a client then sees, from a fixed status or a
// dropped connection to a real answer bent after its route has run. Rules arrive as JSON posted to
// /test/faults or as --fault options of the form route*count=kind, where the count may be left
// out. Each test starts its own service, so a rule still in force cannot reach another test. In an
// Answer, status 0 stands for a failed transfer and a discarded json value for a body that does
// not parse.
TEST(FaultTest, TestRouteFaultsHitTheirRouteOnly) {
    LocalService service;
    ASSERT_TRUE(service.ok()) << service.error();
    ServiceClient c(service);
    auto fault = [&](const Json& rule) {
        // A failed ASSERT_ leaves only this lambda; the test itself goes on with the next step.
        ASSERT_EQ(c.Raw("POST", "/test/faults", rule.dump()).status, 200);
    };

    fault({{"route", "get-languages"},
           {"status", 503},
           {"body", "{\"status\":\"error\",\"message\":\"down\"}"}});
    Answer down = c.Get("get-languages");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.json["message"], "down");
    EXPECT_EQ(c.Post("global-countries?language_id=1").status, 200);

    // The rule before had no count, yet the answer now has status 200: a new rule for a route
    // takes over from the one in force.
    fault({{"route", "get-languages"}, {"malformed", true}});
    Answer broken = c.Get("get-languages");
    EXPECT_EQ(broken.status, 200);
    EXPECT_TRUE(broken.json.is_discarded());

    fault({{"route", "get-languages"}, {"drop", true}});
    EXPECT_EQ(c.Get("get-languages").status, 0);  // the client sees a failed transfer

    // A delay changes nothing in the answer itself: it still comes with status 200 and its usual
    // content.
    fault({{"route", "get-languages"}, {"delay_ms", 200}, {"times", 1}});
    Answer late = c.Get("get-languages");
    EXPECT_EQ(late.status, 200);
    EXPECT_EQ(late.json["status"], "success");

    fault({{"route", "game-list"}, {"status", 500}});
    ASSERT_EQ(c.Raw("DELETE", "/test/faults").status, 200);
    EXPECT_EQ(c.Get("get-languages").status, 200);
}

TEST(FaultTest, CommandLineFaultWithACount) {
    // "*2" spends the rule on two requests, so the answers run 502, 502, 200. The rule gives no
    // body, and the service supplies one whose status is "error".
    LocalService service(
        {"--fault", "get-languages*2=status:502", "--fault", "get-eula-terms=drop"});
    ASSERT_TRUE(service.ok()) << service.error();
    ServiceClient c(service);
    EXPECT_EQ(c.Get("get-languages").status, 502);
    Answer second = c.Get("get-languages");
    EXPECT_EQ(second.status, 502);
    EXPECT_EQ(second.json["status"], "error");
    EXPECT_EQ(c.Get("get-languages").status, 200);
    EXPECT_EQ(c.Post("get-eula-terms?language_id=1").status, 0);
}

// Bent answers: the route runs and stores, and its answer comes back out of shape.
TEST(FaultTest, BentAnswersKeepTheRoutesEffect) {
    LocalService service({"--fault", "signup*1=nulls", "--fault", "get-languages*1=types",
                          "--fault", "global-countries*1=huge", "--fault", "get-version*1=empty"});
    ASSERT_TRUE(service.ok()) << service.error();
    ServiceClient c(service);

    Answer signup = c.PostForm("signup", {{"name", "Nell"},
                                          {"email", "nell@example.com"},
                                          {"password", "nell-pass-1"},
                                          {"password_confirmation", "nell-pass-1"},
                                          {"language_id", "1"},
                                          {"country_code", "UAE"},
                                          {"option_phone_number", ""}});
    EXPECT_EQ(signup.status, 200);
    EXPECT_EQ(signup.json["status"], "success");
    EXPECT_TRUE(signup.json["data"].is_null());
    EXPECT_TRUE(signup.json["message"].is_null());
    // The bent sign-up answer has lost its data, so the stored account is looked for in the
    // service's own counts.
    Answer stats = c.Raw("GET", "/test/stats");
    EXPECT_EQ(stats.json["data"]["users"].get<int>() > 0, true) << "the account was stored";

    Answer languages = c.Get("get-languages");
    EXPECT_EQ(languages.json["status"], "success");
    EXPECT_TRUE(languages.json["data"].is_object()) << "a list became an object";

    Answer countries = c.Post("global-countries?language_id=1");
    EXPECT_EQ(countries.json["status"], "success");
    // 5 * 1024 * 1024 is 5,242,880 bytes in one text, while the members around it keep their
    // shape.
    EXPECT_EQ(countries.json["message"].get<std::string>().size(), 5u * 1024 * 1024);
    EXPECT_TRUE(countries.json["data"].is_array()) << "the rest as it was";

    Answer version = c.Post("get-version?language_id=1");
    EXPECT_EQ(version.status, 200);
    EXPECT_EQ(version.body, "");
    EXPECT_EQ(c.Post("get-version?language_id=1").json["status"], "success") << "one hit only";
}

// "lost": the route acts, then its connection closes before any byte of the answer; "hangup":
// the whole answer arrives, then the connection closes.
TEST(FaultTest, LostAndHungUpConnections) {
    LocalService service({"--fault", "signup*1=lost", "--fault", "get-languages*1=hangup"});
    ASSERT_TRUE(service.ok()) << service.error();
    ServiceClient c(service);
    c.KeepAlive();
    Answer lost = c.SignUp("Lou", "lou@example.com", "lou-pass-12");
    EXPECT_EQ(lost.status, 0);
    EXPECT_EQ(lost.body, "");
    // A second client, not touched by the closed connection, repeats the same sign-up. Status 200
    // here would mean the first one had not been stored.
    ServiceClient fresh(service);
    Answer again = fresh.SignUp("Lou", "lou@example.com", "lou-pass-12");
    EXPECT_EQ(again.status, 422) << "the first sign-up was stored: " << again.body;

    Answer hung = c.Get("get-languages");
    EXPECT_EQ(hung.status, 200);
    EXPECT_EQ(hung.json["status"], "success");
    EXPECT_EQ(fresh.Get("get-languages").status, 200);
}

// "explode" is no known kind. "nulls" is one, but unlike "status:502" it takes no argument, so the
// added ":1" must stop the start as well.
TEST(FaultTest, AMalformedFaultOptionStopsTheStart) {
    LocalService service({"--fault", "get-languages=explode"});
    EXPECT_FALSE(service.ok());
    LocalService withArgument({"--fault", "get-languages=nulls:1"});
    EXPECT_FALSE(withArgument.ok());
}

}  // namespace
}  // namespace kq::testing
