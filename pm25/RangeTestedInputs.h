/*
 * Keeps one X-macro list from which all of the main window's range-testing code is expanded.
 * Main.h declares one exit handler per line. MainInputs.cpp expands the same list into the table
 * of edit, handler, kind and design, into the InputIndex enum, and into handler bodies that call
 * RangeTest with their own index. Each expansion keeps the list's line order, so an InputIndex
 * value, a table row and an edit's place in the watcher's list agree. designValuesInRange uses the
 * design column to pick a design's inputs plus the shared ones, and page ancestry to keep the
 * NAAQS and AQI shared inputs apart.
 */
#pragma once
// The main window's range-tested inputs: the list of their names and exit
// handlers. InputExitWatcher runs an input's exit handler when the keyboard
// focus is about to leave it.

#include "InputExitWatcher.h"

#include <memory>

// X(input, handler, kind, design), one line per input: the edit's objectName,
// its exit handler, the kind of value it takes (a row of the range table in
// MainInputs.cpp) and its design, 0 for the inputs that all designs share.
// The sampling and measurement handlers of designs 2 to 5 keep design 1's
// lower-case spelling.
#define QUORVO_RANGE_TESTED_INPUTS(X)                                  \
    X(editErrorTypeI, editErrorTypeIExit, TypeIError, 0)               \
    X(editErrorTypeII, editErrorTypeIIExit, TypeIIError, 0)            \
    X(editAnnualStd1, editAnnualStd1Exit, AnnualStandard, 0)           \
    X(editDailyStd1, editDailyStd1Exit, DailyStandard, 1)              \
    X(editDailyStd2, editDailyStd2Exit, DailyStandard, 2)              \
    X(editDailyStd3, editDailyStd3Exit, DailyStandard, 3)              \
    X(editDailyStd4, editDailyStd4Exit, DailyStandard, 4)              \
    X(editDailyStd5, editDailyStd5Exit, DailyStandard, 5)              \
    X(editDailyPct1, editDailyPct1Exit, DailyPercentile, 1)            \
    X(editDailyPct2, editDailyPct2Exit, DailyPercentile, 2)            \
    X(editDailyPct3, editDailyPct3Exit, DailyPercentile, 3)            \
    X(editDailyPct4, editDailyPct4Exit, DailyPercentile, 4)            \
    X(editDailyPct5, editDailyPct5Exit, DailyPercentile, 5)            \
    X(editRatio1, editRatio1Exit, Ratio, 1)                            \
    X(editRatio2, editRatio2Exit, Ratio, 2)                            \
    X(editRatio3, editRatio3Exit, Ratio, 3)                            \
    X(editRatio4, editRatio4Exit, Ratio, 4)                            \
    X(editRatio5, editRatio5Exit, Ratio, 5)                            \
    X(editPopulation1, editPopulation1Exit, PopulationCV, 1)           \
    X(editPopulation2, editPopulation2Exit, PopulationCV, 2)           \
    X(editPopulation3, editPopulation3Exit, PopulationCV, 3)           \
    X(editPopulation4, editPopulation4Exit, PopulationCV, 4)           \
    X(editPopulation5, editPopulation5Exit, PopulationCV, 5)           \
    X(editAutoCorr1, editAutoCorr1Exit, AutoCorrelation, 1)            \
    X(editAutoCorr2, editAutoCorr2Exit, AutoCorrelation, 2)            \
    X(editAutoCorr3, editAutoCorr3Exit, AutoCorrelation, 3)            \
    X(editAutoCorr4, editAutoCorr4Exit, AutoCorrelation, 4)            \
    X(editAutoCorr5, editAutoCorr5Exit, AutoCorrelation, 5)            \
    X(editsampling1, editsampling1Exit, Sampling, 1)                   \
    X(editSampling2, editsampling2Exit, Sampling, 2)                   \
    X(editSampling3, editsampling3Exit, Sampling, 3)                   \
    X(editSampling4, editsampling4Exit, Sampling, 4)                   \
    X(editSampling5, editsampling5Exit, Sampling, 5)                   \
    X(editCompleteness1, editCompleteness1Exit, Completeness, 1)       \
    X(editCompleteness2, editCompleteness2Exit, Completeness, 2)       \
    X(editCompleteness3, editCompleteness3Exit, Completeness, 3)       \
    X(editCompleteness4, editCompleteness4Exit, Completeness, 4)       \
    X(editCompleteness5, editCompleteness5Exit, Completeness, 5)       \
    X(editBias1, editBias1Exit, Bias, 1)                               \
    X(editBias2, editBias2Exit, Bias, 2)                               \
    X(editBias3, editBias3Exit, Bias, 3)                               \
    X(editBias4, editBias4Exit, Bias, 4)                               \
    X(editBias5, editBias5Exit, Bias, 5)                               \
    X(editmeasurement1, editmeasurement1Exit, MeasurementCV, 1)        \
    X(editMeasurement2, editmeasurement2Exit, MeasurementCV, 2)        \
    X(editMeasurement3, editmeasurement3Exit, MeasurementCV, 3)        \
    X(editMeasurement4, editmeasurement4Exit, MeasurementCV, 4)        \
    X(editMeasurement5, editmeasurement5Exit, MeasurementCV, 5)        \
    X(editErrorType1AQI, editErrorType1AQIExit, AqiTypeIError, 0)      \
    X(editErrorType2AQI, editErrorType2AQIExit, AqiTypeIIError, 0)     \
    X(editAQIStd1, editAQIStd1Exit, AqiDailyActionLimit, 0)            \
    X(editAnnualBias1, editAnnualBias1Exit, AqiAnnualBias, 1)          \
    X(editAnnualBias2, editAnnualBias2Exit, AqiAnnualBias, 2)          \
    X(editAnnualBias3, editAnnualBias3Exit, AqiAnnualBias, 3)          \
    X(editAnnualBias4, editAnnualBias4Exit, AqiAnnualBias, 4)          \
    X(editAnnualBias5, editAnnualBias5Exit, AqiAnnualBias, 5)          \
    X(editDailyDrift1, editDailyDrift1Exit, AqiDailyDrift, 1)          \
    X(editDailyDrift2, editDailyDrift2Exit, AqiDailyDrift, 2)          \
    X(editDailyDrift3, editDailyDrift3Exit, AqiDailyDrift, 3)          \
    X(editDailyDrift4, editDailyDrift4Exit, AqiDailyDrift, 4)          \
    X(editDailyDrift5, editDailyDrift5Exit, AqiDailyDrift, 5)          \
    X(editMeasCVAQI1, editMeasCVAQI1Exit, AqiMeasurementCV, 1)         \
    X(editMeasCVAQI2, editMeasCVAQI2Exit, AqiMeasurementCV, 2)         \
    X(editMeasCVAQI3, editMeasCVAQI3Exit, AqiMeasurementCV, 3)         \
    X(editMeasCVAQI4, editMeasCVAQI4Exit, AqiMeasurementCV, 4)         \
    X(editMeasCVAQI5, editMeasCVAQI5Exit, AqiMeasurementCV, 5)

// Each line expands to +1, so the initializer below reads 0 +1 +1 … with one term per input. A
// line added to or removed from the list changes the count with nothing else to edit here.
#define QUORVO_COUNT_INPUT(input, handler, kind, design) +1
// With the list as it stands this is 66: 48 inputs of the NAAQS page (three shared, then nine
// kinds for each of five designs) and 18 of the AQI page (three shared, then three kinds for each
// of five designs). Being constexpr, it sizes the rangeTestedInputs table and bounds the index
// loop in designValuesInRange, so valid indexes run from 0 to 65.
constexpr int RangeTestedInputCount = 0 QUORVO_RANGE_TESTED_INPUTS(QUORVO_COUNT_INPUT);
#undef QUORVO_COUNT_INPUT
