// The service's SQLite store: one connection, cached prepared statements, bound parameters only.
#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kq::service {

struct DbError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value bound to a statement parameter or read from a column.
using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// One result row; columns by index.
struct DbRow {
    std::vector<DbValue> columns;
    std::int64_t Int(size_t i) const;
    double Real(size_t i) const;
    std::string Text(size_t i) const;
    bool IsNull(size_t i) const;
};

class Database {
  public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating when missing) the file and brings the schema up to date.
    void Open(const std::string& path);
    void Close();

    // Every statement goes through here: text with ?1, ?2... placeholders and the values to bind.
    std::vector<DbRow> Query(const std::string& sql, const std::vector<DbValue>& args = {});
    std::optional<DbRow> QueryOne(const std::string& sql, const std::vector<DbValue>& args = {});
    // Runs a statement that returns no rows; the number of rows it changed.
    int Run(const std::string& sql, const std::vector<DbValue>& args = {});
    std::int64_t LastInsertId() const;
    // A read outside any transaction, on a connection of the calling thread's own: it sees what
    // was committed and runs beside the writer, without the lock (the file is in WAL mode).
    std::optional<DbRow> ReadOne(const std::string& sql, const std::vector<DbValue>& args = {});

    // The lock every request holds for the length of its transaction.
    std::mutex& Lock() { return lock_; }

    // Runs `work` inside a savepoint of a transaction it shares with the work queued beside it:
    // what throws is rolled back alone and rethrown here; the rest is committed at once, and this
    // returns when it is. Throws DbError when that commit failed. The work may run on another
    // caller's thread. Meant for short work: everything queued behind it waits.
    void Batched(const std::function<void()>& work);

  private:
    struct Reader;
    struct Job;
    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    void CheckpointLoop(sqlite3* connection);
    void RunBatch(std::vector<Job*>& jobs);
    void StopThreads();
    static std::vector<DbRow> Rows(sqlite3* db, sqlite3_stmt* s, const std::vector<DbValue>& args);
    sqlite3_stmt* Prepared(const std::string& sql);
    void Exec(const char* sql);
    void Migrate();

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::mutex lock_;
    std::string path_;
    const char* vfs_ = nullptr;  // the file layer every connection to the file goes through
    // Tells this opening of the file from an earlier one (reading connections follow it).
    std::uint64_t opening_ = 0;

    // The log is copied back into the file on a thread of its own, so that no commit waits for
    // that copy and the syncs it ends with.
    std::thread checkpointer_;
    std::mutex checkpoint_lock_;
    std::condition_variable checkpoint_wanted_;
    bool checkpoint_due_ = false;
    bool checkpoint_closing_ = false;

    // Batched work waiting for the store, and whether a batch is running.
    std::mutex jobs_lock_;
    std::deque<Job*> jobs_;
    bool store_busy_ = false;
    bool store_open_ = false;  // takes batched work
    std::condition_variable store_free_;
};

// Holds the lock and an open transaction; rolls back unless Commit() was called.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

  private:
    Database& db_;
    std::unique_lock<std::mutex> hold_;
    bool open_ = false;
};

}  // namespace kq::service
