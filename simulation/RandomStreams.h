#pragma once
// The library's one random generator: a pair of 16-bit multiply-with-carry
// sequences for uniform values, the polar method for normal deviates, and the
// index and shuffle draws of the sampling schedule. The state is process-wide;
// the hot draws are inline because the simulation loops call them millions of
// times per request.

#include <cmath>
#include <cstdint>

namespace simvela {

struct GeneratorState {
    uint32_t stateZ;          // multiplier 36969; high half of each uniform value
    uint32_t stateW;          // multiplier 18000; low half
    int32_t hasCachedNormal;  // non-zero while cachedNormal is still to be handed out
    double cachedNormal;      // second deviate of the last accepted pair
};

constexpr uint32_t DefaultSeedZ = 1234;
constexpr uint32_t DefaultSeedW = 5678;

// Initialised statically to the default seed; no code runs at load.
extern GeneratorState generatorState;

// Default seed and no cached deviate: the stream of a freshly loaded library.
void RestoreDefaultGenerator();

// u in [0, 1 - 2^-32]. The scale is exactly 2^-32, not 1 / (2^32 - 1): every
// 32-bit value maps to a distinct double and 1.0 is never returned. The forms
// taking a state serve callers that keep streams of their own.
inline double UniformRandomOn(GeneratorState& g)
{
    g.stateZ = 36969u * (g.stateZ & 0xFFFFu) + (g.stateZ >> 16);
    g.stateW = 18000u * (g.stateW & 0xFFFFu) + (g.stateW >> 16);
    const uint32_t v = (g.stateZ << 16) + (g.stateW & 0xFFFFu);
    return static_cast<double>(v) * 0x1p-32;
}

inline double UniformRandom()
{
    return UniformRandomOn(generatorState);
}

// Marsaglia's polar method. The first value returned comes from the second
// uniform of the accepted attempt; the one from the first uniform is cached.
inline double NormalRandomOn(GeneratorState& g)
{
    if (g.hasCachedNormal != 0) {
        g.hasCachedNormal = 0;
        return g.cachedNormal;
    }
    double x;
    double y;
    double s;
    do {
        x = 2.0 * UniformRandomOn(g) - 1.0;
        y = 2.0 * UniformRandomOn(g) - 1.0;
        s = x * x + y * y;
    } while (!(s > 0.0 && s < 1.0));
    const double f = std::sqrt(-2.0 * std::log(s) / s);
    g.cachedNormal = x * f;
    g.hasCachedNormal = 1;
    return y * f;
}

inline double NormalRandom()
{
    return NormalRandomOn(generatorState);
}

// u * n truncated toward zero; below n for 1 <= n < 2^21 since the product is exact.
int32_t RandomIndex(int32_t n);

// Sattolo's shuffle: step i exchanges a[i] with a[RandomIndex(i)], never with
// itself, so only cyclic permutations result. n elements draw n - 1 values.
void RandomShuffle(double* a, int32_t n);

}  // namespace simvela
