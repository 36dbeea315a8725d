// Cost of one committed PlayerPrefs set on a real SQLite file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench_report.h"
#include "engine/store/PlayerPrefs.h"

namespace {

void BM_SetInt(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "kq-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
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

}  // namespace

KQ_BENCH_MAIN()
