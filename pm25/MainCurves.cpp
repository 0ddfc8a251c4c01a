#include "Main.h"

#include "ui_Main.h"

void TfrmMain::btnNewGraphClick() {}

void TfrmMain::btnClearAllClick() {}

void TfrmMain::btnGraphPropClick() {}

void TfrmMain::btnPRintClick() {}

void TfrmMain::cbGraphUpdate() {}
