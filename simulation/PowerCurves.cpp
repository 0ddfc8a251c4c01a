/*
 * Simulates a design's measured annual means and daily percentiles as ratios to their true values
 * and turns them into power curves: for each grid concentration, the fraction of replicates whose
 * scaled ratio exceeds the standard plus its offset, once with low and once with high bias.
 * fnSimvela packs the inputs and eight output pointers, RunSimvela checks them, SimulateReplicates
 * fills a heap Workspace, and WritePowerCurves sorts, builds grids, writes the curves and stores
 * the gray-zone limits after the last grid point of the x arrays. On refusal or exception every
 * non-null output is filled with SIMVELA_NULL_VALUE instead.
 */
#include "PowerCurves.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "OrderStatistics.h"
#include "Sampling.h"
#include "Simvela.h"
#include "TruePeriod.h"

namespace simvela {

namespace {

// Linear-scan count that works on unsorted pairs and with NaN, since a NaN product never compares
// greater. Example: low ratios {0.9, 1.1}, x = 50, threshold 52 gives products 45 and 55, so 1 of
// 2 and 0.5. With count 0 both results are 0.
void ExceedanceProbability(double x, double result[2], const BiasPair* ratioPairs, int32_t count,
                           double standard, double offset)
{
    const double threshold = standard + offset;
    int32_t low = 0;
    int32_t high = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (x * ratioPairs[i].low > threshold)
            ++low;
        if (x * ratioPairs[i].high > threshold)
            ++high;
    }
    result[0] = count > 0 ? static_cast<double>(low) / count : 0.0;
    result[1] = count > 0 ? static_cast<double>(high) / count : 0.0;
}

// Rejects any non-finite double first, then checks ranges: sampling interval 1 to DaysPerYear,
// completeness in (0, 1], daily percentile in [0, 1), |autocorrelation| at most 1, seasonality
// ratio positive and population CV non-negative. Bias, measurement CV, the standards and the error
// rates only need to be finite.
bool InsideDomain(const Design& in)
{
    const double doubles[] = {in.typeIError,    in.typeIIError,     in.completeness,
                              in.populationCV,  in.autocorrelation, in.seasonalityRatio,
                              in.bias,          in.measurementCV,   in.annualStandard,
                              in.dailyStandard, in.dailyPercentile};
    for (const double value : doubles) {
        if (!std::isfinite(value))
            return false;
    }
    return in.samplingInterval >= 1 && in.samplingInterval <= DaysPerYear &&
           in.completeness > 0.0 && in.completeness <= 1.0 && in.dailyPercentile >= 0.0 &&
           in.dailyPercentile < 1.0 && std::fabs(in.autocorrelation) <= 1.0 &&
           in.seasonalityRatio > 0.0 && in.populationCV >= 0.0;
}

constexpr int32_t OutputLength = SIMVELA_ARRAY_LENGTH;

struct Grid {
    double start;
    double end;
    double step;
};

// Holds one run's large arrays; RunSimvela allocates it on the heap, and a failed allocation
// reaches the catch in fnSimvela.
struct Workspace {
    TruePeriodSetup truePeriod;
    TruePeriodScratch truePeriodScratch;
    SamplingScratch sampling;
    double trueDailyValues[DaysPerYear][YearCount];
    double normalizedDailyValues[DaysPerYear][YearCount];
    StatisticData annual;
    StatisticData daily;
};

// One statistic: its standard and offset, its data, grid and gray zone, and
// where in the output block it goes.
struct Statistic {
    double standard;
    double offset;
    int32_t firstOutput;  // its probLowBias, X1, probHighBias, X2 follow in this order
    StatisticData* data;
    Grid grid;
    // Lower and upper gray-zone bounds, filled by GrayZoneLimits.
    double limits[2];
};

// Each replicate draws a true period, divides every daily value by the true three-year mean, then
// samples and measures the result; element 3 of each YearCount + 1 array is the value stored for
// the replicate.
void SimulateReplicates(const Design& in, Workspace& ws)
{
    PrepareTruePeriod(ws.truePeriod, in.autocorrelation, LevelIndex, in.populationCV,
                      in.seasonalityRatio, in.dailyPercentile);
    const SamplingSchedule schedule = MakeSamplingSchedule(in.samplingInterval, in.completeness);
    double annualMeans[YearCount];
    double truePercentiles[YearCount + 1];
    int32_t sampleCounts[YearCount];
    double lowBiasMeans[YearCount + 1];
    double highBiasMeans[YearCount + 1];
    double lowBiasPercentiles[YearCount + 1];
    double highBiasPercentiles[YearCount + 1];
    for (int32_t r = 0; r < ReplicateCount; ++r) {
        SimulateTruePeriod(ws.truePeriod, ws.trueDailyValues, annualMeans, truePercentiles,
                           ws.truePeriodScratch);
        // A zero mean here would make the normalised values infinite or NaN, which the NaN
        // handling further on has to absorb.
        const double trueThreeYearMean =
            (annualMeans[2] + annualMeans[1] + annualMeans[0]) * OneThird;
        for (int32_t d = 0; d < DaysPerYear; ++d) {
            for (int32_t k = 0; k < YearCount; ++k)
                ws.normalizedDailyValues[d][k] = ws.trueDailyValues[d][k] / trueThreeYearMean;
        }
        SampleAndMeasure(schedule, in.measurementCV, in.bias, ws.normalizedDailyValues,
                         sampleCounts, lowBiasMeans, highBiasMeans, lowBiasPercentiles,
                         highBiasPercentiles, in.dailyPercentile, ws.sampling);
        // The normalised period has a true three-year mean of 1, so the measured
        // means are already ratios to it.
        StoreRatioPair(ws.annual, r, lowBiasMeans[3], highBiasMeans[3]);
        // The true percentile is put on the same normalised scale, so the daily ratio is the
        // measured percentile over the true one.
        const double trueDailyStatistic = truePercentiles[3] / trueThreeYearMean;
        StoreRatioPair(ws.daily, r, lowBiasPercentiles[3] / trueDailyStatistic,
                       highBiasPercentiles[3] / trueDailyStatistic);
    }
}

// False where the ratios leave the grid undefined: a quantile ratio that is not
// positive, or bounds that do not come out finite.
bool MakeGrid(Statistic& s)
{
    const double upperRatio = s.data->highColumn[UpperQuantilePosition];
    const double lowerRatio = s.data->lowColumn[LowerQuantilePosition];
    if (!(upperRatio > 0.0) || !(lowerRatio > 0.0))
        return false;
    // Example: standard 15, upper ratio 1.2, offset 0.5, lower ratio 0.8 give start floor(12.5) =
    // 12, end ceil(19.375) = 20 and step 8 × StepFactor.
    s.grid.start = std::floor(s.standard / upperRatio);
    s.grid.end = std::ceil((s.standard + s.offset) / lowerRatio);
    s.grid.step = (s.grid.end - s.grid.start) * StepFactor;
    return std::isfinite(s.grid.start) && std::isfinite(s.grid.end) && std::isfinite(s.grid.step);
}

// Writes GridPointCount points at x = start + j × step into the statistic's four outputs, with the
// same x in both x arrays. It also keeps the pairs in data->curve for GrayZoneLimits.
void ComputeCurve(Statistic& s, double* const outputs[OutputArrayCount])
{
    double* probLowBias = outputs[s.firstOutput];
    double* x1 = outputs[s.firstOutput + 1];
    double* probHighBias = outputs[s.firstOutput + 2];
    double* x2 = outputs[s.firstOutput + 3];
    const double threshold = s.standard + s.offset;
    // NaN sorts last, so one look tells whether bisection may be used.
    const StatisticData& data = *s.data;
    const bool bisectable = !std::isnan(data.lowColumn[ReplicateCount - 1]) &&
                            !std::isnan(data.highColumn[ReplicateCount - 1]);
    for (int32_t j = 0; j < GridPointCount; ++j) {
        const double x = static_cast<double>(j) * s.grid.step + s.grid.start;
        double probabilities[2];
        // Bisection needs NaN-free sorted columns and a finite, non-zero x; any other case falls
        // back to the linear scan over the unsorted pairs.
        if (bisectable && std::isfinite(x) && x != 0.0) {
            probabilities[0] =
                static_cast<double>(CountExceeding(data.lowColumn, ReplicateCount, x, threshold)) /
                ReplicateCount;
            probabilities[1] =
                static_cast<double>(CountExceeding(data.highColumn, ReplicateCount, x, threshold)) /
                ReplicateCount;
        } else {
            ExceedanceProbability(x, probabilities, data.ratioPairs, ReplicateCount, s.standard,
                                  s.offset);
        }
        s.data->curve[j] = {probabilities[0], probabilities[1]};
        probLowBias[j] = probabilities[0];
        x1[j] = x;
        probHighBias[j] = probabilities[1];
        x2[j] = x;
    }
}

// False for the null result; writes nothing then.
bool RunSimvela(const Design& in, double* const outputs[OutputArrayCount])
{
    // A single null output pointer refuses the whole run; WriteNullResult then fills only the
    // non-null arrays.
    for (int32_t a = 0; a < OutputArrayCount; ++a) {
        if (outputs[a] == nullptr)
            return false;
    }
    if (!InsideDomain(in))
        return false;
    const auto ws = std::make_unique<Workspace>();
    SimulateReplicates(in, *ws);
    return WritePowerCurves(ws->annual, ws->daily, in.annualStandard, in.dailyStandard,
                            in.typeIError, in.typeIIError, outputs);
}

}  // namespace

// Fills all OutputLength elements of each non-null array and skips nulls, so it can follow a
// refusal caused by a null pointer.
void WriteNullResult(double* const outputs[OutputArrayCount])
{
    for (int32_t a = 0; a < OutputArrayCount; ++a) {
        if (outputs[a] != nullptr)
            std::fill(outputs[a], outputs[a] + OutputLength, SIMVELA_NULL_VALUE);
    }
}

// Each pair is kept twice. In ratioPairs it stays paired and unsorted, and in the two columns it
// is sorted column by column later, so after sorting, row r of the columns no longer belongs to
// one replicate.
void StoreRatioPair(StatisticData& data, int32_t r, double low, double high)
{
    data.ratioPairs[r] = {low, high};
    data.lowColumn[r] = low;
    data.highColumn[r] = high;
}

bool WritePowerCurves(StatisticData& annual, StatisticData& daily, double annualStandard,
                      double dailyStandard, double alpha, double beta,
                      double* const outputs[OutputArrayCount])
{
    // The annual statistic writes output arrays 0 to 3 and the daily one writes 4 to 7.
    Statistic statistics[] = {
        {annualStandard, AnnualOffset, 0, &annual, {}, {}},
        {dailyStandard, DailyOffset, 4, &daily, {}, {}},
    };
    // Both grids are made before any curve is written, so a failed grid leaves every output
    // untouched.
    for (Statistic& s : statistics) {
        SortAscending(s.data->lowColumn, ReplicateCount);
        SortAscending(s.data->highColumn, ReplicateCount);
        if (!MakeGrid(s))
            return false;
    }
    for (Statistic& s : statistics) {
        ComputeCurve(s, outputs);
        GrayZoneLimits(s.limits, s.data->curve, GridPointCount, alpha, beta, s.grid.start,
                       s.grid.step);
    }
    for (const Statistic& s : statistics) {
        // Element 101 of the x arrays carries the limits; the probability
        // arrays get the null value there, so nothing stray is ever drawn.
        outputs[s.firstOutput][GridPointCount] = SIMVELA_NULL_VALUE;
        outputs[s.firstOutput + 1][GridPointCount] = s.limits[0];
        outputs[s.firstOutput + 2][GridPointCount] = SIMVELA_NULL_VALUE;
        outputs[s.firstOutput + 3][GridPointCount] = s.limits[1];
    }
    return true;
}

void AnnualExceedanceProbability(double x, double result[2], const BiasPair* ratioPairs,
                                 int32_t count, double standard)
{
    ExceedanceProbability(x, result, ratioPairs, count, standard, AnnualOffset);
}

void DailyExceedanceProbability(double x, double result[2], const BiasPair* ratioPairs,
                                int32_t count, double standard)
{
    ExceedanceProbability(x, result, ratioPairs, count, standard, DailyOffset);
}

// Binary search over a sorted column. Example: {0.8, 1.0, 1.2}, x = 50, threshold 52 give products
// 40, 50 and 60, a partition point at index 2 and a count of 1. At x = 0 every product is 0, so
// the prefix branch counts all or none.
int32_t CountExceeding(const double* ascending, int32_t count, double x, double threshold)
{
    const double* end = ascending + count;
    // Rounding is monotone, so for x > 0 the product never decreases with r and
    // the exceeding ratios form a suffix; for x < 0 they form a prefix.
    if (x > 0.0)
        return static_cast<int32_t>(end - std::partition_point(ascending, end, [&](double r) {
                                        return !(x * r > threshold);
                                    }));
    return static_cast<int32_t>(
        std::partition_point(ascending, end, [&](double r) { return x * r > threshold; }) -
        ascending);
}

// Interpolates the x where the high-bias curve reaches alpha and the low-bias curve reaches 1 −
// beta. g and h are the last indices from 0 to n − 2 below those levels, or 0 when none is below,
// so g + 1 and h + 1 stay inside the curve.
void GrayZoneLimits(double result[2], const BiasPair* curve, int32_t n, double alpha, double beta,
                    double gridStart, double gridStep)
{
    if (n < 2) {
        result[0] = gridStart;
        result[1] = gridStart;
        return;
    }
    int32_t g = 0;
    int32_t h = 0;
    for (int32_t i = 0; i <= n - 2; ++i) {
        if (curve[i].high < alpha)
            g = i;
        if (curve[i].low < 1.0 - beta)
            h = i;
    }
    const double d1 = curve[g + 1].high - curve[g].high;
    const double d0 = curve[h + 1].low - curve[h].low;
    // A flat segment on either curve would divide by zero, so the limits fall back to the whole
    // grid, from start to start + (n − 1) × step.
    if (d0 * d1 == 0.0) {
        result[0] = gridStart;
        result[1] = gridStart + (n - 1) * gridStep;
        return;
    }
    // Example: alpha 0.05, curve[g].high 0.02 and curve[g + 1].high 0.12, g = 10, step 0.5, start
    // 12 give (0.03 / 0.1 + 10) × 0.5 + 12 = 17.15.
    result[0] = ((alpha - curve[g].high) / d1 + g) * gridStep + gridStart;
    result[1] = (((1.0 - beta) - curve[h].low) / d0 + h) * gridStep + gridStart;
}

}  // namespace simvela

extern "C" SIMVELA_EXPORT void fnSimvela(
    double typeIError, double typeIIError, int32_t samplingInterval, double completeness,
    double populationCV, double autocorrelation, double seasonalityRatio, double bias,
    double measurementCV, double annualStandard, double dailyStandard, double dailyPercentile,
    double* annualProbLowBias, double* annualX1, double* annualProbHighBias, double* annualX2,
    double* dailyProbLowBias, double* dailyX1, double* dailyProbHighBias, double* dailyX2)
{
    using namespace simvela;
    // Packed annual then daily, each as probLowBias, X1, probHighBias, X2, to match firstOutput 0
    // and 4.
    double* const outputs[] = {annualProbLowBias, annualX1, annualProbHighBias, annualX2,
                               dailyProbLowBias,  dailyX1,  dailyProbHighBias,  dailyX2};
    // Positional aggregate initialisation, so this order has to follow Design's member order.
    const Design design = {typeIError,    typeIIError,     samplingInterval, completeness,
                           populationCV,  autocorrelation, seasonalityRatio, bias,
                           measurementCV, annualStandard,  dailyStandard,    dailyPercentile};
    try {
        if (RunSimvela(design, outputs))
            return;
    } catch (...) {
        // Working storage could not be obtained; nothing may cross the C boundary.
    }
    // Reached after a refusal or an exception; it overwrites anything a partial run may have
    // written.
    WriteNullResult(outputs);
}
