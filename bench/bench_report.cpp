// A Google Benchmark reporter that prints one "name: value unit" line per benchmark (median of
// runs).
#include "bench_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kq::bench {
namespace {

class LineReporter : public benchmark::BenchmarkReporter {
  public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            std::string name = run.run_name.function_name;
            // The unit is the benchmark's own label ("ms", "us"); its value is the counter "value".
            auto it = run.counters.find("value");
            double value =
                it != run.counters.end() ? double(it->second) : run.GetAdjustedRealTime();
            std::string unit = run.report_label.empty() ? "ns" : run.report_label;
            std::printf("%s: %.3f %s\n", name.c_str(), value, unit.c_str());
            std::fflush(stdout);
        }
    }
};

}  // namespace

int RunAndReport(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=7";
    std::string only = "--benchmark_report_aggregates_only=true";
    args.push_back(reps.data());
    args.push_back(only.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace kq::bench
