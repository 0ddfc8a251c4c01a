// PlenarDrennic's default design against fnSimvela's default design in the
// same run: the PMcoarse model simulates two series and two samplers where
// the simulation library has one of each, so the ratio shows what that costs.
// The run also counts the allocations of one call of each.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "Drennic.h"
#include "FastestRun.h"
#include "Simvela.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Output {
    std::vector<double> storage = std::vector<double>(8 * DRENNIC_ARRAY_LENGTH);
    double* a[8];
    Output()
    {
        for (int i = 0; i < 8; ++i)
            a[i] = storage.data() + i * DRENNIC_ARRAY_LENGTH;
    }
};

// The PMcoarse program's defaults with annual 40, daily 100, percentile 0.98.
void CallDrennic(Output& out, int32_t& status)
{
    PlenarDrennic(0.05, 0.05, 1, 40.0, 100.0, 0.98, 7.0, 5.3, 0.6, 0.8, 0.0, 0.0, 6, 6, 0.75, 0.75,
                  0.1, 0.1, 0.1, 0.1, 0.0, 0.0, 0.5, out.a[0], out.a[1], out.a[2], out.a[3],
                  out.a[4], out.a[5], out.a[6], out.a[7], &status);
}

// The PM2.5 program's default design.
void CallSimvela(Output& out)
{
    fnSimvela(0.05, 0.05, 6, 0.75, 0.8, 0.0, 5.3, 0.1, 0.1, 15.0, 65.0, 0.98, out.a[0], out.a[1],
              out.a[2], out.a[3], out.a[4], out.a[5], out.a[6], out.a[7]);
}

void PlenarDrennicDefault(benchmark::State& state)
{
    Output out;
    int32_t status = -1;
    for (auto _ : state) {
        CallDrennic(out, status);
        benchmark::DoNotOptimize(out.storage.data());
        benchmark::ClobberMemory();
    }
    if (status != DRENNIC_OK)
        state.SkipWithError("status not 0");
}

void FnSimvelaDefault(benchmark::State& state)
{
    Output out;
    for (auto _ : state) {
        CallSimvela(out);
        benchmark::DoNotOptimize(out.storage.data());
        benchmark::ClobberMemory();
    }
}

// Repetitions run interleaved (bench::RunInterleaved).
constexpr int Repetitions = 7;
BENCHMARK(PlenarDrennicDefault)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);
BENCHMARK(FnSimvelaDefault)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);

template <class Call>
long AllocationsOf(Call call)
{
    const long before = allocations.load();
    call();
    return allocations.load() - before;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::FastestReporter reporter;
    if (!bench::RunInterleaved(argc, argv, reporter))
        return 1;
    Output out;
    int32_t status = -1;
    const long drennicAllocations = AllocationsOf([&] { CallDrennic(out, status); });
    const long simvelaAllocations = AllocationsOf([&] { CallSimvela(out); });
    std::printf("allocations per call (5000 replicates): PlenarDrennic %ld, fnSimvela %ld\n",
                drennicAllocations, simvelaAllocations);
    const double drennic = reporter.Fastest("PlenarDrennicDefault/");
    const double simvela = reporter.Fastest("FnSimvelaDefault/");
    if (drennic >= 0.0 && simvela >= 0.0)
        std::printf("default designs (fastest of %d): PlenarDrennic %.1f ms, fnSimvela %.1f ms, "
                    "ratio %.2f (target <= 2)\n",
                    Repetitions, drennic, simvela, drennic / simvela);
    benchmark::Shutdown();
    return 0;
}
