// Curve management: "New Graph", "Clear All", "Graph Properties", "Print" and
// the display check boxes. Each acts on the page active when it runs.

#include "Main.h"

#include "DesignPlot.h"
#include "FormsCommon.h"
#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Messages.h"
#include "PESGraph.h"
#include "ui_Main.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <vector>

namespace {

constexpr int designCount = 5;

// Design k's control of a family: the prefix followed by k.
QString DesignControl(const char* prefix, int k)
{
    return QLatin1String(prefix) + QString::number(k);
}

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

}  // namespace

// The two pages as the commands see them: the same steps over one or two graphs.
struct CurvePages {
    using XRange = TfrmMain::XRange;

    // One graph of a page, with the names and texts that belong to it.
    struct Graph {
        PESGraph* graph;
        XRange* xRange;
        const char* lowerEdit;  // gray-zone edits of design k: prefix + k
        const char* upperEdit;
        const char* mainTitleEdit;  // in the page's dialog
        const char* subTitleEdit;
        // What "Clear All" puts back.
        const char* mainTitle;
        const char* subTitle;
        const char* xAxisLabel;
        const char* yAxisLabel;
    };

    struct Page {
        std::vector<Graph> graphs;
        int& subsetCount;
        QTabWidget* designTabs;
        const char* checkBox;  // display check box of design k: prefix + k
        GraphPropDialog* dialog;
        const std::vector<InputText>& inputTexts;
    };

    static Page Active(TfrmMain& f)
    {
        Ui::TfrmMain& ui = *f.ui;
        if (ui.PageControlStudy->currentWidget() == ui.SheetAQI) {
            return {{{ui.PESgrphDailyStndAQI, &f.aqiXRange, "editAQIa", "editAQIb", "editMainTitleDailyStdAQI",
                      "editSubTitleAQI", "AQI PM2.5 Mass Plenar", "Power Curves", "True Mass Concentration",
                      "Power"}},
                    f.aqiSubsetCount,
                    ui.PageControl2,
                    "cbGraphAQI",
                    frmGraphPropAQI,
                    aqiInputTexts};
        }
        return {{{ui.PESGrphAnnualAvg, &f.annualXRange, "edita", "editb", "editMainTitleAnnualAvg",
                  "editSubTitleAnnualAvg", "Decision Performance Curves for the Annual Standard", "Power Curves",
                  "True 3-yr Mean Mass Concentration", "Power"},
                 {ui.PESgrphDailyStnd, &f.dailyXRange, "editc", "editd", "editMainTitleDailyStd",
                  "editSubTitleDailyStd", "Decision Performance Curves for the Daily Standard", "Power Curves",
                  "True Daily Standard Percentile (ug/m^3)", "Power"}},
                f.naaqsSubsetCount,
                ui.PageControl,
                "cbGraph",
                frmGraphProp,
                naaqsInputTexts};
    }

    static QCheckBox& DisplayCheckBox(TfrmMain& f, const Page& page, int k)
    {
        return platform::RequiredComponentAs<QCheckBox>(&f, DesignControl(page.checkBox, k));
    }

    static void NewGraph(TfrmMain& f)
    {
        const Page page = Active(f);
        const int c = page.subsetCount;
        if (c == 2 || c == 4 || c == 6 || c == 8) {
            // Turning to the new design's tab takes the focus from an input on
            // the tab in view: a value its test refuses keeps the tab and the
            // focus where they are, and the command does not run.
            if (!f.exitWatcher->leaveFocusedInputIn(page.designTabs->currentWidget()))
                return;
            const int p = c / 2 + 1;
            forms::OpenDesign(page.designTabs, page.dialog, p);
            if (p == 2)
                DisplayCheckBox(f, page, 1).setEnabled(true);
        }
        page.subsetCount = c + 2;
    }

    static void ShowGraphProperties(TfrmMain& f)
    {
        GraphPropDialog* dialog = Active(f).dialog;
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }

    static void Print(TfrmMain& f)
    {
        for (const Graph& g : Active(f).graphs)
            g.graph->GraphAction(pe::LaunchExport);
    }

    static void UpdateDisplay(TfrmMain& f)
    {
        if (f.clearing)
            return;
        const Page page = Active(f);
        std::vector<forms::DisplayedGraph> shownGraphs;
        for (const Graph& g : page.graphs)
            shownGraphs.push_back({g.graph, g.lowerEdit, g.upperEdit});
        forms::ShowDesigns(&f, shownGraphs, [&](int k) {
            return DisplayCheckBox(f, page, k).isChecked() && (k == 1 || forms::IsDesignTabVisible(page.designTabs, k));
        });
        const Ui::TfrmMain& ui = *f.ui;
        for (PESGraph* graph : {ui.PESGrphAnnualAvg, ui.PESgrphDailyStnd, ui.PESgrphDailyStndAQI})
            graph->GraphAction(pe::Reinitialize);
    }

    static void ClearAll(TfrmMain& f)
    {
        const forms::ClearingGuard guard(f.clearing);
        const Page page = Active(f);
        // The dialog's change handlers apply the titles to the graphs.
        for (const Graph& g : page.graphs)
            page.dialog->setTitleText(QLatin1String(g.mainTitleEdit), QLatin1String(g.mainTitle));
        for (const Graph& g : page.graphs)
            page.dialog->setTitleText(QLatin1String(g.subTitleEdit), QLatin1String(g.subTitle));
        for (const Graph& g : page.graphs) {
            g.graph->setMainTitle(QLatin1String(g.mainTitle));
            g.graph->setSubTitle(QLatin1String(g.subTitle));
            g.graph->setXAxisLabel(QLatin1String(g.xAxisLabel));
            g.graph->setYAxisLabel(QLatin1String(g.yAxisLabel));
        }
        for (const Graph& g : page.graphs)
            *g.xRange = TfrmMain::EmptyXRange;
        for (int i = 0; i < page.subsetCount; ++i) {
            for (const Graph& g : page.graphs) {
                g.graph->setXData(i, -1, 0.0F);
                g.graph->setYData(i, -1, 0.0F);
            }
            // A design's first subset resets the design.
            if (i % 2 == 0 && i < 2 * designCount)
                ResetDesign(f, page, i / 2 + 1);
        }
        page.subsetCount = 0;
        for (const Graph& g : page.graphs) {
            g.graph->setSubsets(0);
            g.graph->setFirstSubsetList(-1, 0);
            g.graph->setHorzLineAnnotation(0, pe::LineOutOfView);
            g.graph->setHorzLineAnnotation(1, pe::LineOutOfView);
            g.graph->GraphAction(pe::Reinitialize);
        }
    }

    // Design k as "Clear All" leaves it: default inputs, no gray zone, not
    // displayed, default legend text, tab closed (k ≥ 2). Its line style and
    // colour stay as chosen.
    static void ResetDesign(TfrmMain& f, const Page& page, int k)
    {
        for (const InputText& input : page.inputTexts) {
            const QString name = input.shared ? QString::fromLatin1(input.name) : DesignControl(input.name, k);
            platform::RequiredComponentAs<QLineEdit>(&f, name).setText(QLatin1String(input.text));
        }
        for (const Graph& g : page.graphs) {
            platform::RequiredComponentAs<QLineEdit>(&f, DesignControl(g.lowerEdit, k)).clear();
            platform::RequiredComponentAs<QLineEdit>(&f, DesignControl(g.upperEdit, k)).clear();
        }
        QCheckBox& checkBox = DisplayCheckBox(f, page, k);
        checkBox.setChecked(false);  // its update returns at once while clearing
        checkBox.setEnabled(false);
        page.dialog->setLegendTitle(k, QStringLiteral("Power Curve %1").arg(k));
        std::vector<PESGraph*> graphs;
        for (const Graph& g : page.graphs)
            graphs.push_back(g.graph);
        forms::HideDesignLines(graphs, k);
        if (k >= 2) {
            forms::SetDesignTabVisible(page.designTabs, k, false);
            page.dialog->setDesignTabVisible(k, false);
            forms::SelectDesignTab(page.designTabs, 1);
        }
    }
};

void TfrmMain::btnNewGraphClick()
{
    CurvePages::NewGraph(*this);
}

void TfrmMain::btnClearAllClick()
{
    CurvePages::ClearAll(*this);
}

void TfrmMain::btnGraphPropClick()
{
    CurvePages::ShowGraphProperties(*this);
}

void TfrmMain::btnPRintClick()
{
    CurvePages::Print(*this);
}

void TfrmMain::cbGraphUpdate()
{
    CurvePages::UpdateDisplay(*this);
}
