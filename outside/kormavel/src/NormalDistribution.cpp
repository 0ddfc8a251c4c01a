#include "NormalDistribution.h"

#include <cmath>
#include <limits>

namespace kormavel {
namespace {

constexpr double kInvSqrt2 = 0.70710678118654752440;
constexpr double kSqrt2Pi = 2.50662827463100050242;

// P. J. Acklam's rational approximation of the normal quantile (relative
// error below 1.15e-9), kept to the published digits: the refinement below
// only needs a start this close.
constexpr double kCentral[6] = {-3.969683028665376e+01, 2.209460984245205e+02,
                                -2.759285104469687e+02, 1.383577518672690e+02,
                                -3.066479806614716e+01, 2.506628277459239e+00};
constexpr double kCentralDen[5] = {-5.447609879822406e+01, 1.615858368580409e+02,
                                   -1.556989798598866e+02, 6.680131188771972e+01,
                                   -1.328068155288572e+01};
constexpr double kTail[6] = {-7.784894002430293e-03, -3.223964580411365e-01,
                             -2.400758277161838e+00, -2.549732539343734e+00,
                             4.374664141464968e+00,  2.938163982698783e+00};
constexpr double kTailDen[4] = {7.784695709041462e-03, 3.224671290700398e-01,
                                2.445134137142996e+00, 3.754408661907416e+00};
constexpr double kTailBreak = 0.02425;

// Lower-tail branch, for q = sqrt(-2 log p).
double tailApproximation(double q) {
  const double num =
      ((((kTail[0] * q + kTail[1]) * q + kTail[2]) * q + kTail[3]) * q + kTail[4]) * q + kTail[5];
  const double den =
      (((kTailDen[0] * q + kTailDen[1]) * q + kTailDen[2]) * q + kTailDen[3]) * q + 1.0;
  return num / den;
}

double acklam(double p) {
  if (p < kTailBreak) return tailApproximation(std::sqrt(-2.0 * std::log(p)));
  if (p > 1.0 - kTailBreak) return -tailApproximation(std::sqrt(-2.0 * std::log1p(-p)));
  const double q = p - 0.5;
  const double r = q * q;
  const double num = (((((kCentral[0] * r + kCentral[1]) * r + kCentral[2]) * r + kCentral[3]) * r +
                       kCentral[4]) * r + kCentral[5]) * q;
  const double den = ((((kCentralDen[0] * r + kCentralDen[1]) * r + kCentralDen[2]) * r +
                       kCentralDen[3]) * r + kCentralDen[4]) * r + 1.0;
  return num / den;
}

}  // namespace

double normalCdf(double z) { return 0.5 * std::erfc(-z * kInvSqrt2); }

double normalQuantile(double p) {
  if (!(p > 0.0 && p < 1.0)) return std::numeric_limits<double>::quiet_NaN();
  const double x = acklam(p);
  // One Halley step on Phi(x) - p: the start's 1e-9 error cubes away, leaving
  // the accuracy of erfc itself.
  const double e = normalCdf(x) - p;
  const double u = e * kSqrt2Pi * std::exp(0.5 * x * x);
  const double refined = x - u / (1.0 + 0.5 * x * u);
  // Far in the tail the density underflows; the start is then the best there is.
  return std::isfinite(refined) ? refined : x;
}

}  // namespace kormavel
