// The program as a person starts it, headless against the local service on loopback: the time from
// starting the process to its first drawn frame (and out), and its peak memory over the demo
// script.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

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

    // Runs the program on `script`; false when it fails. `usage` receives its resources.
    bool Program(const std::string& script, rusage* usage) {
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
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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

void BM_DemoPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        rusage usage{};
        if (!run.Program(std::string(KQ_ASSETS_DIR) + "/demo.script", &usage)) {
            state.SkipWithError("the demo script failed");
            break;
        }
        state.counters["value"] = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    }
    state.SetLabel("MB");
}
BENCHMARK(BM_DemoPeakMemory)
    ->Name("app.demo_peak_memory")
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace

KQ_BENCH_MAIN()
