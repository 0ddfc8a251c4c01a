#include "SplashMain.h"

#include "FormsCommon.h"
#include "Messages.h"
#include "ui_SplashMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <utility>

TfrmSplashMain* frmSplashMain = nullptr;

namespace {
std::function<void()>& programEndHandler()
{
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void SetProgramEndHandler(std::function<void()> handler)
{
    programEndHandler() = std::move(handler);
}

TfrmSplashMain::TfrmSplashMain(QWidget* parent) : QWidget(parent), ui(new Ui::TfrmSplashMain)
{
    ui->setupUi(this);
    // Outside a dialog a push button takes Enter only when told to, and the
    // start-up box is the program's main window, not a dialog.
    ui->Button1->setAutoDefault(true);
    forms::CentreOnScreen(this);
    connect(ui->Button1, &QPushButton::clicked, this, platform::guarded(this, &TfrmSplashMain::Button1Click));
}

TfrmSplashMain::~TfrmSplashMain()
{
    delete ui;
}

void TfrmSplashMain::setMainWindow(QWidget* window, std::function<void()> turnToFirstPage)
{
    mainWindow = window;
    this->turnToFirstPage = std::move(turnToFirstPage);
}

void TfrmSplashMain::Button1Click()
{
    if (turnToFirstPage)
        turnToFirstPage();
    if (mainWindow) {
        mainWindow->show();
        // The main window takes the keyboard over from the box it replaces.
        mainWindow->activateWindow();
    }
    hide();
}

void TfrmSplashMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (programEndHandler())
        programEndHandler()();
    else
        QCoreApplication::exit(0);
}
