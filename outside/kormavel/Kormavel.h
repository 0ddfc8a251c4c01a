/*
 * Kormavel: decision curves of one daily value against a daily action limit.
 *
 * Model. A true daily concentration x is measured as x * (1 + d) * (1 + CV * Z),
 * Z standard normal, d the total relative bias of the monitor. The chance that
 * the measured value exceeds the daily action limit L is, for x > 0,
 *     P(x; d) = Phi((1 - L / (x * (1 + d))) / CV).
 * The first curve takes d = -(annualBias + dailyDrift), the second
 * d = +(annualBias + dailyDrift). The gray zone runs from the lower limit, where
 * the second curve reaches alpha, to the upper limit, where the first curve
 * reaches 1 - beta; both are solved in closed form:
 *     lower = L / ((1 + d2) * (1 - CV * z(alpha))),
 *     upper = L / ((1 + d1) * (1 - CV * z(1 - beta))),   z = Phi^-1.
 *
 * Conventions.
 * - Biases, drift and CV are fractions; x and the limits are in the units of L.
 * - The caller owns the three arrays, each of KORMAVEL_ARRAY_LENGTH doubles;
 *   they are written during the call and no reference is kept afterwards.
 *   Every element of every array is written.
 * - x[0..100] is an evenly spaced ascending grid of true concentrations that
 *   starts below and ends above both limits; curve1[i] and curve2[i] are the
 *   two curves at x[i]. curve1[101] is the lower limit, curve2[101] the upper
 *   limit; x[101] carries no value (it holds the null value).
 * - There is no error channel: inputs that admit no result (a non-finite value,
 *   L <= 0, CV <= 0, alpha or beta outside (0, 1), 1 + d <= 0 for either
 *   curve, a limit the curve never reaches, a null pointer) give the null
 *   result: KORMAVEL_NULL_VALUE in all elements of each non-null array.
 * - No exception crosses this boundary. The function keeps no state, so calls
 *   on distinct arrays may overlap.
 */
#ifndef KORMAVEL_H
#define KORMAVEL_H

#if defined(_WIN32)
#  if defined(KORMAVEL_BUILDING_SHARED)
#    define KORMAVEL_EXPORT __declspec(dllexport)
#  elif defined(KORMAVEL_STATIC)
#    define KORMAVEL_EXPORT
#  else
#    define KORMAVEL_EXPORT __declspec(dllimport)
#  endif
#else
#  define KORMAVEL_EXPORT __attribute__((visibility("default")))
#endif

#define KORMAVEL_ARRAY_LENGTH 102
#define KORMAVEL_NULL_VALUE 9999.0

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the grid, both curves and both gray-zone limits for one design. */
KORMAVEL_EXPORT void fnKormavel(double alpha, double beta, double annualBias,
                                double measurementCV, double dailyDrift,
                                double dailyActionLimit, double* x,
                                double* curve1, double* curve2);

#ifdef __cplusplus
}
#endif

#endif /* KORMAVEL_H */
