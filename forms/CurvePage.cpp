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
#include <exception>
#include <utility>

using platform::StrToFloat;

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

// Design k's vertical lines out of view on each graph of the page.
void HideDesignLines(const std::vector<CurveGraph>& graphs, int k)
{
    const auto [s0, s1] = SubsetsOfDesign(k);
    for (const CurveGraph& g : graphs) {
        g.graph->setVertLineAnnotation(s0, pe::LineOutOfView);
        g.graph->setVertLineAnnotation(s1, pe::LineOutOfView);
    }
}

// Rebuilds the graphs' lists of shown subsets, packed in design order, and the
// vertical lines of designs 1 … 5: a shown design's lines stand at its limits,
// a hidden design's out of view. A gray-zone text that is no number ends it
// there with the conversion error. No redraw.
void ShowDesigns(QWidget* form, const std::vector<CurveGraph>& graphs, const std::function<bool(int k)>& shown)
{
    for (const CurveGraph& g : graphs)
        g.graph->setSubsetsToShow(-1, 0);
    int n = 0;
    for (int k = 1; k <= designCount; ++k) {
        if (!shown(k)) {
            HideDesignLines(graphs, k);
            continue;
        }
        // Each text is converted just before its line is set: a text that is
        // no number ends the rebuild there.
        const auto [s0, s1] = SubsetsOfDesign(k);
        for (const CurveGraph& g : graphs) {
            g.graph->setVertLineAnnotation(s0, StrToFloat(GrayZoneEdit(form, g.grayZoneEdits.lower, k).text()));
            g.graph->setVertLineAnnotation(s1, StrToFloat(GrayZoneEdit(form, g.grayZoneEdits.upper, k).text()));
        }
        for (const CurveGraph& g : graphs) {
            g.graph->setSubsetsToShow(n, s0);
            g.graph->setSubsetsToShow(n + 1, s1);
        }
        n += 2;
    }
}

// Opens design p's tab on the page and in its properties dialog, and makes
// both the active tab.
void OpenDesign(QTabWidget* designTabs, GraphPropDialog* dialog, int p)
{
    SetDesignTabVisible(designTabs, p, true);
    SelectDesignTab(designTabs, p);
    dialog->setDesignTabVisible(p, true);
    dialog->selectDesignTab(p);
}

// Sets the clearing flag for its life and clears it however the command ends.
class ClearingGuard {
public:
    explicit ClearingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~ClearingGuard() { flag_ = false; }
    ClearingGuard(const ClearingGuard&) = delete;
    ClearingGuard& operator=(const ClearingGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

// The display check boxes: a change of the ticked state, made in code or by
// the user, runs one handler, guarded, with changedPage naming the box's page
// meanwhile. An update that ticks a box owns an error of that handler: tick()
// raises it in the update.
class DisplayBoxes {
public:
    struct Box {
        QCheckBox* box;
        int page;
    };

    DisplayBoxes(QObject* context, const std::vector<Box>& boxes, std::function<void()> handler, int& changedPage)
        : handler_(std::move(handler)), changedPage_(changedPage)
    {
        for (const Box& b : boxes)
            QObject::connect(b.box, &QCheckBox::toggled, context, [this, page = b.page] { toggled(page); });
    }

    void tick(QCheckBox* box)
    {
        std::exception_ptr error;
        tickError_ = &error;
        box->setChecked(true);
        tickError_ = nullptr;
        if (error)
            std::rethrow_exception(error);
    }

private:
    void toggled(int page)
    {
        const int outer = std::exchange(changedPage_, page);
        if (!tickError_) {
            platform::RunHandler(handler_);
        } else {
            // A tick made by an update: the error belongs to that update.
            try {
                handler_();
            } catch (...) {
                *tickError_ = std::current_exception();
            }
        }
        changedPage_ = outer;
    }

    std::function<void()> handler_;
    int& changedPage_;
    std::exception_ptr* tickError_ = nullptr;
};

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
    std::vector<DisplayBoxes::Box> boxes;
    for (size_t p = 0; p < pages_.size(); ++p) {
        for (int k = 1; k <= designCount; ++k)
            boxes.push_back({&displayBox(pages_[p], k), static_cast<int>(p)});
    }
    displayBoxes_ = std::make_unique<DisplayBoxes>(form_, boxes, displayChanged_, changedPage_);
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
    return platform::RequiredComponentAs<QCheckBox>(form_, DesignControl(page.displayBoxes, k));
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
    // A display box changes its own page, also one out of view (assistive
    // technology reaches those).
    updateDisplay(changedPage_ >= 0 ? pages_.at(static_cast<size_t>(changedPage_)) : active());
}

void CurvePages::updateDisplay(const CurvePage& page)
{
    if (clearing_)
        return;
    ShowDesigns(form_, page.graphs, [&](int k) {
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
        dialog->setTitleText(QLatin1String(g.titleEdits.mainTitle), QLatin1String(g.clearedTexts.mainTitle));
    for (const CurveGraph& g : page.graphs) {
        if (g.titleEdits.subTitle != nullptr)
            dialog->setTitleText(QLatin1String(g.titleEdits.subTitle), QLatin1String(g.clearedTexts.subTitle));
    }
    for (const CurveGraph& g : page.graphs) {
        const GraphTexts& texts = g.clearedTexts;
        g.graph->setMainTitle(QLatin1String(texts.mainTitle));
        g.graph->setSubTitle(QLatin1String(texts.subTitle));
        g.graph->setXAxisLabel(QLatin1String(texts.xAxisLabel));
        g.graph->setYAxisLabel(QLatin1String(texts.yAxisLabel));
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
        GrayZoneEdit(form_, g.grayZoneEdits.lower, k).clear();
        GrayZoneEdit(form_, g.grayZoneEdits.upper, k).clear();
    }
    QCheckBox& box = displayBox(page, k);
    box.setChecked(false);  // its update returns at once while clearing
    box.setEnabled(false);
    GraphPropDialog* dialog = page.dialog();
    dialog->setLegendTitle(k, QString::fromLatin1(page.legendTitle).arg(k));
    HideDesignLines(page.graphs, k);
    if (k >= 2) {
        SetDesignTabVisible(page.designTabs, k, false);
        dialog->setDesignTabVisible(k, false);
        SelectDesignTab(page.designTabs, 1);
    }
}

void CurvePages::plotDesign(int pageIndex, int k, ErrorRates rates, const std::vector<DesignCurves>& results)
{
    const CurvePage& page = pages_.at(static_cast<size_t>(pageIndex));
    for (size_t i = 0; i < page.graphs.size(); ++i) {
        const CurveGraph& g = page.graphs[i];
        PlotDesignCurves(g.graph, SubsetsOfDesign(k), *page.subsetCount, results.at(i),
                         GrayZoneEdit(form_, g.grayZoneEdits.lower, k), GrayZoneEdit(form_, g.grayZoneEdits.upper, k),
                         *g.xRange, rates);
    }
}

void CurvePages::drawDesign(int pageIndex, int k)
{
    const CurvePage& page = pages_.at(static_cast<size_t>(pageIndex));
    const GraphPropDialog& dialog = *page.dialog();
    for (const CurveGraph& g : page.graphs) {
        ApplyDesignSettings(g.graph, dialog, k, GrayZoneEdit(form_, g.grayZoneEdits.lower, k),
                            GrayZoneEdit(form_, g.grayZoneEdits.upper, k));
    }
    // Design 1's box is enabled by "New Graph" alone.
    QCheckBox& box = displayBox(page, k);
    const bool enables = k != 1;
    if (enables && page.boxEnabling == BoxEnabling::BeforeTick)
        box.setEnabled(true);
    displayBoxes_->tick(&box);
    if (enables && page.boxEnabling == BoxEnabling::AfterTick)
        box.setEnabled(true);
    // The design's own page, also when another is in view.
    updateDisplay(page);
    frmSplash->hide();
    for (auto g = page.graphs.rbegin(); g != page.graphs.rend(); ++g)
        g->graph->GraphAction(pe::Reinitialize);
}

}  // namespace forms
