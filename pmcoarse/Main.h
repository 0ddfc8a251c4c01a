#pragma once
// The main window of QuorvoCoarse: the tool bar and one "NAAQS" page with five
// PMcoarse curve pages on an annual and a daily graph.

#include "CurvePage.h"
#include "Drennic.h"
#include "InputExitWatcher.h"

#include <QMainWindow>
#include <cstdint>
#include <memory>

class PESGraph;
class QLineEdit;

namespace Ui {
class TfrmMain;
}

// X(family, fieldName, minimum, maximum, clearText), one line per input that
// every curve page repeats, in the order of the page copy. Page k's box is the
// family's name followed by k, its exit handler that name followed by "Exit".
// The field name goes into the out-of-range message; clearText is what
// "Clear All" writes into page 1.
#define QUORVO_COARSE_PAGE_INPUTS(X)                                                  \
    X(editAnnualStd, "Annual Average Action Limit", 10, 100, "")                     \
    X(editDailyStd, "Daily Action Limit", 10, 250, "")                               \
    X(editDailyPercentile, "Daily Percentile", 0.75, 1, "")                          \
    X(editBiasA, "Bias", 0, 0.25, "0.1")                                             \
    X(editBiasB, "Bias", 0, 0.25, "0.1")                                             \
    X(editCompletenessA, "Completeness", 0.5, 1, "0.75")                             \
    X(editCompletenessB, "Completeness", 0.5, 1, "0.75")                             \
    X(editSamplingA, "Sample Rate", 1, 12, "6")                                      \
    X(editSamplingB, "Sample Rate", 1, 12, "6")                                      \
    X(editMeasurementA, "Measurement CV", 0, 0.25, "0.1")                            \
    X(editMeasurementB, "Measurement CV", 0, 0.25, "0.1")                            \
    X(editPopulationA, "Population CV", 0.25, 1.1, "0.6")                            \
    X(editPopulationB, "Population CV", 0.25, 1.5, "0.8")                            \
    X(editAutoCorrA, "Auto Correlation", 0, 0.9, "0")                                \
    X(editAutoCorrB, "Auto Correlation", 0, 0.9, "0")                                \
    X(editRatioA, "Ratio", 1.25, 15, "7")                                            \
    X(editRatioB, "Ratio", 1.25, 10, "5.3")                                          \
    X(editPhaseShiftA, "Phase Shift", -11, 11, "0")                                  \
    X(editCorr25A, "Corr 25-10", -0.8, 0.8, "0")                                     \
    X(editAvgRatioA, "PM Coarse to PM2.5 Ratio", 0.1, 2.25, "0.5")

// X(input, fieldName, minimum, maximum): the two inputs all designs share.
#define QUORVO_COARSE_SHARED_INPUTS(X)                   \
    X(editErrorTypeI, "Type I Error", 0.01, 0.5)         \
    X(editErrorTypeII, "Type II Error", 0.01, 0.5)

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    PESGraph* PESGrphAnnualAvg() const;
    PESGraph* PESgrphDailyStnd() const;

    // Makes "NAAQS" the active page of PageControlStudy.
    void activateNaaqsPage();

    // ---- Life cycle ----
    void FormCreate();
    void FormClose();

    // ---- Curve management ----
    void btnNewGraphClick();
    void btnClearAllClick();
    void btnGraphPropClick();
    void btnPRintClick();
    void cbGraphUpdate();

    // ---- Update Graph ----
    void btnUpdate1Click();
    void btnUpdate2Click();
    void btnUpdate3Click();
    void btnUpdate4Click();
    void btnUpdate5Click();

    // ---- Range-tested inputs: 102 exit handlers ----
#define QUORVO_COARSE_DECLARE_SHARED_EXIT(input, field, minimum, maximum) void input##Exit();
    QUORVO_COARSE_SHARED_INPUTS(QUORVO_COARSE_DECLARE_SHARED_EXIT)
#undef QUORVO_COARSE_DECLARE_SHARED_EXIT
#define QUORVO_COARSE_DECLARE_PAGE_EXITS(family, field, minimum, maximum, clearText) \
    void family##1Exit();                                                            \
    void family##2Exit();                                                            \
    void family##3Exit();                                                            \
    void family##4Exit();                                                            \
    void family##5Exit();
    QUORVO_COARSE_PAGE_INPUTS(QUORVO_COARSE_DECLARE_PAGE_EXITS)
#undef QUORVO_COARSE_DECLARE_PAGE_EXITS

    void cboPopDistChange();

    // The library function an update calls; tests substitute a double.
    using Engine = decltype(&PlenarDrennic);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct MainWindowProbe;  // tests read the private state

    using XRange = forms::XRange;
    static constexpr int ResultArrays = 8;
    static constexpr int ResultLength = DRENNIC_ARRAY_LENGTH;

    void connectHandlers();
    void SetUpInputs();
    // The range test of one input: the empty-text and out-of-range messages are
    // composed from the field's name and bounds.
    void CheckRange(QLineEdit* edit, const QString& fieldName, double minimum, double maximum);
    // The exit handler of the page input `family` on page k (1 … 5).
    void pageInputExit(int family, int k);
    // Before an update of design k uses them: its values tested as on leaving
    // their inputs; false (a box shown) when one is refused.
    bool designValuesInRange(int k);

    // Update of design k (1 … 5).
    void updateDesign(int k);
    // Draws design k's results, with the reference lines at the update's rates.
    void PlotNAAQS(int k, forms::ErrorRates rates);

    // The curve page, the one row of curvePages.
    enum CurvePageRow { naaqsPage };
    void SetUpCurvePages();
    // The page copy: page 1's texts into page p.
    void copyFirstPage(int p);
    QLineEdit* pageInput(int family, int k) const;

    Ui::TfrmMain* ui;
    std::unique_ptr<InputExitWatcher> exitWatcher;
    std::unique_ptr<forms::CurvePages> curvePages;
    Engine engine = &PlenarDrennic;

    int32_t popDistribution = 0;
    int naaqsSubsetCount = 0;
    double resultBuffer[ResultArrays][ResultLength] = {};
    int32_t engineStatus = 0;
    XRange annualXRange = {};
    XRange dailyXRange = {};
    bool clearing = false;
};

extern TfrmMain* frmMain;
