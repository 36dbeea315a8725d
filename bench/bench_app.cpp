// The program as a person starts it, headless against the local service on loopback: the time from
// starting the process to its first drawn frame (and out), its peak memory over the demo script,
// the menu's memory after each game of the demo against before the first, and the largest peak of
// a game opened alone.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "bench_report.h"
#include "testservice/Service.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A fresh folder and service for one run: the demo signs a new user up.
struct Run {
    fs::path dir;
    std::unique_ptr<kq::service::Service> service;

    Run() {
        char folder[] = "/tmp/kq-bench-app-XXXXXX";
        dir = mkdtemp(folder) ? folder : "/tmp/kq-bench-app";
        kq::service::ServiceOptions options;
        options.data_dir = (dir / "service").string();
        options.log = false;
        options.training_games = {1};  // the games this build can play, as scripts/run does
        fs::create_directories(options.data_dir);
        service = std::make_unique<kq::service::Service>(options);
        std::string error;
        if (!service->Start(&error)) {
            std::fprintf(stderr, "bench_app: %s\n", error.c_str());
            std::exit(1);
        }
    }
    ~Run() {
        service->Stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs the program on `script` (with `extra` arguments); false when it fails. `usage` receives
    // its resources; its standard output goes to the file `out` when one is named.
    bool Program(const std::string& script, rusage* usage, std::vector<std::string> extra = {},
                 const std::string& out = "/dev/null") {
        std::vector<std::string> args = {
            KQ_APP_BINARY,
            "--server",
            "http://127.0.0.1:" + std::to_string(service->Port()) + "/api/auth/",
            "--headless",
            "--data-dir",
            (dir / "app").string(),
            "--script",
            script,
            "--screenshot-dir",
            (dir / "shots").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, (dir / "app.log").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return false;
        int status = 0;
        if (wait4(pid, &status, 0, usage) != pid) return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

void BM_StartToFirstFrame(benchmark::State& state) {
    Run run;
    const std::string script = (run.dir / "first_frame.script").string();
    std::ofstream(script) << "frames 1\n";
    rusage usage{};
    kq::bench::Measure(state, "ms", [&] {
        if (!run.Program(script, &usage)) state.SkipWithError("the program failed");
    });
}
BENCHMARK(BM_StartToFirstFrame)->Name("app.start_to_first_frame")->Iterations(10);

// The figures of one run of the demo: its peak, and the menu's memory (kilobytes) each time its
// home page showed, the first before any game.
struct DemoRun {
    double peakMB = 0;
    std::vector<double> menuKB;
};

// A copy `file` of the demo script with a `memory menu` line after each wait for the home page;
// only its start up to the first (the sign-up) when `toTheMenu`.
std::string MeasuredDemo(const fs::path& file, bool toTheMenu = false) {
    std::ifstream in(std::string(KQ_ASSETS_DIR) + "/demo.script");
    std::ofstream out(file);
    for (std::string line; std::getline(in, line);) {
        out << line << "\n";
        if (line.rfind("wait-until-active HomeTile_1 ", 0) != 0) continue;
        out << "memory menu\n";
        if (toTheMenu) break;
    }
    return file.string();
}

bool RunDemo(DemoRun& result) {
    Run run;
    rusage usage{};
    const std::string out = (run.dir / "demo.out").string();
    if (!run.Program(MeasuredDemo(run.dir / "demo.script"), &usage, {}, out)) return false;
    result.peakMB = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    std::ifstream printed(out);
    for (std::string line; std::getline(printed, line);)
        if (line.rfind("memory: menu ", 0) == 0)
            result.menuKB.push_back(std::atof(line.c_str() + 13));
    return result.menuKB.size() >= 2;
}

// The demo's runs so far, shared by its figures.
std::vector<DemoRun>& DemoRuns() {
    static std::vector<DemoRun> runs;
    return runs;
}

void BM_DemoPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        DemoRun result;
        if (!RunDemo(result)) {
            state.SkipWithError("the demo script failed");
            break;
        }
        DemoRuns().push_back(result);
        state.counters["value"] = result.peakMB;
    }
    state.SetLabel("MB");
}
BENCHMARK(BM_DemoPeakMemory)
    ->Name("app.demo_peak_memory")
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The menu's memory after the games (the most of its returns) and before the first game, in
// megabytes; their ratio follows. From the demo's runs above, or one run of its own.
void MenuMemoryFigure(benchmark::State& state, bool afterGames) {
    for (auto _ : state) {
        if (DemoRuns().empty()) {
            DemoRun result;
            if (!RunDemo(result)) {
                state.SkipWithError("the demo script failed");
                break;
            }
            DemoRuns().push_back(result);
        }
        std::vector<double> values;
        for (const DemoRun& r : DemoRuns())
            values.push_back(afterGames ? *std::max_element(r.menuKB.begin() + 1, r.menuKB.end())
                                        : r.menuKB.front());
        std::sort(values.begin(), values.end());
        state.counters["value"] = values[values.size() / 2] / 1024.0;
    }
    state.SetLabel("MB");
}
void BM_MenuAfterGames(benchmark::State& state) {
    MenuMemoryFigure(state, true);
}
BENCHMARK(BM_MenuAfterGames)->Name("app.menu_after_games")->Iterations(1)->Repetitions(1);
void BM_MenuBeforeGames(benchmark::State& state) {
    MenuMemoryFigure(state, false);
}
BENCHMARK(BM_MenuBeforeGames)
    ->Name("app.menu_after_games.reference")
    ->Iterations(1)
    ->Repetitions(1);

// The largest peak among the games opened alone (--open-game, after a sign-up in the same data
// folder), each played for a few seconds from its start: its start panel or tutorial.
constexpr int kGameCount = 24;  // the catalogue's ids run from 1 to 24

void BM_GamePeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        // The demo's start to the menu signs the user up and keeps the session.
        const std::string signUp = MeasuredDemo(run.dir / "sign_up.script", true);
        const std::string play = (run.dir / "play.script").string();
        std::ofstream(play) << "wait 10\n";
        rusage usage{};
        if (!run.Program(signUp, &usage)) {
            state.SkipWithError("the sign-up failed");
            break;
        }
        double peak = 0;
        for (int id = 1; id <= kGameCount; ++id) {
            if (!run.Program(play, &usage, {"--open-game", std::to_string(id), "--seed", "1"})) {
                state.SkipWithError(("game " + std::to_string(id) + " failed").c_str());
                return;
            }
            peak = std::max(peak, double(usage.ru_maxrss) / 1024.0);
        }
        state.counters["value"] = peak;
    }
    state.SetLabel("MB");
}
BENCHMARK(BM_GamePeakMemory)->Name("app.game_peak_memory")->Iterations(1)->Repetitions(1);

}  // namespace

KQ_BENCH_MAIN()
