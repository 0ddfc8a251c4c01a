#pragma once
// What a monitoring design reports for one simulated period: a one-in-m schedule
// thinned quarter by quarter to the completeness, a multiplicative measurement
// error per slot, and the bias applied downwards and upwards on the same data.

#include <cstdint>

#include "TruePeriod.h"

namespace simvela {

constexpr int32_t QuarterCount = 4;

// Fills the slots a year leaves unsampled, above every measured value, so that
// they sort last.
constexpr double UnsampledSentinel = 99999999.0;

// The schedule depends on m and the completeness alone, so all three years keep
// the same days; only the order in which they fill the slots is drawn.
struct SamplingSchedule {
    int32_t interval;                        // m
    int32_t quarterStart[QuarterCount];      // A_q: first scheduled day of the quarter
    int32_t quarterScheduled[QuarterCount];  // K_q: scheduled days of the quarter
    int32_t quarterKept[QuarterCount];       // N_q: kept days (none when 0 or less)
    int32_t keptPerYear;                     // sum of the positive N_q
};

SamplingSchedule MakeSamplingSchedule(int32_t samplingInterval, double completeness);

// Draws one year's four quarter shuffles and writes the kept days in slot
// order into slotDays; returns their count. `shuffle` holds at least
// DaysPerYear doubles.
int32_t FillYearSlots(const SamplingSchedule& schedule, int32_t slotDays[DaysPerYear],
                      double* shuffle);

struct SamplingScratch {
    int32_t slotDays[YearCount][DaysPerYear];
    double lowBiasValues[YearCount][DaysPerYear];
    double highBiasValues[YearCount][DaysPerYear];
    double shuffle[DaysPerYear];
};

// Draws the shuffles of years 0, 1, 2 (quarters 0 to 3 each), then 365 normal
// deviates, slot 0 first.
void SampleAndMeasure(const SamplingSchedule& schedule, double measurementCV, double bias,
                      const double normalizedDailyValues[][YearCount],
                      int32_t sampleCounts[YearCount], double lowBiasMeans[YearCount + 1],
                      double highBiasMeans[YearCount + 1], double lowBiasPercentiles[YearCount + 1],
                      double highBiasPercentiles[YearCount + 1], double dailyPercentile,
                      SamplingScratch& scratch);

// The same for one period, preparing everything itself.
void SampleAndMeasure(double measurementCV, double bias, double completeness,
                      int32_t samplingInterval, const double normalizedDailyValues[][YearCount],
                      int32_t sampleCounts[YearCount], double lowBiasMeans[YearCount + 1],
                      double highBiasMeans[YearCount + 1], double lowBiasPercentiles[YearCount + 1],
                      double highBiasPercentiles[YearCount + 1], double dailyPercentile);

}  // namespace simvela
