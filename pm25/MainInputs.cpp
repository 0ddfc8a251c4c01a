#include "Main.h"

#include "ui_Main.h"

void TfrmMain::SetUpInputs() {}
