// Reading a 200 KB answer into a tree of records; beside it, nlohmann's own parse of the same text
// into its tree.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "bench_report.h"
#include "engine/json/Record.h"

namespace {

// Times two readers on identical text that is built before the timed part. Each record type is
// followed by a KQ_RECORD naming its fields, and Answer nests the others, so one ToJson or
// FromJson call on it covers the whole tree. MakeAnswer takes no random input, so both benchmarks
// get the same text for the same size.
struct Domain {
    int id = 0;
    std::string name;
    std::string icon;
};
KQ_RECORD(Domain, id, name, icon)

struct Game {
    int game_id = 0;
    std::string english_name;
    std::string name;
    std::string image;
    int best_score = 0;
    int my_score = 0;
    int my_rank = 0;
    std::vector<Domain> domains;
};
KQ_RECORD(Game, game_id, english_name, name, image, best_score, my_score, my_rank, domains)

struct Notification {
    std::string title;
    std::string description;
    std::string time;
};
KQ_RECORD(Notification, title, description, time)

struct Statistics {
    std::vector<int> data;
};
KQ_RECORD(Statistics, data)

struct Answer {
    std::string status;
    std::vector<Game> data;
    std::vector<Statistics> statistics;
    std::vector<Notification> today;
    double point = 0;
};
KQ_RECORD(Answer, status, data, statistics, today, point)

std::string MakeAnswer(size_t targetBytes) {
    Answer answer;
    answer.status = "success";
    answer.point = 1234.5;
    for (int d = 0; d < 7; ++d)
        answer.statistics.push_back({{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 5}});
    std::string text;
    for (int i = 0; text.size() < targetBytes; ++i) {
        // Filled by position, so the order must match Game's fields. Pass 100 gives best_score
        // 1100, my_score 600 and my_rank 3.
        Game game{i,
                  "Game number " + std::to_string(i),
                  "لعبة " + std::to_string(i),
                  "https://example.invalid/images/games/" + std::to_string(i) + ".png",
                  1000 + i,
                  500 + i,
                  i % 97,
                  {}};
        for (int d = 1; d <= 3; ++d) game.domains.push_back({d, "Memory", "icons/domain.png"});
        answer.data.push_back(game);
        answer.today.push_back(
            {"Daily training", "You played " + std::to_string(i) + " games today", "2 hours ago"});
        // Serialising on every pass would redo the whole growing answer, so the size is refreshed
        // only at i = 0, 16, 32 and so on. The loop can therefore end only after such a pass.
        if (i % 16 == 0) text = kq::json::ToJson(answer);
    }
    return kq::json::ToJson(answer);
}

void BM_Parse200Kb(benchmark::State& state) {
    std::string text = MakeAnswer(200 * 1024);
    size_t games = 0;
    kq::bench::Measure(state, "ms", [&] {
        // Made anew on each run, so its lists start empty and building them is part of the work.
        Answer answer;
        if (!kq::json::FromJson(text, answer).ok) state.SkipWithError("the answer did not read");
        games = answer.data.size();
        benchmark::DoNotOptimize(games);
    });
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_Parse200Kb)->Name("json.parse_200kb");

void BM_Parse200KbNlohmann(benchmark::State& state) {
    std::string text = MakeAnswer(200 * 1024);
    kq::bench::Measure(state, "ms", [&] {
        // With exceptions turned off, malformed text gives a discarded value, tested below.
        auto tree = kq::json::Json::parse(text, nullptr, false);
        if (tree.is_discarded()) state.SkipWithError("the answer did not parse");
        benchmark::DoNotOptimize(tree);
    });
}
// The ".reference" ending lets the reporter divide the first figure by this one.
BENCHMARK(BM_Parse200KbNlohmann)->Name("json.parse_200kb.reference");

}  // namespace

KQ_BENCH_MAIN()
