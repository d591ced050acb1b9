// Figures the benchmarks print after Google Benchmark's own table: for every benchmark the min
// and the median of its repetitions (real time; the machine may be shared, so the median is the
// figure to quote and the min shows what the code can do), and the ratios asked for, taken in
// the same run, each with its goal.
#pragma once
#include "platform/db/Speicher.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchfig {

// Repetitions and the min as an aggregate beside mean and median.
inline benchmark::internal::Benchmark *Wiederholt(benchmark::internal::Benchmark *b, int wiederholungen = 5)
{
    return b->Repetitions(wiederholungen)
        ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

// "a / b", printed with its goal: a ratio above `hoechstens` is marked. Without b, a's own
// time in ms is held against the goal.
struct Verhaeltnis {
    std::string Text;
    std::string A;
    std::string B;
    double Hoechstens; // the goal for the median; 0: none
};

class Bericht : public benchmark::ConsoleReporter {
public:
    explicit Bericht(std::vector<Verhaeltnis> verhaeltnisse) : verhaeltnisse_(std::move(verhaeltnisse)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> gezeigt;
        for (const Run &r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                zeiten_[Name(r)].push_back(Millisekunden(r));
            // With repetitions only the aggregates are shown: the single runs are in the summary.
            if (r.run_type == Run::RT_Aggregate || r.repetitions <= 1)
                gezeigt.push_back(r);
        }
        if (!gezeigt.empty())
            ConsoleReporter::ReportRuns(gezeigt);
    }

    void Finalize() override
    {
        std::printf("\n%-52s %6s %10s %10s\n", "benchmark (real time, ms)", "runs", "min", "median");
        for (const auto &[name, z] : zeiten_)
            std::printf("%-52s %6zu %10.3f %10.3f\n", name.c_str(), z.size(), Min(z), Median(z));
        if (!verhaeltnisse_.empty())
            std::printf("\n%-52s %10s %10s %8s\n", "goals", "min", "median", "goal");
        for (const Verhaeltnis &v : verhaeltnisse_) {
            auto a = zeiten_.find(v.A), b = zeiten_.find(v.B);
            if (a == zeiten_.end() || (!v.B.empty() && b == zeiten_.end()))
                continue;
            const double rm = v.B.empty() ? Min(a->second) : Min(a->second) / Min(b->second);
            const double rmed = v.B.empty() ? Median(a->second) : Median(a->second) / Median(b->second);
            if (v.Hoechstens <= 0) { // a figure to read, with no goal
                std::printf("%-52s %10.2f %10.2f %8s\n", v.Text.c_str(), rm, rmed, "-");
                continue;
            }
            std::printf("%-52s %10.2f %10.2f %7s%.1f%s%s\n", v.Text.c_str(), rm, rmed, "<= ", v.Hoechstens,
                        v.B.empty() ? " ms" : "", rmed <= v.Hoechstens ? "" : "  MISSED");
        }
        std::fflush(stdout);
    }

private:
    static std::string Name(const Run &r)
    {
        std::string n = r.run_name.function_name;
        if (!r.run_name.args.empty())
            n += "/" + r.run_name.args;
        return n;
    }

    static double Millisekunden(const Run &r)
    {
        const double t = r.GetAdjustedRealTime();
        switch (r.time_unit) {
        case benchmark::kNanosecond: return t / 1e6;
        case benchmark::kMicrosecond: return t / 1e3;
        case benchmark::kMillisecond: return t;
        case benchmark::kSecond: return t * 1e3;
        }
        return t;
    }

    static double Min(const std::vector<double> &z) { return *std::min_element(z.begin(), z.end()); }

    static double Median(std::vector<double> z)
    {
        std::sort(z.begin(), z.end());
        const size_t n = z.size();
        return n % 2 ? z[n / 2] : (z[n / 2 - 1] + z[n / 2]) / 2;
    }

    std::vector<Verhaeltnis> verhaeltnisse_;
    std::map<std::string, std::vector<double>> zeiten_;
};

// Runs the benchmarks of the command line with the summary and ratios above.
inline int Ausfuehren(int argc, char **argv, std::vector<Verhaeltnis> verhaeltnisse)
{
    tmk::FreienSpeicherBehalten(); // as the program does at start
    // The repetitions of all benchmarks run interleaved, so that a ratio compares runs of the
    // same minutes: the machine's speed drifts by half between phases.
    std::vector<char *> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(args.begin(), args.end(), [](const char *a) {
            return std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
        }))
        args.push_back(interleave);
    args.push_back(nullptr);
    argc = int(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Bericht bericht(std::move(verhaeltnisse));
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}

} // namespace benchfig
