#include "RandomStreams.h"

#include "Simvela.h"

namespace simvela {

GeneratorState generatorState = {DefaultSeedZ, DefaultSeedW, 0, 0.0};

namespace {

// A word is a multiply-with-carry state c * 2^16 + x whose next value is
// congruent to the word times 2^-16 modulo multiplier * 2^16 - 1. A multiple
// of that modulus therefore reaches the fixed point (or 0) and stays there.
constexpr uint32_t StallModulusZ = 36969u * 65536u - 1u;
constexpr uint32_t StallModulusW = 18000u * 65536u - 1u;

}  // namespace

void RestoreDefaultGenerator()
{
    generatorState = {DefaultSeedZ, DefaultSeedW, 0, 0.0};
}

int32_t RandomIndex(int32_t n)
{
    return static_cast<int32_t>(UniformRandom() * n);
}

void RandomShuffle(double* a, int32_t n)
{
    for (int32_t i = 1; i < n; ++i) {
        // i, not i + 1: the element at i always moves (Sattolo).
        const int32_t k = RandomIndex(i);
        const double t = a[i];
        a[i] = a[k];
        a[k] = t;
    }
}

}  // namespace simvela

extern "C" SIMVELA_EXPORT void set_seed(uint32_t z, uint32_t w)
{
    using namespace simvela;
    // A stalled z word would keep NormalRandom from ever accepting an attempt.
    generatorState.stateZ = z % StallModulusZ == 0 ? DefaultSeedZ : z;
    generatorState.stateW = w % StallModulusW == 0 ? DefaultSeedW : w;
}
