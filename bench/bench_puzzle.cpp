// Puzzle benchmarks: the sliding-blocks solver on the hardest shipped puzzle (most slides).
#include "BuildPaths.h"
#include "bench_report.h"
#include "engine/core/Resources.h"
#include "games/puzzles/sliding_blocks/model/PuzzleText.h"

namespace {

// Picks the board whose parsed solution has the highest MoveCount, then times a fresh search on
// it. Loading and parsing finish before the timed part.
void BM_SlidingHardest(benchmark::State& state) {
    using namespace kq;
    Resources::SetRoot(KQ_ASSETS_DIR);
    sliding::Board hardest;
    // Below zero, so even a puzzle of 0 moves is accepted; on a tie the earlier board stays.
    int most = -1;
    for (const auto& asset : Resources::LoadAllText("DoduzuvMe/Levels/Medium"))
        if (auto p = sliding::ParsePuzzleText(asset.text, true);
            p && p->solution->MoveCount > most) {
            most = p->solution->MoveCount;
            hardest = p->board;
        }
    kq::bench::Measure(state, "ms", [&] {
        auto solution = sliding::Puzzle::FindSolutionBFS(hardest);
        benchmark::DoNotOptimize(solution);
    });
}
BENCHMARK(BM_SlidingHardest)->Name("puzzle.bfs_hardest");

}  // namespace

KQ_BENCH_MAIN()
