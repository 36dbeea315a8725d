// The service's store on a real SQLite file: batched work from many threads, each piece kept or
// rolled back on its own; answers kept for Idempotency-Keys forgotten once they are old.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ServiceData.h"
#include "tests/testservice/Client.h"
#include "testservice/CoalescedLog.h"
#include "testservice/Database.h"
#include "testservice/Service.h"

namespace kq::testing {
namespace {

using service::Database;
using service::DbError;

struct TempFolder {
    std::string path;
    TempFolder() {
        char name[] = "/tmp/kq-store-XXXXXX";
        path = mkdtemp(name) ? name : "";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Reads one number from the file on a connection of its own, as another process would.
std::int64_t Count(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::int64_t n = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return n;
}

// Many threads at once, every fifth piece failing after its insert: the failed ones leave
// nothing, every other one is committed when Batched returns (for a connection of another file
// layer and for the store's own readers), and a transaction of its own inside batched work is
// refused instead of waiting forever on the lock its batch holds. The commits' log writes were
// gathered: fewer writes reached the file than SQLite made.
TEST(StoreTest, BatchedWorkKeepsOrDropsEachPieceAlone) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string file = folder.path + "/store.sqlite";
    Database db;
    db.Open(file);
    constexpr int kThreads = 16, kEach = 40;
    std::atomic<int> kept{0}, refused{0}, wrong{0};
    const auto before = service::CoalescedLogCounted();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                const std::string name = std::to_string(t) + "-" + std::to_string(i);
                const bool fail = i % 5 == 0;
                try {
                    db.Batched([&] {
                        db.Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES (?1)",
                               {name});
                        if (fail) throw std::runtime_error("refused");
                    });
                    ++kept;
                    // Committed: another connection sees it already.
                    if (Count(file,
                              "SELECT count(*) FROM deletion_feedback WHERE leaving_feedback = '" +
                                  name + "'") != 1)
                        ++wrong;
                    auto read = db.ReadOne(
                        "SELECT count(*) FROM deletion_feedback WHERE leaving_feedback = ?1",
                        {name});
                    if (!read || read->Int(0) != 1) ++wrong;
                } catch (const std::runtime_error& e) {
                    (std::string(e.what()) == "refused" ? refused : wrong)++;
                }
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(refused.load(), kThreads * kEach / 5);
    EXPECT_EQ(kept.load(), kThreads * kEach - refused.load());
    EXPECT_EQ(Count(file, "SELECT count(*) FROM deletion_feedback"), kept.load());
    EXPECT_EQ(
        Count(file, "SELECT count(*) FROM deletion_feedback WHERE leaving_feedback LIKE '%-0'"), 0);
    const auto after = service::CoalescedLogCounted();
    EXPECT_GT(after.flushes, before.flushes);
    EXPECT_GE(after.writes - before.writes, 2 * (after.flushes - before.flushes));
    EXPECT_EQ(after.failures, before.failures);

    EXPECT_THROW(db.Batched([&] { service::Transaction inner(db); }), DbError);
    db.Close();
    EXPECT_THROW(db.Batched([] {}), DbError) << "a closed store takes no work";
}

// Work that has the store to itself runs without a savepoint: when it fails after a change, the
// change is still undone, and the store goes on taking work.
TEST(StoreTest, ALonePieceThatFailsLeavesNothing) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string file = folder.path + "/store.sqlite";
    Database db;
    db.Open(file);
    auto add = [&](const std::string& text, bool fail) {
        db.Batched([&] {
            db.Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES (?1)", {text});
            if (fail) throw std::runtime_error("refused");
        });
    };
    add("first", false);
    EXPECT_THROW(add("failed", true), std::runtime_error);
    // A statement failing inside SQLite itself (a NOT NULL column) is undone the same way.
    EXPECT_THROW(db.Batched([&] {
        db.Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES ('half')");
        db.Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES (NULL)");
    }),
                 DbError);
    add("last", false);
    EXPECT_EQ(Count(file,
                    "SELECT group_concat(leaving_feedback, ',') = 'first,last' FROM "
                    "deletion_feedback"),
              1);
}

// Past a thousand pages in the log, its pages are copied back into the file on the checkpoint
// thread, so that the log starts over instead of growing with every write.
TEST(StoreTest, TheLogIsCopiedIntoTheFileAsItGrows) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string file = folder.path + "/store.sqlite";
    Database db;
    db.Open(file);
    const std::string text(3000, 'x');
    for (int i = 0; i < 2000; ++i)
        db.Batched([&] {
            db.Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES (?1)", {text});
        });
    auto size = [](const std::string& path) {
        std::error_code ec;
        auto n = std::filesystem::file_size(path, ec);
        return ec ? std::uintmax_t(0) : n;
    };
    // The copy runs on its own thread: give it time on a loaded machine.
    for (int wait = 0; wait < 200 && size(file) < 4'000'000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GE(size(file), 4'000'000u) << "the rows are still only in the log";
    EXPECT_EQ(Count(file, "SELECT count(*) FROM deletion_feedback"), 2000);
}

// Kept answers older than a month are forgotten when the service starts; newer ones stay.
TEST(StoreTest, OldKeptAnswersAreForgottenAtStart) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    service::ServiceOptions options;
    options.data_dir = folder.path;
    options.log = false;
    const std::string file = folder.path + "/service.sqlite";
    {
        service::Service first(options);
        std::string error;
        ASSERT_TRUE(first.Start(&error)) << error;
        first.Stop();
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO idempotency VALUES (1, 'user-game-status', 'old', 200, "
                               "'{}', '2026-01-01 10:00:00');"
                               "INSERT INTO idempotency VALUES (1, 'user-game-status', 'new', 200, "
                               "'{}', '2026-01-20 10:00:00');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    service::Service second(options);
    second.SetToday("2026-02-15");  // 45 and 26 days later
    std::string error;
    ASSERT_TRUE(second.Start(&error)) << error;
    second.Stop();
    EXPECT_EQ(Count(file, "SELECT count(*) FROM idempotency WHERE key = 'old'"), 0);
    EXPECT_EQ(Count(file, "SELECT count(*) FROM idempotency WHERE key = 'new'"), 1);
}

// A running service forgets old kept answers as new ones come: a result resent with a key
// that old is a new result, one resent with a recent key is still answered as before.
TEST(StoreTest, OldKeptAnswersAreForgottenAsNewOnesCome) {
    LocalService service;
    ASSERT_TRUE(service.ok()) << service.error();
    ServiceClient client(service);
    client.KeepAlive();
    ASSERT_EQ(client.SignUp("Keeper", "keeper@example.com", "longpassword").status, 200);
    const Json play{{"game_id", 3}, {"score", 40}, {"time", "00:01:00"}};
    auto post = [&](const std::string& key) {
        client.extraHeaders = {{"Idempotency-Key", key}};
        return client.PostJson("user-game-status", play).status;
    };
    ASSERT_EQ(post("old"), 200);
    ASSERT_EQ(post("recent"), 200);
    ASSERT_TRUE(ServiceSql(service,
                           "UPDATE idempotency SET created_at = datetime('now', 'localtime', "
                           "'-40 days') WHERE key = 'old'"));
    for (int i = 0; i < 100; ++i) ASSERT_EQ(post("k-" + std::to_string(i)), 200);
    EXPECT_EQ(ServiceInt(service, "SELECT count(*) FROM idempotency WHERE key = 'old'"), 0);
    EXPECT_EQ(ServiceInt(service, "SELECT count(*) FROM idempotency"), 101);
    const int results = ServiceInt(service, "SELECT count(*) FROM results");
    ASSERT_EQ(post("recent"), 200);
    EXPECT_EQ(ServiceInt(service, "SELECT count(*) FROM results"), results) << "still kept";
    ASSERT_EQ(post("old"), 200);
    EXPECT_EQ(ServiceInt(service, "SELECT count(*) FROM results"), results + 1);
}

}  // namespace
}  // namespace kq::testing
