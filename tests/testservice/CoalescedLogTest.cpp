// The store's log written a commit at a time: what a commit answered is in the file for every other
// connection and survives the process dying; a write that fails reaches the committing caller.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/files/TempFolder.h"
#include "testservice/CoalescedLog.h"
#include "testservice/Database.h"

namespace kq::testing {
namespace {

using service::Database;
using service::DbError;

// The first column of a query's first row, on a connection of its own through SQLite's own file
// layer, as another process would read it.
std::string Ask(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string answer = "no answer";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            answer = sqlite3_errmsg(db);
        else if (sqlite3_step(s) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return answer;
}

// Row i; sizes vary so that commits span one page or several.
std::string Row(int i) {
    return "row " + std::to_string(i) + " " + std::string(size_t(i % 7) * 900, 'x');
}

void Insert(Database& db, const std::string& text) {
    db.Batched(
        [&] { db.Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES (?1)", {text}); });
}

// Rows numbered below n that are in the file.
std::string RowsBelow(const std::string& file, int n) {
    return Ask(file,
               "SELECT count(*) FROM deletion_feedback WHERE leaving_feedback LIKE 'row %' AND "
               "CAST(substr(leaving_feedback, 5) AS INTEGER) < " +
                   std::to_string(n));
}

// What a forked child sent through its pipe (pairs of numbers) and how it ended.
struct ChildRun {
    std::vector<std::pair<int, int>> reports;
    int status = 0;
};

// Runs `child` in a forked process that reports through `send`; kills it once it sent `killAt`
// reports (never when negative).
ChildRun InChild(const std::function<void(const std::function<void(int, int)>& send)>& child,
                 int killAt = -1) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        child([&](int what, int value) {
            int pair[2] = {what, value};
            if (write(fds[1], pair, sizeof pair) != sizeof pair) _exit(3);
        });
        _exit(0);
    }
    close(fds[1]);
    int pair[2];
    while (read(fds[0], pair, sizeof pair) == sizeof pair) {
        run.reports.emplace_back(pair[0], pair[1]);
        if (int(run.reports.size()) == killAt) kill(pid, SIGKILL);
    }
    close(fds[0]);
    waitpid(pid, &run.status, 0);
    return run;
}

enum Report { kCommitted, kRefused, kFailedFlushes, kCommittedAfter };

// A child commits rows and reports each one that returned; it ends without closing the store,
// by _exit right after a commit or killed by the parent while committing. Every reported row is
// in the file afterwards, which is whole.
TEST(CoalescedLogTest, EveryAnsweredCommitOutlivesTheProcess) {
    struct Case {
        const char* name;
        int exitAfter;  // the child's last row, or -1
        int killAt;     // reports after which the parent kills it, or -1
    };
    for (const Case& c :
         {Case{"exits after its last commit", 120, -1}, Case{"killed while committing", -1, 120}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_FALSE(folder.path().empty());
        const std::string file = folder / "store.sqlite";
        ChildRun run = InChild(
            [&](const auto& send) {
                Database db;
                db.Open(file);
                for (int i = 0;; ++i) {
                    try {
                        Insert(db, Row(i));
                    } catch (const std::exception&) {
                        _exit(2);
                    }
                    send(kCommitted, i);
                    if (i == c.exitAfter) _exit(0);
                }
            },
            c.killAt);
        if (c.exitAfter >= 0)
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
        else
            EXPECT_TRUE(WIFSIGNALED(run.status)) << run.status;
        ASSERT_GE(run.reports.size(), 120u);
        const int reported = int(run.reports.size());
        EXPECT_EQ(run.reports.back().second, reported - 1);
        EXPECT_EQ(Ask(file, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(RowsBelow(file, reported), std::to_string(reported));
    }
}

// A child commits rows until its log may grow no further (a file size limit stands in for a full
// disk): the commit whose log write fails is refused to its caller and leaves nothing, the ones
// before stay, and once there is room again the store commits as before.
TEST(CoalescedLogTest, AFailedLogWriteRefusesItsCommit) {
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string file = folder / "store.sqlite";
    ChildRun run = InChild([&](const auto& send) {
        Database db;
        db.Open(file);
        for (int i = 0; i < 5; ++i) {
            Insert(db, Row(i));
            send(kCommitted, i);
        }
        struct stat log {};
        if (stat((file + "-wal").c_str(), &log) != 0) _exit(4);
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        rlimit room{}, limited{};
        getrlimit(RLIMIT_FSIZE, &room);
        limited = room;
        limited.rlim_cur = rlim_t(log.st_size) + 20000;
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0) _exit(5);
        const auto failuresBefore = service::CoalescedLogCounted().failures;
        for (int i = 5; i < 100; ++i) {
            try {
                Insert(db, Row(i) + std::string(3000, 'y'));
            } catch (const DbError&) {
                send(kRefused, i);
                break;
            }
            send(kCommitted, i);
        }
        send(kFailedFlushes, int(service::CoalescedLogCounted().failures - failuresBefore));
        setrlimit(RLIMIT_FSIZE, &room);
        try {
            Insert(db, "after");
            send(kCommittedAfter, 0);
        } catch (const std::exception&) {
        }
    });
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    int committed = 0;
    bool refused = false, after = false;
    int failedFlushes = 0;
    for (auto [what, value] : run.reports) {
        committed += what == kCommitted;
        refused = refused || what == kRefused;
        after = after || what == kCommittedAfter;
        if (what == kFailedFlushes) failedFlushes = value;
    }
    ASSERT_TRUE(refused) << "every commit was answered as done";
    EXPECT_GE(failedFlushes, 1) << "the failure was not met writing the gathered log";
    EXPECT_GE(committed, 5);
    EXPECT_TRUE(after) << "the store did not recover once there was room";
    EXPECT_EQ(Ask(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(
        Ask(file, "SELECT count(*) FROM deletion_feedback WHERE leaving_feedback LIKE 'row %'"),
        std::to_string(committed));
    EXPECT_EQ(Ask(file, "SELECT count(*) FROM deletion_feedback WHERE leaving_feedback = 'after'"),
              "1");
}

// A transaction larger than the write buffer and than the page cache: pages spill into the log
// before the commit, are read back from it and rewritten in place. Another connection finds the
// committed rows as written and nothing of the one rolled back.
TEST(CoalescedLogTest, ATransactionLargerThanTheBufferIsWrittenWhole) {
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string file = folder / "store.sqlite";
    Database db;
    db.Open(file);
    db.Run("PRAGMA cache_size = 10");
    const std::string text(3000, 'a');
    db.Batched([&] {
        for (int i = 0; i < 300; ++i)
            db.Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES (?1)",
                   {std::to_string(i) + text});
        db.Run("UPDATE deletion_feedback SET leaving_feedback = 'b' || leaving_feedback");
    });
    EXPECT_THROW(db.Batched([&] {
        for (int i = 0; i < 300; ++i)
            db.Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES ('gone')");
        throw DbError("given up");
    }),
                 DbError);
    EXPECT_EQ(Ask(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Ask(file, "SELECT count(*) FROM deletion_feedback WHERE leaving_feedback LIKE 'b%'"),
              "300");
    EXPECT_EQ(Ask(file, "SELECT count(*) FROM deletion_feedback"), "300");
    EXPECT_EQ(Ask(file, "SELECT sum(length(leaving_feedback)) FROM deletion_feedback"),
              std::to_string(300 * 3001 + 10 + 90 * 2 + 200 * 3));
    auto read = db.ReadOne("SELECT count(*) FROM deletion_feedback");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Int(0), 300);
}

}  // namespace
}  // namespace kq::testing
