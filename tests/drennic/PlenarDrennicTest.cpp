// The export as the program meets it: statuses, the shape of the curves and
// the reproducibility of a design.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Drennic.h"
#include "DrennicTestSupport.h"

namespace {

using drennic_test::Compute;
using drennic_test::Inputs;
using drennic_test::PerfectDesign;
using drennic_test::Result;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
// Index of the extra element after the 101 grid points 0 to 100. In the x arrays it holds the
// gray-zone limits; in the probability arrays it holds the null value.
constexpr int Limit = 101;

// Annual statistic first: its probability arrays, x arrays and threshold offset.
struct StatisticArrays {
    const char* name;
    int low, x1, high, x2;
    double offset;
};
// The annual statistic uses arrays 0 to 3 and the daily one arrays 4 to 7. The offset added to the
// standard gives the threshold where the perfect design steps; for example, the daily threshold is
// 100 + 0.5 = 100.5.
constexpr StatisticArrays Statistics[] = {{"annual", 0, 1, 2, 3, 0.05}, {"daily", 4, 5, 6, 7, 0.5}};

double StandardOf(const Inputs& in, const StatisticArrays& s)
{
    // The entry whose low array is 0 is the annual one.
    return s.low == 0 ? in.annualStandard : in.dailyStandard;
}

// One failing input: its name for test names and output, the change applied to the default inputs,
// and the status it must give.
struct BadInput {
    std::string name;
    std::function<void(Inputs&)> change;
    int32_t status;
};

std::ostream& operator<<(std::ostream& os, const BadInput& b) { return os << b.name; }

class StatusTest : public ::testing::TestWithParam<BadInput> {};

// The stale fill from Compute must be replaced by the null value in every element of all eight
// arrays.
TEST_P(StatusTest, ReportsItsCodeAndNullsEveryArray)
{
    Inputs in;
    GetParam().change(in);
    const Result r = Compute(in);
    EXPECT_EQ(r.status, GetParam().status);
    for (const auto& a : r.arrays) {
        for (const double v : a)
            ASSERT_EQ(v, DRENNIC_NULL_VALUE);
    }
}

// Bare codes 1 to 6 sit beside the named statuses they share a group with, so the table also pins
// the values of those constants. NaN and infinity rows check that non-finite values fail.
INSTANTIATE_TEST_SUITE_P(
    OneBadInput, StatusTest,
    ::testing::Values(
        BadInput{"autoCorrA_1", [](Inputs& i) { i.autoCorrA = 1.0; }, DRENNIC_AUTOCORRELATION},
        BadInput{"autoCorrB_minus1", [](Inputs& i) { i.autoCorrB = -1.0; }, 1},
        BadInput{"autoCorrA_NaN", [](Inputs& i) { i.autoCorrA = NaN; }, 1},
        BadInput{"corr25_1", [](Inputs& i) { i.corr25 = 1.0; }, DRENNIC_CORRELATION},
        BadInput{"corr25_NaN", [](Inputs& i) { i.corr25 = NaN; }, 2},
        BadInput{"ratioA_minus1", [](Inputs& i) { i.ratioA = -1.0; }, DRENNIC_RATIO},
        BadInput{"ratioB_0", [](Inputs& i) { i.ratioB = 0.0; }, 3},
        BadInput{"ratioA_Inf", [](Inputs& i) { i.ratioA = Inf; }, 3},
        BadInput{"samplingA_0", [](Inputs& i) { i.samplingA = 0; }, DRENNIC_SAMPLING},
        BadInput{"samplingB_366", [](Inputs& i) { i.samplingB = 366; }, 4},
        BadInput{"completenessA_0", [](Inputs& i) { i.completenessA = 0.0; },
                 DRENNIC_COMPLETENESS},
        BadInput{"completenessB_above1", [](Inputs& i) { i.completenessB = 1.01; }, 5},
        BadInput{"completenessA_NaN", [](Inputs& i) { i.completenessA = NaN; }, 5},
        BadInput{"alpha_0", [](Inputs& i) { i.typeIError = 0.0; }, DRENNIC_UNDEFINED},
        BadInput{"beta_1", [](Inputs& i) { i.typeIIError = 1.0; }, 6},
        BadInput{"popDistribution_0", [](Inputs& i) { i.popDistribution = 0; }, 6},
        BadInput{"popDistribution_4", [](Inputs& i) { i.popDistribution = 4; }, 6},
        BadInput{"annualStandard_0", [](Inputs& i) { i.annualStandard = 0.0; }, 6},
        BadInput{"dailyStandard_Inf", [](Inputs& i) { i.dailyStandard = Inf; }, 6},
        BadInput{"percentile_1", [](Inputs& i) { i.dailyPercentile = 1.0; }, 6},
        BadInput{"populationA_negative", [](Inputs& i) { i.populationA = -0.1; }, 6},
        BadInput{"biasB_1", [](Inputs& i) { i.biasB = 1.0; }, 6},
        BadInput{"measurementA_negative", [](Inputs& i) { i.measurementA = -0.1; }, 6},
        BadInput{"phaseShift_NaN", [](Inputs& i) { i.phaseShift = NaN; }, 6},
        BadInput{"avgRatio_0", [](Inputs& i) { i.avgRatio = 0.0; }, 6},
        // Each completeness passes, yet no day is kept: their product underflows,
        // or the sparsest schedule's share of the smallest one rounds to 0.
        BadInput{"noDayKept", [](Inputs& i) { i.completenessA = i.completenessB = 1e-200; }, 6},
        BadInput{"noDayKeptAtTheSparsestSchedule",
                 [](Inputs& i) {
                     // The sparsest schedule of 365 days, together with the smallest positive
                     // denormal completeness.
                     i.samplingA = 365;
                     i.completenessB = std::numeric_limits<double>::denorm_min();
                 },
                 6},
        // In range, but the down case measures negative PMcoarse.
        BadInput{"unresolvedCoarse",
                 [](Inputs& i) { i.biasA = 0.25; i.biasB = 0.0; i.avgRatio = 0.1; }, 6},
        // The first failing check wins.
        BadInput{"autoCorrBeforeCorrelation",
                 [](Inputs& i) { i.autoCorrA = 1.0; i.corr25 = 1.0; }, 1},
        BadInput{"correlationBeforeSampling",
                 [](Inputs& i) { i.corr25 = -1.0; i.samplingA = 0; }, 2},
        BadInput{"completenessBeforeAlpha",
                 [](Inputs& i) { i.completenessB = 0.0; i.typeIError = 0.0; }, 5}),
    [](const auto& info) { return info.param.name; });

TEST(PlenarDrennic, DefaultDesignGivesCurvesAndGrayZones)
{
    const Inputs in;
    const Result r = Compute(in);
    ASSERT_EQ(r.status, DRENNIC_OK);
    for (const auto& s : Statistics) {
        SCOPED_TRACE(s.name);
        const auto& low = r.arrays[s.low];
        const auto& high = r.arrays[s.high];
        const auto& x1 = r.arrays[s.x1];
        const auto& x2 = r.arrays[s.x2];
        // The first grid value is a whole number, and the last one is within 1e-9 of a whole
        // number.
        EXPECT_EQ(x1[0], std::floor(x1[0]));
        EXPECT_NEAR(x1[100], std::round(x1[100]), 1e-9);
        for (int j = 0; j <= 100; ++j) {
            EXPECT_EQ(x1[j], x2[j]);
            for (const double p : {low[j], high[j]}) {
                ASSERT_GE(p, 0.0);
                ASSERT_LE(p, 1.0);
                // Each probability must be a whole number divided by 5000.
                ASSERT_NEAR(p * 5000.0, std::round(p * 5000.0), 1e-9) << "point " << j;
            }
            // Per replicate the low-bias ratio is the smaller one.
            EXPECT_LE(low[j], high[j]) << "point " << j;
            if (j > 0) {
                // x rises strictly, and both curves never fall as x rises.
                EXPECT_GT(x1[j], x1[j - 1]);
                EXPECT_GE(low[j], low[j - 1]) << "point " << j;
                EXPECT_GE(high[j], high[j - 1]) << "point " << j;
            }
        }
        // The curves must span the decision range: the low-bias curve starts below 0.05 and the
        // high-bias curve ends above 0.95.
        EXPECT_LT(low[0], 0.05);
        EXPECT_GT(high[100], 0.95);
        EXPECT_EQ(low[Limit], DRENNIC_NULL_VALUE);
        EXPECT_EQ(high[Limit], DRENNIC_NULL_VALUE);
        // The gray zone brackets the standard and lies on the grid.
        const double standard = StandardOf(in, s);
        // The lower limit sits below the standard and the upper limit above it, and both stay
        // inside the plotted grid.
        EXPECT_LT(x1[Limit], standard);
        EXPECT_GT(x2[Limit], standard);
        EXPECT_GE(x1[Limit], x1[0]);
        EXPECT_LE(x2[Limit], x1[100]);
    }
}

TEST(PlenarDrennic, PerfectDesignStepsAtTheStandards)
{
    const Inputs in = PerfectDesign();
    const Result r = Compute(in);
    ASSERT_EQ(r.status, DRENNIC_OK);
    for (const auto& s : Statistics) {
        SCOPED_TRACE(s.name);
        // The perfect design should jump from 0 to 1 at the standard plus the offset.
        const double threshold = StandardOf(in, s) + s.offset;
        int below = 0;
        int above = 0;
        for (int j = 0; j <= 100; ++j) {
            const double x = r.arrays[s.x1][j];
            // With no bias, the low and high curves coincide.
            EXPECT_EQ(r.arrays[s.low][j], r.arrays[s.high][j]);
            // Points within 1e-9 of the threshold may take any value; every other point must be
            // exactly 0 or exactly 1.
            if (x < threshold - 1e-9) {
                EXPECT_EQ(r.arrays[s.low][j], 0.0) << "x " << x;
                ++below;
            } else if (x > threshold + 1e-9) {
                EXPECT_EQ(r.arrays[s.low][j], 1.0) << "x " << x;
                ++above;
            }
        }
        // The grid must reach both sides of the threshold, so that the step is seen.
        EXPECT_GT(below, 0);
        EXPECT_GT(above, 0);
        // Both limits sit on the step.
        EXPECT_NEAR(r.arrays[s.x1][Limit], threshold, r.arrays[s.x1][1] - r.arrays[s.x1][0]);
        EXPECT_NEAR(r.arrays[s.x2][Limit], threshold, r.arrays[s.x1][1] - r.arrays[s.x1][0]);
    }
}

TEST(PlenarDrennic, NoBiasGivesCoincidingCurves)
{
    Inputs in;
    in.biasA = in.biasB = 0.0;
    const Result r = Compute(in);
    ASSERT_EQ(r.status, DRENNIC_OK);
    // With both biases at zero, the low and high probability arrays must be identical for each
    // statistic.
    EXPECT_EQ(r.arrays[0], r.arrays[2]);
    EXPECT_EQ(r.arrays[4], r.arrays[6]);
}

// A call must carry no state into the next one. The design in between must differ, so that it
// draws differently.
TEST(PlenarDrennic, SameInputsGiveSameCurvesWhateverRanBetween)
{
    Inputs other;
    other.popDistribution = 3;
    other.biasA = 0.2;
    other.samplingA = 1;
    const Result first = Compute(Inputs());
    const Result between = Compute(other);
    const Result again = Compute(Inputs());
    ASSERT_EQ(first.status, DRENNIC_OK);
    ASSERT_EQ(between.status, DRENNIC_OK);
    EXPECT_EQ(first.arrays, again.arrays);
    EXPECT_NE(first.arrays, between.arrays);
}

TEST(PlenarDrennic, EachDistributionGivesCurves)
{
    // Code 1 is the default design, already covered above.
    for (const int32_t code : {2, 3}) {
        Inputs in;
        in.popDistribution = code;
        const Result r = Compute(in);
        EXPECT_EQ(r.status, DRENNIC_OK) << "code " << code;
        EXPECT_LT(r.arrays[1][Limit], in.annualStandard) << "code " << code;
        EXPECT_GT(r.arrays[3][Limit], in.annualStandard) << "code " << code;
    }
}

// Pointers to the arrays of r, with one left out where `missing` names it.
void PointersInto(Result& r, double* a[8], int missing = -1)
{
    // Each array is refilled with the stale value, so any element the call leaves alone shows;
    // `missing` gets nullptr.
    for (int i = 0; i < 8; ++i) {
        r.arrays[i].fill(drennic_test::Stale);
        a[i] = i == missing ? nullptr : r.arrays[i].data();
    }
}

// A null status pointer must leave every array stale, both for a valid design and for a failing
// one.
TEST(PlenarDrennic, NullStatusWritesNothing)
{
    Inputs bad;
    bad.autoCorrA = 2.0;
    for (const Inputs& in : {Inputs(), bad}) {
        Result r;
        double* a[8];
        PointersInto(r, a);
        drennic_test::Call(in, a, nullptr);
        for (const auto& x : r.arrays) {
            for (const double v : x)
                ASSERT_EQ(v, drennic_test::Stale);
        }
    }
}

TEST(PlenarDrennic, NullArrayGivesStatus6AndNullsTheOthers)
{
    Result r;
    double* a[8];
    // Array 5 is null: the call must give the undefined status, null the seven other arrays and
    // never touch the missing one.
    PointersInto(r, a, 5);
    drennic_test::Call(Inputs(), a, &r.status);
    EXPECT_EQ(r.status, DRENNIC_UNDEFINED);
    for (int i = 0; i < 8; ++i) {
        for (const double v : r.arrays[i])
            ASSERT_EQ(v, i == 5 ? drennic_test::Stale : DRENNIC_NULL_VALUE) << "array " << i;
    }
}

// The input checks come before the arrays are looked at.
TEST(PlenarDrennic, NullArrayLeavesAFailingInputCheckItsStatus)
{
    Inputs in;
    // autoCorrB 1 fails its input check before the null array 0 is noticed, so the status is the
    // autocorrelation code and arrays 1 to 7 are still nulled.
    in.autoCorrB = 1.0;
    Result r;
    double* a[8];
    PointersInto(r, a, 0);
    drennic_test::Call(in, a, &r.status);
    EXPECT_EQ(r.status, DRENNIC_AUTOCORRELATION);
    for (int i = 1; i < 8; ++i) {
        for (const double v : r.arrays[i])
            ASSERT_EQ(v, DRENNIC_NULL_VALUE) << "array " << i;
    }
}

}  // namespace
