// Cost of one committed PlayerPrefs set on a real SQLite file; beside it, a bare SQLite commit of
// the same row on a file with the same journal settings.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench_report.h"
#include "engine/store/PlayerPrefs.h"

namespace {

std::string TempFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "kq-bench-XXXXXX").string();
    return mkdtemp(folder.data()) ? folder : std::string();
}

void BM_SetInt(benchmark::State& state) {
    std::string folder = TempFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    kq::PlayerPrefs::Open(folder + "/PlayerPrefs.sqlite");
    int i = 0;
    kq::bench::Measure(state, "us", [&] {
        // A handful of keys, as a game writes its best score and counters.
        kq::PlayerPrefs::SetInt("key" + std::to_string(i % 8), i);
        ++i;
    });
    kq::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SetInt)->Name("store.set_int");

// SQLite alone: one prepared upsert per set, each its own transaction (a commit), WAL with NORMAL
// sync as the settings store keeps it.
void BM_SetIntSqlite(benchmark::State& state) {
    std::string folder = TempFolder();
    sqlite3* db = nullptr;
    sqlite3_stmt* set = nullptr;
    if (folder.empty() || sqlite3_open((folder + "/bare.sqlite").c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value BLOB) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &set, nullptr) != SQLITE_OK) {
        state.SkipWithError("no SQLite file");
        sqlite3_close(db);
        return;
    }
    int i = 0;
    kq::bench::Measure(state, "us", [&] {
        std::string key = "key" + std::to_string(i % 8);
        sqlite3_bind_text(set, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(set, 2, i);
        if (sqlite3_step(set) != SQLITE_DONE) state.SkipWithError("a set failed");
        sqlite3_reset(set);
        ++i;
    });
    sqlite3_finalize(set);
    sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SetIntSqlite)->Name("store.set_int.reference");

}  // namespace

KQ_BENCH_MAIN()
