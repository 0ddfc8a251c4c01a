// One fnSimvela call against the random stream it draws from. The stream is
// the floor no implementation can go below, so the ratio of the two is the
// measure of everything else the call does.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FastestRun.h"
#include "PowerCurves.h"
#include "RandomStreams.h"
#include "Sampling.h"
#include "Simvela.h"

namespace {

struct BenchDesign {
    const char* name;
    simvela::Design design;
};

// The program's default design, and the heaviest its input ranges allow
// (every day sampled, strongest autocorrelation, largest population CV).
const BenchDesign Designs[] = {
    {"default", {0.05, 0.05, 6, 0.75, 0.8, 0.0, 5.3, 0.1, 0.1, 15.0, 65.0, 0.98}},
    {"heaviest", {0.05, 0.05, 1, 1.0, 1.5, 0.95, 5.3, 0.1, 0.1, 15.0, 65.0, 0.98}},
};

void CallSimvela(benchmark::State& state)
{
    const simvela::Design& d = Designs[state.range(0)].design;
    state.SetLabel(Designs[state.range(0)].name);
    std::vector<double> out(8 * SIMVELA_ARRAY_LENGTH);
    double* a[8];
    for (int i = 0; i < 8; ++i)
        a[i] = out.data() + i * SIMVELA_ARRAY_LENGTH;
    for (auto _ : state) {
        fnSimvela(d.typeIError, d.typeIIError, d.samplingInterval, d.completeness, d.populationCV,
                  d.autocorrelation, d.seasonalityRatio, d.bias, d.measurementCV, d.annualStandard,
                  d.dailyStandard, d.dailyPercentile, a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                  a[7]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// Exactly the draws of one call of the design, and nothing else: per replicate
// 1095 deviates, the shuffles' index draws, 365 deviates.
void StreamAlone(benchmark::State& state)
{
    const simvela::Design& d = Designs[state.range(0)].design;
    state.SetLabel(Designs[state.range(0)].name);
    const simvela::SamplingSchedule schedule =
        simvela::MakeSamplingSchedule(d.samplingInterval, d.completeness);
    for (auto _ : state) {
        double deviates = 0.0;
        int32_t indices = 0;
        for (int32_t r = 0; r < simvela::ReplicateCount; ++r) {
            for (int i = 0; i < 1095; ++i)
                deviates += simvela::NormalRandom();
            for (int year = 0; year < 3; ++year) {
                for (const int32_t kept : schedule.quarterKept) {
                    for (int32_t i = 1; i < kept; ++i)
                        indices += simvela::RandomIndex(i);
                }
            }
            for (int i = 0; i < 365; ++i)
                deviates += simvela::NormalRandom();
        }
        benchmark::DoNotOptimize(deviates);
        benchmark::DoNotOptimize(indices);
    }
}

// Repetitions run interleaved (bench::RunInterleaved).
constexpr int Repetitions = 7;
BENCHMARK(CallSimvela)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);
BENCHMARK(StreamAlone)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);

}  // namespace

int main(int argc, char** argv)
{
    bench::FastestReporter reporter;
    if (!bench::RunInterleaved(argc, argv, reporter))
        return 1;
    for (int i = 0; i < 2; ++i) {
        const std::string arg = "/" + std::to_string(i);
        const double call = reporter.Fastest("CallSimvela" + arg);
        const double stream = reporter.Fastest("StreamAlone" + arg);
        if (call < 0.0 || stream < 0.0)
            continue;
        std::printf(
            "%s design (fastest of %d): fnSimvela %.1f ms, stream alone %.1f ms, "
            "ratio %.2f (target <= 2.5)\n",
            Designs[i].name, Repetitions, call, stream, call / stream);
    }
    benchmark::Shutdown();
    return 0;
}
