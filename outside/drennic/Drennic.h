/*
 * Drennic: annual and daily decision performance curves of a PMcoarse
 * monitoring design, where PMcoarse is measured by difference (PM10 minus
 * PM2.5), computed by Monte Carlo simulation of 5000 three-year periods.
 *
 * Model.
 * 1. Status, checked before anything is drawn, first match wins:
 *    1  |autoCorrA| >= 1 or |autoCorrB| >= 1 (or not a number);
 *    2  the correlation matrix [[1, c], [c, 1]] of the two daily innovations,
 *       c = corr25, is not positive-definite (|c| >= 1 or not a number);
 *    3  ratioA or ratioB is -1, or any seasonality ratio <= 0 or not finite;
 *    4  samplingA or samplingB < 1 or > 365;
 *    5  completenessA or completenessB < 0 or > 1, 0, or not a number;
 *    6  anything else that leaves the simulation or the grid undefined:
 *       alpha or beta outside (0, 1), popDistribution not 1 to 3, a standard
 *       <= 0 or not finite, a percentile outside [0, 1), a population CV < 0,
 *       a bias outside [0, 1), a measurement CV < 0, a non-finite phase shift,
 *       avgRatio <= 0, any non-finite value; two completenesses whose
 *       product is so small (it may underflow to 0) that no day is kept,
 *       found before any replicate is drawn; and, after the replicates, a
 *       grid quantile ratio (the 26th smallest low-bias or the 4996th
 *       smallest high-bias ratio) that is not positive: the measured PMcoarse
 *       turned negative, a design that cannot resolve PMcoarse.
 *    On any non-zero status every element of every non-null array is
 *    DRENNIC_NULL_VALUE.
 * 2. True period, per replicate (three years of 365 days): PM2.5 F and
 *    PMcoarse C. Per day and year (day-major, then year) two normal deviates
 *    e1 then e2; innovations zF = e1, zC = c*e1 + sqrt(1 - c^2)*e2. Each
 *    series' log-scale process is a stationary unit-variance AR(1) with its
 *    own autocorrelation (A for C, B for F). Its marginal factor has mean 1
 *    and the series' population CV (A for C, B for F), by popDistribution:
 *    1 log-normal, 2 Weibull (through the normal's upper tail), 3 gamma
 *    (Wilson-Hilferty cube, clipped at 0). Seasonal levels, theta = 2*pi*d/365,
 *    a = (R - 1)/(R + 1) with R the series' seasonality ratio:
 *    F: 1 + aF*sin(theta); C: avgRatio*(1 + aC*sin(theta - 2*pi*phaseShift/12))
 *    (the phase shift is in months). True statistics of C: the mean of the
 *    three annual means, and the average of the three yearly p-th
 *    percentiles (element floor(365*p) of the ascending order).
 * 3. Sampling: days kept by the 1-in-m quarter rule with
 *    m = max(samplingA, samplingB) and completeness
 *    completenessA * completenessB (both samplers run on the same days).
 *    Per kept day two measurement deviates E1, E2:
 *    PM10 = (C + F)(1 + measurementA*E1), PM2.5 = F(1 + measurementB*E2).
 *    The samplers share the direction of their bias: the down case measures
 *    PM10*(1 - biasA) - PM2.5*(1 - biasB), the up case
 *    PM10*(1 + biasA) - PM2.5*(1 + biasB), with the same errors.
 * 4. Ratios measured/true per replicate; the low-bias ratio is the smaller
 *    of the two cases', the high-bias ratio the larger. The curves are the
 *    exceedance probabilities (multiples of 1/5000) on a 101-point grid of
 *    true concentrations; the gray zone runs from where the high-bias curve
 *    reaches alpha to where the low-bias curve reaches 1 - beta.
 * 5. Two random streams, both restarted at every call (true periods and
 *    measurement errors): the same inputs give the same curves whatever was
 *    computed before, and designs compared side by side see the very same
 *    true periods.
 *
 * Conventions.
 * - Fixed-width types: int32_t for popDistribution, samplingA, samplingB and
 *   the status, double for everything else. Concentrations in ug/m3; rates,
 *   CVs, biases and the percentile as fractions.
 * - The caller owns the eight arrays (each DRENNIC_ARRAY_LENGTH doubles) and
 *   the status; they are written during the call and no reference is kept.
 *   Elements 0 to 100 are the curve points; element 101 of annualX1,
 *   annualX2, dailyX1 and dailyX2 holds the annual lower, annual upper, daily
 *   lower and daily upper gray-zone limit; element 101 of the four
 *   probability arrays is DRENNIC_NULL_VALUE.
 * - A null status pointer: nothing is written and nothing is drawn. A null
 *   array pointer with a non-null status: the status of the first input check
 *   above that fails (1 to 6), or 6 when they all pass; either way the other
 *   arrays get the null result.
 * - No C++ exception crosses this function. Working storage that cannot be
 *   obtained gives status 6. The library keeps no state between calls (its
 *   random streams and working storage belong to the call), so calls on
 *   distinct arrays may overlap.
 */
#ifndef DRENNIC_H
#define DRENNIC_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(DRENNIC_BUILDING_SHARED)
#    define DRENNIC_EXPORT __declspec(dllexport)
#  elif defined(DRENNIC_STATIC)
#    define DRENNIC_EXPORT
#  else
#    define DRENNIC_EXPORT __declspec(dllimport)
#  endif
#else
#  define DRENNIC_EXPORT __attribute__((visibility("default")))
#endif

#define DRENNIC_ARRAY_LENGTH 102
#define DRENNIC_NULL_VALUE 9999.0

/* Status codes written through the status pointer. */
#define DRENNIC_OK 0
#define DRENNIC_AUTOCORRELATION 1   /* |autocorrelation| >= 1 */
#define DRENNIC_CORRELATION 2       /* correlation matrix not positive-definite */
#define DRENNIC_RATIO 3             /* seasonality ratio -1, <= 0 or not finite */
#define DRENNIC_SAMPLING 4          /* sampling interval < 1 or > 365 */
#define DRENNIC_COMPLETENESS 5      /* completeness outside (0, 1] */
#define DRENNIC_UNDEFINED 6         /* anything else leaving the curves undefined */

#ifdef __cplusplus
extern "C" {
#endif

/* Writes both statistics' curves and gray-zone limits for one design. */
DRENNIC_EXPORT void PlenarDrennic(double typeIError, double typeIIError, int32_t popDistribution,
                                  double annualStandard, double dailyStandard,
                                  double dailyPercentile, double ratioA, double ratioB,
                                  double populationA, double populationB, double autoCorrA,
                                  double autoCorrB, int32_t samplingA, int32_t samplingB,
                                  double completenessA, double completenessB, double biasA,
                                  double biasB, double measurementA, double measurementB,
                                  double phaseShift, double corr25, double avgRatio,
                                  double* annualProbLowBias, double* annualX1,
                                  double* annualProbHighBias, double* annualX2,
                                  double* dailyProbLowBias, double* dailyX1,
                                  double* dailyProbHighBias, double* dailyX2, int32_t* status);

#ifdef __cplusplus
}
#endif

#endif /* DRENNIC_H */
