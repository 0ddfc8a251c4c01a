/*
 * Simvela: power curves of a particulate-matter monitoring design, computed by
 * Monte Carlo simulation of 5000 three-year periods of daily concentrations.
 *
 * Conventions
 * - Fixed-width types: int32_t for the sampling interval, uint32_t for the seed
 *   words, double for everything else.
 * - The caller owns the eight result arrays of fnSimvela, before, during and
 *   after the call; each holds at least SIMVELA_ARRAY_LENGTH (102) doubles. The
 *   library writes them during the call and keeps no reference to them. A
 *   null pointer among them gives the null result in the others.
 * - There is no error channel. Input outside the domain stated at fnSimvela, or
 *   a call whose working storage cannot be obtained, gives the null result:
 *   SIMVELA_NULL_VALUE (9999.0, the graph null value: nothing is drawn) in all
 *   102 elements of all eight arrays.
 * - No C++ exception crosses these functions.
 * - The random generator is one process-wide state without a lock: calls into
 *   the library must not overlap (use it from one thread at a time).
 */
#ifndef SIMVELA_H
#define SIMVELA_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(SIMVELA_BUILD)
#    define SIMVELA_EXPORT __declspec(dllexport)
#  else
#    define SIMVELA_EXPORT __declspec(dllimport)
#  endif
#else
#  define SIMVELA_EXPORT __attribute__((visibility("default")))
#endif

#define SIMVELA_ARRAY_LENGTH 102
#define SIMVELA_NULL_VALUE 9999.0

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Computes the annual and daily power curves of one monitoring design and their
 * gray-zone limits. Elements 0 to 100 of each array are the curve points: the
 * exceedance probabilities of the low-bias (factor 1 - bias) and high-bias
 * (factor 1 + bias) cases and the grid of true concentrations they belong to.
 * Element 101 of annualX1, annualX2, dailyX1 and dailyX2 holds the annual lower,
 * annual upper, daily lower and daily upper gray-zone limit; element 101 of the
 * four probability arrays is SIMVELA_NULL_VALUE.
 * Domain: every double finite, 1 <= samplingInterval <= 365,
 * 0 < completeness <= 1, 0 <= dailyPercentile < 1, |autocorrelation| <= 1,
 * seasonalityRatio > 0, populationCV >= 0. Input outside it gives the null
 * result at once, without drawing. So does a simulation whose measured-to-true
 * ratios leave a grid undefined (the 26th smallest low-bias or the 4996th
 * smallest high-bias ratio not positive, or a grid bound not finite).
 * Each call continues the library's random stream, so repeating a call gives
 * different, statistically equivalent curves.
 */
SIMVELA_EXPORT void fnSimvela(double typeIError, double typeIIError, int32_t samplingInterval,
                              double completeness, double populationCV, double autocorrelation,
                              double seasonalityRatio, double bias, double measurementCV,
                              double annualStandard, double dailyStandard, double dailyPercentile,
                              double* annualProbLowBias, double* annualX1,
                              double* annualProbHighBias, double* annualX2,
                              double* dailyProbLowBias, double* dailyX1,
                              double* dailyProbHighBias, double* dailyX2);

/*
 * Sets the random generator's two state words (the stream at load uses 1234 and
 * 5678); a normal deviate cached before the call is still the next one handed out.
 * A word that would never change again, and so stall the stream, is replaced by
 * the default word: z equal to 0 or a multiple of 2422800383 (36969 * 65536 - 1)
 * becomes 1234; w equal to 0 or a multiple of 1179647999 (18000 * 65536 - 1)
 * becomes 5678.
 */
SIMVELA_EXPORT void set_seed(uint32_t z, uint32_t w);

#ifdef __cplusplus
}
#endif

#endif /* SIMVELA_H */
