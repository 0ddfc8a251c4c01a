/*
 * Static accessors hand tests TfrmMain's subset counts, x ranges, clearing flag and result buffer;
 * all but the buffer are returned as copies.
 */
#pragma once
// Read access to the main window's private state for the tests.

#include "Main.h"

struct MainWindowProbe {
    using XRange = TfrmMain::XRange;
    static int naaqsSubsetCount(const TfrmMain& f) { return f.naaqsSubsetCount; }
    static int aqiSubsetCount(const TfrmMain& f) { return f.aqiSubsetCount; }
    static XRange annualXRange(const TfrmMain& f) { return f.annualXRange; }
    static XRange dailyXRange(const TfrmMain& f) { return f.dailyXRange; }
    static XRange aqiXRange(const TfrmMain& f) { return f.aqiXRange; }
    static bool clearing(const TfrmMain& f) { return f.clearing; }
    // The buffer comes back as a reference to the window's own array, so it is only valid while
    // that window lives.
    static const double (&resultBuffer(const TfrmMain& f))[TfrmMain::ResultArrays][TfrmMain::ResultLength]
    {
        return f.resultBuffer;
    }
};
