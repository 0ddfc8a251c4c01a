#pragma once
// The main window of Quorvo: the tool bar, the "NAAQS" page with the annual and
// daily graphs and the "AQI" page with the AQI graph, five design tabs on each.

#include "CurvePage.h"
#include "RangeTestedInputs.h"

#include <QMainWindow>
#include <memory>

class PESGraph;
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
    // One exit handler per range-tested input, named in RangeTestedInputs.h.
#define QUORVO_DECLARE_EXIT_HANDLER(input, handler, kind, design) void handler();
    QUORVO_RANGE_TESTED_INPUTS(QUORVO_DECLARE_EXIT_HANDLER)
#undef QUORVO_DECLARE_EXIT_HANDLER

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct MainWindowProbe;  // tests read the private state

    using XRange = forms::XRange;
    static constexpr XRange EmptyXRange = forms::EmptyXRange;
    static constexpr int ResultArrays = 9;
    static constexpr int ResultLength = 102;

    void connectHandlers();

    // ---- Curve pages: "NAAQS" and "AQI", rows of curvePages ----
    enum CurvePageRow { naaqsPage, aqiPage };
    void SetUpCurvePages();
    std::unique_ptr<forms::CurvePages> curvePages;

    // ---- NAAQS plotting ----
    // Draws design k's results, with the reference lines at the update's rates.
    void PlotNAAQS(int k, forms::ErrorRates rates);
    // Update of design k (1 … 5) of the "NAAQS" page; its handler runs it.
    void updateNaaqsDesign(int k);

    // ---- AQI plotting ----
    // Draws design k's results, with the reference lines at the update's rates.
    void PlotAQI(int k, forms::ErrorRates rates);
    // Update of design k (1 … 5) of the "AQI" page; its handler runs it.
    void updateAqiDesign(int k);

    // ---- Input range tests ----
    void SetUpInputs();
    // The test that an exit handler runs on its input (an index into the list).
    void RangeTest(int input);
    // Before an update of design k on page uses them: its values tested as on
    // leaving their inputs; false (a box shown) when one is refused.
    bool designValuesInRange(const QWidget* page, int k);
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
