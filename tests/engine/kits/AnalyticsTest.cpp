// Analytics events, screen views and the push token.
#include <sys/stat.h>

#include "tests/engine/kits/KitFixture.h"

namespace kq::kits {
namespace {

// The kit's availability is decided by a dependency check, and the tests compare what it records
// and returns before, after and without a successful one. Check and Token wrap the callback calls:
// each starts the request, runs Poll, and hands back what arrived. Events are read from the kit's
// own list and from the context log, and the push token is followed across a restart on the same
// data folder.
class AnalyticsTest : public KitTest {
  protected:
    AnalyticsKit& Analytics() { return *Kits().analytics; }
    DependencyStatus Check() {
        std::optional<DependencyStatus> status;
        Analytics().CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
        // The answer must wait for Poll and not arrive inside the call.
        EXPECT_FALSE(status);
        Poll();
        // If no callback came, this reads as Unavailable, so a test expecting Available still
        // fails.
        return status.value_or(DependencyStatus::Unavailable);
    }
    // An empty outer optional means the callback never ran, which differs from a callback that
    // reported false with an empty token.
    std::optional<std::pair<bool, std::string>> Token() {
        std::optional<std::pair<bool, std::string>> got;
        Analytics().GetToken([&](bool ok, const std::string& t) { got.emplace(ok, t); });
        Poll();
        return got;
    }
};

TEST_F(AnalyticsTest, EventsCountOnlyOnceTheKitIsAvailable) {
    Analytics().LogEvent("MainMenu_App");
    EXPECT_TRUE(Analytics().LoggedEvents().empty());
    EXPECT_EQ(Check(), DependencyStatus::Available);
    Analytics().LogEvent("Stat_Fish Arithmetic");
    Analytics().LogEvent("level_end", {{"level", std::int64_t{3}}, {"score", 12.5}});
    Analytics().LogScreenView("Settings", "SettingsHandler");
    const auto& events = Analytics().LoggedEvents();
    // ASSERT, because the lines below index into the list. The event sent before the check is not
    // among the three.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "Stat_Fish Arithmetic");
    EXPECT_EQ(std::get<std::int64_t>(events[1].parameters[0].value), 3);
    EXPECT_EQ(events[2].name, AnalyticsKit::kScreenViewEvent);
    EXPECT_EQ(events[2].parameters[0].name, AnalyticsKit::kParameterScreenName);
    EXPECT_EQ(std::get<std::string>(events[2].parameters[1].value), "SettingsHandler");
    // The dropped event leaves no LogEvent entry in the log either.
    EXPECT_EQ(Context().Log().Find("analytics", "LogEvent").size(), 3u);
}

TEST_F(AnalyticsTest, UnavailableKitDropsEventsAndGivesNoToken) {
    Configure("analytics", "dependencies", "unavailable");
    EXPECT_EQ(Check(), DependencyStatus::Unavailable);
    Analytics().LogEvent("SIGN_IN");
    EXPECT_TRUE(Analytics().LoggedEvents().empty());
    const auto token = Token();
    ASSERT_TRUE(token);
    EXPECT_FALSE(token->first);
    EXPECT_TRUE(token->second.empty());
}

TEST_F(AnalyticsTest, TokenIsKeptPerInstallOwnerOnlyAndNeverLogged) {
    Check();
    const auto first = Token();
    ASSERT_TRUE(first && first->first);
    EXPECT_GE(first->second.size(), 16u);
    EXPECT_EQ(AllLogText().find(first->second), std::string::npos);
    struct stat st {};
    ASSERT_EQ(stat((dir / "kits" / "push-token").c_str(), &st), 0);
    // The mask keeps only the permission bits: the owner may read and write, nobody else has
    // access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    set.reset();  // a new start of the app on the same data folder
    Check();
    // The same token must come back from the data folder, as a new one per start would differ.
    EXPECT_EQ(Token()->second, first->second);

    // A token is already stored at this point, yet the configured error still makes the request
    // fail.
    Configure("analytics", "token", "error");
    EXPECT_FALSE(Token()->first);
}

}  // namespace
}  // namespace kq::kits
