#pragma once
// The main window of Quorvo: the tool bar, the "NAAQS" page with the annual and
// daily graphs and the "AQI" page with the AQI graph, five design tabs on each.

#include "MainInputs.h"

#include <QMainWindow>
#include <exception>

class GraphPropDialog;
class PESGraph;
class QCheckBox;
class QLineEdit;

namespace Ui {
class TfrmMain;
}

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    PESGraph* PESGrphAnnualAvg() const;
    PESGraph* PESgrphDailyStnd() const;
    PESGraph* PESgrphDailyStndAQI() const;

    // Makes "NAAQS" the active page of PageControlStudy.
    void activateNaaqsPage();

    // ---- Life cycle ----
    void FormCreate();
    void FormClose();

    // ---- Curve management: tool bar and display check boxes ----
    void btnNewGraphClick();
    void btnClearAllClick();
    void btnGraphPropClick();
    void btnPRintClick();
    void cbGraphUpdate();
    // Their routines reach the pages' controls, counters and trackers.
    friend struct CurvePages;

    // ---- NAAQS Update Graph ----
    void btnUpdate1Click();
    void btnUpdate2Click();
    void btnUpdate3Click();
    void btnUpdate4Click();
    void btnUpdate5Click();

    // ---- AQI Update Graph ----
    void btnUpdateAQI1Click();
    void btnUpdateAQI2Click();
    void btnUpdateAQI3Click();
    void btnUpdateAQI4Click();
    void btnUpdateAQI5Click();

    // ---- Input range tests ----
    // One exit handler per range-tested input, named in MainInputs.h.
#define QUORVO_DECLARE_EXIT_HANDLER(input, handler, kind, design) void handler();
    QUORVO_RANGE_TESTED_INPUTS(QUORVO_DECLARE_EXIT_HANDLER)
#undef QUORVO_DECLARE_EXIT_HANDLER

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct MainWindowProbe;  // tests read the private state

    struct XRange {
        double minimum;
        double maximum;
    };
    // A tracker that has taken in no x value yet.
    static constexpr XRange EmptyXRange = {10000.0, 0.0};
    static constexpr int ResultArrays = 9;
    static constexpr int ResultLength = 102;

    void connectHandlers();

    // ---- NAAQS plotting ----
    void PlotNAAQS(int s1);
    // Update of design k (1 … 5) of the "NAAQS" page; its handler runs it.
    void updateNaaqsDesign(int k);

    // What the updates of both pages share (with the NAAQS update).
    static constexpr int CurvePoints = 101;
    static constexpr const char* CalculatingStatus = "Calculating Values.  Please wait...";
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
    void plotDesignCurves(PESGraph* graph, int s1, int subsets, const DesignCurves& curves, XRange& range,
                          double alpha, double beta);
    // Legend, colour and line type of design k from its properties dialog, and
    // the vertical lines at the limits its gray-zone edits show.
    static void applyDesignSettings(PESGraph* graph, int s0, int s1, const GraphPropDialog& dialog, int k,
                                    const QLineEdit* lowerEdit, const QLineEdit* upperEdit);
    // Ticks a display check box; ticking one that was not ticked runs
    // cbGraphUpdate here, so an error there ends the update that ticked it.
    void tickDisplayBox(QCheckBox* box);
    // The toggled handler of the display boxes; while tickDisplayBox runs, an
    // error of cbGraphUpdate goes to *tickError instead of the error report.
    void displayBoxToggled();
    std::exception_ptr* tickError = nullptr;

    // ---- AQI plotting ----
    void PlotAQI(int s1);
    // Update of design k (1 … 5) of the "AQI" page; its handler runs it.
    void updateAqiDesign(int k);

    // ---- Input range tests ----
    void SetUpInputs();
    // The test that an exit handler runs on its input (an index into the list).
    void RangeTest(int input);
    std::unique_ptr<InputExitWatcher> exitWatcher;

    Ui::TfrmMain* ui;

    int naaqsSubsetCount = 0;
    int aqiSubsetCount = 0;
    double resultBuffer[ResultArrays][ResultLength] = {};
    XRange annualXRange = {};
    XRange dailyXRange = {};
    XRange aqiXRange = {};
    bool clearing = false;
};

extern TfrmMain* frmMain;
