// SQLite store of the local service: accounts, tokens, results and the user's saved choices.
#include "testservice/Database.h"

#include <atomic>

#include "testservice/CoalescedLog.h"

namespace kq::service {

namespace {

// Pages in the log that start a copy back into the file (SQLite's own default).
constexpr int kCheckpointPages = 1000;
// Past this the committing connection copies itself: the log must not grow without end when the
// checkpoint thread falls behind (a reader holding an old snapshot for long).
constexpr int kOverdueCheckpointPages = 50000;
// Work one commit may carry: bounds how long the first of it waits for its answer.
constexpr size_t kMaxBatch = 64;

// Batches one thread runs before it hands the store on and sends its own answer.
constexpr int kBatchesPerLead = 4;
// True on a thread running batched work.
thread_local bool inBatch = false;

// Schema version 2 (version 1 kept no age with the idempotency answers). Everything a user owns
// names the user, so deleting the account deletes it all.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  password_hash TEXT,
  age INTEGER NOT NULL DEFAULT 0,
  gender TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  country_code TEXT NOT NULL DEFAULT '',
  language_id INTEGER NOT NULL DEFAULT 1,
  avatar_file TEXT NOT NULL DEFAULT '',
  avatar_index INTEGER NOT NULL DEFAULT 0,
  provider TEXT NOT NULL DEFAULT '',
  provider_id TEXT NOT NULL DEFAULT '',
  points REAL NOT NULL DEFAULT 0,
  demo INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL DEFAULT (datetime('now'))
);
CREATE UNIQUE INDEX IF NOT EXISTS users_email ON users(lower(email)) WHERE email <> '';
CREATE UNIQUE INDEX IF NOT EXISTS users_provider ON users(provider, provider_id)
  WHERE provider <> '';
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  expires_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS results (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  game_id INTEGER NOT NULL,
  score INTEGER NOT NULL,
  highscore INTEGER NOT NULL,
  unlock_level INTEGER NOT NULL,
  level INTEGER NOT NULL,
  rating INTEGER NOT NULL,
  custom INTEGER NOT NULL,
  time TEXT NOT NULL,
  level_performance REAL NOT NULL,
  has_rating INTEGER NOT NULL,
  training_group TEXT NOT NULL,
  language_id INTEGER NOT NULL,
  stat_1 TEXT NOT NULL,
  stat_2 TEXT NOT NULL,
  points REAL NOT NULL,
  played_on TEXT NOT NULL,
  played_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS results_user_game ON results(user_id, game_id);
CREATE INDEX IF NOT EXISTS results_user_day ON results(user_id, played_on);
CREATE TABLE IF NOT EXISTS progress (
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  game_id INTEGER NOT NULL,
  highscore INTEGER NOT NULL DEFAULT 0,
  unlock_level INTEGER NOT NULL DEFAULT 0,
  custom INTEGER NOT NULL DEFAULT 0,
  stat_1 TEXT NOT NULL DEFAULT '',
  stat_2 TEXT NOT NULL DEFAULT '',
  best_level INTEGER NOT NULL DEFAULT 0,
  best_time TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (user_id, game_id)
);
CREATE TABLE IF NOT EXISTS level_ratings (
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  game_id INTEGER NOT NULL,
  level INTEGER NOT NULL,
  rating INTEGER NOT NULL,
  PRIMARY KEY (user_id, game_id, level)
);
CREATE TABLE IF NOT EXISTS tutorials (
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  game_id INTEGER NOT NULL,
  status INTEGER NOT NULL,
  PRIMARY KEY (user_id, game_id)
);
CREATE TABLE IF NOT EXISTS settings (
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (user_id, key)
);
CREATE TABLE IF NOT EXISTS reminders (
  user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
  time TEXT NOT NULL,
  time_zone TEXT NOT NULL,
  dates TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS devices (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  token TEXT NOT NULL,
  device_model TEXT NOT NULL,
  device_name TEXT NOT NULL,
  device_type TEXT NOT NULL,
  device_dui TEXT NOT NULL,
  device_os TEXT NOT NULL,
  device_dimensions TEXT NOT NULL,
  updated_at TEXT NOT NULL DEFAULT (datetime('now')),
  UNIQUE (user_id, device_dui)
);
CREATE TABLE IF NOT EXISTS feedback (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  message TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (datetime('now'))
);
-- Kept after the account is gone, without anything that names the user.
CREATE TABLE IF NOT EXISTS deletion_feedback (
  id INTEGER PRIMARY KEY,
  leaving_feedback TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (datetime('now'))
);
CREATE TABLE IF NOT EXISTS training (
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  easy_ids TEXT NOT NULL,
  intermediate_ids TEXT NOT NULL,
  advance_ids TEXT NOT NULL,
  easy_index INTEGER NOT NULL DEFAULT 0,
  intermediate_index INTEGER NOT NULL DEFAULT 0,
  advance_index INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (user_id, day)
);
CREATE TABLE IF NOT EXISTS notifications (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  kind TEXT NOT NULL,
  game_id INTEGER NOT NULL DEFAULT 0,
  value INTEGER NOT NULL DEFAULT 0,
  created_on TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS sign_ins (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  signed_in_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS idempotency (
  user_id INTEGER NOT NULL,
  route TEXT NOT NULL,
  key TEXT NOT NULL,
  status INTEGER NOT NULL,
  body TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (user_id, route, key)
);
CREATE TABLE IF NOT EXISTS password_resets (
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (datetime('now'))
);
)SQL";

}  // namespace

std::int64_t DbRow::Int(size_t i) const {
    const DbValue& v = columns.at(i);
    if (auto p = std::get_if<std::int64_t>(&v)) return *p;
    if (auto p = std::get_if<double>(&v)) return std::int64_t(*p);
    if (auto p = std::get_if<std::string>(&v)) return std::atoll(p->c_str());
    return 0;
}

double DbRow::Real(size_t i) const {
    const DbValue& v = columns.at(i);
    if (auto p = std::get_if<double>(&v)) return *p;
    if (auto p = std::get_if<std::int64_t>(&v)) return double(*p);
    if (auto p = std::get_if<std::string>(&v)) return std::atof(p->c_str());
    return 0;
}

std::string DbRow::Text(size_t i) const {
    const DbValue& v = columns.at(i);
    if (auto p = std::get_if<std::string>(&v)) return *p;
    if (auto p = std::get_if<std::int64_t>(&v)) return std::to_string(*p);
    if (auto p = std::get_if<double>(&v)) return std::to_string(*p);
    return "";
}

bool DbRow::IsNull(size_t i) const {
    return std::holds_alternative<std::nullptr_t>(columns.at(i));
}

Database::~Database() {
    Close();
}

void Database::Open(const std::string& path) {
    // SQLite counts every allocation under one process-wide lock unless told not to, which the
    // store's threads would queue on; it can be told only before its first use.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configured;
    Close();
    // Every connection to the file goes through the layer that writes a commit's log at once.
    vfs_ = CoalescedLogVfs();
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs_) !=
        SQLITE_OK) {
        std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        throw DbError("cannot open " + path + ": " + error);
    }
    sqlite3_busy_timeout(db_, 30000);  // a loaded machine can hold a writer for seconds
    path_ = path;
    static std::atomic<std::uint64_t> openings{0};
    opening_ = ++openings;
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    Exec("PRAGMA foreign_keys=ON");
    Migrate();
    // Replaces SQLite's own checkpoint after commits, which ran on the writer under the lock.
    sqlite3_wal_hook(db_, &Database::OnCommit, this);
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, vfs_) != SQLITE_OK) {
        std::string error = connection ? sqlite3_errmsg(connection) : "out of memory";
        sqlite3_close(connection);
        Close();
        throw DbError("cannot open " + path + " to checkpoint: " + error);
    }
    sqlite3_busy_timeout(connection, 30000);
    // A connection sees the log only once it has read the file: until then a checkpoint on it
    // finds no log and copies nothing.
    sqlite3_exec(connection, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    checkpoint_closing_ = false;
    checkpoint_due_ = false;
    checkpointer_ = std::thread([this, connection] { CheckpointLoop(connection); });
    std::lock_guard hold(jobs_lock_);
    store_open_ = true;
}

int Database::OnCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto* database = static_cast<Database*>(self);
    if (pages >= kOverdueCheckpointPages) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kCheckpointPages) {
        std::lock_guard hold(database->checkpoint_lock_);
        database->checkpoint_due_ = true;
        database->checkpoint_wanted_.notify_one();
    }
    return SQLITE_OK;
}

void Database::CheckpointLoop(sqlite3* connection) {
    std::unique_lock hold(checkpoint_lock_);
    for (;;) {
        checkpoint_wanted_.wait(hold, [&] { return checkpoint_due_ || checkpoint_closing_; });
        if (checkpoint_closing_) break;
        checkpoint_due_ = false;
        hold.unlock();
        // Passive: copies what no reader still needs and never holds up a writer.
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        hold.lock();
    }
    hold.unlock();
    sqlite3_close(connection);
}

// One piece of batched work and what became of it.
struct Database::Job {
    enum State { kWaiting, kDone, kLeads };  // kLeads: handed the store, runs the next batch
    const std::function<void()>* work = nullptr;
    std::exception_ptr error;  // what the work threw (its own changes were rolled back)
    bool committed = false;
    std::string commit_error;
    State state = kWaiting;  // under the jobs lock
    std::condition_variable wake;
};

// The thread that finds the store free runs the batch itself, with whatever work was queued beside
// its own: a lone request is not handed to another thread and back. Work that arrives meanwhile
// waits; the thread that ran a batch hands the store to the first of it.
void Database::Batched(const std::function<void()>& work) {
    if (inBatch) return work();  // already inside batched work
    Job job;
    job.work = &work;
    std::unique_lock hold(jobs_lock_);
    if (!store_open_) throw DbError("the database is not open");
    jobs_.push_back(&job);
    if (!store_busy_) {
        store_busy_ = true;
        job.state = Job::kLeads;
    } else {
        job.wake.wait(hold, [&] { return job.state != Job::kWaiting; });
    }
    if (job.state == Job::kLeads) {
        // The store stays with this thread for a few batches while work keeps coming: handing it
        // on costs the next thread's wake-up, which the store would sit idle through.
        for (int round = 0; round < kBatchesPerLead && !jobs_.empty(); ++round) {
            std::vector<Job*> batch;
            while (!jobs_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(jobs_.front());
                jobs_.pop_front();
            }
            hold.unlock();
            inBatch = true;
            RunBatch(batch);
            inBatch = false;
            hold.lock();
            for (Job* other : batch) {
                if (other == &job) continue;
                other->state = Job::kDone;
                other->wake.notify_one();
            }
        }
        if (jobs_.empty()) {
            store_busy_ = false;
            store_free_.notify_all();
        } else {
            Job* next = jobs_.front();
            next->state = Job::kLeads;
            next->wake.notify_one();
        }
    }
    hold.unlock();
    if (job.error) std::rethrow_exception(job.error);
    if (!job.committed) throw DbError("the commit failed: " + job.commit_error);
}

void Database::RunBatch(std::vector<Job*>& jobs) {
    std::lock_guard hold(lock_);
    std::string error;
    try {
        Run("BEGIN IMMEDIATE");
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (jobs.size() == 1) {
        // A lone piece needs no savepoint: when it fails, rolling the whole transaction back
        // undoes exactly its changes (its caller gets what it threw, not this error).
        Job* job = jobs.front();
        if (error.empty()) {
            try {
                (*job->work)();
            } catch (...) {
                job->error = std::current_exception();
                error = "the work failed";
            }
        }
    } else {
        for (Job* job : jobs) {
            if (!error.empty()) break;
            try {
                Run("SAVEPOINT job");
            } catch (const std::exception& e) {
                error = e.what();
                break;
            }
            try {
                (*job->work)();
                Run("RELEASE job");
                continue;
            } catch (...) {
                job->error = std::current_exception();
            }
            try {
                Run("ROLLBACK TO job");
                Run("RELEASE job");
            } catch (const std::exception& e) {
                // The failure ended the whole transaction: what the others did is gone too.
                error = e.what();
            }
        }
    }
    if (error.empty()) {
        try {
            Run("COMMIT");
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error.empty() && sqlite3_get_autocommit(db_) == 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (Job* job : jobs) {
        job->committed = error.empty();
        job->commit_error = error;
    }
}

void Database::StopThreads() {
    {
        // Work already queued is still done; new work is refused.
        std::unique_lock hold(jobs_lock_);
        store_open_ = false;
        store_free_.wait(hold, [&] { return !store_busy_; });
    }
    if (checkpointer_.joinable()) {
        {
            std::lock_guard hold(checkpoint_lock_);
            checkpoint_closing_ = true;
        }
        checkpoint_wanted_.notify_one();
        checkpointer_.join();
    }
}

void Database::Close() {
    StopThreads();
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void Database::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DbError(message);
    }
}

void Database::Migrate() {
    Exec("BEGIN IMMEDIATE");
    try {
        Exec(kSchema);
        // A file of version 1: its kept answers count their age from now.
        bool aged = false;
        for (const auto& row : Query("SELECT name FROM pragma_table_info('idempotency')"))
            aged = aged || row.Text(0) == "created_at";
        if (!aged) {
            Exec("ALTER TABLE idempotency ADD COLUMN created_at TEXT NOT NULL DEFAULT ''");
            Exec("UPDATE idempotency SET created_at = datetime('now', 'localtime')");
        }
        Exec("CREATE INDEX IF NOT EXISTS idempotency_age ON idempotency(created_at)");
        Exec("PRAGMA user_version=2");
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::Prepared(const std::string& sql) {
    if (!db_) throw DbError("the database is not open");
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        throw DbError(std::string("bad statement: ") + sqlite3_errmsg(db_));
    statements_.emplace(sql, statement);
    return statement;
}

std::vector<DbRow> Database::Query(const std::string& sql, const std::vector<DbValue>& args) {
    return Rows(db_, Prepared(sql), args);
}

// The calling thread's reading connection to one opening of a file, with its prepared statements;
// closed when the thread ends or the file is opened again.
struct Database::Reader {
    sqlite3* db = nullptr;
    std::uint64_t opening = 0;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    void Close() {
        for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
        statements.clear();
        if (db) sqlite3_close(db);
        db = nullptr;
    }
    ~Reader() { Close(); }
};

std::optional<DbRow> Database::ReadOne(const std::string& sql, const std::vector<DbValue>& args) {
    thread_local Reader reader;
    if (reader.opening != opening_ || !reader.db) {
        reader.Close();
        if (path_.empty()) throw DbError("the database is not open");
        if (sqlite3_open_v2(path_.c_str(), &reader.db, SQLITE_OPEN_READONLY, vfs_) != SQLITE_OK) {
            std::string error = reader.db ? sqlite3_errmsg(reader.db) : "out of memory";
            reader.Close();
            throw DbError("cannot open " + path_ + " to read: " + error);
        }
        sqlite3_busy_timeout(reader.db, 30000);
        reader.opening = opening_;
    }
    sqlite3_stmt*& s = reader.statements[sql];
    if (!s &&
        sqlite3_prepare_v2(reader.db, sql.c_str(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
        std::string error = sqlite3_errmsg(reader.db);
        reader.statements.erase(sql);
        throw DbError("bad statement: " + error);
    }
    auto rows = Rows(reader.db, s, args);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::vector<DbRow> Database::Rows(sqlite3* connection, sqlite3_stmt* s,
                                  const std::vector<DbValue>& args) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    for (size_t i = 0; i < args.size(); ++i) {
        int at = int(i) + 1;
        int rc = std::visit(
            [&](const auto& v) -> int {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>)
                    return sqlite3_bind_null(s, at);
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    return sqlite3_bind_int64(s, at, v);
                else if constexpr (std::is_same_v<T, double>)
                    return sqlite3_bind_double(s, at, v);
                else
                    return sqlite3_bind_text(s, at, v.data(), int(v.size()), SQLITE_TRANSIENT);
            },
            args[i]);
        if (rc != SQLITE_OK)
            throw DbError(std::string("bind failed: ") + sqlite3_errmsg(connection));
    }
    std::vector<DbRow> rows;
    for (;;) {
        int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            std::string error = sqlite3_errmsg(connection);
            sqlite3_reset(s);
            throw DbError(error);
        }
        DbRow row;
        int n = sqlite3_column_count(s);
        row.columns.reserve(size_t(n));
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    row.columns.emplace_back(std::int64_t(sqlite3_column_int64(s, c)));
                    break;
                case SQLITE_FLOAT:
                    row.columns.emplace_back(sqlite3_column_double(s, c));
                    break;
                case SQLITE_NULL:
                    row.columns.emplace_back(nullptr);
                    break;
                default: {
                    auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                    row.columns.emplace_back(
                        std::string(text ? text : "", size_t(sqlite3_column_bytes(s, c))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_reset(s);
    return rows;
}

std::optional<DbRow> Database::QueryOne(const std::string& sql, const std::vector<DbValue>& args) {
    auto rows = Query(sql, args);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int Database::Run(const std::string& sql, const std::vector<DbValue>& args) {
    Query(sql, args);
    return sqlite3_changes(db_);
}

std::int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

Transaction::Transaction(Database& db) : db_(db) {
    // The thread running a batch already holds the lock for it.
    if (inBatch) throw DbError("a transaction inside batched work");
    hold_ = std::unique_lock(db.Lock());
    db_.Run("BEGIN IMMEDIATE");
    open_ = true;
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.Run("ROLLBACK");
    } catch (...) {
    }
}

void Transaction::Commit() {
    if (!open_) return;
    db_.Run("COMMIT");
    open_ = false;
    // The answer is written after this: the next request need not wait for it.
    hold_.unlock();
}

}  // namespace kq::service
