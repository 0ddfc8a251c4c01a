// In-process cost of the start-up routine's form creation, and the share of
// it that the main window takes.

#include "Main.h"
#include "Startup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_CreateForms(benchmark::State& state)
{
    for (auto _ : state) {
        CreateForms();
        DestroyForms();
    }
}
BENCHMARK(BM_CreateForms)->Unit(benchmark::kMillisecond);

static void BM_CreateMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        TfrmMain window;
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_CreateMainWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
