#pragma once
// A plain rendering of the simulation, kept apart from the library's faster
// one: every percentile by a full sort of the sentinel-padded year, every
// probability by a scan of the pairs. The library must agree with it bit for bit.

#include <array>
#include <cstdint>
#include <ostream>

#include "PowerCurves.h"

namespace simvela {

// Test names show the design.
inline void PrintTo(const Design& d, std::ostream* os)
{
    *os << "m " << d.samplingInterval << " c " << d.completeness << " cv " << d.populationCV
        << " rho " << d.autocorrelation << " R " << d.seasonalityRatio << " b " << d.bias << " mcv "
        << d.measurementCV << " A " << d.annualStandard << " D " << d.dailyStandard << " p "
        << d.dailyPercentile;
}

}  // namespace simvela

namespace reference {

using DailyTable = std::array<std::array<double, 3>, 365>;

struct PeriodStatistics {
    std::array<double, 3> annualMeans;
    std::array<double, 4> truePercentiles;
};

PeriodStatistics SimulateTruePeriod(double autocorrelation, int32_t levelIndex, double populationCV,
                                    double seasonalityRatio, DailyTable& trueDailyValues,
                                    double dailyPercentile);

struct Measured {
    std::array<int32_t, 3> sampleCounts;
    std::array<double, 4> lowBiasMeans;
    std::array<double, 4> highBiasMeans;
    std::array<double, 4> lowBiasPercentiles;
    std::array<double, 4> highBiasPercentiles;
};

Measured SampleAndMeasure(double measurementCV, double bias, double completeness,
                          int32_t samplingInterval, const DailyTable& normalizedDailyValues,
                          double dailyPercentile);

using simvela::Design;

// The eight arrays of the output block, in parameter order.
using Curves = std::array<std::array<double, 102>, 8>;

Curves Simvela(const Design& design);

// The library's entry point on the same design.
Curves LibrarySimvela(const Design& design);

// The program's default design and the heaviest one its input ranges allow.
Design DefaultDesign();
Design HeaviestDesign();

}  // namespace reference
