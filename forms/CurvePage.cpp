#include "CurvePage.h"

#include "Conversions.h"
#include "FormsCommon.h"
#include "GraphPropDialog.h"
#include "InputExitWatcher.h"
#include "Messages.h"
#include "PESGraph.h"
#include "Splash.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <utility>

namespace forms {

namespace {

constexpr int designCount = 5;

// Design k's control of a family: the prefix followed by k.
QString DesignControl(const char* prefix, int k)
{
    return QLatin1String(prefix) + QString::number(k);
}

QLineEdit& GrayZoneEdit(QWidget* form, const char* prefix, int k)
{
    return platform::RequiredComponentAs<QLineEdit>(form, DesignControl(prefix, k));
}

std::vector<PESGraph*> GraphsOf(const CurvePage& page)
{
    std::vector<PESGraph*> graphs;
    for (const CurveGraph& g : page.graphs)
        graphs.push_back(g.graph);
    return graphs;
}

}  // namespace

CurvePages::CurvePages(QWidget* form, const QTabWidget* pageControl, std::vector<CurvePage> pages, bool& clearing,
                       InputExitWatcher& exitWatcher, std::function<void()> displayChanged)
    : form_(form),
      pageControl_(pageControl),
      pages_(std::move(pages)),
      clearing_(clearing),
      exitWatcher_(exitWatcher),
      displayChanged_(std::move(displayChanged))
{
    // A change of the ticked state made in code runs the handler as a click does.
    std::vector<QCheckBox*> boxes;
    for (const CurvePage& page : pages_) {
        for (int k = 1; k <= designCount; ++k)
            boxes.push_back(&displayBox(page, k));
    }
    displayBoxes_ = std::make_unique<DisplayBoxes>(form_, boxes, displayChanged_);
}

CurvePages::~CurvePages() = default;

CurvePage& CurvePages::active()
{
    for (CurvePage& page : pages_) {
        if (page.sheet == pageControl_->currentWidget())
            return page;
    }
    return pages_.front();
}

QCheckBox& CurvePages::displayBox(const CurvePage& page, int k) const
{
    return platform::RequiredComponentAs<QCheckBox>(form_, DesignControl(page.displayBox, k));
}

void CurvePages::newGraph()
{
    CurvePage& page = active();
    const int c = *page.subsetCount;
    if (c == 2 || c == 4 || c == 6 || c == 8) {
        // Turning to the new design's tab takes the focus from an input on the
        // tab in view: a value its test refuses keeps the tab and the focus
        // where they are, and the command does not run.
        if (!exitWatcher_.leaveFocusedInputIn(page.designTabs->currentWidget()))
            return;
        const int p = c / 2 + 1;
        if (page.openingDesign)
            page.openingDesign(p);
        OpenDesign(page.designTabs, page.dialog(), p);
        if (p == 2)
            displayBox(page, 1).setEnabled(true);
    }
    *page.subsetCount = c + 2;
}

void CurvePages::showGraphProperties()
{
    GraphPropDialog* dialog = active().dialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void CurvePages::print()
{
    for (const CurveGraph& g : active().graphs)
        g.graph->GraphAction(pe::LaunchExport);
}

void CurvePages::updateDisplay()
{
    if (clearing_)
        return;
    const CurvePage& page = active();
    std::vector<DisplayedGraph> shownGraphs;
    for (const CurveGraph& g : page.graphs)
        shownGraphs.push_back({g.graph, g.lowerEdit, g.upperEdit});
    ShowDesigns(form_, shownGraphs, [&](int k) {
        return displayBox(page, k).isChecked() && (k == 1 || IsDesignTabVisible(page.designTabs, k));
    });
    // Every graph of the window, whichever page is active.
    for (const CurvePage& each : pages_) {
        for (const CurveGraph& g : each.graphs)
            g.graph->GraphAction(pe::Reinitialize);
    }
}

void CurvePages::clearAll()
{
    const ClearingGuard guard(clearing_);
    CurvePage& page = active();
    GraphPropDialog* dialog = page.dialog();
    // The dialog's change handlers apply the titles to the graphs.
    for (const CurveGraph& g : page.graphs)
        dialog->setTitleText(QLatin1String(g.mainTitleEdit), QLatin1String(g.mainTitle));
    for (const CurveGraph& g : page.graphs) {
        if (g.subTitleEdit != nullptr)
            dialog->setTitleText(QLatin1String(g.subTitleEdit), QLatin1String(g.subTitle));
    }
    for (const CurveGraph& g : page.graphs) {
        g.graph->setMainTitle(QLatin1String(g.mainTitle));
        g.graph->setSubTitle(QLatin1String(g.subTitle));
        g.graph->setXAxisLabel(QLatin1String(g.xAxisLabel));
        g.graph->setYAxisLabel(QLatin1String(g.yAxisLabel));
    }
    for (const CurveGraph& g : page.graphs)
        *g.xRange = EmptyXRange;
    if (page.resetProgramState)
        page.resetProgramState();
    for (int i = 0; i < *page.subsetCount; ++i) {
        for (const CurveGraph& g : page.graphs) {
            g.graph->setXData(i, -1, 0.0F);
            g.graph->setYData(i, -1, 0.0F);
        }
        // A design's first subset resets the design.
        if (i % 2 == 0 && i < 2 * designCount)
            resetDesign(page, i / 2 + 1);
    }
    *page.subsetCount = 0;
    for (const CurveGraph& g : page.graphs) {
        g.graph->setSubsets(0);
        g.graph->setFirstSubsetList(-1, 0);
        g.graph->setHorzLineAnnotation(0, pe::LineOutOfView);
        g.graph->setHorzLineAnnotation(1, pe::LineOutOfView);
        g.graph->GraphAction(pe::Reinitialize);
    }
}

// Design k as "Clear All" leaves it: its inputs as the program resets them, no
// gray zone, not displayed, the default legend text, its tab closed (k ≥ 2).
// Its line style and colour stay as chosen.
void CurvePages::resetDesign(const CurvePage& page, int k)
{
    page.resetInputs(k);
    for (const CurveGraph& g : page.graphs) {
        GrayZoneEdit(form_, g.lowerEdit, k).clear();
        GrayZoneEdit(form_, g.upperEdit, k).clear();
    }
    QCheckBox& box = displayBox(page, k);
    box.setChecked(false);  // its update returns at once while clearing
    box.setEnabled(false);
    GraphPropDialog* dialog = page.dialog();
    dialog->setLegendTitle(k, QString::fromLatin1(page.legendTitle).arg(k));
    HideDesignLines(GraphsOf(page), k);
    if (k >= 2) {
        SetDesignTabVisible(page.designTabs, k, false);
        dialog->setDesignTabVisible(k, false);
        SelectDesignTab(page.designTabs, 1);
    }
}

void CurvePages::plotDesign(int pageIndex, int s1, const std::vector<GraphResults>& results)
{
    const CurvePage& page = pages_.at(static_cast<size_t>(pageIndex));
    const double alpha = platform::StrToFloat(
        platform::RequiredComponentAs<QLineEdit>(form_, QLatin1String(page.typeIErrorEdit)).text());
    const double beta = platform::StrToFloat(
        platform::RequiredComponentAs<QLineEdit>(form_, QLatin1String(page.typeIIErrorEdit)).text());
    // The design whose button was pressed is on the active tab.
    const QString t = QString::number(page.designTabs->currentWidget()->property("Tag").toInt());
    for (size_t i = 0; i < page.graphs.size(); ++i) {
        const CurveGraph& g = page.graphs[i];
        const GraphResults& r = results.at(i);
        PlotDesignCurves(form_, g.graph, s1, *page.subsetCount,
                         {r.y0, r.x0, r.y1, r.x1, r.lowerLimit, r.upperLimit, QLatin1String(g.lowerEdit) + t,
                          QLatin1String(g.upperEdit) + t},
                         *g.xRange, alpha, beta);
    }
}

void CurvePages::drawDesign(int pageIndex, int k)
{
    const CurvePage& page = pages_.at(static_cast<size_t>(pageIndex));
    const int s0 = 2 * k - 2;
    const int s1 = 2 * k - 1;
    const GraphPropDialog& dialog = *page.dialog();
    for (const CurveGraph& g : page.graphs) {
        ApplyDesignSettings(g.graph, s0, s1, dialog, k, &GrayZoneEdit(form_, g.lowerEdit, k),
                            &GrayZoneEdit(form_, g.upperEdit, k));
    }
    // Design 1's box is enabled by "New Graph" alone.
    QCheckBox& box = displayBox(page, k);
    if (k != 1 && page.enablesBeforeTick)
        box.setEnabled(true);
    displayBoxes_->tick(&box);
    if (k != 1 && !page.enablesBeforeTick)
        box.setEnabled(true);
    displayChanged_();
    frmSplash->hide();
    for (auto g = page.graphs.rbegin(); g != page.graphs.rend(); ++g)
        g->graph->GraphAction(pe::Reinitialize);
}

}  // namespace forms
