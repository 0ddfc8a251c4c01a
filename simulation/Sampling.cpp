/*
 * Turns one period's true daily values into what a monitoring design reports. MakeSamplingSchedule
 * fixes each quarter's first day and kept-day count from the interval and completeness alone.
 * FillYearSlots shuffles each quarter's kept days into slot order. SampleAndMeasure fills all
 * three years' slots and applies one measurement error per slot to both bias cases. It reduces
 * each year to a mean and a percentile, and element 3 holds the count-weighted period value. Draws
 * follow a fixed order: every year's shuffles first, then 365 normal deviates.
 */
#include "Sampling.h"

#include <cmath>
#include <memory>

#include "OrderStatistics.h"
#include "RandomStreams.h"

namespace simvela {

namespace {

// Count-weighted mean of the three yearly values.
double WeightedPeriodValue(const double yearly[YearCount], const int32_t counts[YearCount])
{
    const double weighted = static_cast<double>(counts[0]) * yearly[0] +
                            static_cast<double>(counts[1]) * yearly[1] +
                            static_cast<double>(counts[2]) * yearly[2];
    // Since every year's count is the same keptPerYear, the weights are equal and this is the
    // plain mean: yearly values 10, 12 and 14 give 12.
    return weighted / static_cast<double>(counts[0] + counts[1] + counts[2]);
}

// The p-th percentile of a year's slot vector: the kept values v[0..n-1]
// followed by sentinels. While every kept value lies below the sentinel the
// sentinels cannot reach the position, and only the kept values are searched.
double YearPercentile(double v[DaysPerYear], int32_t n, double p, bool keptBelowSentinel)
{
    if (n <= 0)
        return UnsampledSentinel;
    const int32_t pos = PercentilePosition(n, p);
    if (keptBelowSentinel)
        return OrderStatistic(v, n, pos);
    // Otherwise the slots beyond n are reset to the sentinel, overwriting what an earlier call
    // left there, and all 365 slots are searched.
    for (int32_t i = n; i < DaysPerYear; ++i)
        v[i] = UnsampledSentinel;
    return OrderStatistic(v, DaysPerYear, pos);
}

}  // namespace

SamplingSchedule MakeSamplingSchedule(int32_t samplingInterval, double completeness)
{
    const int32_t m = samplingInterval;
    SamplingSchedule schedule{};
    schedule.interval = m;
    for (int32_t q = 0; q < QuarterCount; ++q) {
        // The quarter's bounds, each rounded down to a multiple of m.
        const int32_t start = m * (DaysPerYear * q / (4 * m));
        const int32_t end = m * (DaysPerYear * (q + 1) / (4 * m));
        const double kept = std::ceil(static_cast<double>(end - m - start + 1) / m * completeness);
        schedule.quarterStart[q] = start;
        schedule.quarterScheduled[q] = (end - start) / m;
        // Zero or negative counts become 0. With m = 365, quarters 0 to 2 have start = end = 0 and
        // keep nothing, while quarter 3 spans 0 to 365 and keeps one day, day 0.
        schedule.quarterKept[q] = kept > 0.0 ? static_cast<int32_t>(kept) : 0;
        schedule.keptPerYear += schedule.quarterKept[q];
    }
    return schedule;
}

int32_t FillYearSlots(const SamplingSchedule& schedule, int32_t slotDays[DaysPerYear],
                      double* shuffle)
{
    int32_t n = 0;
    for (int32_t q = 0; q < QuarterCount; ++q) {
        const int32_t kept = schedule.quarterKept[q];
        if (kept <= 0)
            continue;
        // Reset to the identity each quarter, because the shared buffer still holds the previous
        // quarter's permutation.
        for (int32_t u = 0; u < kept; ++u)
            shuffle[u] = u;
        // Draws kept - 1 uniforms, so a quarter keeping one day draws none.
        RandomShuffle(shuffle, kept);
        // The kept days are always the quarter's first ones; the shuffle only
        // decides which slot, and so which measurement error, each receives.
        for (int32_t u = 0; u < kept; ++u)
            slotDays[n++] =
                schedule.quarterStart[q] + schedule.interval * static_cast<int32_t>(shuffle[u]);
    }
    // n is the sum of the positive quarter counts, so it always equals schedule.keptPerYear
    // whatever was drawn, and every year gets the same count.
    return n;
}

void SampleAndMeasure(const SamplingSchedule& schedule, double measurementCV, double bias,
                      const double normalizedDailyValues[][YearCount],
                      int32_t sampleCounts[YearCount], double lowBiasMeans[YearCount + 1],
                      double highBiasMeans[YearCount + 1], double lowBiasPercentiles[YearCount + 1],
                      double highBiasPercentiles[YearCount + 1], double dailyPercentile,
                      SamplingScratch& scratch)
{
    // All three years' shuffles come before any measurement error; reordering these loops changes
    // which stream values become errors.
    for (int32_t k = 0; k < YearCount; ++k)
        sampleCounts[k] = FillYearSlots(schedule, scratch.slotDays[k], scratch.shuffle);

    const double lowFactor = 1.0 - bias;
    const double highFactor = 1.0 + bias;
    // One flag covers all years and both cases: a single value at or above the sentinel sends all
    // six percentile searches over the full 365 slots.
    bool keptBelowSentinel = true;
    for (int32_t k = 0; k < YearCount; ++k) {
        lowBiasMeans[k] = 0.0;
        highBiasMeans[k] = 0.0;
    }
    for (int32_t i = 0; i < DaysPerYear; ++i) {
        // Drawn for every slot, used or not, and shared by years and bias cases.
        const double error = NormalRandom();
        const double factor = 1.0 + measurementCV * error;
        for (int32_t k = 0; k < YearCount; ++k) {
            if (i >= sampleCounts[k])
                continue;
            const double x = normalizedDailyValues[scratch.slotDays[k][i]][k];
            // Both cases share x and the error, so high is low times (1 + bias) / (1 - bias) up to
            // rounding; bias 0.1 gives 1.1 / 0.9.
            const double low = lowFactor * x * factor;
            const double high = highFactor * x * factor;
            scratch.lowBiasValues[k][i] = low;
            scratch.highBiasValues[k][i] = high;
            lowBiasMeans[k] += low;
            highBiasMeans[k] += high;
            keptBelowSentinel =
                keptBelowSentinel && low < UnsampledSentinel && high < UnsampledSentinel;
        }
    }
    for (int32_t k = 0; k < YearCount; ++k) {
        lowBiasMeans[k] /= sampleCounts[k];
        highBiasMeans[k] /= sampleCounts[k];
        lowBiasPercentiles[k] = YearPercentile(scratch.lowBiasValues[k], sampleCounts[k],
                                               dailyPercentile, keptBelowSentinel);
        highBiasPercentiles[k] = YearPercentile(scratch.highBiasValues[k], sampleCounts[k],
                                                dailyPercentile, keptBelowSentinel);
    }
    lowBiasMeans[3] = WeightedPeriodValue(lowBiasMeans, sampleCounts);
    highBiasMeans[3] = WeightedPeriodValue(highBiasMeans, sampleCounts);
    lowBiasPercentiles[3] = WeightedPeriodValue(lowBiasPercentiles, sampleCounts);
    highBiasPercentiles[3] = WeightedPeriodValue(highBiasPercentiles, sampleCounts);
}

void SampleAndMeasure(double measurementCV, double bias, double completeness,
                      int32_t samplingInterval, const double normalizedDailyValues[][YearCount],
                      int32_t sampleCounts[YearCount], double lowBiasMeans[YearCount + 1],
                      double highBiasMeans[YearCount + 1], double lowBiasPercentiles[YearCount + 1],
                      double highBiasPercentiles[YearCount + 1], double dailyPercentile)
{
    const SamplingSchedule schedule = MakeSamplingSchedule(samplingInterval, completeness);
    // The scratch is allocated on the heap for this call only; std::make_unique throws
    // std::bad_alloc if the storage cannot be obtained.
    const auto scratch = std::make_unique<SamplingScratch>();
    SampleAndMeasure(schedule, measurementCV, bias, normalizedDailyValues, sampleCounts,
                     lowBiasMeans, highBiasMeans, lowBiasPercentiles, highBiasPercentiles,
                     dailyPercentile, *scratch);
}

}  // namespace simvela
