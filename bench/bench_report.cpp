// A Google Benchmark reporter that prints one "name: value unit" line per benchmark (median of
// runs; the value itself for a benchmark run once), and "name.ratio: value x" once a figure and its
// "name.reference" are both in.
#include "bench_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kq::bench {
namespace {

class LineReporter : public benchmark::BenchmarkReporter {
  public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The median of the repetitions; a figure measured once (a whole run's memory) as it
            // is.
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.run_name.function_name.c_str(),
                             run.error_message.c_str());
                continue;
            }
            const bool once = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!once && (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median"))
                continue;
            std::string name = run.run_name.function_name;
            // The unit is the benchmark's own label ("ms", "us"); its value is the counter "value".
            auto it = run.counters.find("value");
            double value =
                it != run.counters.end() ? double(it->second) : run.GetAdjustedRealTime();
            std::string unit = run.report_label.empty() ? "ns" : run.report_label;
            std::printf("%s: %.3f %s\n", name.c_str(), value, unit.c_str());
            values_[name] = value;
            PrintRatio(name);
            std::fflush(stdout);
        }
    }

  private:
    static constexpr const char* kSuffix = ".reference";

    // The figure over its reference: how much the project's layer costs (or, for a rate, keeps)
    // beside the library doing the same work alone.
    void PrintRatio(const std::string& name) {
        std::string figure = name;
        const std::string suffix = kSuffix;
        if (figure.size() > suffix.size() &&
            figure.compare(figure.size() - suffix.size(), suffix.size(), suffix) == 0)
            figure.resize(figure.size() - suffix.size());
        auto measured = values_.find(figure);
        auto reference = values_.find(figure + suffix);
        if (measured == values_.end() || reference == values_.end() || reference->second <= 0)
            return;
        std::printf("%s.ratio: %.2f x\n", figure.c_str(), measured->second / reference->second);
    }

    std::map<std::string, double> values_;
};

std::vector<std::function<void()>>& Teardowns() {
    static std::vector<std::function<void()>> teardowns;
    return teardowns;
}

}  // namespace

void AtEnd(std::function<void()> teardown) {
    Teardowns().push_back(std::move(teardown));
}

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
    for (auto it = Teardowns().rbegin(); it != Teardowns().rend(); ++it) (*it)();
    Teardowns().clear();
    benchmark::Shutdown();
    return 0;
}

}  // namespace kq::bench
