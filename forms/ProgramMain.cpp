// The start of both programs: each links this with its own forms library,
// whose start-up routine supplies programForms.

#include "ProgramForms.h"

#include "Application.h"
#include "SplashMain.h"

int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    // The program ends when the start-up box closes, hidden or not.
    app.setQuitOnLastWindowClosed(false);
    programForms.create();
    frmSplashMain->show();
    // Asked for, not left to a window manager: without one no window of the
    // program would ever take the keyboard.
    frmSplashMain->activateWindow();
    const int exitCode = app.exec();
    programForms.destroy();
    return exitCode;
}
