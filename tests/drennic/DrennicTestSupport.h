#pragma once
// Inputs of one design with the defaults a planner meets in the program, and
// the result of calling the export on them.

#include <array>
#include <cstdint>

#include "Drennic.h"

namespace drennic_test {

struct Inputs {
    double typeIError = 0.05;
    double typeIIError = 0.05;
    int32_t popDistribution = 1;
    double annualStandard = 40.0;
    double dailyStandard = 100.0;
    double dailyPercentile = 0.98;
    double ratioA = 7.0;
    double ratioB = 5.3;
    double populationA = 0.6;
    double populationB = 0.8;
    double autoCorrA = 0.0;
    double autoCorrB = 0.0;
    int32_t samplingA = 6;
    int32_t samplingB = 6;
    double completenessA = 0.75;
    double completenessB = 0.75;
    double biasA = 0.1;
    double biasB = 0.1;
    double measurementA = 0.1;
    double measurementB = 0.1;
    double phaseShift = 0.0;
    double corr25 = 0.0;
    double avgRatio = 0.5;
};

// No bias, no measurement error, every day kept.
inline Inputs PerfectDesign()
{
    Inputs in;
    in.biasA = in.biasB = 0.0;
    in.measurementA = in.measurementB = 0.0;
    in.samplingA = in.samplingB = 1;
    in.completenessA = in.completenessB = 1.0;
    return in;
}

constexpr double Stale = -12345.0;

struct Result {
    std::array<std::array<double, DRENNIC_ARRAY_LENGTH>, 8> arrays;
    int32_t status = -1;
};

inline void Call(const Inputs& in, double* const a[8], int32_t* status)
{
    PlenarDrennic(in.typeIError, in.typeIIError, in.popDistribution, in.annualStandard,
                  in.dailyStandard, in.dailyPercentile, in.ratioA, in.ratioB, in.populationA,
                  in.populationB, in.autoCorrA, in.autoCorrB, in.samplingA, in.samplingB,
                  in.completenessA, in.completenessB, in.biasA, in.biasB, in.measurementA,
                  in.measurementB, in.phaseShift, in.corr25, in.avgRatio, a[0], a[1], a[2], a[3],
                  a[4], a[5], a[6], a[7], status);
}

// Every array starts stale, so an element the call leaves alone shows.
inline Result Compute(const Inputs& in)
{
    Result r;
    for (auto& a : r.arrays)
        a.fill(Stale);
    double* const a[8] = {r.arrays[0].data(), r.arrays[1].data(), r.arrays[2].data(),
                          r.arrays[3].data(), r.arrays[4].data(), r.arrays[5].data(),
                          r.arrays[6].data(), r.arrays[7].data()};
    Call(in, a, &r.status);
    return r;
}

}  // namespace drennic_test
