/*
 * Simulates one three-year period of true daily concentrations. PrepareTruePeriod derives the
 * input-only quantities and each day's seasonal level. SimulateTruePeriod needs that setup: it
 * draws every deviate, advances one autoregressive log process per year, scales each level by it,
 * and reduces each year to a mean and percentile.
 */
#include "TruePeriod.h"

#include <cmath>

#include "OrderStatistics.h"
#include "RandomStreams.h"

namespace simvela {

void PrepareTruePeriod(TruePeriodSetup& setup, double autocorrelation, int32_t levelIndex,
                       double populationCV, double seasonalityRatio, double dailyPercentile)
{
    const double mu = 0.5 * levelIndex + 10.0;
    // This is the log-normal spread for the requested CV: populationCV 0.5 gives sigma = sqrt(ln
    // 1.25) ≈ 0.472 and kappa ≈ 0.894.
    setup.sigma = std::sqrt(std::log(populationCV * populationCV + 1.0));
    setup.kappa = std::exp(setup.sigma * setup.sigma * (-1.0) * 0.5);
    setup.autocorrelation = autocorrelation;
    // |rho| = 1 gives 0, so every day repeats day 0's value of the log process.
    setup.innovationScale = std::sqrt(1.0 - autocorrelation * autocorrelation);
    setup.percentilePosition = PercentilePosition(DaysPerYear, dailyPercentile);
    // Ratio of the seasonal maximum to the minimum is exactly R.
    const double amplitude = (seasonalityRatio - 1.0) * mu / (seasonalityRatio + 1.0);
    for (int32_t d = 0; d < DaysPerYear; ++d) {
        const double angle = static_cast<double>(2 * d) * SeasonalPi * OneOverYear;
        setup.level[d] = mu + amplitude * std::sin(angle);
    }
}

void SimulateTruePeriod(const TruePeriodSetup& setup, double trueDailyValues[][YearCount],
                        double annualMeans[YearCount], double truePercentiles[YearCount + 1],
                        TruePeriodScratch& scratch)
{
    const double sigma = setup.sigma;
    const double kappa = setup.kappa;
    const double rho = setup.autocorrelation;
    const double s = setup.innovationScale;
    // All deviates first, in draw order, so the branchy generator and the
    // exponentials each run in a tight loop of their own.
    double* z = scratch.deviates;
    for (int32_t i = 0; i < DaysPerYear * YearCount; ++i)
        z[i] = sigma * NormalRandom();
    double process[YearCount] = {z[0], z[1], z[2]};
    double sum[YearCount] = {0.0, 0.0, 0.0};
    for (int32_t d = 0; d < DaysPerYear; ++d) {
        const double level = setup.level[d];
        for (int32_t k = 0; k < YearCount; ++k) {
            // Day 0 starts the process in its stationary distribution.
            if (d > 0)
                process[k] = rho * process[k] + s * z[d * YearCount + k];
            const double value = level * std::exp(process[k]) * kappa;
            trueDailyValues[d][k] = value;
            // Copied so the percentile search can reorder it while trueDailyValues keeps day
            // order.
            scratch.column[k][d] = value;
            sum[k] += value;
        }
    }
    for (int32_t k = 0; k < YearCount; ++k) {
        annualMeans[k] = sum[k] * OneOverYear;
        truePercentiles[k] =
            OrderStatistic(scratch.column[k], DaysPerYear, setup.percentilePosition);
    }
    // An unweighted mean of the three yearly percentiles, unlike the count-weighted period value
    // of the sampled data.
    truePercentiles[3] = (truePercentiles[2] + truePercentiles[1] + truePercentiles[0]) * OneThird;
}

void SimulateTruePeriod(double autocorrelation, int32_t levelIndex, double populationCV,
                        double seasonalityRatio, double trueDailyValues[][YearCount],
                        double annualMeans[YearCount], double truePercentiles[YearCount + 1],
                        double dailyPercentile)
{
    TruePeriodSetup setup;
    PrepareTruePeriod(setup, autocorrelation, levelIndex, populationCV, seasonalityRatio,
                      dailyPercentile);
    TruePeriodScratch scratch;
    SimulateTruePeriod(setup, trueDailyValues, annualMeans, truePercentiles, scratch);
}

}  // namespace simvela
