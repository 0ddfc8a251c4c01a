#include "DesignPlot.h"

#include "Conversions.h"
#include "FormsCommon.h"
#include "GraphPropDialog.h"
#include "Messages.h"
#include "PESGraph.h"
#include "Splash.h"

#include <QCheckBox>
#include <QLineEdit>
#include <optional>
#include <utility>

using platform::FloatToStr;
using platform::StrToFloat;

namespace forms {

WaitBoxShown::WaitBoxShown(const QString& statusText)
{
    showStatus(statusText);
}

WaitBoxShown::~WaitBoxShown()
{
    frmSplash->hide();
}

void WaitBoxShown::showStatus(const QString& text)
{
    frmSplash->setStatusText(text);
    frmSplash->showAndPaint();
}

void PlotDesignCurves(QWidget* form, PESGraph* graph, int s1, int subsets, const DesignCurves& curves,
                      XRange& range, double alpha, double beta)
{
    graph->setPrePlotFlag(true);
    graph->setPlottingMethod(0);
    graph->setSubsetCodes(0, 2);
    graph->setPoints(CurvePoints);
    graph->setSubsets(subsets);
    // The design's own extents start here, not at the tracker's empty range.
    double lo = 100.0;
    double hi = 0.0;
    for (int i = 0; i < CurvePoints; ++i) {
        graph->setYData(s1 - 1, i, static_cast<float>(curves.y0[i]));
        graph->setXData(s1 - 1, i, static_cast<float>(curves.x0[i]));
        graph->setYData(s1, i, static_cast<float>(curves.y1[i]));
        graph->setXData(s1, i, static_cast<float>(curves.x1[i]));
        for (const double x : {curves.x0[i], curves.x1[i]}) {
            if (x < lo)
                lo = x;
            if (x > hi)
                hi = x;
        }
    }
    if (lo < range.minimum)
        range.minimum = lo;
    if (hi > range.maximum)
        range.maximum = hi;
    for (const auto& [name, limit] : {std::pair{curves.lowerEdit, curves.lowerLimit},
                                      std::pair{curves.upperEdit, curves.upperLimit}}) {
        QLineEdit& edit = platform::RequiredComponentAs<QLineEdit>(form, name);
        edit.setText(FloatToStr(limit));
        edit.setCursorPosition(0);  // a narrow box shows the number's leading digits
    }
    graph->setHorzLineAnnotation(0, alpha);
    graph->setHorzLineAnnotation(1, 1.0 - beta);
    graph->setHorzLineAnnotationType(0, 1);
    graph->setHorzLineAnnotationType(1, 1);
    graph->setManualMinX(range.minimum);
    graph->setManualMaxX(range.maximum);
    graph->setManualMinY(0.0);
    graph->setManualMaxY(1.0);
    graph->setDataShadows(0);
}

void ApplyDesignSettings(PESGraph* graph, int s0, int s1, const GraphPropDialog& dialog, int k,
                         const QLineEdit* lowerEdit, const QLineEdit* upperEdit)
{
    graph->setFirstSubsetList(s0, s0);
    graph->setSubsetLabels(s0, dialog.legendTitle(k));
    graph->setSubsetLabels(s1, QString());
    // An entry outside the colour list leaves the colours as they are.
    if (const std::optional<QColor> colour = ColourOfIndex(dialog.lineColorIndex(k))) {
        graph->setSubsetColors(s0, *colour);
        graph->setSubsetColors(s1, *colour);
    }
    const int lineType = LineTypeOfStyleIndex(dialog.lineStyleIndex(k));
    graph->setSubsetLineTypes(s0, lineType);
    graph->setSubsetLineTypes(s1, lineType);
    // The lines stand where the edits say, as shown, not at the unrounded limits.
    graph->setVertLineAnnotation(s0, StrToFloat(lowerEdit->text()));
    graph->setVertLineAnnotation(s1, StrToFloat(upperEdit->text()));
    graph->setVertLineAnnotationType(s0, 0);
    graph->setVertLineAnnotationType(s1, 0);
    graph->setVertLineAnnotationColor(s0, graph->subsetColors(s0));
    graph->setVertLineAnnotationColor(s1, graph->subsetColors(s1));
}

namespace {

constexpr int designCount = 5;

// Design k owns subsets 2k − 2 and 2k − 1 and the vertical lines with the same numbers.
int FirstSubset(int k)
{
    return 2 * k - 2;
}

int SecondSubset(int k)
{
    return 2 * k - 1;
}

const QLineEdit& GrayZoneEdit(QWidget* form, const char* prefix, int k)
{
    return platform::RequiredComponentAs<QLineEdit>(form, QLatin1String(prefix) + QString::number(k));
}

}  // namespace

void ShowDesigns(QWidget* form, const std::vector<DisplayedGraph>& graphs, const std::function<bool(int k)>& shown)
{
    for (const DisplayedGraph& g : graphs)
        g.graph->setSubsetsToShow(-1, 0);
    int n = 0;
    for (int k = 1; k <= designCount; ++k) {
        if (shown(k)) {
            // Each text is converted just before its line is set: a text that
            // is no number ends the rebuild there.
            for (const DisplayedGraph& g : graphs) {
                g.graph->setVertLineAnnotation(FirstSubset(k), StrToFloat(GrayZoneEdit(form, g.lowerEdit, k).text()));
                g.graph->setVertLineAnnotation(SecondSubset(k), StrToFloat(GrayZoneEdit(form, g.upperEdit, k).text()));
            }
            for (const DisplayedGraph& g : graphs) {
                g.graph->setSubsetsToShow(n, FirstSubset(k));
                g.graph->setSubsetsToShow(n + 1, SecondSubset(k));
            }
            n += 2;
        } else {
            std::vector<PESGraph*> hidden;
            for (const DisplayedGraph& g : graphs)
                hidden.push_back(g.graph);
            HideDesignLines(hidden, k);
        }
    }
}

void HideDesignLines(const std::vector<PESGraph*>& graphs, int k)
{
    for (PESGraph* graph : graphs) {
        graph->setVertLineAnnotation(FirstSubset(k), pe::LineOutOfView);
        graph->setVertLineAnnotation(SecondSubset(k), pe::LineOutOfView);
    }
}

void OpenDesign(QTabWidget* designTabs, GraphPropDialog* dialog, int p)
{
    SetDesignTabVisible(designTabs, p, true);
    SelectDesignTab(designTabs, p);
    dialog->setDesignTabVisible(p, true);
    dialog->selectDesignTab(p);
}

DisplayBoxes::DisplayBoxes(QObject* context, const std::vector<QCheckBox*>& boxes, std::function<void()> handler)
    : handler_(std::move(handler))
{
    for (QCheckBox* box : boxes)
        QObject::connect(box, &QCheckBox::toggled, context, [this] { toggled(); });
}

void DisplayBoxes::toggled()
{
    if (!tickError_) {
        platform::RunHandler(handler_);
        return;
    }
    // A tick made by an update: the error belongs to that update.
    try {
        handler_();
    } catch (...) {
        *tickError_ = std::current_exception();
    }
}

void DisplayBoxes::tick(QCheckBox* box)
{
    std::exception_ptr error;
    tickError_ = &error;
    box->setChecked(true);
    tickError_ = nullptr;
    if (error)
        std::rethrow_exception(error);
}

}  // namespace forms
