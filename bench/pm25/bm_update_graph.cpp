// "Update Graph" of the default design against fnSimvela alone with the same
// inputs. Each iteration times both, one after the other from the same
// generator state, so the machine's load falls on both alike; gui_share is
// (update - fnSimvela) / update over all iterations: conversions, wait box,
// plotting and redraws. Run offscreen.

#include "Kormavel.h"
#include "Main.h"
#include "Messages.h"
#include "Simvela.h"
#include "Startup.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The inputs' default texts, as the update converts them.
void simvelaDefaultDesign()
{
    static std::array<std::array<double, 102>, 8> out;
    fnSimvela(.05, .05, 6, .75, .8, 0, 5.3, .1, .1, 15, 65, .98, out[0].data(), out[1].data(), out[2].data(),
              out[3].data(), out[4].data(), out[5].data(), out[6].data(), out[7].data());
    benchmark::DoNotOptimize(out.data());
}

QPushButton* button(const char* name)
{
    return frmMain->findChild<QPushButton*>(QString::fromLatin1(name));
}

void showPage(const char* sheet)
{
    auto* pages = frmMain->findChild<QTabWidget*>(QStringLiteral("PageControlStudy"));
    pages->setCurrentWidget(pages->findChild<QWidget*>(QString::fromLatin1(sheet)));
}

void BM_UpdateGraphVsSimvela(benchmark::State& state)
{
    showPage("SheetNAAQS");
    QPushButton* update = button("btnUpdate1");
    double updateSeconds = 0.0;
    double simvelaSeconds = 0.0;
    for (auto _ : state) {
        set_seed(1234, 5678);
        const Clock::time_point clicked = Clock::now();
        QTest::mouseClick(update, Qt::LeftButton);
        const double updateTime = secondsSince(clicked);

        set_seed(1234, 5678);
        const Clock::time_point called = Clock::now();
        simvelaDefaultDesign();
        const double simvelaTime = secondsSince(called);

        state.SetIterationTime(updateTime);
        updateSeconds += updateTime;
        simvelaSeconds += simvelaTime;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = updateSeconds / n * 1e3;
    state.counters["simvela_ms"] = simvelaSeconds / n * 1e3;
    state.counters["gui_ms"] = (updateSeconds - simvelaSeconds) / n * 1e3;
    state.counters["gui_share_pct"] = (updateSeconds - simvelaSeconds) / updateSeconds * 100.0;
}
BENCHMARK(BM_UpdateGraphVsSimvela)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The AQI page's library is closed-form, so its update is nearly all the program's own work.
void BM_UpdateGraphAqi(benchmark::State& state)
{
    showPage("SheetAQI");
    QPushButton* update = button("btnUpdateAQI1");
    for (auto _ : state)
        QTest::mouseClick(update, Qt::LeftButton);
}
BENCHMARK(BM_UpdateGraphAqi)->Unit(benchmark::kMillisecond);

void BM_Kormavel(benchmark::State& state)
{
    std::array<std::array<double, 102>, 3> out;
    for (auto _ : state) {
        fnKormavel(.05, .2, .1, .2, .1, 15.4, out[0].data(), out[1].data(), out[2].data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Kormavel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::RecordingMessageService messages;  // an error must not wait for "OK"
    platform::setMessageService(&messages);
    CreateForms();
    frmMain->show();
    if (!QTest::qWaitForWindowExposed(frmMain)) {
        fprintf(stderr, "the main window did not show\n");
        return 1;
    }
    // The first update of each page sets up what later ones only replace.
    QTest::mouseClick(button("btnUpdate1"), Qt::LeftButton);
    showPage("SheetAQI");
    QTest::mouseClick(button("btnUpdateAQI1"), Qt::LeftButton);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int errors = static_cast<int>(messages.entries.size());
    DestroyForms();
    platform::setMessageService(nullptr);
    if (errors != 0) {
        fprintf(stderr, "the updates reported %d error(s)\n", errors);
        return 1;
    }
    return 0;
}
