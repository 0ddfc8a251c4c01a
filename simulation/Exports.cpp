// The shared library's entry points live in the core archive, which is linked
// in whole; this unit only anchors the target and checks the public header
// compiles on its own as C++.
#include "Simvela.h"
