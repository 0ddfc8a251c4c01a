// "Update Graph" on the "AQI" page: one design's two decision curves against the
// daily action limit through fnKormavel, plotted on the AQI graph with the
// design's gray zone.

#include "Main.h"

#include "Conversions.h"
#include "Kormavel.h"
#include "PESGraph.h"
#include "ui_Main.h"

#include <QLineEdit>
#include <algorithm>
#include <array>

using platform::StrToFloat;

namespace {
using U = Ui::TfrmMain;

// What the result arrays hold before the call: whatever the library leaves
// unwritten shows as this.
enum class Prefill {
    NullValue,  // all of arrays 1, 2 and 3: nothing is drawn
    Zero,       // all of arrays 2 and 3, the points of array 1
};

// What differs between the five designs of the page.
struct AqiDesign {
    QLineEdit* U::*annualBias;
    QLineEdit* U::*measurementCV;
    QLineEdit* U::*dailyDrift;
    Prefill prefill;
    // Design 1 raises the curve counter.
    bool firstDesign;
};

const std::array<AqiDesign, 5> aqiDesigns = {{
    {&U::editAnnualBias1, &U::editMeasCVAQI1, &U::editDailyDrift1, Prefill::NullValue, true},
    {&U::editAnnualBias2, &U::editMeasCVAQI2, &U::editDailyDrift2, Prefill::Zero, false},
    {&U::editAnnualBias3, &U::editMeasCVAQI3, &U::editDailyDrift3, Prefill::Zero, false},
    {&U::editAnnualBias4, &U::editMeasCVAQI4, &U::editDailyDrift4, Prefill::Zero, false},
    {&U::editAnnualBias5, &U::editMeasCVAQI5, &U::editDailyDrift5, Prefill::Zero, false},
}};

// Result arrays of the AQI page.
constexpr int xValues = 1;
constexpr int firstCurve = 2;
constexpr int secondCurve = 3;
}  // namespace

void TfrmMain::btnUpdateAQI1Click()
{
    updateAqiDesign(1);
}

void TfrmMain::btnUpdateAQI2Click()
{
    updateAqiDesign(2);
}

void TfrmMain::btnUpdateAQI3Click()
{
    updateAqiDesign(3);
}

void TfrmMain::btnUpdateAQI4Click()
{
    updateAqiDesign(4);
}

void TfrmMain::btnUpdateAQI5Click()
{
    updateAqiDesign(5);
}

void TfrmMain::updateAqiDesign(int k)
{
    const AqiDesign& d = aqiDesigns.at(static_cast<size_t>(k - 1));
    double(&b)[ResultArrays][ResultLength] = resultBuffer;
    if (d.prefill == Prefill::NullValue) {
        for (int array : {xValues, firstCurve, secondCurve})
            std::fill(std::begin(b[array]), std::end(b[array]), pe::NullValue);
    } else {
        std::fill(b[xValues], b[xValues] + forms::CurvePoints, 0.0);
        for (int array : {firstCurve, secondCurve})
            std::fill(std::begin(b[array]), std::end(b[array]), 0.0);
    }
    // In this order, so the first text that does not convert is the one reported,
    // before the wait box shows or the page changes.
    const double alpha = StrToFloat(ui->editErrorType1AQI->text());
    const double beta = StrToFloat(ui->editErrorType2AQI->text());
    const double annualBias = StrToFloat((ui->*d.annualBias)->text());
    const double measurementCV = StrToFloat((ui->*d.measurementCV)->text());
    const double dailyDrift = StrToFloat((ui->*d.dailyDrift)->text());
    const double actionLimit = StrToFloat(ui->editAQIStd1->text());
    if (!designValuesInRange(ui->SheetAQI, k))
        return;
    {  // the wait box is up until the end of this block, error or not
        forms::WaitBoxShown waitBox(QString::fromLatin1(forms::CalculatingStatus));
        fnKormavel(alpha, beta, annualBias, measurementCV, dailyDrift, actionLimit, b[xValues], b[firstCurve],
                   b[secondCurve]);
        waitBox.showStatus(QStringLiteral("Plotting values.  Please wait..."));
        if (d.firstDesign && aqiSubsetCount < 2)
            aqiSubsetCount = 2;
        PlotAQI(k, {alpha, beta});
        // Styles the design, ticks its box, hides the wait box and redraws.
        curvePages->drawDesign(aqiPage, k);
    }
}

void TfrmMain::PlotAQI(int k, forms::ErrorRates rates)
{
    const auto& b = resultBuffer;
    const int limit = ResultLength - 1;
    // Both curves share the x values of array 1.
    curvePages->plotDesign(aqiPage, k, rates,
                           {{b[firstCurve], b[xValues], b[secondCurve], b[xValues], b[firstCurve][limit],
                             b[secondCurve][limit]}});
}
