/*
 * Pins the shared generator to exact values from the default seed 1234 / 5678: the first uniform
 * words, a ten-element shuffle and the first two normal deviates. It also checks that shuffles
 * form one cycle, that RandomIndex stays below its bound, and that a normal deviate is cached
 * between calls and survives set_seed. Further tests check that set_seed replaces words that would
 * stall the multiply-with-carry stream. Most tests run on FreshGenerator; the stalled-word tests
 * set the state through set_seed or directly.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "GeneratorFixture.h"
#include "Simvela.h"

using namespace simvela;

namespace {

using RandomStreams = FreshGenerator;

TEST_F(RandomStreams, FirstUniformValuesFromTheDefaultSeed)
{
    // The multiply-with-carry words after one and two steps from 1234 / 5678.
    EXPECT_EQ(UniformRandom(), 438469216.0 * 0x1p-32);
    EXPECT_EQ(UniformRandom(), 3668575255.0 * 0x1p-32);
    EXPECT_EQ(438469216.0 * 0x1p-32, 0.10208906978368759);
}

TEST_F(RandomStreams, ShuffleOfTenFromTheDefaultSeed)
{
    std::vector<double> a(10);
    std::iota(a.begin(), a.end(), 0.0);
    const GeneratorState before = generatorState;
    RandomShuffle(a.data(), 10);
    EXPECT_EQ(a, (std::vector<double>{6, 3, 7, 9, 5, 1, 4, 8, 0, 2}));
    // Ten elements take exactly nine uniform draws; StateAfterUniforms replays nine draws from the
    // saved state to check this.
    EXPECT_TRUE(SameState(generatorState, StateAfterUniforms(before, 9)));
}

TEST_F(RandomStreams, ShufflesOfFewElements)
{
    for (int round = 0; round < 20; ++round) {
        double two[2] = {1.5, -2.5};
        // Two elements must swap whatever the draw, since the only single cycle of two is a swap.
        // Twenty rounds cover many draws.
        RandomShuffle(two, 2);
        EXPECT_EQ(two[0], -2.5);
        EXPECT_EQ(two[1], 1.5);
    }
    const GeneratorState before = generatorState;
    double one[1] = {7.0};
    // One or zero elements draw nothing and move nothing, so both the value and the generator
    // state must be unchanged.
    RandomShuffle(one, 1);
    RandomShuffle(one, 0);
    EXPECT_EQ(one[0], 7.0);
    EXPECT_TRUE(SameState(generatorState, before));
}

TEST_F(RandomStreams, ShuffleGivesOneCycle)
{
    // Each element moves to where the permutation sends it; Sattolo's
    // algorithm never leaves a shorter cycle behind.
    for (int round = 0; round < 50; ++round) {
        const int n = 2 + round;
        std::vector<double> a(n);
        std::iota(a.begin(), a.end(), 0.0);
        RandomShuffle(a.data(), n);
        int length = 0;
        int at = 0;
        do {
            // Follows the permutation from index 0. The length bound ends the walk if it never
            // returns to 0.
            at = static_cast<int>(a[at]);
            ++length;
        } while (at != 0 && length <= n);
        EXPECT_EQ(length, n);
    }
}

TEST_F(RandomStreams, IndexStaysBelowItsBound)
{
    for (int32_t n : {1, 2, 3, 91, 92, 1000, (1 << 21) - 1}) {
        for (int i = 0; i < 2000; ++i) {
            // Every one of the 2000 draws per bound must lie in [0, n), including n = 1, where
            // only 0 is allowed.
            const int32_t k = RandomIndex(n);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, n);
        }
    }
}

TEST_F(RandomStreams, FirstNormalDeviatesAndTheCache)
{
    // The first call leaves a second deviate cached.
    EXPECT_NEAR(NormalRandom(), -1.0677428167, 1e-10);
    ASSERT_NE(generatorState.hasCachedNormal, 0);
    const GeneratorState afterFirst = generatorState;
    EXPECT_NEAR(NormalRandom(), -0.4170885990, 1e-10);
    // The second came from the cache: no uniform value was drawn.
    EXPECT_EQ(generatorState.stateZ, afterFirst.stateZ);
    EXPECT_EQ(generatorState.stateW, afterFirst.stateW);
    EXPECT_EQ(generatorState.hasCachedNormal, 0);
}

TEST_F(RandomStreams, SetSeedKeepsACachedDeviate)
{
    NormalRandom();
    const double cached = generatorState.cachedNormal;
    // set_seed replaces the words but keeps the cache. So the next deviate is the one cached under
    // the old seed, and since it came from the cache the words stay 99 and 77.
    set_seed(99, 77);
    EXPECT_EQ(NormalRandom(), cached);
    EXPECT_EQ(generatorState.stateZ, 99u);
    EXPECT_EQ(generatorState.stateW, 77u);
    const double fromNewSeed = NormalRandom();
    // Clearing the cache by hand shows fromNewSeed was the first deviate of the 99 / 77 stream.
    generatorState = {99, 77, 0, 0.0};
    EXPECT_EQ(fromNewSeed, NormalRandom());
}

TEST_F(RandomStreams, DefaultSeedRestoresTheStreamOfALoadedLibrary)
{
    std::vector<double> fresh;
    for (int i = 0; i < 1000; ++i)
        fresh.push_back(UniformRandom());
    NormalRandom();
    NormalRandom();  // leaves no deviate cached
    // With nothing cached, resetting the two words alone reproduces the stream.
    set_seed(1234, 5678);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(UniformRandom(), fresh[i]) << "draw " << i;
}

struct SeedCase {
    uint32_t z;
    uint32_t w;
    uint32_t expectedZ;
    uint32_t expectedW;
};

void PrintTo(const SeedCase& c, std::ostream* os)
{
    *os << "z " << c.z << " w " << c.w;
}

class StalledSeeds : public ::testing::TestWithParam<SeedCase> {};

TEST_P(StalledSeeds, AreReplacedByTheDefaultWord)
{
    const SeedCase c = GetParam();
    // Zero or the fixed-point word is replaced by the default word of its half: 1234 for z, 5678
    // for w. The neighbours of the fixed points and the all-ones words are kept.
    set_seed(c.z, c.w);
    EXPECT_EQ(generatorState.stateZ, c.expectedZ);
    EXPECT_EQ(generatorState.stateW, c.expectedW);
}

constexpr uint32_t FixedPointZ = (36968u << 16) | 0xFFFFu;  // 36969 * 65536 - 1
constexpr uint32_t FixedPointW = (17999u << 16) | 0xFFFFu;  // 18000 * 65536 - 1

INSTANTIATE_TEST_SUITE_P(
    Words, StalledSeeds,
    ::testing::Values(SeedCase{0, 42, 1234, 42}, SeedCase{FixedPointZ, 42, 1234, 42},
                      SeedCase{42, 0, 42, 5678}, SeedCase{42, FixedPointW, 42, 5678},
                      SeedCase{42, 2 * FixedPointW, 42, 5678},
                      SeedCase{42, 3 * FixedPointW, 42, 5678}, SeedCase{0, 0, 1234, 5678},
                      SeedCase{FixedPointZ - 1, FixedPointW + 1, FixedPointZ - 1, FixedPointW + 1},
                      SeedCase{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));

TEST(StalledWords, NeverMoveAgainWithoutTheReplacement)
{
    // Why set_seed replaces them: each of these words reaches the fixed point
    // within one step and stays there.
    const uint32_t stalledZ[] = {0u, FixedPointZ};
    const uint32_t stalledW[] = {0u, FixedPointW, 2 * FixedPointW, 3 * FixedPointW};
    for (const uint32_t z : stalledZ) {
        // The state is set directly, bypassing set_seed's replacement. After one step the word
        // must stay put for ten more steps.
        generatorState = {z, 5678, 0, 0.0};
        UniformRandom();
        const uint32_t settled = generatorState.stateZ;
        for (int i = 0; i < 10; ++i)
            UniformRandom();
        EXPECT_EQ(generatorState.stateZ, settled) << z;
    }
    for (const uint32_t w : stalledW) {
        generatorState = {1234, w, 0, 0.0};
        UniformRandom();
        const uint32_t settled = generatorState.stateW;
        for (int i = 0; i < 10; ++i)
            UniformRandom();
        EXPECT_EQ(generatorState.stateW, settled) << w;
    }
    // This test is not on the FreshGenerator fixture and would leave a stalled state behind, so
    // the default state is put back here.
    RestoreDefaultGenerator();
}

}  // namespace
