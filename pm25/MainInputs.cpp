#include "Main.h"

#include "Conversions.h"
#include "Messages.h"
#include "ui_Main.h"

#include <QLineEdit>
#include <vector>

namespace {

enum class Conversion { Real, Integer };
enum class UpperBound { Inclusive, Exclusive };

// What one kind of input accepts and the two messages that refuse it. The
// bounds are written as they are printed in the messages: each compares as
// the double nearest it, so a value typed exactly as a bound passes.
struct InputKind {
    Conversion conversion;
    double lowest;
    double highest;
    UpperBound upper;
    const char* emptyMessage;
    const char* outOfRangeMessage;
    // One design whose empty-text message prints its bound differently (0: none).
    int otherEmptyMessageDesign = 0;
    const char* otherEmptyMessage = nullptr;

    bool accepts(double value) const
    {
        return value >= lowest && (upper == UpperBound::Inclusive ? value <= highest : value < highest);
    }
};

enum Kind {
    TypeIError,
    TypeIIError,
    AnnualStandard,
    DailyStandard,
    DailyPercentile,
    Ratio,
    PopulationCV,
    AutoCorrelation,
    Sampling,
    Completeness,
    Bias,
    MeasurementCV,
    AqiTypeIError,
    AqiTypeIIError,
    AqiDailyActionLimit,
    AqiAnnualBias,
    AqiDailyDrift,
    AqiMeasurementCV,
    KindCount
};

using C = Conversion;
constexpr auto Inclusive = UpperBound::Inclusive;

// The messages are the program's own, blanks included: the daily percentile's
// names "Daily Standard" and the AQI Type I error's says "Type 1 Error".
const InputKind inputKinds[KindCount] = {
    /* TypeIError */
    {C::Real, 0.01, 0.5, Inclusive, "Please enter a value between 0.01 and 0.5",
     "Value for Type I Error out of bounds.  Please enter a value between 0.01 and 0.5"},
    /* TypeIIError */
    {C::Real, 0.01, 0.5, Inclusive, "Please enter a value between 0.01 and 0.5",
     "Value for Type II Error out of bounds.  Please enter a value between 0.01 and 0.5"},
    /* AnnualStandard */
    {C::Real, 5, 100, Inclusive, "Please enter a value between 5 and 100",
     "Value for Annual Average Action Limit out of bounds.  Please enter a value between 5 and 100"},
    /* DailyStandard */
    {C::Real, 15, 100, Inclusive, "Please enter a value between 15 and 100",
     "Value for Daily Standard out of bounds.  Please enter a value between 15 and 100"},
    /* DailyPercentile: the percentile 1 would pick the value one past the last */
    {C::Real, 0.75, 1, UpperBound::Exclusive, "Please enter a value between 0.75 and 1",
     "Value for Daily Standard out of bounds.  Please enter a value between 0.75 and 1"},
    /* Ratio */
    {C::Real, 1, 7.5, Inclusive, "Please enter a value between 1 and 7.5",
     "Value for Ratio out of bounds.  Please enter a value between 1 and 7.5"},
    /* PopulationCV */
    {C::Real, 0.1, 1.5, Inclusive, "Please enter a value between 0.1 and 1.5",
     "Value for Population CV out of bounds.  Please enter a value between 0.1 and 1.5"},
    /* AutoCorrelation */
    {C::Real, 0, .95, Inclusive, "Please enter a value between 0 and .95",
     "Value for Auto Correlation out of bounds.  Please enter a value between 0 and .95"},
    /* Sampling: the integer is compared */
    {C::Integer, 1, 12, Inclusive, "Please enter a value between 1 and 12",
     "Value for Sample Rate out of bounds.  Please enter a value between 1 and 12"},
    /* Completeness */
    {C::Real, .5, 1, Inclusive, "Please enter a value between .5 and 1",
     "Value for Completeness out of bounds.  Please enter a value between .5 and 1"},
    /* Bias */
    {C::Real, 0, .3, Inclusive, "Please enter a value between 0 and .3",
     "Value for Bias out of bounds.  Please enter a value between 0 and .3", 2,
     "Please enter a value between 0 and 0.3"},
    /* MeasurementCV */
    {C::Real, 0, 1, Inclusive, "Please enter a value between 0 and 1",
     "Value for Measurement CV out of bounds.  Please enter a value between 0 and 1"},
    /* AqiTypeIError */
    {C::Real, 0.01, 0.5, Inclusive, "Please enter a value between 0.01 and 0.5",
     "Value for Type 1 Error out of bounds.  Please enter a value between 0.01 and 0.5"},
    /* AqiTypeIIError */
    {C::Real, 0.01, 0.5, Inclusive, "Please enter a value between 0.01 and 0.5",
     "Value for Type II Error out of bounds.  Please enter a value between 0.01 and 0.5"},
    /* AqiDailyActionLimit */
    {C::Real, 5, 500, Inclusive, "Please enter a value between 5 and 500",
     "Value for Daily Action Limit out of bounds.  Please enter a value between 5 and 500"},
    /* AqiAnnualBias */
    {C::Real, 0, .2, Inclusive, "Please enter a value between 0 and .2",
     "Value for Annual Bias out of bounds.  Please enter a value between 0 and .2"},
    /* AqiDailyDrift */
    {C::Real, 0, .2, Inclusive, "Please enter a value between 0 and .2",
     "Value for Daily Drift out of bounds.  Please enter a value between 0 and .2"},
    /* AqiMeasurementCV */
    {C::Real, 0.01, 0.3, Inclusive, "Please enter a value between 0.01 and 0.3",
     "Value for Measurement CV out of bounds.  Please enter a value between 0.01 and 0.3"},
};

struct RangeTestedInput {
    QLineEdit* Ui::TfrmMain::*edit;
    void (TfrmMain::*exitHandler)();
    Kind kind;
    int design;

    const InputKind& accepted() const { return inputKinds[kind]; }
    QString emptyMessage() const
    {
        const InputKind& k = accepted();
        const bool other = k.otherEmptyMessage != nullptr && design == k.otherEmptyMessageDesign;
        return QString::fromLatin1(other ? k.otherEmptyMessage : k.emptyMessage);
    }
};

#define QUORVO_INPUT_ENTRY(input, handler, kind, design) \
    {&Ui::TfrmMain::input, &TfrmMain::handler, kind, design},
const RangeTestedInput rangeTestedInputs[RangeTestedInputCount] = {
    QUORVO_RANGE_TESTED_INPUTS(QUORVO_INPUT_ENTRY)};
#undef QUORVO_INPUT_ENTRY

#define QUORVO_INPUT_INDEX(input, handler, kind, design) input,
enum InputIndex { QUORVO_RANGE_TESTED_INPUTS(QUORVO_INPUT_INDEX) };
#undef QUORVO_INPUT_INDEX

}  // namespace

#define QUORVO_DEFINE_EXIT_HANDLER(input, handler, kind, design) \
    void TfrmMain::handler() { RangeTest(InputIndex::input); }
QUORVO_RANGE_TESTED_INPUTS(QUORVO_DEFINE_EXIT_HANDLER)
#undef QUORVO_DEFINE_EXIT_HANDLER

void TfrmMain::SetUpInputs()
{
    std::vector<QLineEdit*> edits;
    std::vector<void (TfrmMain::*)()> exitHandlers;
    for (const RangeTestedInput& entry : rangeTestedInputs) {
        edits.push_back(ui->*entry.edit);
        exitHandlers.push_back(entry.exitHandler);
    }
    // The wrapping design tab strips keep the same focus habits by themselves.
    exitWatcher = forms::WatchRangeTestedInputs(
        this, edits, [this, exitHandlers](int index) { (this->*exitHandlers.at(size_t(index)))(); },
        ui->PageControlStudy, ui->ScrollBox, clearing);
}

bool TfrmMain::designValuesInRange(const QWidget* page, int k)
{
    // The inputs the update of design k on page reads: the page's shared ones and the design's own.
    std::vector<int> design;
    for (int i = 0; i < RangeTestedInputCount; ++i) {
        const RangeTestedInput& entry = rangeTestedInputs[i];
        if ((entry.design == 0 || entry.design == k) && page->isAncestorOf(exitWatcher->input(i)))
            design.push_back(i);
    }
    return exitWatcher->valuesPassTheirTests(design);
}

void TfrmMain::RangeTest(int input)
{
    const RangeTestedInput& entry = rangeTestedInputs[input];
    const InputKind& kind = entry.accepted();
    QLineEdit* edit = exitWatcher->input(input);
    const QString text = edit->text();
    // A text of blanks is not empty: it fails the conversion below.
    if (text.isEmpty()) {
        platform::ShowErrorBox(entry.emptyMessage());
        exitWatcher->putFocusBack(edit);
        return;
    }
    // A text that does not convert ends the test with the platform's error.
    const double value =
        kind.conversion == Conversion::Integer ? platform::StrToInt(text) : platform::StrToFloat(text);
    if (!kind.accepts(value)) {
        platform::ShowErrorBox(QString::fromLatin1(kind.outOfRangeMessage));
        exitWatcher->putFocusBack(edit);
    }
}
