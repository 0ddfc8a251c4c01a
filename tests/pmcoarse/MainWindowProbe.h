/*
 * Static accessors let the tests read TfrmMain's private counter, x ranges, distribution code,
 * engine status, clearing flag and result buffer, and replace the engine function it calls.
 */
#pragma once
// Access to QuorvoCoarse's main window private state for the tests.

#include "Main.h"

struct MainWindowProbe {
    using XRange = forms::XRange;
    static int naaqsSubsetCount(const TfrmMain& f) { return f.naaqsSubsetCount; }
    static XRange annualXRange(const TfrmMain& f) { return f.annualXRange; }
    static XRange dailyXRange(const TfrmMain& f) { return f.dailyXRange; }
    static int popDistribution(const TfrmMain& f) { return f.popDistribution; }
    static int engineStatus(const TfrmMain& f) { return f.engineStatus; }
    static bool clearing(const TfrmMain& f) { return f.clearing; }
    // Returns a reference to the whole fixed-size two-dimensional array, so callers keep its
    // bounds.
    static const double (&resultBuffer(const TfrmMain& f))[TfrmMain::ResultArrays][TfrmMain::ResultLength]
    {
        return f.resultBuffer;
    }
    static void setEngine(TfrmMain& f, TfrmMain::Engine engine) { f.engine = engine; }
};
