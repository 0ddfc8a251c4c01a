#pragma once
// The main window of Quorvo: the tool bar, the "NAAQS" page with the annual and
// daily graphs and the "AQI" page with the AQI graph, five design tabs on each.

#include <QMainWindow>

class PESGraph;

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

    // ---- AQI plotting ----
    void PlotAQI(int s1);

    // ---- Input range tests ----
    void SetUpInputs();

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
