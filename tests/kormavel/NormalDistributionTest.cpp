#include "NormalDistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using kormavel::normalCdf;
using kormavel::normalQuantile;

// Reference quantiles computed with mpmath at 50 digits (root of ncdf(x) = p),
// rounded to 20 significant digits.
struct KnownQuantile {
  double p;
  double z;
};
constexpr KnownQuantile kKnown[] = {
    {1e-300, -37.047096299361199237},
    {1e-10, -6.3613409024040562047},
    {0.01, -2.3263478740408411009},
    {0.02425, -1.9729610513118848503},  // where the start switches branches
    {0.05, -1.6448536269514727149},
    {0.2, -0.84162123357291420518},
    {0.5, 0.0},
    {0.8, 0.84162123357291420518},
    {0.975, 1.9599639845400542355},
    {0.999, 3.0902323061678135415},
};

TEST(NormalQuantile, MatchesHighPrecisionReference) {
  for (const auto& k : kKnown) {
    SCOPED_TRACE(k.p);
    EXPECT_NEAR(normalQuantile(k.p), k.z, 4e-15 * std::max(1.0, std::fabs(k.z)));
  }
}

TEST(NormalQuantile, InvertsTheDistributionFunction) {
  // Lower half only: above 0.5 the spacing of doubles near 1 limits any inverse.
  // Rounding z to a double alone moves Phi(z) by about z^2 * 1.1e-16 relative,
  // so that is the floor of any round trip in the tail.
  for (double p = 1e-12; p <= 0.5; p *= 1.37) {
    SCOPED_TRACE(p);
    const double z = normalQuantile(p);
    EXPECT_NEAR(normalCdf(z), p, (2e-15 + 4e-16 * z * z) * p);
  }
}

TEST(NormalQuantile, OutsideTheOpenUnitIntervalIsNaN) {
  for (double p : {0.0, 1.0, -0.5, 1.5, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(std::isnan(normalQuantile(p)));
  }
}

}  // namespace
