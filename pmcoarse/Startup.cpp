#include "Startup.h"

#include "GraphProp.h"
#include "Main.h"
#include "Splash.h"
#include "SplashMain.h"

void CreateForms()
{
    frmSplashMain = new TfrmSplashMain;
    frmMain = new TfrmMain;
    frmMain->hide();  // the start-up box's "OK" shows it
    frmSplash = new TfrmSplash;
    frmGraphProp = new TfrmGraphProp;
}

void DestroyForms()
{
    delete frmGraphProp;
    frmGraphProp = nullptr;
    delete frmSplash;
    frmSplash = nullptr;
    delete frmMain;
    frmMain = nullptr;
    delete frmSplashMain;
    frmSplashMain = nullptr;
}
