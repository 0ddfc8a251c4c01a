// "Update Graph": one design's annual and daily curves through PlenarDrennic,
// plotted on both graphs with the design's gray zone, or the library's status
// message.

#include "Main.h"

#include "Conversions.h"
#include "Messages.h"
#include "PESGraph.h"
#include "PageInputs.h"
#include "Splash.h"
#include "ui_Main.h"

#include <QLineEdit>
#include <algorithm>
#include <array>
#include <iterator>

using platform::StrToFloat;
using platform::StrToInt;

namespace {

// What a design writes into the result arrays before the call: only elements
// the library leaves unwritten keep it. Design 5 leaves the daily arrays as
// the last call left them.
struct StartValues {
    double value;
    int arrays;  // arrays 0 … arrays − 1
};
constexpr std::array<StartValues, 5> startValues = {{
    {pe::NullValue, 8},
    {pe::NullValue, 8},
    {0.0, 8},
    {0.0, 8},
    {0.0, 4},
}};

// The library's status codes 1 … 6 and their messages.
constexpr std::array<const char*, 6> statusMessages = {
    "Module of Autocorrelation10 or Autocorrelation2.5 equal or greater than 1",
    "Sigma matrix must be positive-definite",
    "Ratio10 or Ratio2.5 cannot be equal to -1",
    "Sample rate less than one",
    "Completeness10 or Completeness2.5 less than 0 or greater than 1",
    "Max(tt[][0]) or Min(tt[][1]) equal to zero",
};

const char* const notGenerated = "Graphs not generated";

}  // namespace

void TfrmMain::btnUpdate1Click()
{
    updateDesign(1);
}

void TfrmMain::btnUpdate2Click()
{
    updateDesign(2);
}

void TfrmMain::btnUpdate3Click()
{
    updateDesign(3);
}

void TfrmMain::btnUpdate4Click()
{
    updateDesign(4);
}

void TfrmMain::btnUpdate5Click()
{
    updateDesign(5);
}

void TfrmMain::updateDesign(int k)
{
    const auto text = [this, k](int family) { return pageInput(family, k)->text(); };
    for (const int family : {page::editAnnualStd, page::editDailyStd, page::editDailyPercentile}) {
        if (text(family).isEmpty()) {
            platform::ShowErrorBox(QStringLiteral("Please enter a value for Annual Avg, Daily Avg and Daily Pct"));
            return;
        }
    }
    const StartValues& start = startValues.at(static_cast<size_t>(k - 1));
    for (int array = 0; array < start.arrays; ++array)
        std::fill(std::begin(resultBuffer[array]), std::end(resultBuffer[array]), start.value);

    // In the order of the call's arguments, so the first text that does not
    // convert is the one reported, before anything is shown.
    const auto real = [&](int family) { return StrToFloat(text(family)); };
    const double alpha = StrToFloat(ui->editErrorTypeI->text());
    const double beta = StrToFloat(ui->editErrorTypeII->text());
    const double annualStd = real(page::editAnnualStd);
    const double dailyStd = real(page::editDailyStd);
    const double dailyPct = real(page::editDailyPercentile);
    const double ratioA = real(page::editRatioA);
    const double ratioB = real(page::editRatioB);
    const double populationA = real(page::editPopulationA);
    const double populationB = real(page::editPopulationB);
    const double autoCorrA = real(page::editAutoCorrA);
    const double autoCorrB = real(page::editAutoCorrB);
    const int32_t samplingA = StrToInt(text(page::editSamplingA));
    const int32_t samplingB = StrToInt(text(page::editSamplingB));
    const double completenessA = real(page::editCompletenessA);
    const double completenessB = real(page::editCompletenessB);
    const double biasA = real(page::editBiasA);
    const double biasB = real(page::editBiasB);
    const double measurementA = real(page::editMeasurementA);
    const double measurementB = real(page::editMeasurementB);
    const double phaseShift = real(page::editPhaseShiftA);
    const double corr25 = real(page::editCorr25A);
    const double avgRatio = real(page::editAvgRatioA);
    if (!designValuesInRange(k))
        return;

    // The wait box is up until the end of this block, also when the library
    // raises an error: that error then reaches the error report.
    forms::WaitBoxShown waitBox(QString::fromLatin1(forms::CalculatingStatus));
    double(&b)[ResultArrays][ResultLength] = resultBuffer;
    engine(alpha, beta, popDistribution, annualStd, dailyStd, dailyPct, ratioA, ratioB, populationA, populationB,
           autoCorrA, autoCorrB, samplingA, samplingB, completenessA, completenessB, biasA, biasB, measurementA,
           measurementB, phaseShift, corr25, avgRatio, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7],
           &engineStatus);
    if (k == 1) {
        waitBox.showStatus(QString::fromLatin1(forms::CalculatingStatus));
        if (naaqsSubsetCount < 2)
            naaqsSubsetCount = 2;
    }
    if (engineStatus != 0) {
        frmSplash->hide();
        const bool known = engineStatus >= 1 && engineStatus <= static_cast<int>(statusMessages.size());
        platform::ShowErrorBox(QLatin1String(known ? statusMessages.at(static_cast<size_t>(engineStatus - 1))
                                                   : notGenerated));
        return;
    }
    try {
        PlotNAAQS(k, {alpha, beta});
        // Styles the design, ticks its box, hides the wait box and redraws.
        curvePages->drawDesign(naaqsPage, k);
    } catch (...) {
        // Whatever was set so far stays; the design is not redrawn.
        frmSplash->hide();
        platform::ShowErrorBox(QLatin1String(notGenerated));
    }
}

void TfrmMain::PlotNAAQS(int k, forms::ErrorRates rates)
{
    const auto& b = resultBuffer;
    const int limit = ResultLength - 1;
    curvePages->plotDesign(naaqsPage, k, rates,
                           {{b[0], b[1], b[2], b[3], b[1][limit], b[3][limit]},
                            {b[4], b[5], b[6], b[7], b[5][limit], b[7][limit]}});
}
