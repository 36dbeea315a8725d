// Twenty clients post results for ten seconds: no error and no lost result.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

// Signs up twenty accounts one after another, then lets one thread per account post results until
// a common deadline and compares the accepted answers with the service's own count. Each thread
// has its own client and takes over just the token of its account. The counters are atomic, the
// first failure text is guarded by a mutex, and the totals are read after all threads have joined.
TEST(LoadTest, TwentyClientsForTenSecondsLoseNothing) {
    LocalService service({"--quiet"});
    ASSERT_TRUE(service.ok()) << service.error();
    constexpr int kClients = 20;
    std::vector<std::string> tokens;
    for (int i = 0; i < kClients; ++i) {
        ServiceClient c(service);
        ASSERT_EQ(c.SignUp("Load " + std::to_string(i), "load" + std::to_string(i) + "@example.com",
                           "longpassword")
                      .status,
                  200);
        tokens.push_back(c.token);
    }
    std::atomic<int> sent{0}, failed{0};
    std::mutex firstFailureLock;
    std::string firstFailure;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
        threads.emplace_back([&, i] {
            ServiceClient c(service);
            c.KeepAlive();
            c.token = tokens[size_t(i)];
            int n = 0;
            while (std::chrono::steady_clock::now() < until) {
                // Game ids cycle through 1 to 24: n = 23 gives 24 and n = 24 gives 1 again. The
                // score rises with each post.
                Json result = {{"game_id", 1 + (n % 24)}, {"score", 10 + n},
                               {"highscore", 10 + n},     {"unlock_level", 1},
                               {"time", "00:01:00"},      {"training_group", ""}};
                Answer a = c.PostJson("user-game-status", result);
                (a.status == 200 ? sent : failed)++;
                if (a.status != 200) {
                    std::lock_guard hold(firstFailureLock);
                    if (firstFailure.empty())
                        firstFailure = "status " + std::to_string(a.status) + ": " + a.body;
                }
                ++n;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failed.load(), 0) << "first failure: " << firstFailure;
    EXPECT_GT(sent.load(), kClients);
    ServiceClient c(service);
    // The counts must match exactly: a smaller one means lost results, a larger one results stored
    // twice. This works because the service was started for this test alone.
    EXPECT_EQ(c.Raw("GET", "/test/stats").json["data"]["results"].get<int>(), sent.load());
}

}  // namespace
}  // namespace kq::testing
