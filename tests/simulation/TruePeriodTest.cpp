/*
 * Checks the library's SimulateTruePeriod, which fills a 365-by-3 table of daily true values and
 * returns three annual means and four percentiles. Every run uses level index 10, and Simulate
 * copies the plain table into a DailyTable so that tables compare with ==. Results must match
 * reference::SimulateTruePeriod bit for bit with day order kept, and every design consumes exactly
 * 1095 normal deviates, 365 times 3. Further tests pin the seasonal shape without population
 * variation, the order statistic the percentile takes, and reproduction from a saved generator
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GeneratorFixture.h"
#include "Reference.h"
#include "TruePeriod.h"

using namespace simvela;

namespace {

using TruePeriod = FreshGenerator;

struct PeriodRun {
    reference::DailyTable table;
    double annualMeans[3];
    double truePercentiles[4];
};

PeriodRun Simulate(double rho, double cv, double ratio, double p)
{
    PeriodRun run;
    double table[DaysPerYear][YearCount];
    SimulateTruePeriod(rho, 10, cv, ratio, table, run.annualMeans, run.truePercentiles, p);
    for (int d = 0; d < DaysPerYear; ++d)
        std::copy(table[d], table[d] + YearCount, run.table[d].begin());
    return run;
}

struct PeriodCase {
    double autocorrelation;
    double populationCV;
    double seasonalityRatio;
    double dailyPercentile;
};

void PrintTo(const PeriodCase& c, std::ostream* os)
{
    *os << "rho " << c.autocorrelation << " cv " << c.populationCV << " R " << c.seasonalityRatio
        << " p " << c.dailyPercentile;
}

class TruePeriodAgainstReference : public TruePeriod,
                                   public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(TruePeriodAgainstReference, SameValuesAndSameDraws)
{
    const PeriodCase c = GetParam();
    const GeneratorState start = generatorState;
    reference::DailyTable expectedTable;
    const reference::PeriodStatistics expected =
        reference::SimulateTruePeriod(c.autocorrelation, 10, c.populationCV, c.seasonalityRatio,
                                      expectedTable, c.dailyPercentile);
    const GeneratorState expectedEnd = generatorState;

    generatorState = start;
    const PeriodRun got =
        Simulate(c.autocorrelation, c.populationCV, c.seasonalityRatio, c.dailyPercentile);
    EXPECT_TRUE(SameState(generatorState, expectedEnd));
    EXPECT_TRUE(SameState(generatorState, StateAfterNormals(start, 1095)));
    EXPECT_EQ(got.table, expectedTable);  // day order kept
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(got.annualMeans[k], expected.annualMeans[k]);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(got.truePercentiles[k], expected.truePercentiles[k]);
}

// The cases reach both ends of the autocorrelation range, -1 and 1, and percentiles from 0 up to
// 0.999.
INSTANTIATE_TEST_SUITE_P(Designs, TruePeriodAgainstReference,
                         ::testing::Values(PeriodCase{0.0, 0.8, 5.3, 0.98},
                                           PeriodCase{0.95, 1.5, 7.5, 0.75},
                                           PeriodCase{-1.0, 0.1, 1.0, 0.0},
                                           PeriodCase{1.0, 0.5, 0.2, 0.999},
                                           PeriodCase{0.5, 3.0, 2.0, 0.5}));

TEST_F(TruePeriod, NoPopulationVariationGivesTheSeasonalLevel)
{
    const GeneratorState start = generatorState;
    const PeriodRun flat = Simulate(0.3, 0.0, 1.0, 0.98);
    // cv 0 still consumes all 1095 normals, so the draw count does not depend on the design.
    EXPECT_TRUE(SameState(generatorState, StateAfterNormals(start, 1095)));
    // With R 1 and no population variation every day of every year is 15.0.
    for (const auto& row : flat.table)
        EXPECT_EQ(row, (std::array<double, 3>{15.0, 15.0, 15.0}));

    const PeriodRun seasonal = Simulate(0.3, 0.0, 5.3, 0.98);
    double low = 1e9;
    double high = 0.0;
    for (const auto& row : seasonal.table) {
        EXPECT_EQ(row[0], row[1]);
        EXPECT_EQ(row[0], row[2]);
        low = std::min(low, row[0]);
        high = std::max(high, row[0]);
    }
    // The expected extremes, 30/6.3 ≈ 4.76 and 159/6.3 ≈ 25.24, average 15 and differ by a factor
    // of 5.3, the ratio R; day 0 sits on that average.
    EXPECT_EQ(seasonal.table[0][0], 15.0);
    // Days fall near, not on, the extremes of the sine.
    EXPECT_NEAR(low, 30.0 / 6.3, 1e-3);
    EXPECT_NEAR(high, 159.0 / 6.3, 1e-3);
    EXPECT_GE(low, 30.0 / 6.3);
    EXPECT_LE(high, 159.0 / 6.3);
}

TEST_F(TruePeriod, PercentileIsASingleOrderStatistic)
{
    struct Case {
        double p;
        int above;  // values strictly above the percentile when all differ
    };
    // At p 0.98, 7 of 365 values lie above the percentile, making it sorted position 357; at p
    // 0.75, 91 lie above it, position 273.
    for (const Case c : {Case{0.98, 7}, Case{0.75, 91}}) {
        const PeriodRun run = Simulate(0.0, 0.8, 5.3, c.p);
        for (int k = 0; k < 3; ++k) {
            const auto above =
                std::count_if(run.table.begin(), run.table.end(),
                              [&](const auto& row) { return row[k] > run.truePercentiles[k]; });
            EXPECT_EQ(above, c.above) << "p " << c.p << " year " << k;
        }
    }
}

TEST_F(TruePeriod, SameStateSameOutput)
{
    const GeneratorState start = generatorState;
    const PeriodRun first = Simulate(0.6, 0.8, 3.0, 0.98);
    generatorState = start;
    const PeriodRun second = Simulate(0.6, 0.8, 3.0, 0.98);
    EXPECT_EQ(first.table, second.table);
    // The third run starts from the state the second left, so its table differs.
    EXPECT_NE(first.table, Simulate(0.6, 0.8, 3.0, 0.98).table);
}

}  // namespace
