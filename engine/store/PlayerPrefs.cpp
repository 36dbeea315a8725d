// PlayerPrefs over one SQLite file: WAL, autocommit per set, prepared statements kept open.
#include "engine/store/PlayerPrefs.h"

#include <sqlite3.h>
#include <atomic>

#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>

#include "engine/files/PersistentData.h"

namespace kq {
namespace {

// Bumped when the table layout changes; a file with a higher number is from a newer build.
constexpr int kSchemaVersion = 1;

// Decides what PrefsDb::Open does next. Unusable means the content cannot serve (corrupt, a newer
// schema, a table of another shape), so the file is moved aside and a fresh one tried. CannotOpen
// covers other failures, such as a lock or missing rights, and leaves the file where it is.
enum class OpenOutcome { Ok, Unusable, CannotOpen };

bool IsCorruption(int rc) {
    // Extended result codes keep the primary code in the low byte: 779, an index corruption,
    // becomes 11, which is SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    // The text has 15 characters for a four-digit year, well inside the buffer, and contains
    // nothing awkward in a file name.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Owns one SQLite connection and its four prepared statements, which are valid together or null
// together. TryOpen builds them and Close tears them down; the reads and writes go through Run,
// which can replace the connection midway when it meets corruption. It does no locking: callers
// hold the mutex.
class PrefsDb {
  public:
    ~PrefsDb() { Close(); }

    bool Open(const std::string& path) {
        Close();
        path_ = path;
        OpenOutcome outcome = TryOpen(path);
        // Set aside and retried only once, so a fresh file that also fails cannot cause a loop.
        if (outcome == OpenOutcome::Unusable) {
            SetAside();
            outcome = TryOpen(path);
        }
        if (outcome == OpenOutcome::Ok) return true;
        files::LogWarning("settings: " + path + " cannot be used (" + lastError_ +
                          "); settings are kept in memory only");
        // The in-memory store lets reads and writes go on for the rest of the session. Path() then
        // gives ":memory:", and the false result tells the caller that nothing will persist.
        path_ = ":memory:";
        TryOpen(path_);
        return false;
    }

    void Close() {
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // some. Finalizing null does nothing, so a half-finished TryOpen can be cleaned up here
        // too.
        for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

    bool IsOpen() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }

    // Binds the value with `bind` and stores it under `key`.
    template <class Bind>
    bool Set(const std::string& key, Bind bind) {
        // The key is parameter 1, bound by Run, so `bind` must fill parameter 2.
        return Run(set_, key, [&](sqlite3_stmt* stmt) {
            bind(stmt);
            return sqlite3_step(stmt);
        });
    }

    // Calls `read` with the statement positioned on the key's row, if there is one.
    template <class Read>
    void Get(const std::string& key, Read read) {
        Run(get_, key, [&](sqlite3_stmt* stmt) {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) read(stmt);
            // Run takes SQLITE_DONE as success, so a found row is reported as that. A missing key
            // steps straight to SQLITE_DONE: `read` is not called, and the caller's default
            // stands.
            return rc == SQLITE_ROW ? SQLITE_DONE : rc;
        });
    }

    bool Delete(const std::string& key) {
        return Run(delete_, key, [](sqlite3_stmt* stmt) { return sqlite3_step(stmt); });
    }

    bool DeleteAll() {
        return Run(deleteAll_, std::nullopt, [](sqlite3_stmt* stmt) { return sqlite3_step(stmt); });
    }

    void Checkpoint() {
        if (db_)
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

  private:
    // Runs one statement; a store found corrupt on the way is set aside and the statement is
    // tried once more on the fresh store.
    template <class Step>
    bool Run(sqlite3_stmt*& stmt, const std::optional<std::string>& key, Step step) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            // `stmt` refers to the member itself, so after the reopening below the second attempt
            // sees the new statement, or null if even the in-memory store failed.
            if (!stmt) return false;
            // SQLITE_STATIC makes SQLite use the caller's bytes without copying. That holds
            // because the bindings are cleared before this function returns.
            if (key) sqlite3_bind_text(stmt, 1, key->data(), int(key->size()), SQLITE_STATIC);
            int rc = step(stmt);
            // Resetting ends the statement's implicit transaction, and must happen before the next
            // use. The result is judged from `rc`, taken before the reset.
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            if (rc == SQLITE_DONE) return true;
            lastError_ = sqlite3_errmsg(db_);
            // Other errors, such as a busy database, end here and leave the file in place. An
            // in-memory store has no file to set aside.
            if (!IsCorruption(rc) || attempt > 0 || path_ == ":memory:") break;
            files::LogWarning("settings: " + path_ + " turned out corrupt (" + lastError_ + ")");
            Open(path_);
        }
        files::LogWarning("settings: a statement failed: " + lastError_);
        return false;
    }

    OpenOutcome Fail(int rc) {
        // The message is copied before Close, which destroys the connection that holds it. Without
        // a connection, as when memory ran out, the text comes from the code alone.
        lastError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return IsCorruption(rc) ? OpenOutcome::Unusable : OpenOutcome::CannotOpen;
    }

    OpenOutcome TryOpen(const std::string& path) {
        if (path != ":memory:") {
            std::string folder = std::filesystem::path(path).parent_path().string();
            if (!folder.empty()) files::CreateDirectories(folder);
        }
        // NOMUTEX leaves out SQLite's lock on the connection, so the mutex around the PlayerPrefs
        // methods is what keeps threads apart.
        int rc = sqlite3_open_v2(path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 2000);
        sqlite3_extended_result_codes(db_, 1);
        // The first statements read the header, so a file that is no database fails here.
        int version = 0;
        rc = QueryInt("PRAGMA user_version", version);
        if (rc != SQLITE_OK) return Fail(rc);
        // A newer layout is not touched: the file is kept aside, and this build starts with an
        // empty store.
        if (version > kSchemaVersion) {
            lastError_ = "schema version " + std::to_string(version) + " is newer than " +
                         std::to_string(kSchemaVersion);
            files::LogWarning("settings: " + path + ": " + lastError_);
            Close();
            return OpenOutcome::Unusable;
        }
        std::string check;
        rc = QueryText("PRAGMA quick_check", check);
        if (rc != SQLITE_OK) return Fail(rc);
        // A sound database answers with the single row "ok"; otherwise the first row describes a
        // problem and goes into the log.
        if (check != "ok") {
            lastError_ = "integrity check: " + check;
            files::LogWarning("settings: " + path + ": " + lastError_);
            Close();
            return OpenOutcome::Unusable;
        }
        // A table of another shape under our name: the file is not one of ours. Checked before
        // anything is written, so that the copy set aside is the file as it was found.
        int tables = 0;
        rc = QueryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                      tables);
        if (rc != SQLITE_OK) return Fail(rc);
        if (tables > 0) {
            sqlite3_stmt* probe = nullptr;
            // Preparing is enough to test the shape, as it fails when a column is missing; no row
            // is read.
            rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &probe, nullptr);
            sqlite3_finalize(probe);
            // A missing column gives a general SQL error, which Fail would class as CannotOpen.
            // Passing it on as corruption gets the file set aside instead.
            if (rc != SQLITE_OK) return Fail(IsCorruption(rc) ? rc : SQLITE_CORRUPT);
        }
        // WAL with NORMAL sync: a committed set survives the process being killed; only a power
        // cut can drop the last few.
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"
            // BLOB affinity keeps every value in the storage class it was written with.
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value BLOB) "
            "WITHOUT ROWID;";
        rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        // A new database reports version 0 and is stamped here, after its table exists.
        if (version < kSchemaVersion) {
            rc =
                sqlite3_exec(db_, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(),
                             nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return Fail(rc);
        }
        struct {
            sqlite3_stmt** stmt;
            const char* sql;
        } statements[] = {
            {&get_, "SELECT value FROM prefs WHERE key = ?1"},
            {&set_,
             "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
            {&delete_, "DELETE FROM prefs WHERE key = ?1"},
            {&deleteAll_, "DELETE FROM prefs"},
        };
        for (auto& s : statements) {
            // PERSISTENT tells SQLite that these statements will be kept for a long time.
            // Preparing comes after the setup because they need the table to exist.
            rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
            if (rc != SQLITE_OK) return Fail(rc);
        }
        return OpenOutcome::Ok;
    }

    int QueryInt(const char* sql, int& out) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) out = sqlite3_column_int(stmt, 0);
            // Both a row and no row count as success. With no row `out` keeps its earlier value,
            // so callers initialise it.
            rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        sqlite3_finalize(stmt);
        return rc;
    }

    int QueryText(const char* sql, std::string& out) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                // The text belongs to the statement and is gone once it is finalized, hence the
                // copy into `out`.
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                out = text ? text : "";
            }
            rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        sqlite3_finalize(stmt);
        return rc;
    }

    // Keeps the bad file (and its journal) for inspection and clears the way for a fresh one.
    void SetAside() {
        // The connection must be closed before its files are renamed, or it would go on using them
        // under their new names.
        Close();
        std::string aside = path_ + ".corrupt-" + Timestamp();
        // Two stores set aside within the same second would share a name, so the later one gets
        // "-2", then "-3" and so on.
        for (int n = 2; files::Exists(aside); ++n)
            aside = path_ + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        if (ec) {
            files::LogWarning("settings: cannot move " + path_ + " aside: " + ec.message());
            return;
        }
        // The WAL can hold commits that are not yet in the main file, so it must go with it; left
        // behind, it would lie beside the fresh store. Either file may be absent, so errors are
        // ignored.
        for (const char* suffix : {"-wal", "-journal"})
            std::filesystem::rename(path_ + suffix, aside + suffix, ec);
        // The shared-memory file is only an index of the WAL, which SQLite can rebuild, so it is
        // not kept.
        std::filesystem::remove(path_ + "-shm", ec);
        files::LogWarning("settings: kept the unusable store as " + aside +
                          " and started a fresh one");
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::string path_;
    std::string lastError_;
};

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

// Raised by each method that can change what is read, including opening and closing, whether or
// not the write succeeds. This happens with the mutex held, so a thread that sees the new number
// and then reads a setting waits for the change to finish.
std::atomic<unsigned long> revision{0};

PrefsDb& Db() {
    static PrefsDb db;
    return db;
}

// The store in use, opened at the default place on first access. Call with the mutex held.
PrefsDb& Store() {
    // After Close the next access opens the default file, not the path last given to Open.
    PrefsDb& db = Db();
    if (!db.IsOpen()) db.Open(files::PersistentDataPath() + "/PlayerPrefs.sqlite");
    return db;
}

}  // namespace

bool PlayerPrefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(Mutex());
    ++revision;
    return Store().Set(key, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(Mutex());
    int result = defaultValue;
    Store().Get(key, [&](sqlite3_stmt* s) {
        // A value stored by another setter has another storage class and gives the default;
        // nothing is converted.
        if (sqlite3_column_type(s, 0) != SQLITE_INTEGER) return;
        sqlite3_int64 v = sqlite3_column_int64(s, 0);
        // SQLite integers have 64 bits. A stored 3000000000 gives the default instead of wrapping
        // to -1294967296.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            result = int(v);
    });
    return result;
}

bool PlayerPrefs::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(Mutex());
    ++revision;
    // SQLite stores NaN as NULL, which reads back as the default.
    return Store().Set(key, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, double(value)); });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    std::lock_guard lock(Mutex());
    float result = defaultValue;
    Store().Get(key, [&](sqlite3_stmt* s) {
        // Each float fits a double exactly, so a stored value comes back unchanged. A number
        // stored by SetInt is not SQLITE_FLOAT and gives the default.
        if (sqlite3_column_type(s, 0) == SQLITE_FLOAT) result = float(sqlite3_column_double(s, 0));
    });
    return result;
}

bool PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(Mutex());
    ++revision;
    return Store().Set(key, [&](sqlite3_stmt* s) {
        // The length is passed explicitly and the bytes are not copied; `value` outlives the
        // statement's use of them.
        sqlite3_bind_text(s, 2, value.data(), int(value.size()), SQLITE_STATIC);
    });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(Mutex());
    std::string result = defaultValue;
    Store().Get(key, [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return;
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The size is asked for after the text, since fetching the text may convert the value and
        // change its length. Using it keeps zero bytes inside the string.
        result.assign(text ? text : "", size_t(sqlite3_column_bytes(s, 0)));
    });
    return result;
}

bool PlayerPrefs::SetBytes(const std::string& key, const std::string& bytes) {
    std::lock_guard lock(Mutex());
    ++revision;
    return Store().Set(key, [&](sqlite3_stmt* s) {
        sqlite3_bind_blob(s, 2, bytes.data(), int(bytes.size()), SQLITE_STATIC);
    });
}

std::optional<std::string> PlayerPrefs::GetBytes(const std::string& key) {
    std::lock_guard lock(Mutex());
    std::optional<std::string> result;
    Store().Get(key, [&](sqlite3_stmt* s) {
        // Bytes and strings are told apart, so a key written with SetString gives an empty
        // optional here.
        if (sqlite3_column_type(s, 0) != SQLITE_BLOB) return;
        auto data = static_cast<const char*>(sqlite3_column_blob(s, 0));
        // SQLite returns a null pointer for a blob of length zero, so an empty value still yields
        // an empty string and not a missing one.
        result.emplace(data ? data : "", size_t(sqlite3_column_bytes(s, 0)));
    });
    return result;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(Mutex());
    bool found = false;
    // Finds a row of any type. A key set to NaN therefore exists, although GetFloat gives its
    // default for it.
    Store().Get(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(Mutex());
    ++revision;
    Store().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(Mutex());
    ++revision;
    Store().DeleteAll();
}

// Sets are already committed when they return, so this only moves WAL content into the main file.
// The passive mode does as much as it can without waiting for other connections.
void PlayerPrefs::Save() {
    std::lock_guard lock(Mutex());
    Store().Checkpoint();
}

bool PlayerPrefs::Open(const std::string& path) {
    std::lock_guard lock(Mutex());
    ++revision;
    // Uses Db() and not Store(), which would first open the default file only to close it again.
    return Db().Open(path);
}

void PlayerPrefs::Close() {
    std::lock_guard lock(Mutex());
    ++revision;
    Db().Close();
}

// Takes no mutex, so it is cheap to poll: while the number stays the same, settings read earlier
// through this class still hold.
unsigned long PlayerPrefs::Revision() {
    return revision.load();
}

std::string PlayerPrefs::Path() {
    std::lock_guard lock(Mutex());
    // Asking for the path does not open the store; before the first access, or after Close, the
    // answer is empty.
    return Db().IsOpen() ? Db().Path() : std::string();
}

}  // namespace kq
