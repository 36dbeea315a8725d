// Faults put on routes for tests, by the test route and by the command line.
#include <gtest/gtest.h>

#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

TEST(FaultTest, TestRouteFaultsHitTheirRouteOnly) {
    LocalService service;
    ASSERT_TRUE(service.ok()) << service.error();
    ServiceClient c(service);
    auto fault = [&](const Json& rule) {
        ASSERT_EQ(c.Raw("POST", "/test/faults", rule.dump()).status, 200);
    };

    fault({{"route", "get-languages"},
           {"status", 503},
           {"body", "{\"status\":\"error\",\"message\":\"down\"}"}});
    Answer down = c.Get("get-languages");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.json["message"], "down");
    EXPECT_EQ(c.Post("global-countries?language_id=1").status, 200);

    fault({{"route", "get-languages"}, {"malformed", true}});
    Answer broken = c.Get("get-languages");
    EXPECT_EQ(broken.status, 200);
    EXPECT_TRUE(broken.json.is_discarded());

    fault({{"route", "get-languages"}, {"drop", true}});
    EXPECT_EQ(c.Get("get-languages").status, 0);  // the client sees a failed transfer

    fault({{"route", "get-languages"}, {"delay_ms", 200}, {"times", 1}});
    Answer late = c.Get("get-languages");
    EXPECT_EQ(late.status, 200);
    EXPECT_EQ(late.json["status"], "success");

    fault({{"route", "game-list"}, {"status", 500}});
    ASSERT_EQ(c.Raw("DELETE", "/test/faults").status, 200);
    EXPECT_EQ(c.Get("get-languages").status, 200);
}

TEST(FaultTest, CommandLineFaultWithACount) {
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

TEST(FaultTest, AMalformedFaultOptionStopsTheStart) {
    LocalService service({"--fault", "get-languages=explode"});
    EXPECT_FALSE(service.ok());
}

}  // namespace
}  // namespace kq::testing
