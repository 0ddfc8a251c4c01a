/*
 * Plots one design's pair of curves on a graph and styles them. WaitBoxShown keeps the shared wait
 * box up for the length of a scope. PlotDesignCurves writes the curve points into the design's two
 * subsets, widens the page's x-range tracker, fills the gray-zone edits and sets the reference
 * lines. ApplyDesignSettings then takes the legend, colour and line style from the properties
 * dialog and places the vertical lines from the edits' texts, so it must follow the plot.
 */
#include "DesignPlot.h"

#include "Conversions.h"
#include "FormsCommon.h"
#include "GraphPropDialog.h"
#include "PESGraph.h"
#include "Splash.h"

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

// The box is hidden however the scope ends, also when an exception leaves it.
WaitBoxShown::~WaitBoxShown()
{
    frmSplash->hide();
}

void WaitBoxShown::showStatus(const QString& text)
{
    frmSplash->setStatusText(text);
    frmSplash->showAndPaint();
}

void PlotDesignCurves(PESGraph* graph, DesignSubsets subsets, int subsetCount, const DesignCurves& curves,
                      QLineEdit& lowerEdit, QLineEdit& upperEdit, XRange& range, ErrorRates rates)
{
    const auto [s0, s1] = subsets;
    graph->setPrePlotFlag(true);
    graph->setPlottingMethod(0);
    graph->setSubsetCodes(0, 2);
    graph->setPoints(CurvePoints);
    // The graph keeps every subset the page has counted so far, not only this design's two.
    graph->setSubsets(subsetCount);
    // The design's own extents start here, not at the tracker's empty range.
    double lo = 100.0;
    double hi = 0.0;
    for (int i = 0; i < CurvePoints; ++i) {
        graph->setYData(s0, i, static_cast<float>(curves.y0[i]));
        graph->setXData(s0, i, static_cast<float>(curves.x0[i]));
        graph->setYData(s1, i, static_cast<float>(curves.y1[i]));
        graph->setXData(s1, i, static_cast<float>(curves.x1[i]));
        // Both curves feed the extents, so the x-axis covers the wider of the two.
        for (const double x : {curves.x0[i], curves.x1[i]}) {
            if (x < lo)
                lo = x;
            if (x > hi)
                hi = x;
        }
    }
    // The tracker only grows: with a tracker at 5 … 20 and a design spanning 3 … 18, the axis
    // becomes 3 … 20.
    if (lo < range.minimum)
        range.minimum = lo;
    if (hi > range.maximum)
        range.maximum = hi;
    for (const auto& [edit, limit] :
         {std::pair{&lowerEdit, curves.lowerLimit}, std::pair{&upperEdit, curves.upperLimit}}) {
        edit->setText(FloatToStr(limit));
        edit->setCursorPosition(0);  // a narrow box shows the number's leading digits
    }
    // With α 0.05 and β 0.1, the lines stand at 0.05 and 0.9.
    graph->setHorzLineAnnotation(0, rates.alpha);
    graph->setHorzLineAnnotation(1, 1.0 - rates.beta);
    graph->setHorzLineAnnotationType(0, 1);
    graph->setHorzLineAnnotationType(1, 1);
    graph->setManualMinX(range.minimum);
    graph->setManualMaxX(range.maximum);
    graph->setManualMinY(0.0);
    graph->setManualMaxY(1.0);
    graph->setDataShadows(0);
}

void ApplyDesignSettings(PESGraph* graph, const GraphPropDialog& dialog, int k, const QLineEdit& lowerEdit,
                         const QLineEdit& upperEdit)
{
    const auto [s0, s1] = SubsetsOfDesign(k);
    graph->setFirstSubsetList(s0, s0);
    graph->setSubsetLabels(s0, dialog.legendTitle(k));
    // Only the design's first subset carries the legend text.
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
    graph->setVertLineAnnotation(s0, StrToFloat(lowerEdit.text()));
    graph->setVertLineAnnotation(s1, StrToFloat(upperEdit.text()));
    graph->setVertLineAnnotationType(s0, 0);
    graph->setVertLineAnnotationType(s1, 0);
    // The colour is read back after the colour step, so a design whose index is outside the list
    // keeps lines of its previous colour.
    graph->setVertLineAnnotationColor(s0, graph->subsetColors(s0));
    graph->setVertLineAnnotationColor(s1, graph->subsetColors(s1));
}

}  // namespace forms
