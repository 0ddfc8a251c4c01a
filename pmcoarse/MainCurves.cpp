// Curve management: "New Graph", "Clear All", "Graph Properties", "Print" and
// the "View Curve" check boxes, on the program's one page.

#include "Main.h"

#include "DesignPlot.h"
#include "FormsCommon.h"
#include "GraphProp.h"
#include "Messages.h"
#include "PESGraph.h"
#include "PageInputs.h"
#include "ui_Main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <vector>

namespace {

const char* const annualTitle = "Decision Performance Curves for the PMcoarse Annual Standard";
const char* const dailyTitle = "Decision Performance Curves for the PMcoarse Daily Standard";

// The gray-zone edits of design k, annual lower and upper, daily lower and
// upper: a prefix followed by k, found without regard to letter case (pages 3
// to 5 spell them "editA3" …).
constexpr const char* grayZonePrefixes[] = {"edita", "editb", "editc", "editd"};

QCheckBox& DisplayBox(QWidget* form, int k)
{
    return platform::RequiredComponentAs<QCheckBox>(form, QStringLiteral("cbGraph%1").arg(k));
}

}  // namespace

void TfrmMain::copyFirstPage(int p)
{
    for (int family = 0; family < page::InputCount; ++family)
        pageInput(family, p)->setText(pageInput(family, 1)->text());
}

void TfrmMain::btnNewGraphClick()
{
    const int c = naaqsSubsetCount;
    if (c == 2 || c == 4 || c == 6 || c == 8) {
        // Turning to the new page takes the focus from an input on the page in
        // view: a value its test refuses is not copied, and the command does
        // not run.
        if (!exitWatcher->leaveFocusedInputIn(ui->PageControl->currentWidget()))
            return;
        const int p = c / 2 + 1;
        copyFirstPage(p);
        forms::OpenDesign(ui->PageControl, frmGraphProp, p);
        if (p == 2)
            ui->cbGraph1->setEnabled(true);
    }
    naaqsSubsetCount = c + 2;
}

void TfrmMain::btnGraphPropClick()
{
    frmGraphProp->show();
    frmGraphProp->raise();
    frmGraphProp->activateWindow();
}

void TfrmMain::btnPRintClick()
{
    ui->PESGrphAnnualAvg->GraphAction(pe::LaunchExport);
    ui->PESgrphDailyStnd->GraphAction(pe::LaunchExport);
}

void TfrmMain::cbGraphUpdate()
{
    if (clearing)
        return;
    forms::ShowDesigns(this, {{ui->PESGrphAnnualAvg, "edita", "editb"}, {ui->PESgrphDailyStnd, "editc", "editd"}},
                       [this](int k) {
                           return DisplayBox(this, k).isChecked() &&
                                  (k == 1 || forms::IsDesignTabVisible(ui->PageControl, k));
                       });
    ui->PESGrphAnnualAvg->GraphAction(pe::Reinitialize);
    ui->PESgrphDailyStnd->GraphAction(pe::Reinitialize);
}

void TfrmMain::btnClearAllClick()
{
    const forms::ClearingGuard guard(clearing);
    // The dialog's change handlers apply the titles to the graphs.
    frmGraphProp->setTitleText(QStringLiteral("editMainTitleAnnualAvg"), QLatin1String(annualTitle));
    frmGraphProp->setTitleText(QStringLiteral("editMainTitleDailyStd"), QLatin1String(dailyTitle));
    PESGraph* annual = ui->PESGrphAnnualAvg;
    PESGraph* daily = ui->PESgrphDailyStnd;
    annual->setMainTitle(QLatin1String(annualTitle));
    annual->setSubTitle(QString());
    annual->setXAxisLabel(QStringLiteral("True 3-yr Mean PMcoarse Mass Concentration"));
    annual->setYAxisLabel(QStringLiteral("Power"));
    daily->setMainTitle(QLatin1String(dailyTitle));
    daily->setSubTitle(QString());
    daily->setXAxisLabel(QStringLiteral("True Mean PMcoarse Daily Std"));
    daily->setYAxisLabel(QStringLiteral("Power"));
    annualXRange = forms::EmptyXRange;
    dailyXRange = forms::EmptyXRange;
    engineStatus = 0;
    ui->cboPopDist->setCurrentText(QStringLiteral("Log Normal"));
    popDistribution = 1;
    for (int i = 0; i < naaqsSubsetCount; ++i) {
        for (PESGraph* graph : {annual, daily}) {
            graph->setXData(i, -1, 0.0F);
            graph->setYData(i, -1, 0.0F);
        }
        // A design's first subset resets the design.
        if (i % 2 == 0 && i < 2 * page::designCount)
            resetDesign(i / 2 + 1);
    }
    naaqsSubsetCount = 0;
    for (PESGraph* graph : {annual, daily}) {
        graph->setSubsets(0);
        graph->setFirstSubsetList(-1, 0);
        graph->setHorzLineAnnotation(0, pe::LineOutOfView);
        graph->setHorzLineAnnotation(1, pe::LineOutOfView);
        graph->GraphAction(pe::Reinitialize);
    }
}

void TfrmMain::resetDesign(int k)
{
    // Page 1 gets the fixed texts, every other page a copy of them.
    if (k == 1) {
        for (int family = 0; family < page::InputCount; ++family)
            pageInput(family, 1)->setText(QLatin1String(page::inputs.at(static_cast<size_t>(family)).clearText));
    } else {
        copyFirstPage(k);
    }
    for (const char* prefix : grayZonePrefixes)
        platform::RequiredComponentAs<QLineEdit>(this, QLatin1String(prefix) + QString::number(k)).clear();
    QCheckBox& box = DisplayBox(this, k);
    box.setChecked(false);  // its handler returns at once while clearing
    if (k == 1) {
        frmGraphProp->setLegendTitle(1, QStringLiteral("Curve 1"));
        forms::HideDesignLines({ui->PESGrphAnnualAvg, ui->PESgrphDailyStnd}, 1);
        box.setEnabled(false);
        return;
    }
    box.setEnabled(false);
    forms::SetDesignTabVisible(ui->PageControl, k, false);
    frmGraphProp->setLegendTitle(k, QStringLiteral("Curve %1").arg(k));
    forms::HideDesignLines({ui->PESGrphAnnualAvg, ui->PESgrphDailyStnd}, k);
    frmGraphProp->setDesignTabVisible(k, false);
    forms::SelectDesignTab(ui->PageControl, 1);
}
