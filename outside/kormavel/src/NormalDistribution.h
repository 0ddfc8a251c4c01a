#pragma once

namespace kormavel {

// Standard normal distribution function.
double normalCdf(double z);

// Its inverse for 0 < p < 1 (NaN otherwise), to about one unit in the last
// place of the distribution function it inverts.
double normalQuantile(double p);

}  // namespace kormavel
