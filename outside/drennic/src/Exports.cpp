// The shared library's entry point lives in the core archive, which is linked
// in whole; this unit only anchors the target and checks the public header
// compiles on its own as C++.
#include "Drennic.h"
