#pragma once
// What the updates of both programs share: the wait box around a library call,
// the plotting of one design's two curves on a graph and the design's style
// from its properties dialog.

#include <QString>

class GraphPropDialog;
class PESGraph;
class QLineEdit;
class QWidget;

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

// A design's results for one graph: its two curves (subsets s1 − 1 and s1)
// and its two gray-zone limits.
struct DesignCurves {
    const double* y0;
    const double* x0;
    const double* y1;
    const double* x1;
    double lowerLimit;
    double upperLimit;
};

// Draws the design's points into subsets s1 − 1 and s1, widens the tracker by
// the design's x extents, writes the limits into the form's edits lowerEdit
// and upperEdit (found by name without regard to letter case) and sets the
// reference lines at α and 1 − β and both axes.
void PlotDesignCurves(QWidget* form, PESGraph* graph, int s1, int subsets, const DesignCurves& curves,
                      const QString& lowerEdit, const QString& upperEdit, XRange& range, double alpha, double beta);

// Legend, colour and line type of design k from its properties dialog, and
// the vertical lines at the limits its gray-zone edits show.
void ApplyDesignSettings(PESGraph* graph, int s0, int s1, const GraphPropDialog& dialog, int k,
                         const QLineEdit* lowerEdit, const QLineEdit* upperEdit);

}  // namespace forms
