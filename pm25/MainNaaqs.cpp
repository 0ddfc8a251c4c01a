#include "Main.h"

#include "ui_Main.h"

void TfrmMain::btnUpdate1Click() {}

void TfrmMain::btnUpdate2Click() {}

void TfrmMain::btnUpdate3Click() {}

void TfrmMain::btnUpdate4Click() {}

void TfrmMain::btnUpdate5Click() {}

void TfrmMain::PlotNAAQS(int) {}
