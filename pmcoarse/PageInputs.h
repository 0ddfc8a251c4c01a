#pragma once
// The inputs that every curve page repeats, as a table the main window's
// routines share: index, name, range and the text "Clear All" writes.

#include "Main.h"

#include <array>

namespace page {

#define QUORVO_COARSE_INPUT_INDEX(family, field, minimum, maximum, clearText) family,
enum Input : int { QUORVO_COARSE_PAGE_INPUTS(QUORVO_COARSE_INPUT_INDEX) InputCount };
#undef QUORVO_COARSE_INPUT_INDEX

struct InputFamily {
    const char* name;  // page k's box: name followed by k
    const char* fieldName;
    double minimum;
    double maximum;
    const char* clearText;
};

#define QUORVO_COARSE_INPUT_ENTRY(family, field, minimum, maximum, clearText) \
    {#family, field, minimum, maximum, clearText},
inline constexpr std::array<InputFamily, InputCount> inputs = {{QUORVO_COARSE_PAGE_INPUTS(QUORVO_COARSE_INPUT_ENTRY)}};
#undef QUORVO_COARSE_INPUT_ENTRY

constexpr int designCount = 5;

}  // namespace page
