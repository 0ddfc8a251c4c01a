#include "ProgramForms.h"

#include "GraphProp.h"
#include "LineEditAccessible.h"
#include "Splash.h"
#include "SplashMain.h"
#include "TabBarAccessible.h"

namespace forms {

namespace {
template <class Form>
void DestroyForm(Form*& form)
{
    delete form;
    form = nullptr;
}
}  // namespace

void CreateSharedForms(const std::function<MainWindowView()>& createMainWindow)
{
    // QTabBar's own accessibility would place the wrapped design tabs on one
    // row, report tabs scrolled out of view as showing and none as selected.
    InstallTabBarAccessibility();
    InstallLineEditAccessibility();  // Qt's own lets assistive technology write into disabled and read-only edits
    frmSplashMain = new TfrmSplashMain;
    const MainWindowView mainWindow = createMainWindow();
    frmSplashMain->setMainWindow(mainWindow.window, mainWindow.turnToFirstPage);
    frmSplash = new TfrmSplash;
    frmGraphProp = new TfrmGraphProp;
    frmGraphProp->setGraphs(mainWindow.naaqsGraphs);
}

void DestroySharedForms(const std::function<void()>& destroyMainWindow)
{
    DestroyForm(frmGraphProp);
    DestroyForm(frmSplash);
    destroyMainWindow();
    DestroyForm(frmSplashMain);
}

}  // namespace forms
