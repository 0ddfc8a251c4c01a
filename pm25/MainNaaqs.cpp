// "Update Graph" on the "NAAQS" page: one design's annual and daily power curves
// through fnSimvela, plotted on both graphs with the design's gray zone.

#include "Main.h"

#include "Conversions.h"
#include "PESGraph.h"
#include "Simvela.h"
#include "ui_Main.h"

#include <QLineEdit>
#include <array>

using platform::StrToFloat;
using platform::StrToInt;

namespace {
using U = Ui::TfrmMain;

// What differs between the five designs of the page.
struct NaaqsDesign {
    QLineEdit* U::*bias;
    QLineEdit* U::*completeness;
    QLineEdit* U::*sampling;
    QLineEdit* U::*measurement;
    QLineEdit* U::*population;
    QLineEdit* U::*autoCorr;
    QLineEdit* U::*dailyStd;
    QLineEdit* U::*ratio;
    QLineEdit* U::*dailyPct;
    // Design 1 raises the curve counter and paints its status again after the call.
    bool firstDesign;
};

const std::array<NaaqsDesign, 5> naaqsDesigns = {{
    {&U::editBias1, &U::editCompleteness1, &U::editsampling1, &U::editmeasurement1, &U::editPopulation1,
     &U::editAutoCorr1, &U::editDailyStd1, &U::editRatio1, &U::editDailyPct1, true},
    {&U::editBias2, &U::editCompleteness2, &U::editSampling2, &U::editMeasurement2, &U::editPopulation2,
     &U::editAutoCorr2, &U::editDailyStd2, &U::editRatio2, &U::editDailyPct2, false},
    {&U::editBias3, &U::editCompleteness3, &U::editSampling3, &U::editMeasurement3, &U::editPopulation3,
     &U::editAutoCorr3, &U::editDailyStd3, &U::editRatio3, &U::editDailyPct3, false},
    {&U::editBias4, &U::editCompleteness4, &U::editSampling4, &U::editMeasurement4, &U::editPopulation4,
     &U::editAutoCorr4, &U::editDailyStd4, &U::editRatio4, &U::editDailyPct4, false},
    {&U::editBias5, &U::editCompleteness5, &U::editSampling5, &U::editMeasurement5, &U::editPopulation5,
     &U::editAutoCorr5, &U::editDailyStd5, &U::editRatio5, &U::editDailyPct5, false},
}};
}  // namespace

void TfrmMain::btnUpdate1Click()
{
    updateNaaqsDesign(1);
}

void TfrmMain::btnUpdate2Click()
{
    updateNaaqsDesign(2);
}

void TfrmMain::btnUpdate3Click()
{
    updateNaaqsDesign(3);
}

void TfrmMain::btnUpdate4Click()
{
    updateNaaqsDesign(4);
}

void TfrmMain::btnUpdate5Click()
{
    updateNaaqsDesign(5);
}

void TfrmMain::updateNaaqsDesign(int k)
{
    const NaaqsDesign& d = naaqsDesigns.at(static_cast<size_t>(k - 1));
    const auto text = [this](QLineEdit* U::*edit) { return (ui->*edit)->text(); };
    // In this order, so the first text that does not convert is the one reported,
    // before anything is shown or changed.
    const double alpha = StrToFloat(ui->editErrorTypeI->text());
    const double beta = StrToFloat(ui->editErrorTypeII->text());
    const double bias = StrToFloat(text(d.bias));
    const double completeness = StrToFloat(text(d.completeness));
    const int sampling = StrToInt(text(d.sampling));
    const double measurementCV = StrToFloat(text(d.measurement));
    const double populationCV = StrToFloat(text(d.population));
    const double autoCorr = StrToFloat(text(d.autoCorr));
    const double annualStd = StrToFloat(ui->editAnnualStd1->text());
    const double dailyStd = StrToFloat(text(d.dailyStd));
    const double ratio = StrToFloat(text(d.ratio));
    const double dailyPct = StrToFloat(text(d.dailyPct));
    if (!designValuesInRange(ui->SheetNAAQS, k))
        return;
    {  // the wait box is up until the end of this block, error or not
        forms::WaitBoxShown waitBox(QString::fromLatin1(forms::CalculatingStatus));
        double(&b)[ResultArrays][ResultLength] = resultBuffer;
        fnSimvela(alpha, beta, sampling, completeness, populationCV, autoCorr, ratio, bias, measurementCV, annualStd,
                  dailyStd, dailyPct, b[0], b[2], b[3], b[4], b[5], b[6], b[7], b[8]);
        if (d.firstDesign) {
            waitBox.showStatus(QString::fromLatin1(forms::CalculatingStatus));
            if (naaqsSubsetCount < 2)
                naaqsSubsetCount = 2;
        }
        PlotNAAQS(k, {alpha, beta});
        // Styles the design, ticks its box, hides the wait box and redraws.
        curvePages->drawDesign(naaqsPage, k);
    }
}

void TfrmMain::PlotNAAQS(int k, forms::ErrorRates rates)
{
    const auto& b = resultBuffer;
    const int limit = ResultLength - 1;
    curvePages->plotDesign(naaqsPage, k, rates,
                           {{b[0], b[2], b[3], b[4], b[2][limit], b[4][limit]},
                            {b[5], b[6], b[7], b[8], b[6][limit], b[8][limit]}});
}
