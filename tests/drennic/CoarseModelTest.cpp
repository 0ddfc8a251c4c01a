// The model's units: the three marginal distributions, the correlation of the
// two series, the seasonal phase shift, and measurement by difference.
#include "CoarseModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "DrennicTestSupport.h"

namespace {

using drennic::CoarseDesign;
using drennic::DaysPerYear;
using drennic::YearCount;

// Fills CoarseDesign by position, so this order must follow the order in which CoarseDesign
// declares its members; swapping two fields of the same type would still compile.
CoarseDesign DesignOf(const drennic_test::Inputs& in)
{
    return {in.typeIError,   in.typeIIError,   in.popDistribution, in.annualStandard,
            in.dailyStandard, in.dailyPercentile, in.ratioA,       in.ratioB,
            in.populationA,  in.populationB,   in.autoCorrA,       in.autoCorrB,
            in.samplingA,    in.samplingB,     in.completenessA,   in.completenessB,
            in.biasA,        in.biasB,         in.measurementA,    in.measurementB,
            in.phaseShift,   in.corr25,        in.avgRatio};
}

// The constructor's two Prepare calls must run before Simulate, and Measure reads whatever period
// the last Simulate left. Truth and errors are separate generator states with fixed seeds, so
// Simulate advances only truth, Measure only errors, and each test draws the same numbers on every
// run.
struct Model {
    drennic::CoarsePeriodSetup setup;
    drennic::CoarsePeriodScratch scratch;
    drennic::CoarsePeriod period;
    drennic::MeasurementSetup measurement;
    drennic::MeasurementScratch measurementScratch;
    drennic::GeneratorState truth = {1234, 5678, 0, 0.0};
    drennic::GeneratorState errors = {4321, 8765, 0, 0.0};

    explicit Model(const CoarseDesign& design)
    {
        drennic::PrepareCoarsePeriod(setup, design);
        drennic::PrepareMeasurement(measurement, design);
    }
    void Simulate() { drennic::SimulateCoarsePeriod(setup, truth, period, scratch); }
    drennic::CoarseRatios Measure()
    {
        return drennic::MeasureCoarsePeriod(measurement, period, errors, measurementScratch);
    }
};

// Running sums for the moments. CV uses the population variance (divided by n), so values 1 and 3
// give mean 2, squares/n 5, variance 1 and CV 0.5; with no values added, Mean is 0/0.
struct Moments {
    double n = 0, sum = 0, squares = 0;
    void Add(double x)
    {
        n += 1;
        sum += x;
        squares += x * x;
    }
    double Mean() const { return sum / n; }
    double CV() const { return std::sqrt(squares / n - Mean() * Mean()) / Mean(); }
};

TEST(CoarseModel, EachDistributionKeepsMeanAndCV)
{
    // Each of the three distribution codes must reproduce the same moments: the fine series is
    // expected at mean 1 with CV populationB, and the coarse one at mean avgRatio with CV
    // populationA.
    for (const int32_t code : {1, 2, 3}) {
        SCOPED_TRACE(code);
        drennic_test::Inputs in;
        in.popDistribution = code;
        in.ratioA = in.ratioB = 1.0;  // flat levels: every day has the series' mean
        // Days that depend on their neighbours must still keep the marginal mean and CV.
        in.autoCorrA = 0.5;
        in.populationA = 0.6;
        in.populationB = 1.2;
        in.avgRatio = 0.4;
        const auto model = std::make_unique<Model>(DesignOf(in));
        Moments fine;
        Moments coarse;
        // 300 replicates of YearCount years of DaysPerYear days pool enough values for tolerances
        // of 3% on the means and 5% on the CVs.
        for (int r = 0; r < 300; ++r) {
            model->Simulate();
            for (int k = 0; k < YearCount; ++k) {
                for (int d = 0; d < DaysPerYear; ++d) {
                    fine.Add(model->period.fine[k][d]);
                    coarse.Add(model->period.coarse[k][d]);
                }
            }
        }
        EXPECT_NEAR(fine.Mean(), 1.0, 0.03);
        EXPECT_NEAR(coarse.Mean(), 0.4, 0.4 * 0.03);
        EXPECT_NEAR(fine.CV(), 1.2, 1.2 * 0.05);
        EXPECT_NEAR(coarse.CV(), 0.6, 0.6 * 0.05);
    }
}

TEST(CoarseModel, WeibullShapeMatchesKnownCVs)
{
    // The CV of a Weibull depends only on its shape. Shape 1 is the exponential with CV 1, and
    // shape 2 is the Rayleigh with CV sqrt(4/pi - 1), about 0.523.
    EXPECT_NEAR(drennic::WeibullShapeForCV(1.0), 1.0, 1e-9);  // the exponential
    EXPECT_NEAR(drennic::WeibullShapeForCV(std::sqrt(4.0 / M_PI - 1.0)), 2.0, 1e-9);  // Rayleigh
}

TEST(CoarseModel, SeriesCorrelateThroughTheirInnovations)
{
    // The Pearson correlation of the logged fine and coarse values is expected to equal corr25
    // within 0.03, for a negative, a zero and a positive setting. Flat levels keep any seasonal
    // swing out of both series.
    for (const double c : {-0.8, 0.0, 0.6}) {
        drennic_test::Inputs in;
        in.ratioA = in.ratioB = 1.0;
        in.corr25 = c;
        const auto model = std::make_unique<Model>(DesignOf(in));
        double sf = 0, sc = 0, sff = 0, scc = 0, sfc = 0, n = 0;
        for (int r = 0; r < 20; ++r) {
            model->Simulate();
            for (int k = 0; k < YearCount; ++k) {
                for (int d = 0; d < DaysPerYear; ++d) {
                    const double f = std::log(model->period.fine[k][d]);
                    const double g = std::log(model->period.coarse[k][d]);
                    sf += f, sc += g, sff += f * f, scc += g * g, sfc += f * g, n += 1;
                }
            }
        }
        // Population covariance and variances from the running sums; their ratio is the Pearson
        // correlation of the logs.
        const double cov = sfc / n - (sf / n) * (sc / n);
        const double varianceF = sff / n - (sf / n) * (sf / n);
        const double varianceC = scc / n - (sc / n) * (sc / n);
        const double corr = cov / std::sqrt(varianceF * varianceC);
        EXPECT_NEAR(corr, c, 0.03) << "c " << c;
    }
}

TEST(CoarseModel, PhaseShiftMovesTheCoarsePeakByMonths)
{
    drennic_test::Inputs in;
    // A shift of 3 months is expected to move the coarse peak from day 91 to day 182, 91 days
    // later, within one day.
    in.phaseShift = 3.0;
    const auto model = std::make_unique<Model>(DesignOf(in));
    // Index of the first day of largest level in one year's daily levels.
    const auto peak = [](const double* level) {
        return static_cast<int>(std::max_element(level, level + DaysPerYear) - level);
    };
    EXPECT_NEAR(peak(model->setup.fine.level), 91, 1);
    EXPECT_NEAR(peak(model->setup.coarse.level), 182, 1);
    // Levels keep the seasonality ratio and the coarse-to-fine ratio.
    const double* coarse = model->setup.coarse.level;
    // The coarse levels are expected to swing by ratioA (default 7.0) from their lowest day to
    // their highest.
    EXPECT_NEAR(*std::max_element(coarse, coarse + DaysPerYear) /
                    *std::min_element(coarse, coarse + DaysPerYear),
                in.ratioA, 1e-3);
    // Days 0 and 182 lie about half a year apart, and the test expects their levels to sum to
    // twice avgRatio within 0.02.
    EXPECT_NEAR(coarse[0] + coarse[182], 2 * in.avgRatio, 0.02);
}

TEST(CoarseModel, SamplersShareTheDaysOfTheSparserSchedule)
{
    drennic_test::Inputs in;
    in.samplingA = 3;
    in.samplingB = 6;
    const auto model = std::make_unique<Model>(DesignOf(in));
    // m = 6, completeness 0.75 * 0.75: each quarter keeps its first 8 days.
    EXPECT_EQ(model->measurement.keptCount, 32);
    // Kept days step by the sparser schedule of 6, so the first quarter keeps days 0 to 42. The
    // next quarter starts at day 90, and the last kept day is the eighth of the quarter at 270,
    // which is 312.
    const int expected[] = {0, 6, 12, 18, 24, 30, 36, 42, 90, 96};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(model->measurement.keptDays[i], expected[i]) << i;
    EXPECT_EQ(model->measurement.keptDays[31], 270 + 42);
}

TEST(CoarseModel, MeasurementByDifference)
{
    struct Case {
        double biasA, biasB;
    };
    // One case with no bias, one with equal biases and one with unequal biases.
    for (const Case bias : {Case{0.0, 0.0}, Case{0.1, 0.1}, Case{0.2, 0.05}}) {
        SCOPED_TRACE(bias.biasA);
        // PerfectDesign removes random error and keeps every day, so the ratios are exact and a
        // tolerance of 1e-12 applies.
        drennic_test::Inputs in = drennic_test::PerfectDesign();
        in.biasA = bias.biasA;
        in.biasB = bias.biasB;
        const auto model = std::make_unique<Model>(DesignOf(in));
        // Each replicate is measured right after its own Simulate, because Measure reads the
        // current period.
        for (int r = 0; r < 5; ++r) {
            model->Simulate();
            double fineSum = 0;
            double coarseSum = 0;
            for (int k = 0; k < YearCount; ++k) {
                for (int d = 0; d < DaysPerYear; ++d) {
                    fineSum += model->period.fine[k][d];
                    coarseSum += model->period.coarse[k][d];
                }
            }
            // Without errors and with every day kept the ratios are
            // down: (1 - bA) - (bA - bB) F/C and up: (1 + bA) + (bA - bB) F/C.
            const double share = fineSum / coarseSum;
            // Example: bA 0.2, bB 0.05 and a fine-to-coarse share F/C of 2 give down 1 - 0.2 -
            // 0.15*2 = 0.5 and up 1.5.
            const double unbiased = bias.biasA - bias.biasB;
            const drennic::CoarseRatios ratios = model->Measure();
            EXPECT_NEAR(ratios.annualDown, 1.0 - bias.biasA - unbiased * share, 1e-12);
            EXPECT_NEAR(ratios.annualUp, 1.0 + bias.biasA + unbiased * share, 1e-12);
            // With equal biases the share term drops out, so the daily ratios reduce to 1 -/+
            // bias. For unequal biases the daily ratios are not checked. The literals compare
            // exactly.
            if (bias.biasA == bias.biasB) {
                EXPECT_NEAR(ratios.dailyDown, 1.0 - bias.biasA, 1e-12);
                EXPECT_NEAR(ratios.dailyUp, 1.0 + bias.biasA, 1e-12);
            }
        }
    }
}

TEST(CoarseModel, StatusChecksPassTheProgramsRanges)
{
    // The corners of the input screen's ranges all pass the checks.
    drennic_test::Inputs low;
    // The low corner takes the smallest allowed value of each input.
    low.typeIError = low.typeIIError = 0.01;
    low.annualStandard = low.dailyStandard = 10;
    low.dailyPercentile = 0.75;
    low.ratioA = low.ratioB = 1.25;
    low.populationA = low.populationB = 0.25;
    low.phaseShift = -11;
    low.corr25 = -0.8;
    low.avgRatio = 0.1;
    low.biasA = low.biasB = low.measurementA = low.measurementB = 0;
    low.completenessA = low.completenessB = 0.5;
    low.samplingA = low.samplingB = 1;
    // The high corner takes the largest allowed values; ratioA and ratioB differ, and so do
    // populationA and populationB.
    drennic_test::Inputs high;
    high.typeIError = high.typeIIError = 0.5;
    high.annualStandard = 100;
    high.dailyStandard = 250;
    high.dailyPercentile = 0.999;
    high.ratioA = 15;
    high.ratioB = 10;
    high.populationA = 1.1;
    high.populationB = 1.5;
    high.autoCorrA = high.autoCorrB = 0.9;
    high.phaseShift = 11;
    high.corr25 = 0.8;
    high.avgRatio = 2.25;
    high.biasA = high.biasB = high.measurementA = high.measurementB = 0.25;
    high.completenessA = high.completenessB = 1;
    high.samplingA = high.samplingB = 12;
    // CheckDesign returns 0 for a design it accepts.
    EXPECT_EQ(drennic::CheckDesign(DesignOf(low)), 0);
    EXPECT_EQ(drennic::CheckDesign(DesignOf(high)), 0);
}

TEST(CoarseModel, ADesignThatKeepsNoDayIsRefusedBeforeAnyReplicate)
{
    // Each completeness passes on its own; their product underflows to 0.
    drennic_test::Inputs in;
    // 1e-200 squared is 1e-400, below the smallest denormal double (about 4.9e-324), so the
    // product is exactly 0.
    in.completenessA = in.completenessB = 1e-200;
    EXPECT_EQ(drennic::CheckDesign(DesignOf(in)), DRENNIC_UNDEFINED);
    // A product deep among the denormals still keeps a day a quarter.
    in.completenessA = 1e-160;
    in.completenessB = 1e-160;
    EXPECT_EQ(drennic::CheckDesign(DesignOf(in)), 0);
    // Building the model checks that the accepted design also prepares a measurement, not just
    // that it passes CheckDesign.
    const auto model = std::make_unique<Model>(DesignOf(in));
    EXPECT_EQ(model->measurement.keptCount, 4);  // one day a quarter
}

}  // namespace
