#pragma once
// A shared library that links the platform layer statically, as the graph
// component does, so tests can check what crosses the module boundary.

#define PROBE_EXPORT __attribute__((visibility("default")))

extern "C" {
// Shows an error box from inside the library.
PROBE_EXPORT void probeShowErrorBox(const char* text);
// Converts text with the library's own copy of the conversions (may throw).
PROBE_EXPORT double probeStrToFloat(const char* text);
}
