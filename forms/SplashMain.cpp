#include "SplashMain.h"

#include "FormsCommon.h"
#include "Main.h"
#include "ui_SplashMain.h"

#include "Messages.h"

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

void TfrmSplashMain::Button1Click()
{
    frmMain->activateNaaqsPage();
    frmMain->show();
    // The main window takes the keyboard over from the box it replaces.
    frmMain->activateWindow();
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
