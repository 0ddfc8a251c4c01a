// Curve management: the program's one curve page as a row of the shared
// description, and the handlers of "New Graph", "Clear All", "Graph
// Properties", "Print" and the "View Curve" check boxes.

#include "Main.h"

#include "CurvePage.h"
#include "GraphProp.h"
#include "PageInputs.h"
#include "ui_Main.h"

#include <QComboBox>
#include <QLineEdit>
#include <vector>

// Describes the one NAAQS page for the shared curve-page code: both graphs with their x ranges,
// gray-zone and title edits and cleared texts, the design tabs, the check boxes named from
// "cbGraph", and the reset callbacks. exitWatcher must already be set by SetUpInputs, because it
// is dereferenced when curvePages is built and the callbacks reach the inputs through it.
void TfrmMain::SetUpCurvePages()
{
    // Pages 3 to 5 spell their gray-zone edits "editA3" …; the lookup by name
    // ignores letter case.
    std::vector<forms::CurvePage> pages = {
        {.sheet = ui->SheetNAAQS,
         .graphs = {{.graph = ui->PESGrphAnnualAvg,
                     .xRange = &annualXRange,
                     .grayZoneEdits = {.lower = "edita", .upper = "editb"},
                     .titleEdits = {.mainTitle = "editMainTitleAnnualAvg", .subTitle = nullptr},
                     .clearedTexts = {.mainTitle = "Decision Performance Curves for the PMcoarse Annual Standard",
                                      .subTitle = "",
                                      .xAxisLabel = "True 3-yr Mean PMcoarse Mass Concentration",
                                      .yAxisLabel = "Power"}},
                    {.graph = ui->PESgrphDailyStnd,
                     .xRange = &dailyXRange,
                     .grayZoneEdits = {.lower = "editc", .upper = "editd"},
                     .titleEdits = {.mainTitle = "editMainTitleDailyStd", .subTitle = nullptr},
                     .clearedTexts = {.mainTitle = "Decision Performance Curves for the PMcoarse Daily Standard",
                                      .subTitle = "",
                                      .xAxisLabel = "True Mean PMcoarse Daily Std",
                                      .yAxisLabel = "Power"}}},
         .subsetCount = &naaqsSubsetCount,
         .designTabs = ui->PageControl,
         .displayBoxes = "cbGraph",
         .dialog = []() -> GraphPropDialog* { return frmGraphProp; },
         .legendTitle = "Curve %1",
         .boxEnabling = forms::BoxEnabling::AfterTick,
         // Page 1 gets the fixed texts, every other page a copy of them.
         .resetInputs =
             [this](int k) {
                 // Pages 2 to 5 take whatever page 1 holds at that moment, so they get the fixed
                 // texts only if page 1 was reset first.
                 if (k != 1) {
                     copyFirstPage(k);
                     return;
                 }
                 // Walks the families in table order; pageInput turns family and page into the
                 // watcher's index for that box.
                 for (int family = 0; family < page::InputCount; ++family)
                     pageInput(family, 1)->setText(
                         QLatin1String(page::inputs.at(static_cast<size_t>(family)).clearText));
             },
         .resetProgramState =
             [this] {
                 // Clearing also resets the distribution: the combo shows "Log Normal" and
                 // popDistribution is set to 1 directly, the same value cboPopDistChange gives for
                 // that text.
                 engineStatus = 0;
                 ui->cboPopDist->setCurrentText(QStringLiteral("Log Normal"));
                 popDistribution = 1;
             },
         .openingDesign = [this](int p) { copyFirstPage(p); }},
    };
    // Hands over the shared clearing flag and exit watcher, with cbGraphUpdate as the display
    // callback.
    curvePages = std::make_unique<forms::CurvePages>(this, ui->PageControlStudy, std::move(pages), clearing,
                                                     *exitWatcher, [this] { cbGraphUpdate(); });
}

// Copies every page input's text from page 1 to page p; with p equal to 1 it rewrites page 1
// unchanged.
void TfrmMain::copyFirstPage(int p)
{
    for (int family = 0; family < page::InputCount; ++family)
        pageInput(family, p)->setText(pageInput(family, 1)->text());
}

// These tool-bar handlers only forward to curvePages, so none may run before SetUpCurvePages has
// created it.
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
