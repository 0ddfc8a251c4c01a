#include "Drennic.h"

#include <algorithm>
#include <memory>

#include "CoarseModel.h"
#include "PowerCurves.h"

namespace drennic {

namespace {

// The measurement errors' stream starts from words of its own, so its draws
// never repeat those of the true periods (which start at the default seed).
constexpr uint32_t MeasurementSeedZ = 4321;
constexpr uint32_t MeasurementSeedW = 8765;

struct Workspace {
    CoarsePeriodSetup periodSetup;
    CoarsePeriodScratch periodScratch;
    CoarsePeriod period;
    MeasurementSetup measurementSetup;
    MeasurementScratch measurementScratch;
    simvela::StatisticData annual;
    simvela::StatisticData daily;
};

int32_t Run(const CoarseDesign& in, double* const outputs[simvela::OutputArrayCount])
{
    const int32_t status = CheckDesign(in);
    if (status != DRENNIC_OK)
        return status;
    for (int32_t a = 0; a < simvela::OutputArrayCount; ++a) {
        if (outputs[a] == nullptr)
            return DRENNIC_UNDEFINED;
    }
    const auto ws = std::make_unique<Workspace>();
    PrepareCoarsePeriod(ws->periodSetup, in);
    PrepareMeasurement(ws->measurementSetup, in);
    // Both streams restart at every call: the same inputs give the same curves,
    // and designs compared side by side see the very same true periods.
    GeneratorState truth = {simvela::DefaultSeedZ, simvela::DefaultSeedW, 0, 0.0};
    GeneratorState errors = {MeasurementSeedZ, MeasurementSeedW, 0, 0.0};
    for (int32_t r = 0; r < simvela::ReplicateCount; ++r) {
        SimulateCoarsePeriod(ws->periodSetup, truth, ws->period, ws->periodScratch);
        const CoarseRatios ratios =
            MeasureCoarsePeriod(ws->measurementSetup, ws->period, errors, ws->measurementScratch);
        // With unequal bias sizes either direction may measure lower.
        simvela::StoreRatioPair(ws->annual, r, std::min(ratios.annualDown, ratios.annualUp),
                                std::max(ratios.annualDown, ratios.annualUp));
        simvela::StoreRatioPair(ws->daily, r, std::min(ratios.dailyDown, ratios.dailyUp),
                                std::max(ratios.dailyDown, ratios.dailyUp));
    }
    if (!simvela::WritePowerCurves(ws->annual, ws->daily, in.annualStandard, in.dailyStandard,
                                   in.typeIError, in.typeIIError, outputs))
        return DRENNIC_UNDEFINED;
    return DRENNIC_OK;
}

}  // namespace

}  // namespace drennic

extern "C" DRENNIC_EXPORT void PlenarDrennic(
    double typeIError, double typeIIError, int32_t popDistribution, double annualStandard,
    double dailyStandard, double dailyPercentile, double ratioA, double ratioB, double populationA,
    double populationB, double autoCorrA, double autoCorrB, int32_t samplingA, int32_t samplingB,
    double completenessA, double completenessB, double biasA, double biasB, double measurementA,
    double measurementB, double phaseShift, double corr25, double avgRatio,
    double* annualProbLowBias, double* annualX1, double* annualProbHighBias, double* annualX2,
    double* dailyProbLowBias, double* dailyX1, double* dailyProbHighBias, double* dailyX2,
    int32_t* status)
{
    using namespace drennic;
    if (status == nullptr)
        return;
    double* const outputs[] = {annualProbLowBias, annualX1, annualProbHighBias, annualX2,
                               dailyProbLowBias,  dailyX1,  dailyProbHighBias,  dailyX2};
    const CoarseDesign design = {
        typeIError,    typeIIError,   popDistribution, annualStandard, dailyStandard,
        dailyPercentile, ratioA,      ratioB,          populationA,    populationB,
        autoCorrA,     autoCorrB,     samplingA,       samplingB,      completenessA,
        completenessB, biasA,         biasB,           measurementA,   measurementB,
        phaseShift,    corr25,        avgRatio};
    try {
        *status = Run(design, outputs);
    } catch (...) {
        // Working storage could not be obtained; nothing may cross the C boundary.
        *status = DRENNIC_UNDEFINED;
    }
    if (*status != DRENNIC_OK)
        simvela::WriteNullResult(outputs);
}
