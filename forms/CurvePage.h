#pragma once
// The curve pages of a main window: up to five designs per page, compared on
// one or two graphs, and the commands that act on them: "New Graph", "Clear
// All", "Graph Properties", "Print", the display check boxes and the end of an
// update. A program describes its pages in a table and supplies what only it
// knows: how a design's inputs are reset and copied, and its own texts.

#include "DesignPlot.h"

#include <functional>
#include <memory>
#include <vector>

class GraphPropDialog;
class InputExitWatcher;
class PESGraph;
class QCheckBox;
class QTabWidget;
class QWidget;

namespace forms {

// Design k's gray-zone edits on one graph: each prefix followed by k.
struct GrayZoneEdits {
    const char* lower;
    const char* upper;
};

// A graph's title edits in the page's properties dialog.
struct TitleEdits {
    const char* mainTitle;
    const char* subTitle;  // nullptr where the dialog has none
};

// A graph's texts as "Clear All" puts them back.
struct GraphTexts {
    const char* mainTitle;
    const char* subTitle;
    const char* xAxisLabel;
    const char* yAxisLabel;
};

// One graph of a page, with the names and texts that belong to it.
struct CurveGraph {
    PESGraph* graph;
    XRange* xRange;
    GrayZoneEdits grayZoneEdits;
    TitleEdits titleEdits;
    GraphTexts clearedTexts;
};

// When an update of design k ≥ 2 enables the design's display box: before
// ticking it, the box shows even when the display update that the tick runs
// fails; after, it stays disabled then.
enum class BoxEnabling { AfterTick, BeforeTick };

// One page as its program describes it. The curve counter and the x-range
// trackers stay fields of the program's window; the page points at them.
struct CurvePage {
    QWidget* sheet;  // the page's sheet in the window's page control
    std::vector<CurveGraph> graphs;
    int* subsetCount;
    QTabWidget* designTabs;
    const char* displayBoxes;  // display check box of design k: prefix + k
    // The dialog is created after the main window, so it is looked up when used.
    GraphPropDialog* (*dialog)();
    const char* legendTitle;  // "Clear All"'s legend text of design k, with %1 for k
    BoxEnabling boxEnabling;
    // Design k's inputs as "Clear All" leaves them.
    std::function<void(int k)> resetInputs;
    // The program's own state that "Clear All" resets after the trackers; may be empty.
    std::function<void()> resetProgramState = {};
    // What "New Graph" does to design p before opening it; may be empty.
    std::function<void(int p)> openingDesign = {};
};

class DisplayBoxes;

class CurvePages {
public:
    // The pages' controls are the form's, found by name; pageControl shows the
    // page sheets, the first page being active when none is. Every display
    // check box runs displayChanged, the window's handler.
    CurvePages(QWidget* form, const QTabWidget* pageControl, std::vector<CurvePage> pages, bool& clearing,
               InputExitWatcher& exitWatcher, std::function<void()> displayChanged);
    ~CurvePages();
    CurvePages(const CurvePages&) = delete;
    CurvePages& operator=(const CurvePages&) = delete;

    // The commands, on the page active when they run.
    void newGraph();
    void clearAll();
    void showGraphProperties();
    void print();
    // Rebuilds the shown designs of the page whose display box changed (the
    // active page when none did) and redraws every graph.
    void updateDisplay();

    // An update of design k on page `page` (its row in the table), after the
    // library call. The design is the one whose button was pressed, whichever
    // tab is in view. plotDesign draws the results, one entry per graph of the
    // page, into the design's subsets and gray-zone edits, with the reference
    // lines at the update's α and 1 − β; drawDesign then styles the design from
    // the page's dialog, ticks its box, runs the page's display update, hides
    // the wait box and redraws the page's graphs, last to first.
    void plotDesign(int page, int k, ErrorRates rates, const std::vector<DesignCurves>& results);
    void drawDesign(int page, int k);

private:
    CurvePage& active();
    void updateDisplay(const CurvePage& page);
    QCheckBox& displayBox(const CurvePage& page, int k) const;
    void resetDesign(const CurvePage& page, int k);

    QWidget* form_;
    const QTabWidget* pageControl_;
    std::vector<CurvePage> pages_;
    bool& clearing_;
    InputExitWatcher& exitWatcher_;
    std::function<void()> displayChanged_;
    // The page whose display box is changing, -1 when none is.
    int changedPage_ = -1;
    std::unique_ptr<DisplayBoxes> displayBoxes_;
};

}  // namespace forms
