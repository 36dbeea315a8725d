// The local service's database and request log, read and written by tests.
#include "tests/support/ServiceData.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace kq::testing {

namespace {
// The service writes from its own process: a test's statement waits for its lock.
constexpr int kBusyMs = 2000;
}  // namespace

namespace {
// Written and Nothing both stand for a statement without a row; they are kept apart so that
// ServiceInt can answer 0 for a change and -1 for a search that found nothing.
enum class Outcome { Row, Written, Nothing, Failed };

// Runs `sql` with its parameters; `text` holds the first column of the first row (unset for a
// null).
Outcome Query(const LocalService& service, const std::string& sql,
              const std::vector<std::string>& params, std::optional<std::string>& text) {
    sqlite3* db = nullptr;
    // Opened without the create flag, so a missing database is an error and not a new empty file.
    if (sqlite3_open_v2(service.DatabasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        ADD_FAILURE() << "cannot open the service's database: " << sqlite3_errmsg(db);
        // SQLite hands out a handle even when opening fails: it carries the message and still has
        // to be closed.
        sqlite3_close(db);
        return Outcome::Failed;
    }
    sqlite3_busy_timeout(db, kBusyMs);
    // Failed is the starting value, so a statement that does not prepare, or a step that ends in
    // an error such as a lock held too long, is reported below.
    Outcome out = Outcome::Failed;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        // SQLite numbers parameters from 1, so params[0] is bound to ?1. Each is bound as text.
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(st, int(i) + 1, params[i].c_str(), -1, SQLITE_TRANSIENT);
        // One step is enough for the first row; further rows are never read.
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            out = Outcome::Row;
            if (sqlite3_column_type(st, 0) != SQLITE_NULL)
                text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        } else if (rc == SQLITE_DONE) {
            // A SELECT without rows is read-only and gives Nothing; an UPDATE gives Written even
            // if it matched no row.
            out = sqlite3_stmt_readonly(st) ? Outcome::Nothing : Outcome::Written;
        }
    }
    // The message belongs to the connection, so it is read before the statement and the handle are
    // released.
    if (out == Outcome::Failed) ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}
}  // namespace

int ServiceInt(const LocalService& service, const std::string& sql,
               const std::vector<std::string>& params) {
    std::optional<std::string> text;
    switch (Query(service, sql, params, text)) {
        case Outcome::Row:
            // A null in the first column gives -1, like no row; text that does not start with a
            // number gives 0.
            return text ? std::atoi(text->c_str()) : -1;
        case Outcome::Written:
            return 0;
        default:
            return -1;
    }
}

std::optional<std::string> ServiceText(const LocalService& service, const std::string& sql,
                                       const std::vector<std::string>& params) {
    std::optional<std::string> text;
    // The outcome can be ignored: a failure has already been added to the test, and text stays
    // unset unless a value was read.
    Query(service, sql, params, text);
    return text;
}

bool ServiceSql(const LocalService& service, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(service.DatabasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        ADD_FAILURE() << "cannot open the service's database: " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, kBusyMs);
    char* error = nullptr;
    // Statements run in turn up to the first error; those before it keep their effect unless the
    // SQL opened a transaction.
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (error) {
        ADD_FAILURE() << sql << ": " << error;
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

// A line counts once however often it holds the text, and a log that cannot be opened counts as 0.
int ServiceLogLines(const LocalService& service, const std::string& text) {
    std::ifstream in(service.LogPath());
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

// The parentheses let the result stand as a value inside a larger statement, as in PlanTraining;
// an unknown address makes it null.
std::string UserRow(const std::string& email) {
    return "(SELECT id FROM users WHERE email = '" + email + "')";
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    // The date takes 10 characters and a terminator, which fits in 16.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

// The ids go in as one quoted string: "12,7" with easyIndex 1 stores easy_ids '12,7' and
// easy_index 1. OR REPLACE lets a test plan again where a row with the same key exists.
bool PlanTraining(const LocalService& service, const std::string& email, const std::string& easyIds,
                  int easyIndex) {
    return ServiceSql(service,
                      "INSERT OR REPLACE INTO training (user_id, day, easy_ids, intermediate_ids, "
                      "advance_ids, easy_index) VALUES (" +
                          UserRow(email) + ", '" + Today() + "', '" + easyIds + "', '', '', " +
                          std::to_string(easyIndex) + ")");
}

}  // namespace kq::testing
