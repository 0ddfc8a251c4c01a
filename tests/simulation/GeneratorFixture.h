#pragma once
// Tests that read the random stream start from the state of a freshly loaded
// library, so their expected values do not depend on the order they run in.

#include <gtest/gtest.h>

#include "RandomStreams.h"

class FreshGenerator : public ::testing::Test {
protected:
    void SetUp() override { simvela::RestoreDefaultGenerator(); }
};

// The generator state after `n` calls of `draw` from `from`; the live state is kept.
template <class Draw>
simvela::GeneratorState StateAfter(const simvela::GeneratorState& from, int n, Draw draw)
{
    const simvela::GeneratorState saved = simvela::generatorState;
    simvela::generatorState = from;
    for (int i = 0; i < n; ++i)
        draw();
    const simvela::GeneratorState after = simvela::generatorState;
    simvela::generatorState = saved;
    return after;
}

inline simvela::GeneratorState StateAfterUniforms(const simvela::GeneratorState& from, int n)
{
    return StateAfter(from, n, simvela::UniformRandom);
}

inline simvela::GeneratorState StateAfterNormals(const simvela::GeneratorState& from, int n)
{
    return StateAfter(from, n, simvela::NormalRandom);
}

inline bool SameState(const simvela::GeneratorState& a, const simvela::GeneratorState& b)
{
    return a.stateZ == b.stateZ && a.stateW == b.stateW && a.hasCachedNormal == b.hasCachedNormal &&
           (a.hasCachedNormal == 0 || a.cachedNormal == b.cachedNormal);
}
