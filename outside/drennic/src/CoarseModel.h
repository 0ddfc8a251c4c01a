#pragma once
// The PMcoarse model: two correlated true series (PM2.5 and PMcoarse) per
// simulated three-year period, and PMcoarse measured by difference of a PM10
// and a PM2.5 sampler on shared days. Built on the simulation library's
// generator, schedule and order statistics.

#include <cstdint>

#include "RandomStreams.h"
#include "Sampling.h"
#include "TruePeriod.h"

namespace drennic {

using simvela::DaysPerYear;
using simvela::GeneratorState;
using simvela::YearCount;

// The 23 values of one design, in the export's order. Column A is PMcoarse
// (PM10 for the samplers), column B PM2.5.
struct CoarseDesign {
    double typeIError;
    double typeIIError;
    int32_t popDistribution;
    double annualStandard;
    double dailyStandard;
    double dailyPercentile;
    double ratioA;
    double ratioB;
    double populationA;
    double populationB;
    double autoCorrA;
    double autoCorrB;
    int32_t samplingA;
    int32_t samplingB;
    double completenessA;
    double completenessB;
    double biasA;
    double biasB;
    double measurementA;
    double measurementB;
    double phaseShift;
    double corr25;
    double avgRatio;
};

// The status of the first check the design fails, 0 when it passes them all.
// Only what can be told before drawing; an undefined grid shows later.
int32_t CheckDesign(const CoarseDesign& design);

enum Distribution : int32_t { LogNormal = 1, Weibull = 2, Gamma = 3 };

// Turns the series' unit-variance process value into a day's factor with mean 1
// and the population CV.
struct MarginalFactor {
    int32_t code;
    double innovationScale;  // sigma for the log-normal (its process runs on that scale), else 1
    double kappa;            // log-normal: exp(-sigma^2 / 2)
    double inverseShape;     // Weibull: 1 / k
    double weibullScale;     // Weibull: 1 / Gamma(1 + 1/k), for mean 1
    double cubeBase;         // gamma: 1 - v^2 / 9
    double cubeSlope;        // gamma: v / 3
};

MarginalFactor MakeMarginalFactor(int32_t code, double populationCV);

// The Weibull shape k whose distribution has the coefficient of variation cv > 0.
double WeibullShapeForCV(double cv);

struct SeriesSetup {
    MarginalFactor factor;
    double autocorrelation;   // rho
    double persistenceScale;  // sqrt(1 - rho^2): keeps the process stationary
    double level[DaysPerYear];
};

struct CoarsePeriodSetup {
    SeriesSetup fine;    // PM2.5
    SeriesSetup coarse;  // PMcoarse
    double correlation;  // c
    double independent;  // sqrt(1 - c^2)
    int32_t percentilePosition;
};

void PrepareCoarsePeriod(CoarsePeriodSetup& setup, const CoarseDesign& design);

// One simulated period, each series year by year in day order.
struct CoarsePeriod {
    double fine[YearCount][DaysPerYear];
    double coarse[YearCount][DaysPerYear];
    double trueMean;        // mean of PMcoarse's three annual means
    double truePercentile;  // average of PMcoarse's three yearly percentiles
};

struct CoarsePeriodScratch {
    double innovations[2][DaysPerYear * YearCount];  // F then C, in draw order
    double column[DaysPerYear];
};

// Draws 2190 normal deviates from `truth`: per day and year (day-major), e1 then e2.
void SimulateCoarsePeriod(const CoarsePeriodSetup& setup, GeneratorState& truth,
                          CoarsePeriod& period, CoarsePeriodScratch& scratch);

// The shared days of both samplers and what they measure.
struct MeasurementSetup {
    int32_t keptDays[DaysPerYear];  // ascending, the same in every year
    int32_t keptCount;
    int32_t percentilePosition;
    double measurementA;
    double measurementB;
    double biasA;
    double biasB;
};

void PrepareMeasurement(MeasurementSetup& setup, const CoarseDesign& design);

struct MeasurementScratch {
    double down[DaysPerYear];
    double up[DaysPerYear];
};

// Measured-to-true ratios of one period, for both bias directions.
struct CoarseRatios {
    double annualDown;
    double annualUp;
    double dailyDown;
    double dailyUp;
};

// Draws two normal deviates from `errors` per kept day, year 0 to 2, days in order.
CoarseRatios MeasureCoarsePeriod(const MeasurementSetup& setup, const CoarsePeriod& period,
                                 GeneratorState& errors, MeasurementScratch& scratch);

}  // namespace drennic
