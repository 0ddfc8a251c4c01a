#pragma once
// What the updates of both programs share: the wait box around a library call,
// the plotting of one design's two curves on a graph and the design's style
// from its properties dialog.

#include "FormsCommon.h"

#include <QString>

class GraphPropDialog;
class PESGraph;
class QLineEdit;

namespace forms {

// X-range tracker of a graph: it only widens between clearings.
struct XRange {
    double minimum;
    double maximum;
};
// A tracker that has taken in no x value yet.
constexpr XRange EmptyXRange = {10000.0, 0.0};

constexpr int CurvePoints = 101;
constexpr const char* CalculatingStatus = "Calculating Values.  Please wait...";

// The wait box, painted, for the life of the object: an error that ends an
// update takes it off the screen too.
class WaitBoxShown {
public:
    explicit WaitBoxShown(const QString& statusText);
    ~WaitBoxShown();
    WaitBoxShown(const WaitBoxShown&) = delete;
    WaitBoxShown& operator=(const WaitBoxShown&) = delete;
    // A new text, painted at once: the event loop does not run meanwhile.
    void showStatus(const QString& text);
};

// The Type I and Type II error rates of an update: the reference lines stand
// at α and 1 − β.
struct ErrorRates {
    double alpha;
    double beta;
};

// A design's results for one graph: its two curves (its first and second
// subset) and its two gray-zone limits.
struct DesignCurves {
    const double* y0;
    const double* x0;
    const double* y1;
    const double* x1;
    double lowerLimit;
    double upperLimit;
};

// Draws the design's points into its two subsets, widens the tracker by the
// design's x extents, writes the limits into the design's gray-zone edits and
// sets the reference lines at α and 1 − β and both axes. subsetCount is the
// page's curve counter.
void PlotDesignCurves(PESGraph* graph, DesignSubsets subsets, int subsetCount, const DesignCurves& curves,
                      QLineEdit& lowerEdit, QLineEdit& upperEdit, XRange& range, ErrorRates rates);

// Legend, colour and line type of design k from its properties dialog, and
// the vertical lines at the limits its gray-zone edits show.
void ApplyDesignSettings(PESGraph* graph, const GraphPropDialog& dialog, int k, const QLineEdit& lowerEdit,
                         const QLineEdit& upperEdit);

}  // namespace forms
