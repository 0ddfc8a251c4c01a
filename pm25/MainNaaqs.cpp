// "Update Graph" on the "NAAQS" page: one design's annual and daily power curves
// through fnSimvela, plotted on both graphs with the design's gray zone. The
// routines that both pages' updates share live here too.

#include "Main.h"

#include "Conversions.h"
#include "FormsCommon.h"
#include "GraphProp.h"
#include "Messages.h"
#include "PESGraph.h"
#include "Simvela.h"
#include "Splash.h"
#include "ui_Main.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <array>

using platform::StrToFloat;
using platform::StrToInt;

namespace {
using U = Ui::TfrmMain;

// What differs between the five designs of the page.
struct NaaqsDesign {
    int s0;
    int s1;
    QLineEdit* U::*bias;
    QLineEdit* U::*completeness;
    QLineEdit* U::*sampling;
    QLineEdit* U::*measurement;
    QLineEdit* U::*population;
    QLineEdit* U::*autoCorr;
    QLineEdit* U::*dailyStd;
    QLineEdit* U::*ratio;
    QLineEdit* U::*dailyPct;
    // Annual lower and upper, daily lower and upper gray-zone limit.
    QLineEdit* U::*edita;
    QLineEdit* U::*editb;
    QLineEdit* U::*editc;
    QLineEdit* U::*editd;
    QCheckBox* U::*display;
    // Design 1 raises the curve counter, paints its status again after the call
    // and leaves enabling its check box to "New Graph".
    bool firstDesign;
};

const std::array<NaaqsDesign, 5> naaqsDesigns = {{
    {0, 1, &U::editBias1, &U::editCompleteness1, &U::editsampling1, &U::editmeasurement1, &U::editPopulation1,
     &U::editAutoCorr1, &U::editDailyStd1, &U::editRatio1, &U::editDailyPct1, &U::edita1, &U::editb1, &U::editc1,
     &U::editd1, &U::cbGraph1, true},
    {2, 3, &U::editBias2, &U::editCompleteness2, &U::editSampling2, &U::editMeasurement2, &U::editPopulation2,
     &U::editAutoCorr2, &U::editDailyStd2, &U::editRatio2, &U::editDailyPct2, &U::edita2, &U::editb2, &U::editc2,
     &U::editd2, &U::cbGraph2, false},
    {4, 5, &U::editBias3, &U::editCompleteness3, &U::editSampling3, &U::editMeasurement3, &U::editPopulation3,
     &U::editAutoCorr3, &U::editDailyStd3, &U::editRatio3, &U::editDailyPct3, &U::edita3, &U::editb3, &U::editc3,
     &U::editd3, &U::cbGraph3, false},
    {6, 7, &U::editBias4, &U::editCompleteness4, &U::editSampling4, &U::editMeasurement4, &U::editPopulation4,
     &U::editAutoCorr4, &U::editDailyStd4, &U::editRatio4, &U::editDailyPct4, &U::edita4, &U::editb4, &U::editc4,
     &U::editd4, &U::cbGraph4, false},
    {8, 9, &U::editBias5, &U::editCompleteness5, &U::editSampling5, &U::editMeasurement5, &U::editPopulation5,
     &U::editAutoCorr5, &U::editDailyStd5, &U::editRatio5, &U::editDailyPct5, &U::edita5, &U::editb5, &U::editc5,
     &U::editd5, &U::cbGraph5, false},
}};

// The Tag of the active design tab, written as a number for the gray-zone edits' names.
QString activeTag(const QTabWidget* tabs)
{
    return QString::number(tabs->currentWidget()->property("Tag").toInt());
}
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
        PlotNAAQS(d.s1);
        forms::ApplyDesignSettings(ui->PESGrphAnnualAvg, d.s0, d.s1, *frmGraphProp, k, ui->*d.edita, ui->*d.editb);
        forms::ApplyDesignSettings(ui->PESgrphDailyStnd, d.s0, d.s1, *frmGraphProp, k, ui->*d.editc, ui->*d.editd);
        QCheckBox* display = ui->*d.display;
        displayBoxes->tick(display);
        if (!d.firstDesign)
            display->setEnabled(true);
        cbGraphUpdate();
    }
    ui->PESgrphDailyStnd->GraphAction(pe::Reinitialize);
    ui->PESGrphAnnualAvg->GraphAction(pe::Reinitialize);
}

void TfrmMain::PlotNAAQS(int s1)
{
    const double alpha = StrToFloat(ui->editErrorTypeI->text());
    const double beta = StrToFloat(ui->editErrorTypeII->text());
    const QString t = activeTag(ui->PageControl);
    const auto& b = resultBuffer;
    const int limit = ResultLength - 1;
    forms::PlotDesignCurves(this, ui->PESGrphAnnualAvg, s1, naaqsSubsetCount,
                     {b[0], b[2], b[3], b[4], b[2][limit], b[4][limit], "edita" + t, "editb" + t}, annualXRange, alpha,
                     beta);
    forms::PlotDesignCurves(this, ui->PESgrphDailyStnd, s1, naaqsSubsetCount,
                     {b[5], b[6], b[7], b[8], b[6][limit], b[8][limit], "editc" + t, "editd" + t}, dailyXRange, alpha,
                     beta);
}
