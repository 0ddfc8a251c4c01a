#pragma once
// Creates the program's forms as the start-up routine does, with message boxes
// recorded and the end of the program observed instead of performed.

#include "Messages.h"
#include "SplashMain.h"
#include "Startup.h"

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
