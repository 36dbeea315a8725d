// The local service under load on loopback: latency of one result post and throughput of twenty
// clients posting results at once; beside each, a bare cpp-httplib route on the same machine that
// answers the same post with a fixed body.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "bench_report.h"
#include "testservice/Service.h"

namespace {

using Clock = std::chrono::steady_clock;

// One service for the whole run, with a fresh data folder and one signed-up user.
struct Fixture {
    std::string dir;
    std::unique_ptr<kq::service::Service> service;
    std::string token;

    Fixture() {
        // A writable array, not a literal, because mkdtemp replaces the X's in place; the same
        // buffer then holds the folder's real name.
        char folder[] = "/tmp/kq-bench-service-XXXXXX";
        dir = mkdtemp(folder) ? folder : "/tmp/kq-bench-service";
        kq::service::ServiceOptions options;
        options.data_dir = dir;
        options.log = false;
        service = std::make_unique<kq::service::Service>(options);
        std::string error;
        // Start has to succeed before Port() is read below, since the signup and the benchmarks
        // address the service by that port.
        if (!service->Start(&error)) {
            std::fprintf(stderr, "bench_service: %s\n", error.c_str());
            std::exit(1);
        }
        httplib::Client c("127.0.0.1", service->Port());
        auto r =
            c.Post("/api/auth/signup", httplib::Params{{"name", "Bench"},
                                                       {"email", "bench@example.com"},
                                                       {"password", "benchpassword"},
                                                       {"password_confirmation", "benchpassword"}});
        if (!r || r->status != 200) std::exit(1);
        // Kept for the whole run: Headers() sends this token with each result post, so signing up
        // stays outside the timed loops.
        token = kq::service::Json::parse(r->body)["data"]["access_token"];
    }
    // The service stops before its data folder is removed. The error_code overload reports a
    // failed removal through ec, so the destructor does not throw over it.
    ~Fixture() {
        service->Stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    httplib::Headers Headers() const { return {{"Authorization", "Bearer " + token}}; }
};

// Built on the first call, while the benchmark evaluates its arguments, so start-up and signup are
// not timed. Later calls return the same running service.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

const std::string kResult =
    R"({"game_id": 4, "score": 1200, "highscore": 1500, "unlock_level": 2, "level": 1, "rating": 0,)"
    R"( "custom": 12, "time": "00:01:30", "level_performance": 0.8, "training_group": ""})";

// A cpp-httplib server with the one route and nothing else: no token check, no database.
struct BareServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    BareServer() {
        server.Post("/api/auth/user-game-status",
                    [](const httplib::Request&, httplib::Response& r) {
                        r.set_content(R"({"status":"success","message":"Game status saved"})",
                                      "application/json");
                    });
        // Binding comes before the thread starts, so port is already set when the constructor
        // returns.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server stops, hence its own thread. The wait below
        // keeps the first client from posting before the server accepts.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return, which lets join() finish. The join cannot be left
    // out: destroying a thread that is still joinable ends the program.
    ~BareServer() {
        server.stop();
        thread.join();
    }
};

BareServer& SharedBare() {
    static BareServer bare;
    return bare;
}

// The median of single result posts, one after another on one connection.
void PostOneByOne(benchmark::State& state, int port, const httplib::Headers& headers) {
    httplib::Client c("127.0.0.1", port);
    std::vector<double> times;
    // Measure takes care of the iterations and the label and stores a mean in "value". The body
    // keeps its own times as well, since a median needs the single samples.
    kq::bench::Measure(state, "ms", [&] {
        auto start = Clock::now();
        auto r = c.Post("/api/auth/user-game-status", headers, kResult, "application/json");
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!r || r->status != 200) state.SkipWithError("a result was refused");
    });
    // The median of the single requests, not their mean.
    if (!times.empty()) {
        // nth_element puts just the middle sample in its sorted place, without a full sort. Of 5
        // samples it picks index 2; of 6 it picks index 3, the upper of the two middle ones.
        std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
        // Has to follow Measure, which writes its mean to the same counter; this overwrites it.
        state.counters["value"] = times[times.size() / 2];
    }
}

void BM_UserGameStatus(benchmark::State& state) {
    PostOneByOne(state, Shared().service->Port(), Shared().Headers());
}
BENCHMARK(BM_UserGameStatus)->Name("service.user_game_status_p50")->MinTime(0.5);

void BM_UserGameStatusBare(benchmark::State& state) {
    // The headers come from the service's fixture, so both servers get identical requests. It also
    // means the service is started for this benchmark too.
    PostOneByOne(state, SharedBare().port, Shared().Headers());
}
BENCHMARK(BM_UserGameStatusBare)->Name("service.user_game_status_p50.reference")->MinTime(0.5);

// Twenty clients posting results for two seconds: answers per second.
void PostTogether(benchmark::State& state, int port, const httplib::Headers& headers) {
    constexpr int kClients = 20;
    for (auto _ : state) {
        // Atomic because the client threads all add to it; it is read after they have joined.
        std::atomic<long> done{0};
        auto until = Clock::now() + std::chrono::seconds(2);
        auto start = Clock::now();
        std::vector<std::thread> threads;
        for (int i = 0; i < kClients; ++i)
            threads.emplace_back([&] {
                // One client per thread, so the posts run side by side instead of queueing on a
                // shared client.
                httplib::Client c("127.0.0.1", port);
                // The deadline is checked before a post, not during it, so requests already under
                // way may end after the two seconds.
                while (Clock::now() < until) {
                    auto r =
                        c.Post("/api/auth/user-game-status", headers, kResult, "application/json");
                    // Failed posts and other statuses are left out of the count, so refusals lower
                    // the figure instead of raising it.
                    if (r && r->status == 200) ++done;
                }
            });
        for (auto& t : threads) t.join();
        // Taken after the joins to include that overrun: 9000 answers in 2.02 s give about 4455
        // per second, not 4500.
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["value"] = double(done.load()) / seconds;
    }
    state.SetLabel("req/s");
}

void BM_RequestsPerSecond(benchmark::State& state) {
    PostTogether(state, Shared().service->Port(), Shared().Headers());
}
// One iteration is enough, as it already lasts two seconds. Real time is used because the
// benchmark's own thread mostly waits in join and uses little CPU time.
BENCHMARK(BM_RequestsPerSecond)->Name("service.requests_per_s")->Iterations(1)->UseRealTime();

void BM_RequestsPerSecondBare(benchmark::State& state) {
    PostTogether(state, SharedBare().port, Shared().Headers());
}
BENCHMARK(BM_RequestsPerSecondBare)
    ->Name("service.requests_per_s.reference")
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

KQ_BENCH_MAIN()
