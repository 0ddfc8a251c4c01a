#include "Main.h"

#include "ui_Main.h"

void TfrmMain::btnUpdateAQI1Click() {}

void TfrmMain::btnUpdateAQI2Click() {}

void TfrmMain::btnUpdateAQI3Click() {}

void TfrmMain::btnUpdateAQI4Click() {}

void TfrmMain::btnUpdateAQI5Click() {}

void TfrmMain::PlotAQI(int) {}
