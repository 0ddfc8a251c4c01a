/*
 * Creates and destroys the forms through the shared set-up, handing it the main window, a callback
 * that activates its NAAQS page, and its annual and daily graphs.
 */
#include "Startup.h"

#include "Main.h"
#include "ProgramForms.h"

const ProgramForms programForms = {CreateForms, DestroyForms};

void CreateForms()
{
    forms::CreateSharedForms([] {
        frmMain = new TfrmMain;
        frmMain->hide();  // the start-up box's "OK" shows it
        return forms::MainWindowView{frmMain, [] { frmMain->activateNaaqsPage(); },
                                     {frmMain->PESGrphAnnualAvg(), frmMain->PESgrphDailyStnd()}};
    });
}

void DestroyForms()
{
    forms::DestroySharedForms([] {
        delete frmMain;
        frmMain = nullptr;
    });
}
