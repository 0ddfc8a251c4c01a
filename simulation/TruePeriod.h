#pragma once
// True daily concentrations of one simulated three-year period: a seasonal mean
// level times a log-normal factor whose logarithm is a lag-one autoregressive
// process per year, with each year's mean and percentile.

#include <cstdint>

namespace simvela {

constexpr int32_t DaysPerYear = 365;
constexpr int32_t YearCount = 3;

// Literals the results depend on bit for bit; not to be "cleaned up".
constexpr double SeasonalPi = 3.141592654;             // ten digits, not the double nearest pi
constexpr double OneOverYear = 0.0027397260273972603;  // double nearest 1/365, used as a factor
constexpr double OneThird = 0.3333333333333333;        // double nearest 1/3, used as a factor

// Everything of a period that depends only on the inputs; prepared once per request.
struct TruePeriodSetup {
    double sigma;                // standard deviation of the log-scale process
    double kappa;                // exp(-sigma^2 / 2): makes the log-normal factor's mean 1
    double autocorrelation;      // rho
    double innovationScale;      // sqrt(1 - rho^2): keeps the process stationary
    int32_t percentilePosition;  // floor(365 * p)
    double level[DaysPerYear];   // seasonal mean level of each day
};

void PrepareTruePeriod(TruePeriodSetup& setup, double autocorrelation, int32_t levelIndex,
                       double populationCV, double seasonalityRatio, double dailyPercentile);

struct TruePeriodScratch {
    double deviates[DaysPerYear * YearCount];  // sigma times the draws, in draw order
    double column[YearCount][DaysPerYear];     // reordered when percentiles are selected
};

// Draws exactly 1095 normal deviates, day-major (day 0 years 0, 1, 2, then day 1 ...).
void SimulateTruePeriod(const TruePeriodSetup& setup, double trueDailyValues[][YearCount],
                        double annualMeans[YearCount], double truePercentiles[YearCount + 1],
                        TruePeriodScratch& scratch);

// The same for one period, preparing everything itself.
void SimulateTruePeriod(double autocorrelation, int32_t levelIndex, double populationCV,
                        double seasonalityRatio, double trueDailyValues[][YearCount],
                        double annualMeans[YearCount], double truePercentiles[YearCount + 1],
                        double dailyPercentile);

}  // namespace simvela
