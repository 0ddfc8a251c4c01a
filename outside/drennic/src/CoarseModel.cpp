/*
 * Checks a design's inputs, builds per-series setups, simulates one three-year period of
 * correlated PM2.5 and PMcoarse, and measures PMcoarse by difference on the kept days.
 * PrepareCoarsePeriod and PrepareMeasurement fill read-only setups once per design.
 * SimulateCoarsePeriod then writes a CoarsePeriod that MeasureCoarsePeriod reads, so for each
 * replicate the two calls must run in that order. Each call advances its own generator state, so
 * its draws depend on every draw before it in the same stream.
 */
#include "CoarseModel.h"

#include <algorithm>
#include <cmath>

#include "Drennic.h"
#include "OrderStatistics.h"

namespace drennic {

using simvela::OneOverYear;
using simvela::OneThird;
using simvela::SeasonalPi;

namespace {

// Every comparison is written so that NaN fails it.
bool Finite(double x) { return std::isfinite(x); }
bool BelowOneInSize(double x) { return std::fabs(x) < 1.0; }
bool Positive(double x) { return x > 0.0 && Finite(x); }
bool NonNegative(double x) { return x >= 0.0 && Finite(x); }
bool OpenUnit(double x) { return x > 0.0 && x < 1.0; }
bool HalfOpenUnit(double x) { return x >= 0.0 && x < 1.0; }
// Zero is rejected: a sampler with no valid days has nothing to measure.
bool Completeness(double x) { return x > 0.0 && x <= 1.0; }
bool SamplingInterval(int32_t m) { return m >= 1 && m <= DaysPerYear; }

// Amplitude of a seasonal level 1 + a sin(theta) whose maximum is R times its minimum.
double SeasonalAmplitude(double ratio) { return (ratio - 1.0) / (ratio + 1.0); }

// The fine series gets mean level 1 and no shift; the coarse series gets avgRatio and the phase
// shift. With ratio R = 3 the amplitude is 0.5, so the level runs from 0.5 to 1.5 times meanLevel,
// a maximum three times the minimum.
void PrepareSeries(SeriesSetup& series, int32_t code, double populationCV, double autocorrelation,
                   double meanLevel, double ratio, double shift)
{
    series.factor = MakeMarginalFactor(code, populationCV);
    series.autocorrelation = autocorrelation;
    // The stationary variance rho^2 + s^2 is always 1; for example rho = 0.6 gives s = 0.8.
    series.persistenceScale = std::sqrt(1.0 - autocorrelation * autocorrelation);
    const double amplitude = SeasonalAmplitude(ratio);
    for (int32_t d = 0; d < DaysPerYear; ++d) {
        // Day 0 has angle 0, so its level is meanLevel * (1 - a sin(shift)); subtracting the shift
        // moves the seasonal peak later in the year.
        const double angle = static_cast<double>(2 * d) * SeasonalPi * OneOverYear;
        series.level[d] = meanLevel * (1.0 + amplitude * std::sin(angle - shift));
    }
}

// The three factors as the value of a day at `level` whose process stands at x.
struct LogNormalValue {
    const MarginalFactor& f;
    // The process has standard deviation sigma (innovationScale), so E[exp(x)] is exp(sigma^2 /
    // 2); multiplying by kappa brings the mean back to 1.
    double operator()(double level, double x) const { return level * std::exp(x) * f.kappa; }
};
struct WeibullValue {
    const MarginalFactor& f;
    double operator()(double level, double x) const
    {
        // The normal's upper tail keeps precision where 1 - Phi(x) is small.
        const double upperTail = 0.5 * std::erfc(x * 0.70710678118654752440);
        // For a standard normal x, -log(upperTail) is a unit exponential. Raising it to 1/k gives
        // a Weibull of shape k, and weibullScale sets its mean to 1. When inverseShape is 0 the
        // power is 1 and the factor is the constant 1.
        return level * (f.weibullScale * std::pow(-std::log(upperTail), f.inverseShape));
    }
};
struct GammaValue {
    const MarginalFactor& f;
    double operator()(double level, double x) const
    {
        // A negative root would give a negative concentration, so it is clipped to 0.
        const double root = std::max(0.0, f.cubeBase + f.cubeSlope * x);
        return level * (root * root * root);
    }
};

// The distribution's functor is chosen once per series rather than once per day.
template <class Value>
void FillSeriesWith(const SeriesSetup& series, const double* innovations,
                    double out[YearCount][DaysPerYear], Value value)
{
    const double scale = series.factor.innovationScale;
    const double rho = series.autocorrelation;
    const double s = series.persistenceScale;
    double process[YearCount] = {};
    for (int32_t d = 0; d < DaysPerYear; ++d) {
        for (int32_t k = 0; k < YearCount; ++k) {
            // Innovations are stored in draw order, day-major then year. Each year k runs its own
            // AR(1) chain, which restarts at day 0.
            const double z = scale * innovations[d * YearCount + k];
            // Day 0 starts the process in its stationary distribution.
            process[k] = d == 0 ? z : rho * process[k] + s * z;
            out[k][d] = value(series.level[d], process[k]);
        }
    }
}

void FillSeries(const SeriesSetup& series, const double* innovations,
                double out[YearCount][DaysPerYear])
{
    // Codes outside 1 to 3 never get here because CheckDesign rejects them; the default case
    // handles LogNormal.
    switch (series.factor.code) {
    case Weibull:
        FillSeriesWith(series, innovations, out, WeibullValue{series.factor});
        break;
    case Gamma:
        FillSeriesWith(series, innovations, out, GammaValue{series.factor});
        break;
    default:
        FillSeriesWith(series, innovations, out, LogNormalValue{series.factor});
        break;
    }
}

// Both samplers run on the days of the sparser schedule, and a day counts
// only where both filters are valid.
simvela::SamplingSchedule CoarseSchedule(const CoarseDesign& in)
{
    // For example, samplingA 3 and samplingB 6 give interval 6, and completenesses 0.9 and 0.8
    // give 0.72.
    return simvela::MakeSamplingSchedule(std::max(in.samplingA, in.samplingB),
                                         in.completenessA * in.completenessB);
}

// CV^2 = Gamma(1 + 2/k) / Gamma(1 + 1/k)^2 - 1. It is taken through lgamma and expm1 so that large
// k, where the ratio nears 1, neither overflows nor loses the difference.
double WeibullCVSquared(double shape)
{
    return std::expm1(std::lgamma(1.0 + 2.0 / shape) - 2.0 * std::lgamma(1.0 + 1.0 / shape));
}

}  // namespace

// Every check is evaluated before the loop, and only the first failing one is reported.
int32_t CheckDesign(const CoarseDesign& in)
{
    struct Check {
        int32_t status;
        bool passes;
    };
    // In the order the statuses are reported: the first failure wins.
    const Check checks[] = {
        {DRENNIC_AUTOCORRELATION, BelowOneInSize(in.autoCorrA) && BelowOneInSize(in.autoCorrB)},
        {DRENNIC_CORRELATION, BelowOneInSize(in.corr25)},
        {DRENNIC_RATIO, Positive(in.ratioA) && Positive(in.ratioB)},
        {DRENNIC_SAMPLING, SamplingInterval(in.samplingA) && SamplingInterval(in.samplingB)},
        {DRENNIC_COMPLETENESS, Completeness(in.completenessA) && Completeness(in.completenessB)},
        {DRENNIC_UNDEFINED,
         OpenUnit(in.typeIError) && OpenUnit(in.typeIIError) && in.popDistribution >= LogNormal &&
             in.popDistribution <= Gamma && Positive(in.annualStandard) &&
             Positive(in.dailyStandard) && HalfOpenUnit(in.dailyPercentile) &&
             NonNegative(in.populationA) && NonNegative(in.populationB) &&
             HalfOpenUnit(in.biasA) && HalfOpenUnit(in.biasB) && NonNegative(in.measurementA) &&
             NonNegative(in.measurementB) && Finite(in.phaseShift) && Positive(in.avgRatio)},
    };
    for (const Check& check : checks) {
        if (!check.passes)
            return check.status;
    }
    // Each completeness may pass while their product underflows: no day is
    // kept and the measured means would divide by zero.
    if (CoarseSchedule(in).keptPerYear == 0)
        return DRENNIC_UNDEFINED;
    return DRENNIC_OK;
}

double WeibullShapeForCV(double cv)
{
    // The CV falls as the shape grows; bisect on the shape's logarithm over a
    // range that covers CVs from about 1e-7 to beyond 1e20.
    const double target = cv * cv;
    double low = std::log(0.01);
    double high = std::log(1e7);
    for (int32_t i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        // No representable midpoint is left between the bounds, so further steps would change
        // nothing.
        if (mid == low || mid == high)
            break;
        // A CV above the target means the shape is too small, so the lower bound moves up. A CV
        // outside the covered range ends the search at one end of the range. Example: cv = 1 gives
        // Gamma(3) / Gamma(2)^2 - 1 = 1, so the shape comes out as 1, the exponential.
        if (WeibullCVSquared(std::exp(mid)) > target)
            low = mid;
        else
            high = mid;
    }
    return std::exp(0.5 * (low + high));
}

MarginalFactor MakeMarginalFactor(int32_t code, double cv)
{
    MarginalFactor f{};
    f.code = code;
    f.innovationScale = 1.0;
    switch (code) {
    case Weibull:
        if (cv > 0.0) {
            const double shape = WeibullShapeForCV(cv);
            f.inverseShape = 1.0 / shape;
            // A Weibull with scale lambda has mean lambda * Gamma(1 + 1/k), so lambda = 1 /
            // Gamma(1 + 1/k) gives mean 1.
            f.weibullScale = std::exp(-std::lgamma(1.0 + f.inverseShape));
        } else {
            // No spread: exp(-lgamma(1)) * E^0 is the constant 1.
            f.inverseShape = 0.0;
            f.weibullScale = 1.0;
        }
        break;
    case Gamma:
        // Wilson-Hilferty: a gamma of shape 1/v^2 over its mean is nearly the
        // cube of a normal with mean 1 - v^2/9 and standard deviation v/3.
        f.cubeBase = 1.0 - cv * cv / 9.0;
        // With cv = 0 the base is 1 and the slope 0, which gives the constant factor 1.
        f.cubeSlope = cv / 3.0;
        break;
    default: {
        // With cv = 1, sigma = sqrt(ln 2), about 0.833, and kappa = 1/sqrt(2), about 0.707. With
        // cv = 0, sigma is 0 and kappa is 1, which gives a constant factor.
        const double sigma = std::sqrt(std::log(cv * cv + 1.0));
        f.innovationScale = sigma;
        f.kappa = std::exp(sigma * sigma * (-1.0) * 0.5);
        break;
    }
    }
    return f;
}

void PrepareCoarsePeriod(CoarsePeriodSetup& setup, const CoarseDesign& in)
{
    // For example, a three-month shift is a quarter of the cycle, pi/2.
    const double shift = 2.0 * SeasonalPi * in.phaseShift / 12.0;  // months to radians
    PrepareSeries(setup.fine, in.popDistribution, in.populationB, in.autoCorrB, 1.0, in.ratioB,
                  0.0);
    PrepareSeries(setup.coarse, in.popDistribution, in.populationA, in.autoCorrA, in.avgRatio,
                  in.ratioA, shift);
    setup.correlation = in.corr25;
    setup.independent = std::sqrt(1.0 - in.corr25 * in.corr25);
    setup.percentilePosition = simvela::PercentilePosition(DaysPerYear, in.dailyPercentile);
}

void SimulateCoarsePeriod(const CoarsePeriodSetup& setup, GeneratorState& truth,
                          CoarsePeriod& period, CoarsePeriodScratch& scratch)
{
    double* fine = scratch.innovations[0];
    double* coarse = scratch.innovations[1];
    // Each day and year draws e1 then e2. The coarse innovation c*e1 + sqrt(1 - c^2)*e2 keeps unit
    // variance and has correlation c with the fine one; for example, c = 0.6 gives 0.6*e1 +
    // 0.8*e2.
    for (int32_t i = 0; i < DaysPerYear * YearCount; ++i) {
        const double e1 = simvela::NormalRandomOn(truth);
        const double e2 = simvela::NormalRandomOn(truth);
        fine[i] = e1;
        coarse[i] = setup.correlation * e1 + setup.independent * e2;
    }
    FillSeries(setup.fine, fine, period.fine);
    FillSeries(setup.coarse, coarse, period.coarse);

    double annualMeans[YearCount];
    double percentiles[YearCount];
    for (int32_t k = 0; k < YearCount; ++k) {
        double sum = 0.0;
        for (int32_t d = 0; d < DaysPerYear; ++d) {
            sum += period.coarse[k][d];
            // OrderStatistic gets its own copy, so period.coarse stays in day order for
            // MeasureCoarsePeriod whatever happens to its input.
            scratch.column[d] = period.coarse[k][d];
        }
        annualMeans[k] = sum * OneOverYear;
        percentiles[k] =
            simvela::OrderStatistic(scratch.column, DaysPerYear, setup.percentilePosition);
    }
    period.trueMean = (annualMeans[2] + annualMeans[1] + annualMeans[0]) * OneThird;
    period.truePercentile = (percentiles[2] + percentiles[1] + percentiles[0]) * OneThird;
}

void PrepareMeasurement(MeasurementSetup& setup, const CoarseDesign& in)
{
    const simvela::SamplingSchedule schedule = CoarseSchedule(in);
    int32_t n = 0;
    for (int32_t q = 0; q < simvela::QuarterCount; ++q) {
        // A quarter keeps its first scheduled days.
        for (int32_t u = 0; u < schedule.quarterKept[q]; ++u)
            setup.keptDays[n++] = schedule.quarterStart[q] + schedule.interval * u;
    }
    setup.keptCount = n;
    // The percentile position is taken over the n kept days, not over 365.
    setup.percentilePosition = simvela::PercentilePosition(n, in.dailyPercentile);
    setup.measurementA = in.measurementA;
    setup.measurementB = in.measurementB;
    setup.biasA = in.biasA;
    setup.biasB = in.biasB;
}

CoarseRatios MeasureCoarsePeriod(const MeasurementSetup& setup, const CoarsePeriod& period,
                                 GeneratorState& errors, MeasurementScratch& scratch)
{
    const int32_t n = setup.keptCount;
    const double downA = 1.0 - setup.biasA;
    const double downB = 1.0 - setup.biasB;
    const double upA = 1.0 + setup.biasA;
    const double upB = 1.0 + setup.biasB;
    double downMeans[YearCount];
    double upMeans[YearCount];
    double downPercentiles[YearCount];
    double upPercentiles[YearCount];
    for (int32_t k = 0; k < YearCount; ++k) {
        double downSum = 0.0;
        double upSum = 0.0;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t d = setup.keptDays[i];
            const double fine = period.fine[k][d];
            // Both bias cases use the same errors, so they differ only by bias. Example: PM10 50,
            // PM2.5 20, biasA 0.1 and biasB 0.05 give down = 45 - 19 = 26 and up = 55 - 21 = 34.
            const double e1 = simvela::NormalRandomOn(errors);
            const double e2 = simvela::NormalRandomOn(errors);
            const double pm10 = (period.coarse[k][d] + fine) * (1.0 + setup.measurementA * e1);
            const double pm25 = fine * (1.0 + setup.measurementB * e2);
            // The samplers share the direction of their bias, each with its own size.
            const double down = pm10 * downA - pm25 * downB;
            const double up = pm10 * upA - pm25 * upB;
            scratch.down[i] = down;
            scratch.up[i] = up;
            downSum += down;
            upSum += up;
        }
        downMeans[k] = downSum / n;
        upMeans[k] = upSum / n;
        downPercentiles[k] = simvela::OrderStatistic(scratch.down, n, setup.percentilePosition);
        upPercentiles[k] = simvela::OrderStatistic(scratch.up, n, setup.percentilePosition);
    }
    const auto period3 = [](const double v[YearCount]) { return (v[2] + v[1] + v[0]) * OneThird; };
    // The fields follow the struct's order: annual down, annual up, daily down, daily up. Which
    // direction is lower is left to the caller.
    return {period3(downMeans) / period.trueMean, period3(upMeans) / period.trueMean,
            period3(downPercentiles) / period.truePercentile,
            period3(upPercentiles) / period.truePercentile};
}

}  // namespace drennic
