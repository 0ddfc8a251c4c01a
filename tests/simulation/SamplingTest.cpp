/*
 * Checks the library's sampling step against expected schedules and against
 * reference::SampleAndMeasure. MakeSamplingSchedule gives per-quarter scheduled and kept day
 * counts, FillYearSlots turns them into a year's kept days in drawn order, and SampleAndMeasure
 * returns per-year counts, low- and high-bias means and percentiles. Each generator test records
 * generatorState before a call and compares the state after it with SameState, which pins both the
 * results and the number and kind of draws consumed. Input periods come from NormalizedPeriod,
 * which seeds a generator of its own and restores the default before any state is recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "GeneratorFixture.h"
#include "Reference.h"
#include "Sampling.h"
#include "Simvela.h"

using namespace simvela;

namespace {

struct ScheduleCase {
    int32_t interval;
    double completeness;
    std::array<int32_t, 4> scheduled;
    std::array<int32_t, 4> kept;
};

void PrintTo(const ScheduleCase& c, std::ostream* os)
{
    *os << "m " << c.interval << " c " << c.completeness;
}

class Schedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(Schedule, QuarterCounts)
{
    const ScheduleCase c = GetParam();
    const SamplingSchedule s = MakeSamplingSchedule(c.interval, c.completeness);
    int32_t total = 0;
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(s.quarterScheduled[q], c.scheduled[q]) << "quarter " << q;
        EXPECT_EQ(s.quarterKept[q], c.kept[q]) << "quarter " << q;
        total += c.kept[q];
    }
    // keptPerYear must equal the sum of the four kept counts, for example 44 for m 6 and c 0.75.
    EXPECT_EQ(s.keptPerYear, total);
}

// In the first case an interval of 6 schedules 15 days a quarter and completeness 0.75 keeps 11 of
// them, 44 a year; in the last, the fourth quarter's single scheduled day is kept even at
// completeness 1e-9.
INSTANTIATE_TEST_SUITE_P(
    Designs, Schedule,
    ::testing::Values(ScheduleCase{6, 0.75, {15, 15, 15, 15}, {11, 11, 11, 11}},
                      ScheduleCase{3, 0.75, {30, 30, 31, 30}, {22, 22, 23, 22}},
                      ScheduleCase{12, 0.5, {7, 8, 7, 8}, {4, 4, 4, 4}},
                      ScheduleCase{1, 1.0, {91, 91, 91, 92}, {91, 91, 91, 92}},
                      ScheduleCase{6, 1.0, {15, 15, 15, 15}, {15, 15, 15, 15}},
                      ScheduleCase{365, 1e-9, {0, 0, 0, 1}, {0, 0, 0, 1}}));

using Sampling = FreshGenerator;

TEST_F(Sampling, KeptDaysAreEachQuartersFirstOnes)
{
    const SamplingSchedule s = MakeSamplingSchedule(6, 0.75);
    std::vector<int32_t> expected;
    // Each quarter's kept days are its first 11 scheduled ones, from its start day to start + 60
    // in steps of 6.
    for (const int first : {0, 90, 180, 270}) {
        for (int day = first; day <= first + 60; day += 6)
            expected.push_back(day);
    }
    int32_t slots[DaysPerYear];
    double shuffle[DaysPerYear];
    for (int year = 0; year < 3; ++year) {
        const GeneratorState before = generatorState;
        ASSERT_EQ(FillYearSlots(s, slots, shuffle), 44);
        // Drawing the order of a year's 44 slots costs exactly 40 uniform draws, in each of the
        // three years.
        EXPECT_TRUE(SameState(generatorState, StateAfterUniforms(before, 40)));
        std::vector<int32_t> days(slots, slots + 44);
        EXPECT_NE(days, expected);  // the slot order is drawn ...
        std::sort(days.begin(), days.end());
        EXPECT_EQ(days, expected);  // ... the days are not
    }
}

reference::DailyTable NormalizedPeriod(uint32_t seed)
{
    // Positive values with a mean near 1 and no ties, like a normalised period.
    reference::DailyTable table;
    // The table gets its own seed; switching back to the default generator afterwards keeps these
    // draws out of every state a test records.
    set_seed(seed, 5678);
    for (auto& row : table) {
        for (double& x : row)
            x = 0.2 + 1.6 * UniformRandom();
    }
    RestoreDefaultGenerator();
    return table;
}

struct Measurement {
    int32_t counts[3];
    double lowMeans[4];
    double highMeans[4];
    double lowPercentiles[4];
    double highPercentiles[4];
};

Measurement Measure(const reference::DailyTable& t, double cv, double bias, double c, int32_t m,
                    double p)
{
    // The library takes a plain double[DaysPerYear][YearCount] table, so the std::array rows are
    // copied into one.
    double table[DaysPerYear][YearCount];
    for (int d = 0; d < DaysPerYear; ++d)
        std::copy(t[d].begin(), t[d].end(), table[d]);
    Measurement out;
    SampleAndMeasure(cv, bias, c, m, table, out.counts, out.lowMeans, out.highMeans,
                     out.lowPercentiles, out.highPercentiles, p);
    return out;
}

struct MeasureCase {
    double measurementCV;
    double bias;
    double completeness;
    int32_t interval;
    double dailyPercentile;
    double spike;  // a value put on kept days, above the sentinel when large
};

void PrintTo(const MeasureCase& c, std::ostream* os)
{
    *os << "cv " << c.measurementCV << " b " << c.bias << " c " << c.completeness << " m "
        << c.interval << " p " << c.dailyPercentile << " spike " << c.spike;
}

class MeasureAgainstReference : public Sampling,
                                public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(MeasureAgainstReference, SameValuesAndSameDraws)
{
    const MeasureCase c = GetParam();
    reference::DailyTable table = NormalizedPeriod(11);
    // Day 0 of the first year and day 6 of the second are both kept at interval 6, so in the spike
    // case the large value reaches the measured values.
    if (c.spike > 0.0) {
        table[0][0] = c.spike;
        table[6][1] = c.spike;
    }
    // The reference runs first; its end state is saved and the start restored, so the library sees
    // the same draws, and both must end in the same state.
    const GeneratorState start = generatorState;
    const reference::Measured expected = reference::SampleAndMeasure(
        c.measurementCV, c.bias, c.completeness, c.interval, table, c.dailyPercentile);
    const GeneratorState expectedEnd = generatorState;
    generatorState = start;
    const Measurement got =
        Measure(table, c.measurementCV, c.bias, c.completeness, c.interval, c.dailyPercentile);
    EXPECT_TRUE(SameState(generatorState, expectedEnd));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(got.counts[k], expected.sampleCounts[k]);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(got.lowMeans[k], expected.lowBiasMeans[k]) << k;
        EXPECT_EQ(got.highMeans[k], expected.highBiasMeans[k]) << k;
        EXPECT_EQ(got.lowPercentiles[k], expected.lowBiasPercentiles[k]) << k;
        EXPECT_EQ(got.highPercentiles[k], expected.highBiasPercentiles[k]) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, MeasureAgainstReference,
                         ::testing::Values(MeasureCase{0.1, 0.1, 0.75, 6, 0.98, 0.0},
                                           MeasureCase{1.0, 0.3, 1.0, 1, 0.75, 0.0},
                                           MeasureCase{0.0, 0.0, 0.5, 12, 0.5, 0.0},
                                           MeasureCase{0.5, 0.2, 0.75, 3, 0.0, 0.0},
                                           MeasureCase{0.4, 0.1, 0.9, 7, 0.9, 0.0},
                                           // Measured values above the sentinel: the sentinels sort
                                           // before them and one of those is the percentile.
                                           MeasureCase{0.1, 0.1, 0.75, 6, 0.98, 1e12}));

TEST_F(Sampling, DrawsShufflesThenOneDeviatePerSlot)
{
    const reference::DailyTable table = NormalizedPeriod(3);
    const GeneratorState start = generatorState;
    Measure(table, 0.1, 0.1, 0.75, 6, 0.98);
    // With m 6 and c 0.75 the three years take 40 uniforms each, 120 in all, and only after them
    // 365 normal deviates; the nesting of the helpers fixes that order.
    EXPECT_TRUE(SameState(generatorState, StateAfterNormals(StateAfterUniforms(start, 120), 365)));
}

TEST_F(Sampling, EveryDayWithoutErrorOrBiasGivesTheTrueStatistics)
{
    const reference::DailyTable table = NormalizedPeriod(5);
    // Interval 1 at completeness 1 keeps all 365 days, and with no error or bias the measured
    // values are the true ones.
    const Measurement got = Measure(table, 0.0, 0.0, 1.0, 1, 0.98);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(got.counts[k], 365);
        std::vector<double> column;
        double sum = 0.0;
        for (const auto& row : table) {
            column.push_back(row[k]);
            sum += row[k];
        }
        std::sort(column.begin(), column.end());
        // p 0.98 over 365 days selects sorted position 357, leaving 7 values above it; with zero
        // bias the low and high cases agree.
        EXPECT_EQ(got.lowPercentiles[k], column[357]);
        EXPECT_EQ(got.highPercentiles[k], column[357]);
        // The library may add the days in another order, so means are compared within 1e-13, while
        // percentiles are table values and must match exactly.
        EXPECT_NEAR(got.lowMeans[k], sum / 365.0, 1e-13);
    }
}

TEST_F(Sampling, NoBiasGivesEqualCases)
{
    // Measurement error 0.3 with zero bias still has to give equal low and high cases, so both are
    // built from the same error draws.
    const Measurement got = Measure(NormalizedPeriod(9), 0.3, 0.0, 0.75, 6, 0.98);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(got.lowMeans[k], got.highMeans[k]);
        EXPECT_EQ(got.lowPercentiles[k], got.highPercentiles[k]);
    }
}

TEST_F(Sampling, TopPercentileOfFewDaysIsTheLargest)
{
    // 44 kept days at p = 0.98 select position 43: the largest measured value,
    // which without error and bias is the largest kept true value.
    const reference::DailyTable table = NormalizedPeriod(13);
    const Measurement got = Measure(table, 0.0, 0.0, 0.75, 6, 0.98);
    for (int k = 0; k < 3; ++k) {
        double largest = 0.0;
        for (const int first : {0, 90, 180, 270}) {
            for (int day = first; day <= first + 60; day += 6)
                largest = std::max(largest, table[day][k]);
        }
        EXPECT_EQ(got.lowPercentiles[k], largest);
    }
}

}  // namespace
