#pragma once
// The start-up box: the program's main form. It shows the disclaimer; "OK"
// opens the main window it was handed. Closing it ends the program.

#include <QPointer>
#include <QWidget>
#include <functional>

namespace Ui {
class TfrmSplashMain;
}

class TfrmSplashMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSplashMain(QWidget* parent = nullptr);
    ~TfrmSplashMain() override;

    // The window "OK" opens, and what turns it to the page it opens on; handed
    // over when the forms are created.
    void setMainWindow(QWidget* window, std::function<void()> turnToFirstPage);

    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::TfrmSplashMain* ui;
    QPointer<QWidget> mainWindow;
    std::function<void()> turnToFirstPage;
};

extern TfrmSplashMain* frmSplashMain;

// What closing the start-up box does; by default it leaves the event loop with
// exit code 0. Tests install their own to see the end without leaving.
void SetProgramEndHandler(std::function<void()> handler);
