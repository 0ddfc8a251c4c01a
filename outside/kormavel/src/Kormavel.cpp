#include "Kormavel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "NormalDistribution.h"

namespace {

constexpr int kLength = KORMAVEL_ARRAY_LENGTH;
constexpr int kGridPoints = 101;
constexpr int kLimitIndex = 101;
constexpr double kNull = KORMAVEL_NULL_VALUE;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The grid runs from where the higher curve reaches kEndTail to where the lower
// one reaches 1 - kEndTail, so the whole rise of both curves is on the graph.
// The tails shrink to half of alpha and beta when those are smaller, so the
// grid always lies strictly outside both gray-zone limits.
constexpr double kEndTail = 0.01;
// A curve levels off at Phi(1/CV), so with a large CV it may never reach
// 1 - kEndTail, or only far out. The grid ends at most this many times the
// distance from its start to the farther limit beyond that limit, which keeps
// the gray zone a readable part of the graph.
constexpr double kEndSpanFactor = 2.0;

using Array = double[kLength];

// True concentration at which the curve with scale 1 + d (factor) reaches the
// probability whose normal quantile is z; infinite when it never does.
double crossing(double limit, double factor, double cv, double z) {
  const double shrink = 1.0 - cv * z;
  return shrink > 0.0 ? limit / (factor * shrink) : kInfinity;
}

double exceedance(double x, double limit, double factor, double cv) {
  return kormavel::normalCdf((1.0 - limit / (x * factor)) / cv);
}

bool usable(double v) { return std::isfinite(v) && v > 0.0; }

// Fills the three arrays; false when the inputs admit no result.
bool decisionCurves(double alpha, double beta, double annualBias, double cv, double dailyDrift,
                    double limit, Array& x, Array& curve1, Array& curve2) {
  for (double v : {alpha, beta, annualBias, cv, dailyDrift, limit})
    if (!std::isfinite(v)) return false;
  if (!(limit > 0.0 && cv > 0.0 && alpha > 0.0 && alpha < 1.0 && beta > 0.0 && beta < 1.0))
    return false;
  const double bias = annualBias + dailyDrift;
  const double lowFactor = 1.0 - bias;
  const double highFactor = 1.0 + bias;
  if (!(usable(lowFactor) && usable(highFactor))) return false;

  using kormavel::normalQuantile;
  // z(1 - p) is taken as -z(p): 1 - p would lose digits of a small p.
  const double lower = crossing(limit, highFactor, cv, normalQuantile(alpha));
  const double upper = crossing(limit, lowFactor, cv, -normalQuantile(beta));
  if (!(usable(lower) && usable(upper))) return false;

  const double startTail = std::min({kEndTail, 0.5 * alpha, 0.5 * (1.0 - beta)});
  const double endTail = std::min({kEndTail, 0.5 * beta, 0.5 * (1.0 - alpha)});
  const double first = std::min(lower, upper);
  const double last = std::max(lower, upper);
  const double start =
      crossing(limit, std::max(lowFactor, highFactor), cv, normalQuantile(startTail));
  const double end =
      std::min(crossing(limit, std::min(lowFactor, highFactor), cv, -normalQuantile(endTail)),
               last + kEndSpanFactor * (last - start));
  // Only a CV so small that the curves are steps to machine precision, or
  // values near the end of the double range, fail to bracket.
  if (!(usable(start) && usable(end) && start < first && end > last)) return false;

  // The step first: span * i would overflow for limits near the top of the
  // double range although every grid point is finite.
  const double step = (end - start) / (kGridPoints - 1);
  for (int i = 0; i < kGridPoints; ++i) {
    x[i] = start + step * i;
    if (!std::isfinite(x[i])) return false;
    curve1[i] = exceedance(x[i], limit, lowFactor, cv);
    curve2[i] = exceedance(x[i], limit, highFactor, cv);
  }
  x[kLimitIndex] = kNull;
  curve1[kLimitIndex] = lower;
  curve2[kLimitIndex] = upper;
  return true;
}

void copyOut(const Array& from, double* to) {
  if (to != nullptr) std::copy(from, from + kLength, to);
}

}  // namespace

extern "C" void fnKormavel(double alpha, double beta, double annualBias, double measurementCV,
                           double dailyDrift, double dailyActionLimit, double* x, double* curve1,
                           double* curve2) {
  // Computed aside and copied at the end, so a caller never sees half a
  // result and arrays that alias one another cannot disturb the computation.
  Array gridOut, curve1Out, curve2Out;
  const bool complete = x != nullptr && curve1 != nullptr && curve2 != nullptr;
  if (!complete || !decisionCurves(alpha, beta, annualBias, measurementCV, dailyDrift,
                                   dailyActionLimit, gridOut, curve1Out, curve2Out)) {
    std::fill(gridOut, gridOut + kLength, kNull);
    std::fill(curve1Out, curve1Out + kLength, kNull);
    std::fill(curve2Out, curve2Out + kLength, kNull);
  }
  copyOut(gridOut, x);
  copyOut(curve1Out, curve1);
  copyOut(curve2Out, curve2);
}
