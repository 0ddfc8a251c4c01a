#pragma once
// Creates the program's forms as the start-up routine does, with message boxes
// recorded and the end of the program observed instead of performed.

#include "Main.h"
#include "Messages.h"
#include "SplashMain.h"
#include "Startup.h"

#include <QtTest>

struct FormsFixture {
    platform::RecordingMessageService messages;
    int programEnds = 0;

    void create()
    {
        messages.entries.clear();
        platform::setMessageService(&messages);
        programEnds = 0;
        SetProgramEndHandler([this] { ++programEnds; });
        CreateForms();
    }

    void destroy()
    {
        DestroyForms();
        SetProgramEndHandler(nullptr);
        platform::setMessageService(nullptr);
    }
};

// The main window's control of that name; a test that asks for one the window
// lacks cannot go on.
template <class W = QWidget>
W* control(const QString& name)
{
    auto* found = frmMain->findChild<W*>(name);
    if (found == nullptr)
        qFatal("no control %s", qPrintable(name));
    return found;
}
