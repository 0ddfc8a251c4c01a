/*
 * Main window of the program. The constructor builds the form, sets up the frame with its two page
 * controls and splitter, connects the tool-bar buttons and ten update buttons from tables, and
 * then runs SetUpInputs, SetUpCurvePages and FormCreate in that order. FormCreate clears the data
 * of the annual and daily graphs and resets all three x ranges. Closing the window goes through
 * forms::CloseMainWindow, with FormClose closing the splash form.
 */
#include "Main.h"

#include "FormsCommon.h"
#include "Messages.h"
#include "PESGraph.h"
#include "SplashMain.h"
#include "ui_Main.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QToolButton>
#include <array>

TfrmMain* frmMain = nullptr;

namespace {
using U = Ui::TfrmMain;

template <class Button>
using ClickHandler = forms::ClickHandler<TfrmMain, U, Button>;
constexpr auto toolHandlers = forms::ToolBarHandlers<TfrmMain, U>();
// Five buttons for the daily designs and five for the AQI designs, each paired with its handler;
// ConnectClicks connects every row.
const std::array<ClickHandler<QPushButton>, 10> updateHandlers = {{
    {&U::btnUpdate1, &TfrmMain::btnUpdate1Click},
    {&U::btnUpdate2, &TfrmMain::btnUpdate2Click},
    {&U::btnUpdate3, &TfrmMain::btnUpdate3Click},
    {&U::btnUpdate4, &TfrmMain::btnUpdate4Click},
    {&U::btnUpdate5, &TfrmMain::btnUpdate5Click},
    {&U::btnUpdateAQI1, &TfrmMain::btnUpdateAQI1Click},
    {&U::btnUpdateAQI2, &TfrmMain::btnUpdateAQI2Click},
    {&U::btnUpdateAQI3, &TfrmMain::btnUpdateAQI3Click},
    {&U::btnUpdateAQI4, &TfrmMain::btnUpdateAQI4Click},
    {&U::btnUpdateAQI5, &TfrmMain::btnUpdateAQI5Click},
}};

// The annual graph's height when the window opens; .ui files hold no splitter sizes.
constexpr int annualGraphHeight = 328;
}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), ui(new Ui::TfrmMain)
{
    ui->setupUi(this);
    // annualGraphHeight fixes the initial splitter share of the annual graph.
    forms::SetUpMainFrame(this, {ui->PageControl, ui->PageControl2}, ui->Splitter1, annualGraphHeight);
    connectHandlers();
    SetUpInputs();
    SetUpCurvePages();
    // FormCreate runs last, after the inputs and curve pages are set up.
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    delete ui;
}

void TfrmMain::connectHandlers()
{
    forms::ConnectClicks(this, ui, toolHandlers);
    forms::ConnectClicks(this, ui, updateHandlers);
}

PESGraph* TfrmMain::PESGrphAnnualAvg() const
{
    // The accessors expose the three graph widgets that the form owns.
    return ui->PESGrphAnnualAvg;
}

PESGraph* TfrmMain::PESgrphDailyStnd() const
{
    return ui->PESgrphDailyStnd;
}

PESGraph* TfrmMain::PESgrphDailyStndAQI() const
{
    return ui->PESgrphDailyStndAQI;
}

void TfrmMain::activateNaaqsPage()
{
    ui->PageControlStudy->setCurrentWidget(ui->SheetNAAQS);
}

void TfrmMain::FormCreate()
{
    // Drops the data the annual and daily graphs hold from their design settings;
    // the AQI graph keeps its own.
    for (PESGraph* graph : {ui->PESGrphAnnualAvg, ui->PESgrphDailyStnd}) {
        graph->setXData(0, -1, 0.0F);
        graph->setYData(0, -1, 0.0F);
    }
    // All three graphs, the AQI one included, start with an empty x range.
    annualXRange = EmptyXRange;
    dailyXRange = EmptyXRange;
    aqiXRange = EmptyXRange;
}

void TfrmMain::FormClose()
{
    frmSplashMain->close();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The close event is passed on with FormClose as the action to run on closing.
    forms::CloseMainWindow(event, [this] { FormClose(); });
}
