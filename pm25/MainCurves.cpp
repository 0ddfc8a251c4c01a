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
    // The objectName stem. Unless the input is shared, the design number is appended, so
    // "editRatio" with k = 3 names editRatio3.
    const char* name;
    // Written as it stands; nothing here converts or range tests it.
    const char* text;
    // Set only for editAnnualStd1 and editAQIStd1, whose names already end in their 1.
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

// The AQI page's defaults: three per design and the shared daily action limit. For example, when k
// is 2 they go to editAnnualBias2, editMeasCVAQI2, editDailyDrift2 and editAQIStd1.
const std::vector<InputText> aqiInputTexts = {
    {"editAnnualBias", ".1", false},
    {"editMeasCVAQI", ".2", false},
    {"editDailyDrift", ".1", false},
    {"editAQIStd1", "15.4", true},
};

// Each input is looked up by its name under form, so an edit renamed in the form must be renamed
// in these lists too.
void WriteInputTexts(QWidget* form, const std::vector<InputText>& inputs, int k)
{
    for (const InputText& input : inputs) {
        const QString name = QLatin1String(input.name) + (input.shared ? QString() : QString::number(k));
        platform::RequiredComponentAs<QLineEdit>(form, name).setText(QLatin1String(input.text));
    }
}

}  // namespace

// The vector's order must match CurvePageRow, because the update files pass naaqsPage (0) and
// aqiPage (1) to plotDesign and drawDesign. Within the NAAQS row, the annual graph comes before
// the daily one, the same order as the two curve groups that PlotNAAQS passes.
void TfrmMain::SetUpCurvePages()
{
    std::vector<forms::CurvePage> pages = {
        {.sheet = ui->SheetNAAQS,
         .graphs = {{.graph = ui->PESGrphAnnualAvg,
                     .xRange = &annualXRange,
                     .grayZoneEdits = {.lower = "edita", .upper = "editb"},
                     .titleEdits = {.mainTitle = "editMainTitleAnnualAvg", .subTitle = "editSubTitleAnnualAvg"},
                     .clearedTexts = {.mainTitle = "Decision Performance Curves for the Annual Standard",
                                      .subTitle = "Power Curves",
                                      .xAxisLabel = "True 3-yr Mean Mass Concentration",
                                      .yAxisLabel = "Power"}},
                    {.graph = ui->PESgrphDailyStnd,
                     .xRange = &dailyXRange,
                     .grayZoneEdits = {.lower = "editc", .upper = "editd"},
                     .titleEdits = {.mainTitle = "editMainTitleDailyStd", .subTitle = "editSubTitleDailyStd"},
                     .clearedTexts = {.mainTitle = "Decision Performance Curves for the Daily Standard",
                                      .subTitle = "Power Curves",
                                      .xAxisLabel = "True Daily Standard Percentile (ug/m^3)",
                                      .yAxisLabel = "Power"}}},
         .subsetCount = &naaqsSubsetCount,
         .designTabs = ui->PageControl,
         .displayBoxes = "cbGraph",
         .dialog = []() -> GraphPropDialog* { return frmGraphProp; },
         .legendTitle = "Power Curve %1",
         .boxEnabling = forms::BoxEnabling::AfterTick,
         .resetInputs = [this](int k) { WriteInputTexts(this, naaqsInputTexts, k); }},
        {.sheet = ui->SheetAQI,
         .graphs = {{.graph = ui->PESgrphDailyStndAQI,
                     .xRange = &aqiXRange,
                     .grayZoneEdits = {.lower = "editAQIa", .upper = "editAQIb"},
                     .titleEdits = {.mainTitle = "editMainTitleDailyStdAQI", .subTitle = "editSubTitleAQI"},
                     .clearedTexts = {.mainTitle = "AQI PM2.5 Mass Plenar",
                                      .subTitle = "Power Curves",
                                      .xAxisLabel = "True Mass Concentration",
                                      .yAxisLabel = "Power"}}},
         .subsetCount = &aqiSubsetCount,
         .designTabs = ui->PageControl2,
         .displayBoxes = "cbGraphAQI",
         .dialog = []() -> GraphPropDialog* { return frmGraphPropAQI; },
         .legendTitle = "Power Curve %1",
         .boxEnabling = forms::BoxEnabling::BeforeTick,
         .resetInputs = [this](int k) { WriteInputTexts(this, aqiInputTexts, k); }},
    };
    // This dereferences exitWatcher, so SetUpInputs must run first. clearing is the same member
    // that SetUpInputs hands to WatchRangeTestedInputs, and display changes come back through
    // cbGraphUpdate.
    curvePages = std::make_unique<forms::CurvePages>(this, ui->PageControlStudy, std::move(pages), clearing,
                                                     *exitWatcher, [this] { cbGraphUpdate(); });
}

void TfrmMain::btnNewGraphClick()
{
    curvePages->newGraph();
}

void TfrmMain::btnClearAllClick()
{
    // The texts written back come from the resetInputs lambdas above.
    curvePages->clearAll();
}

void TfrmMain::btnGraphPropClick()
{
    // The dialog lambdas read frmGraphProp and frmGraphPropAQI when they are called, not when the
    // pages were set up, so the value each global holds at that moment is the one used.
    curvePages->showGraphProperties();
}

void TfrmMain::btnPRintClick()
{
    curvePages->print();
}

void TfrmMain::cbGraphUpdate()
{
    // Also the callback that CurvePages gets at setup.
    curvePages->updateDisplay();
}
