/*
 * Creates the main window through the shared form set-up, then a second form given the main
 * window's daily AQI graph, and tears them down in the reverse order.
 */
#include "Startup.h"

#include "GraphPropAQI.h"
#include "Main.h"
#include "ProgramForms.h"

const ProgramForms programForms = {CreateForms, DestroyForms};

void CreateForms()
{
    forms::CreateSharedForms([] {
        frmMain = new TfrmMain;
        return forms::MainWindowView{frmMain, [] { frmMain->activateNaaqsPage(); },
                                     {frmMain->PESGrphAnnualAvg(), frmMain->PESgrphDailyStnd()}};
    });
    frmGraphPropAQI = new TfrmGraphPropAQI;
    // This needs frmMain, so it has to follow the shared creation above.
    frmGraphPropAQI->setGraphs({frmMain->PESgrphDailyStndAQI()});
}

void DestroyForms()
{
    delete frmGraphPropAQI;
    frmGraphPropAQI = nullptr;
    forms::DestroySharedForms([] {
        delete frmMain;
        frmMain = nullptr;
    });
}
