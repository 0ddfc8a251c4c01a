/*
 * Tests exceedance counting, gray zone interpolation and the whole fnSimvela call. Hand-built
 * cases fix the strict comparison against the standard plus its offset, and the interpolated gray
 * zone limits. Randomized sorted columns compare CountExceeding with a linear scan. The full
 * simulation is checked for the layout of its eight arrays of 102 elements, for bit-for-bit
 * agreement with reference::Simvela including the generator state it leaves, and for the null
 * result on inputs outside the domain or inputs whose grid cannot be formed. Simulation tests
 * start from the default generator state through FreshGenerator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "GeneratorFixture.h"
#include "PowerCurves.h"
#include "Reference.h"
#include "Simvela.h"

using namespace simvela;
using reference::Curves;
using reference::Design;

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// True only when every element of all eight arrays, element 101 included, holds
// SIMVELA_NULL_VALUE.
bool IsNullResult(const Curves& c)
{
    for (const auto& array : c) {
        for (const double x : array) {
            if (x != SIMVELA_NULL_VALUE)
                return false;
        }
    }
    return true;
}

TEST(Exceedance, CountsOnlyStrictlyGreaterProducts)
{
    // With x = 1 every product is the ratio itself, so equality is exact.
    const BiasPair pairs[] = {{15.05, 15.0},
                              {std::nextafter(15.05, Inf), 15.05},
                              {16.0, std::nextafter(15.05, Inf)},
                              {-20.0, 30.0}};
    double result[2];
    // The annual threshold is the standard plus 0.05, as in reference::Simvela, giving 15.05,
    // which itself does not count. So the lows give 2 of 4 (the double above 15.05, and 16) and
    // the highs give 2 of 4 (the double above 15.05, and 30).
    AnnualExceedanceProbability(1.0, result, pairs, 4, 15.0);
    EXPECT_EQ(result[0], 0.5);
    EXPECT_EQ(result[1], 0.5);
    const BiasPair daily[] = {{65.5, 65.5}, {65.5000001, 64.0}};
    // The daily offset is 0.5, giving a threshold of 65.5. Among the lows only 65.5000001 exceeds
    // it, and no high value does.
    DailyExceedanceProbability(1.0, result, daily, 2, 65.0);
    EXPECT_EQ(result[0], 0.5);
    EXPECT_EQ(result[1], 0.0);
    // A negative grid value turns the comparison around.
    AnnualExceedanceProbability(-1.0, result, pairs, 4, 15.0);
    // The low products are -15.05, minus the next double, -16 and 20, so only 20 exceeds 15.05:
    // one in four. Every high product is negative.
    EXPECT_EQ(result[0], 0.25);
    EXPECT_EQ(result[1], 0.0);
}

TEST(Exceedance, BisectionCountsLikeTheScan)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> ratio(-0.5, 3.0);
    std::uniform_int_distribution<int> coarse(-2, 12);
    for (int round = 0; round < 300; ++round) {
        // Columns hold 1 to 60 values. Even rounds draw continuous ratios; odd rounds draw
        // multiples of 0.1 from -0.2 to 1.2, zero included.
        std::vector<double> column(1 + round % 60);
        for (double& r : column)
            r = round % 2 == 0 ? ratio(random) : coarse(random) * 0.1;  // ties and exact zeros
        // The column is sorted before CountExceeding sees it; the scan below does not need the
        // order.
        std::sort(column.begin(), column.end());
        const double xs[] = {11.0, 17.3, -4.0, 1e-300, -1e300, 0.1 * (round % 7 + 1)};
        for (const double x : xs) {
            // Thresholds at products of the data hit the equality case.
            const double thresholds[] = {15.05, -0.5, x * column[column.size() / 2],
                                         x * column.front(), x * column.back()};
            for (const double t : thresholds) {
                const auto scan = std::count_if(column.begin(), column.end(),
                                                [&](double r) { return x * r > t; });
                ASSERT_EQ(CountExceeding(column.data(), static_cast<int32_t>(column.size()), x, t),
                          scan)
                    << "x " << x << " threshold " << t;
            }
        }
    }
}

// A hand-built curve on five grid points, with the limits GrayZoneLimits must return for it.
struct GrayZoneCase {
    const char* name;
    std::vector<BiasPair> curve;  // (low, high) per grid point
    double expectedLower;
    double expectedUpper;
};

void PrintTo(const GrayZoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class GrayZone : public ::testing::TestWithParam<GrayZoneCase> {};

TEST_P(GrayZone, Limits)
{
    const GrayZoneCase& c = GetParam();
    double limits[2];
    // Start 10 and step 0.5 map an interpolated index i to 10 + 0.5 * i. The lower limit comes
    // from where the high-bias curve crosses 0.05, the upper from where the low-bias curve crosses
    // 0.95.
    GrayZoneLimits(limits, c.curve.data(), static_cast<int32_t>(c.curve.size()), 0.05, 0.05, 10.0,
                   0.5);
    EXPECT_NEAR(limits[0], c.expectedLower, 1e-12) << c.name;
    EXPECT_NEAR(limits[1], c.expectedUpper, 1e-12) << c.name;
}

// Grid 10, 10.5, 11, 11.5, 12; alpha = beta = 0.05. Expected values by hand.
INSTANTIATE_TEST_SUITE_P(
    HandMadeCurves, GrayZone,
    ::testing::Values(
        // high crosses 0.05 between points 1 and 2: (0.03 / 0.08 + 1) * 0.5 + 10;
        // low crosses 0.95 between points 2 and 3: (0.15 / 0.17 + 2) * 0.5 + 10.
        GrayZoneCase{"clean",
                     {{0, 0}, {0.3, 0.02}, {0.8, 0.1}, {0.97, 0.5}, {1, 1}},
                     10.6875,
                     11.441176470588236},
        // high stays 0 up to point 3: flat crossing, so both limits take the whole grid.
        GrayZoneCase{"flat", {{0, 0}, {0.3, 0}, {0.8, 0}, {0.97, 0}, {1, 0}}, 10.0, 12.0},
        // high already above alpha at point 0: extrapolated below the grid,
        // (-0.05 / 0.2 + 0) * 0.5 + 10; low below 0.95 to point 3: last segment,
        // (0.15 / 0.1 + 3) * 0.5 + 10.
        GrayZoneCase{
            "outside", {{0, 0.1}, {0.3, 0.3}, {0.6, 0.6}, {0.8, 0.9}, {0.9, 1}}, 9.875, 12.25}),
    [](const auto& info) { return std::string(info.param.name); });

class Simvela : public FreshGenerator {};

// Checks the layout of one result. For the annual block at 0 and the daily block at 4, arrays
// first and first + 2 hold the low- and high-bias probabilities, and first + 1 and first + 3 hold
// the same 101-point grid, whose element 101 is a gray zone limit.
void ExpectWellFormed(const Curves& c)
{
    for (const int first : {0, 4}) {
        const auto& x1 = c[first + 1];
        const auto& x2 = c[first + 3];
        // The grid starts on a whole number. Its last point only comes near one, because it is
        // rebuilt as start + 100 * step with rounding error.
        EXPECT_EQ(x1[0], std::floor(x1[0]));
        EXPECT_NEAR(x1[100], std::round(x1[100]), 1e-9);
        for (int j = 0; j <= 100; ++j) {
            EXPECT_EQ(x1[j], x2[j]);
            if (j > 0) {
                EXPECT_GT(x1[j], x1[j - 1]);
            }
        }
        for (const int prob : {first, first + 2}) {
            for (int j = 0; j <= 100; ++j) {
                // Each probability is a count over 5000 replicates, so multiplied by 5000 it must
                // round back exactly. For example, 4667 / 5000 = 0.9334. The probabilities must
                // also stay in [0, 1] and never fall along the grid.
                const double periods = std::round(c[prob][j] * 5000.0);
                EXPECT_EQ(periods / 5000.0, c[prob][j]) << prob << " " << j;
                EXPECT_GE(c[prob][j], 0.0);
                EXPECT_LE(c[prob][j], 1.0);
                if (j > 0) {
                    EXPECT_GE(c[prob][j], c[prob][j - 1]) << prob << " " << j;
                }
            }
            EXPECT_EQ(c[prob][101], SIMVELA_NULL_VALUE);
        }
        EXPECT_TRUE(std::isfinite(x1[101]));
        EXPECT_TRUE(std::isfinite(x2[101]));
    }
}

TEST_F(Simvela, DefaultDesignCurves)
{
    // The default design has interval 6 and completeness 0.75, so each year holds 44 samples, 11
    // per quarter, as traced in SampleAndMeasure.
    const Curves c = reference::LibrarySimvela(reference::DefaultDesign());
    ExpectWellFormed(c);
    EXPECT_FALSE(IsNullResult(c));
    for (const int first : {0, 4}) {
        // The curves rise across the grid, the high-bias one ahead of the low-bias one.
        EXPECT_LT(c[first + 2][0], 0.05);
        EXPECT_GT(c[first][100], 0.95);
        for (int j = 0; j <= 100; ++j)
            EXPECT_GE(c[first + 2][j], c[first][j]);
    }
    // The gray zone lies around the standard, inside the grid.
    EXPECT_LT(c[1][101], 15.0);
    // Lower limits sit below the standard and upper limits above it: arrays 1 and 3 for the annual
    // standard 15, arrays 5 and 7 for the daily standard 65. Each limit also lies strictly inside
    // its grid.
    EXPECT_GT(c[3][101], 15.0);
    EXPECT_LT(c[5][101], 65.0);
    EXPECT_GT(c[7][101], 65.0);
    for (const int x : {1, 3, 5, 7}) {
        EXPECT_GT(c[x][101], c[x][0]);
        EXPECT_LT(c[x][101], c[x][100]);
    }
}

TEST_F(Simvela, NoBiasGivesCoincidingCurves)
{
    Design d = reference::DefaultDesign();
    // With bias 0 the factors 1 - b and 1 + b are both 1, so the low and high ratios coincide and
    // so do their curves.
    d.bias = 0.0;
    const Curves c = reference::LibrarySimvela(d);
    ExpectWellFormed(c);
    for (const int first : {0, 4})
        EXPECT_EQ(c[first], c[first + 2]);
}

TEST_F(Simvela, ReproducibleFromTheDefaultSeed)
{
    const Curves first = reference::LibrarySimvela(reference::DefaultDesign());
    // No deviate is left cached after the call. set_seed keeps a cached deviate (as
    // SetSeedKeepsACachedDeviate shows), so this is what lets reseeding replay the call exactly.
    EXPECT_EQ(generatorState.hasCachedNormal, 0);
    const Curves second = reference::LibrarySimvela(reference::DefaultDesign());
    EXPECT_NE(first, second);  // the stream moved on
    set_seed(1234, 5678);
    EXPECT_EQ(reference::LibrarySimvela(reference::DefaultDesign()), first);
}

class AgainstReference : public FreshGenerator, public ::testing::WithParamInterface<Design> {};

TEST_P(AgainstReference, SameOutputBitForBit)
{
    // The reference runs first from the fresh state, and the state it ends in is recorded. The
    // library then runs from the restored default state and must end in that same state, so both
    // consumed the stream alike.
    const Curves expected = reference::Simvela(GetParam());
    const GeneratorState end = generatorState;
    RestoreDefaultGenerator();
    const Curves got = reference::LibrarySimvela(GetParam());
    EXPECT_TRUE(SameState(generatorState, end));
    for (int a = 0; a < 8; ++a) {
        for (int j = 0; j < 102; ++j)
            ASSERT_EQ(got[a][j], expected[a][j]) << "array " << a << " element " << j;
    }
}

// Returns a copy of d with one double field, chosen by member pointer, replaced.
Design With(Design d, double Design::*field, double value)
{
    d.*field = value;
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, AgainstReference,
    ::testing::Values(reference::DefaultDesign(), reference::HeaviestDesign(),
                      Design{0.1, 0.2, 12, 0.5, 0.1, 0.5, 1.0, 0.3, 1.0, 12.0, 35.0, 0.75},
                      // Non-positive grid values: the negative annual grid counts a prefix of
                      // the ratios, the daily grid starts at 0 where bisection does not apply.
                      With(With(reference::DefaultDesign(), &Design::annualStandard, -5.0),
                           &Design::dailyStandard, 0.0)));

struct NamedDesign {
    const char* name;
    Design design;
};

void PrintTo(const NamedDesign& c, std::ostream* os)
{
    *os << c.name;
}

std::string NameOf(const ::testing::TestParamInfo<NamedDesign>& info)
{
    return info.param.name;
}

class BadInputs : public FreshGenerator, public ::testing::WithParamInterface<NamedDesign> {};

TEST_P(BadInputs, GiveTheNullResultWithoutDrawing)
{
    // Out-of-domain inputs must be rejected before any draw, so the generator state must be
    // unchanged afterwards.
    const GeneratorState start = generatorState;
    EXPECT_TRUE(IsNullResult(reference::LibrarySimvela(GetParam().design)));
    EXPECT_TRUE(SameState(generatorState, start));
}

Design WithInterval(int32_t m)
{
    Design d = reference::DefaultDesign();
    d.samplingInterval = m;
    return d;
}

const Design D = reference::DefaultDesign();

// The cases mark the domain edges: intervals of 0, -6 or 366; completeness 0 or just above 1; a
// percentile of 1 or below 0; autocorrelation outside -1 to 1; seasonality 0; a negative
// population CV; and NaN or infinite real inputs.
INSTANTIATE_TEST_SUITE_P(
    Domain, BadInputs,
    ::testing::Values(
        NamedDesign{"IntervalZero", WithInterval(0)},
        NamedDesign{"IntervalNegative", WithInterval(-6)},
        NamedDesign{"IntervalAboveAYear", WithInterval(366)},
        NamedDesign{"CompletenessZero", With(D, &Design::completeness, 0.0)},
        NamedDesign{"CompletenessAboveOne", With(D, &Design::completeness, 1.0000001)},
        NamedDesign{"PercentileOne", With(D, &Design::dailyPercentile, 1.0)},
        NamedDesign{"PercentileNegative", With(D, &Design::dailyPercentile, -0.01)},
        NamedDesign{"AutocorrelationAboveOne", With(D, &Design::autocorrelation, 1.01)},
        NamedDesign{"AutocorrelationBelowMinusOne", With(D, &Design::autocorrelation, -1.5)},
        NamedDesign{"SeasonalityZero", With(D, &Design::seasonalityRatio, 0.0)},
        NamedDesign{"PopulationCVNegative", With(D, &Design::populationCV, -0.1)},
        NamedDesign{"AlphaNan", With(D, &Design::typeIError, Nan)},
        NamedDesign{"BetaInfinite", With(D, &Design::typeIIError, Inf)},
        NamedDesign{"BiasNan", With(D, &Design::bias, Nan)},
        NamedDesign{"MeasurementCVInfinite", With(D, &Design::measurementCV, Inf)},
        NamedDesign{"AnnualStandardNan", With(D, &Design::annualStandard, Nan)},
        NamedDesign{"DailyStandardInfinite", With(D, &Design::dailyStandard, -Inf)},
        NamedDesign{"PopulationCVNan", With(D, &Design::populationCV, Nan)},
        NamedDesign{"PercentileNan", With(D, &Design::dailyPercentile, Nan)}),
    NameOf);

TEST_F(Simvela, MissingArrayGivesTheNullResultInTheOthers)
{
    Curves c;
    const Design d = reference::DefaultDesign();
    // Array 3 is passed as null, and the other seven must still receive the null value in every
    // element.
    fnSimvela(d.typeIError, d.typeIIError, d.samplingInterval, d.completeness, d.populationCV,
              d.autocorrelation, d.seasonalityRatio, d.bias, d.measurementCV, d.annualStandard,
              d.dailyStandard, d.dailyPercentile, c[0].data(), c[1].data(), c[2].data(), nullptr,
              c[4].data(), c[5].data(), c[6].data(), c[7].data());
    // c[3] was never written by the call, so it is filled here to let IsNullResult judge only the
    // other seven.
    c[3].fill(SIMVELA_NULL_VALUE);
    EXPECT_TRUE(IsNullResult(c));
}

class ExtremeInputs : public FreshGenerator, public ::testing::WithParamInterface<NamedDesign> {};

TEST_P(ExtremeInputs, LeaveTheGridUndefinedAndGiveTheNullResult)
{
    // These inputs pass the domain checks, so the simulation runs. It must still end on the null
    // result with no deviate left cached.
    EXPECT_TRUE(IsNullResult(reference::LibrarySimvela(GetParam().design)));
    EXPECT_EQ(generatorState.hasCachedNormal, 0);
}

INSTANTIATE_TEST_SUITE_P(
    InsideTheDomain, ExtremeInputs,
    ::testing::Values(
        // Factor 1 - b = 0: every low-bias ratio is 0.
        NamedDesign{"BiasOne", With(D, &Design::bias, 1.0)},
        // Factor 1 - b < 0: negative low-bias ratios.
        NamedDesign{"BiasAboveOne", With(D, &Design::bias, 1.5)},
        // sigma overflows: every value is NaN.
        NamedDesign{"HugePopulationCV", With(D, &Design::populationCV, 1e200)},
        // Infinite seasonal amplitude: infinite and NaN values.
        NamedDesign{"HugeSeasonality", With(D, &Design::seasonalityRatio, 1e308)},
        // Measured values far above the sentinel and of both signs: negative quantiles.
        NamedDesign{"HugeMeasurementCV", With(D, &Design::measurementCV, 1e300)},
        // The upper grid bound overflows.
        NamedDesign{"HugeStandard", With(D, &Design::annualStandard, 1.7e308)}),
    NameOf);

}  // namespace
