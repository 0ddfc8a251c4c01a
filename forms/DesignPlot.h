#pragma once
// What the updates of both programs share: the wait box around a library call,
// the plotting of one design's two curves on a graph, the design's style from
// its properties dialog, the display check boxes and the designs' vertical
// gray-zone lines.

#include <QString>
#include <exception>
#include <functional>
#include <vector>

class GraphPropDialog;
class PESGraph;
class QCheckBox;
class QLineEdit;
class QObject;
class QTabWidget;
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

// A design's two curves for one graph (subsets s1 − 1 and s1) and its two
// gray-zone limits with the names of the edits that show them.
struct DesignCurves {
    const double* y0;
    const double* x0;
    const double* y1;
    const double* x1;
    double lowerLimit;
    double upperLimit;
    QString lowerEdit;
    QString upperEdit;
};

// Draws the design's points into subsets s1 − 1 and s1, widens the tracker by
// the design's x extents, writes the limits into the form's edits (found by
// name without regard to letter case) and sets the reference lines at α and
// 1 − β and both axes.
void PlotDesignCurves(QWidget* form, PESGraph* graph, int s1, int subsets, const DesignCurves& curves,
                      XRange& range, double alpha, double beta);

// Legend, colour and line type of design k from its properties dialog, and
// the vertical lines at the limits its gray-zone edits show.
void ApplyDesignSettings(PESGraph* graph, int s0, int s1, const GraphPropDialog& dialog, int k,
                         const QLineEdit* lowerEdit, const QLineEdit* upperEdit);

// One graph of a page as the display check boxes see it: the prefixes of the
// gray-zone edits (followed by the design's number) that place its lines.
struct DisplayedGraph {
    PESGraph* graph;
    const char* lowerEdit;
    const char* upperEdit;
};

// Rebuilds the graphs' lists of shown subsets, packed in design order, and the
// vertical lines of designs 1 … 5: a shown design's lines stand at its limits,
// a hidden design's out of view. A gray-zone text that is no number ends it
// there with the conversion error. No redraw.
void ShowDesigns(QWidget* form, const std::vector<DisplayedGraph>& graphs, const std::function<bool(int k)>& shown);

// Design k's vertical lines out of view on each graph.
void HideDesignLines(const std::vector<PESGraph*>& graphs, int k);

// Opens design p's tab on the page and in its properties dialog, and makes
// both the active tab.
void OpenDesign(QTabWidget* designTabs, GraphPropDialog* dialog, int p);

// Sets a page's clearing flag for its life and clears it however the command ends.
class ClearingGuard {
public:
    explicit ClearingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~ClearingGuard() { flag_ = false; }
    ClearingGuard(const ClearingGuard&) = delete;
    ClearingGuard& operator=(const ClearingGuard&) = delete;

private:
    bool& flag_;
};

// The display check boxes of a page: a change of the ticked state, made in
// code or by the user, runs one handler, guarded. An update that ticks a box
// owns an error of that handler: tick() raises it in the update.
class DisplayBoxes {
public:
    DisplayBoxes(QObject* context, const std::vector<QCheckBox*>& boxes, std::function<void()> handler);
    void tick(QCheckBox* box);

private:
    void toggled();

    std::function<void()> handler_;
    std::exception_ptr* tickError_ = nullptr;
};

}  // namespace forms
