#include "Splash.h"

#include "FormsCommon.h"
#include "ui_Splash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmSplash)
{
    ui->setupUi(this);
    // A dialog frame with a caption and no title-bar buttons; .ui files hold no window flags.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    forms::CentreOnScreen(this);
}

TfrmSplash::~TfrmSplash()
{
    delete ui;
}

void TfrmSplash::setStatusText(const QString& text)
{
    ui->LabelStatus->setText(text);
}

QString TfrmSplash::statusText() const
{
    return ui->LabelStatus->text();
}

void TfrmSplash::showAndPaint()
{
    show();
    raise();
    // The window system maps a new window asynchronously: until it is exposed a
    // repaint draws nothing, and the blocking call that follows would leave an
    // empty frame on the screen.
    constexpr int exposeWaitMs = 500;
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() != nullptr && !windowHandle()->isExposed() && waited.elapsed() < exposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
