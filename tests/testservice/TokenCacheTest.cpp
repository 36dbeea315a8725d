// The service's memory of checked tokens: expiry, forgetting, and a read that raced a sign-out.
#include <gtest/gtest.h>

#include "testservice/TokenCache.h"

namespace kq::testing {
namespace {

using service::TokenCache;

TEST(TokenCacheTest, KeptTokensLastUntilTheirExpiryOrUntilForgotten) {
    TokenCache cache;
    cache.Keep("a", 1, "2030-01-01 00:00:00", cache.Generation());
    cache.Keep("b", 1, "2030-01-01 00:00:00", cache.Generation());
    cache.Keep("c", 2, "2030-01-01 00:00:00", cache.Generation());
    struct Case {
        const char* digest;
        const char* now;
        std::optional<std::int64_t> user;
    } cases[] = {
        {"a", "2029-12-31 23:59:59", 1},
        {"a", "2030-01-01 00:00:00", std::nullopt},  // expired at that second, as in the store
        {"c", "2026-12-28 10:00:00", 2},
        {"unknown", "2026-12-28 10:00:00", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(cache.Find(c.digest, c.now), c.user) << c.digest;

    cache.ForgetUser(1);
    EXPECT_FALSE(cache.Find("a", "2026-12-28 10:00:00"));
    EXPECT_FALSE(cache.Find("b", "2026-12-28 10:00:00"));
    EXPECT_EQ(cache.Find("c", "2026-12-28 10:00:00"), 2) << "another user's token stays";
    cache.Forget("c");
    EXPECT_FALSE(cache.Find("c", "2026-12-28 10:00:00"));
}

// A request read its token from the store, then the token was signed out and forgotten before the
// request kept what it read: the signed-out token must not come back.
TEST(TokenCacheTest, ATokenReadBeforeASignOutIsNotKeptAfterIt) {
    TokenCache cache;
    const auto before = cache.Generation();
    cache.Forget("a");
    cache.Keep("a", 1, "2030-01-01 00:00:00", before);
    EXPECT_FALSE(cache.Find("a", "2026-12-28 10:00:00"));
    cache.Keep("a", 1, "2030-01-01 00:00:00", cache.Generation());
    EXPECT_EQ(cache.Find("a", "2026-12-28 10:00:00"), 1);
}

}  // namespace
}  // namespace kq::testing
