#pragma once
// Runs a program's benchmarks interleaved and keeps the fastest repetition of
// each, so that ratios measured in one run can be printed after it.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps the fastest repetition of each benchmark, the one least disturbed by
// other work on the machine, under "function/args".
class FastestReporter : public benchmark::ConsoleReporter {
public:
    FastestReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            const double time = run.GetAdjustedRealTime();
            const auto known = fastest.find(name);
            if (known == fastest.end() || time < known->second)
                fastest[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The fastest time of "function/args", or a negative value if it did not run.
    double Fastest(const std::string& name) const
    {
        const auto found = fastest.find(name);
        return found == fastest.end() ? -1.0 : found->second;
    }

private:
    std::map<std::string, double> fastest;
};

// Repetitions run interleaved, so a load that comes and goes on the machine
// falls on both sides of a ratio alike. False on an unknown argument.
inline bool RunInterleaved(int argc, char** argv, FastestReporter& reporter)
{
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // a later flag on the command line wins
    argc = static_cast<int>(args.size());
    benchmark::Initialize(&argc, args.data());
    if (benchmark::ReportUnrecognizedArguments(argc, args.data()))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return true;
}

}  // namespace bench
