// Curve management: the two curve pages, "NAAQS" and "AQI", as rows of one
// description, and the handlers of "New Graph", "Clear All", "Graph
// Properties", "Print" and the display check boxes. Each acts on the page
// active when it runs.

#include "Main.h"

#include "CurvePage.h"
#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Messages.h"
#include "ui_Main.h"

#include <QLineEdit>
#include <vector>

namespace {

// What "Clear All" writes into an input of each design it resets; a shared
// input is named in full and written again for every design.
struct InputText {
    const char* name;
    const char* text;
    bool shared;
};

const std::vector<InputText> naaqsInputTexts = {
    {"editBias", ".1", false},
    {"editCompleteness", ".7", false},  // not the resource's ".75"
    {"editSampling", "6", false},
    {"editMeasurement", ".1", false},
    {"editPopulation", ".8", false},
    {"editAutoCorr", "0", false},
    {"editAnnualStd1", "15", true},
    {"editDailyStd", "65", false},
    {"editDailyPct", "0.98", false},
    {"editRatio", "5.3", false},
};

const std::vector<InputText> aqiInputTexts = {
    {"editAnnualBias", ".1", false},
    {"editMeasCVAQI", ".2", false},
    {"editDailyDrift", ".1", false},
    {"editAQIStd1", "15.4", true},
};

void WriteInputTexts(QWidget* form, const std::vector<InputText>& inputs, int k)
{
    for (const InputText& input : inputs) {
        const QString name = QLatin1String(input.name) + (input.shared ? QString() : QString::number(k));
        platform::RequiredComponentAs<QLineEdit>(form, name).setText(QLatin1String(input.text));
    }
}

}  // namespace

void TfrmMain::SetUpCurvePages()
{
    std::vector<forms::CurvePage> pages = {
        {ui->SheetNAAQS,
         {{ui->PESGrphAnnualAvg, &annualXRange, "edita", "editb", "editMainTitleAnnualAvg", "editSubTitleAnnualAvg",
           "Decision Performance Curves for the Annual Standard", "Power Curves", "True 3-yr Mean Mass Concentration",
           "Power"},
          {ui->PESgrphDailyStnd, &dailyXRange, "editc", "editd", "editMainTitleDailyStd", "editSubTitleDailyStd",
           "Decision Performance Curves for the Daily Standard", "Power Curves",
           "True Daily Standard Percentile (ug/m^3)", "Power"}},
         &naaqsSubsetCount,
         ui->PageControl,
         "cbGraph",
         "editErrorTypeI",
         "editErrorTypeII",
         []() -> GraphPropDialog* { return frmGraphProp; },
         "Power Curve %1",
         false,
         [this](int k) { WriteInputTexts(this, naaqsInputTexts, k); },
         {},
         {}},
        {ui->SheetAQI,
         {{ui->PESgrphDailyStndAQI, &aqiXRange, "editAQIa", "editAQIb", "editMainTitleDailyStdAQI", "editSubTitleAQI",
           "AQI PM2.5 Mass Plenar", "Power Curves", "True Mass Concentration", "Power"}},
         &aqiSubsetCount,
         ui->PageControl2,
         "cbGraphAQI",
         "editErrorType1AQI",
         "editErrorType2AQI",
         []() -> GraphPropDialog* { return frmGraphPropAQI; },
         "Power Curve %1",
         true,
         [this](int k) { WriteInputTexts(this, aqiInputTexts, k); },
         {},
         {}},
    };
    curvePages = std::make_unique<forms::CurvePages>(this, ui->PageControlStudy, std::move(pages), clearing,
                                                     *exitWatcher, [this] { cbGraphUpdate(); });
}

void TfrmMain::btnNewGraphClick()
{
    curvePages->newGraph();
}

void TfrmMain::btnClearAllClick()
{
    curvePages->clearAll();
}

void TfrmMain::btnGraphPropClick()
{
    curvePages->showGraphProperties();
}

void TfrmMain::btnPRintClick()
{
    curvePages->print();
}

void TfrmMain::cbGraphUpdate()
{
    curvePages->updateDisplay();
}
