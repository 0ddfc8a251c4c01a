#include "Startup.h"

#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Main.h"
#include "Splash.h"
#include "SplashMain.h"

void CreateForms()
{
    frmSplashMain = new TfrmSplashMain;
    frmMain = new TfrmMain;
    frmSplash = new TfrmSplash;
    frmGraphProp = new TfrmGraphProp;
    frmGraphPropAQI = new TfrmGraphPropAQI;
}

void DestroyForms()
{
    delete frmGraphPropAQI;
    frmGraphPropAQI = nullptr;
    delete frmGraphProp;
    frmGraphProp = nullptr;
    delete frmSplash;
    frmSplash = nullptr;
    delete frmMain;
    frmMain = nullptr;
    delete frmSplashMain;
    frmSplashMain = nullptr;
}
