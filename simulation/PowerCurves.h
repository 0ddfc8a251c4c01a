#pragma once
// Exceedance probabilities over the simulated ratio pairs, the grid of true
// concentrations, the gray-zone limits, and the entry point that runs them.

#include <cstdint>

namespace simvela {

constexpr int32_t ReplicateCount = 5000;
constexpr int32_t GridPointCount = 101;
constexpr int32_t UpperQuantilePosition = 4995;  // the 4996th smallest high-bias ratio
constexpr int32_t LowerQuantilePosition = 25;    // the 26th smallest low-bias ratio
constexpr double AnnualOffset = 0.05;
constexpr double DailyOffset = 0.5;
constexpr double StepFactor = 0.01;  // a factor, not a division by 100
constexpr int32_t LevelIndex = 10;

// The twelve inputs of one monitoring design, in the entry point's order.
struct Design {
    double typeIError;
    double typeIIError;
    int32_t samplingInterval;
    double completeness;
    double populationCV;
    double autocorrelation;
    double seasonalityRatio;
    double bias;
    double measurementCV;
    double annualStandard;
    double dailyStandard;
    double dailyPercentile;
};

// A (low-bias, high-bias) pair: ratios of one replicate, or one curve point.
struct BiasPair {
    double low;
    double high;
};

// The working data of one statistic (annual or daily) over the replicates.
struct StatisticData {
    BiasPair ratioPairs[ReplicateCount];  // in replicate order
    double lowColumn[ReplicateCount];     // the pairs' halves, each sorted by itself
    double highColumn[ReplicateCount];
    BiasPair curve[GridPointCount];
};

// The eight arrays of the power-curve output block, in parameter order.
constexpr int32_t OutputArrayCount = 8;

// Records replicate r's (low-bias, high-bias) ratios of one statistic.
void StoreRatioPair(StatisticData& data, int32_t r, double low, double high);

// From the ratios of all replicates to the output block: sorts the columns,
// lays both grids, computes the four curves and the gray-zone limits, and
// writes every element of the eight arrays. Returns false, writing nothing,
// where the ratios leave a grid undefined (a quantile ratio that is not
// positive, or bounds that are not finite).
bool WritePowerCurves(StatisticData& annual, StatisticData& daily, double annualStandard,
                      double dailyStandard, double alpha, double beta,
                      double* const outputs[OutputArrayCount]);

// The null value in all 102 elements of each non-null array of the block.
void WriteNullResult(double* const outputs[OutputArrayCount]);

// result[0], result[1]: shares of the pairs whose product x * ratio is strictly
// greater than standard + 0.05 (annual) or + 0.5 (daily).
void AnnualExceedanceProbability(double x, double result[2], const BiasPair* ratioPairs,
                                 int32_t count, double standard);
void DailyExceedanceProbability(double x, double result[2], const BiasPair* ratioPairs,
                                int32_t count, double standard);

// How many r of an ascending column have x * r strictly greater than the
// threshold, found by bisection where the product is monotone in r (x finite and
// non-zero, column finite) and by a scan otherwise; the count is always the one
// the scan of the stated comparison gives.
int32_t CountExceeding(const double* ascending, int32_t count, double x, double threshold);

// result[0], result[1]: where the high-bias curve reaches alpha and where the
// low-bias curve reaches 1 - beta, interpolated on the grid; a curve that is
// flat on its crossing segment gives the whole grid instead.
void GrayZoneLimits(double result[2], const BiasPair* curve, int32_t n, double alpha, double beta,
                    double gridStart, double gridStep);

}  // namespace simvela
