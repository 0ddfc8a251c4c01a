#pragma once
// The line-style and colour lists of the graph properties dialogs: what a
// selected index means on the graph. The tables themselves live in FormsCommon.

#include "FormsCommon.h"

#include <QColor>
#include <optional>

namespace graphlists {

// Line-style list index -> graph line type: index 0 ("Thick Solid Line") gives
// type 6, any other index the index itself (1 … 4).
inline int LineTypeForIndex(int index)
{
    return forms::LineTypeOfStyleIndex(index);
}

// Colour list index 0 … 7 -> green, blue, red, yellow, maroon, purple, teal,
// olive; any other index -> no colour (the caller sets nothing).
inline std::optional<QColor> ColourForIndex(int index)
{
    return forms::ColourOfIndex(index);
}

}  // namespace graphlists
