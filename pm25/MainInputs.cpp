#include "Main.h"

#include "Conversions.h"
#include "Messages.h"
#include "ui_Main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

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

QWidget* focusProxyOf(QWidget* w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The widget that takes the focus when w is pressed with the mouse (policy
// ClickFocus) or scrolled over (WheelFocus), found as the application does:
// the first enabled widget from w up to its window whose policy allows it,
// unless the walk meets the widget that has the focus.
QWidget* focusTaker(QWidget* w, Qt::FocusPolicy policy)
{
    for (; w; w = w->parentWidget()) {
        QWidget* proxy = focusProxyOf(w);
        if (w->isEnabled() && (w->focusPolicy() & policy) == policy && (proxy->focusPolicy() & policy) == policy)
            return proxy;
        if (w->isWindow() || proxy->hasFocus())
            return nullptr;
    }
    return nullptr;
}

}  // namespace

#define QUORVO_DEFINE_EXIT_HANDLER(input, handler, kind, design) \
    void TfrmMain::handler() { RangeTest(InputIndex::input); }
QUORVO_RANGE_TESTED_INPUTS(QUORVO_DEFINE_EXIT_HANDLER)
#undef QUORVO_DEFINE_EXIT_HANDLER

void TfrmMain::SetUpInputs()
{
    std::array<QLineEdit*, RangeTestedInputCount> edits{};
    for (int i = 0; i < RangeTestedInputCount; ++i)
        edits[static_cast<size_t>(i)] = ui->*rangeTestedInputs[i].edit;
    exitWatcher = std::make_unique<InputExitWatcher>(this, edits);

    // A tab takes the focus when it is clicked or scrolled, as any other
    // control, so that leaving an input for another page tests the input.
    for (QTabWidget* tabs : {ui->PageControlStudy, ui->PageControl, ui->PageControl2})
        tabs->tabBar()->setFocusPolicy(Qt::WheelFocus);
    // The scrolling area around the pages is no control of its own: a click on
    // a label or between controls leaves the focus where it is.
    ui->ScrollBox->setFocusPolicy(Qt::NoFocus);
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

// ---- InputExitWatcher ----

InputExitWatcher::InputExitWatcher(TfrmMain* form, const std::array<QLineEdit*, RangeTestedInputCount>& inputs)
    : form(form), inputs(inputs)
{
    for (int i = 0; i < RangeTestedInputCount; ++i)
        indexes.insert(inputs[static_cast<size_t>(i)], i);
    // A user's press reaches the main window's window-system window before
    // any widget takes the focus, and the application sees it there first.
    qApp->installEventFilter(this);
}

InputExitWatcher::~InputExitWatcher()
{
    qApp->removeEventFilter(this);
}

void InputExitWatcher::putFocusBack(QLineEdit* input)
{
    const QScopedValueRollback<bool> puttingBack(busy, true);
    refused = true;
    input->setFocus(Qt::OtherFocusReason);
}

QLineEdit* InputExitWatcher::focusedInput() const
{
    // The window's own focus widget: once a message box has closed, the
    // window system may not have made the main window active again yet.
    const int index = indexOf(form->focusWidget());
    return index < 0 ? nullptr : inputs[static_cast<size_t>(index)];
}

InputExitWatcher::Exit InputExitWatcher::runExitHandler(int index)
{
    const QScopedValueRollback<bool> testing(busy, true);
    refused = false;
    try {
        (form->*rangeTestedInputs[index].exitHandler)();
    } catch (const std::exception& error) {
        platform::ReportException(error);
        return Exit::Failed;
    }
    return refused ? Exit::Refused : Exit::Passed;
}

bool InputExitWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // The window receives the user's presses before any widget does.
        if (watched->isWindowType() && watched == form->windowHandle())
            return pointerPressed(static_cast<QSinglePointEvent*>(event));
        return dropsCancelledPress(watched);
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        return tabPressed(watched, key->key(), key->modifiers());
    }
    case QEvent::FocusOut:
        return focusLeft(watched, static_cast<const QFocusEvent*>(event)->reason());
    default:
        return false;
    }
}

bool InputExitWatcher::pointerPressed(QSinglePointEvent* event)
{
    if (busy || QApplication::activePopupWidget())
        return false;
    QLineEdit* from = focusedInput();
    if (!from)
        return false;
    Qt::FocusPolicy policy = Qt::WheelFocus;
    if (event->type() != QEvent::Wheel) {
        if (event->buttons() != event->button())
            return false;  // another button is held: the first press decided
        policy = Qt::ClickFocus;
    }
    QWidget* hit = form->childAt(event->position().toPoint());
    QWidget* to = focusTaker(hit ? hit : form, policy);
    if (!to || to == from)
        return false;

    const Exit exit = runExitHandler(indexOf(from));
    if (exit == Exit::Refused)
        return true;
    {
        const QScopedValueRollback<bool> moving(busy, true);
        to->setFocus(Qt::MouseFocusReason);
    }
    // A text that does not convert lets the focus go, but the error report
    // cancels the click, as every modal box does.
    return exit == Exit::Failed;
}

bool InputExitWatcher::tabPressed(QObject* watched, int key, Qt::KeyboardModifiers modifiers)
{
    if (busy || (key != Qt::Key_Tab && key != Qt::Key_Backtab))
        return false;
    // Alt or Meta with Tab belongs to the window system; Ctrl+Tab turns the
    // page of a tab control, which moves the focus too.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    QLineEdit* from = focusedInput();
    if (!from || watched != from)
        return false;
    // A text that does not convert lets the key move the focus on.
    return runExitHandler(indexOf(from)) == Exit::Refused;
}

bool InputExitWatcher::focusLeft(QObject* watched, Qt::FocusReason reason)
{
    if (busy)
        return false;
    const int index = indexOf(watched);
    // Only moves the user makes; Tab and presses on the window were tested before they moved it.
    if (index < 0 || (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason))
        return false;
    QWidget* to = QApplication::focusWidget();
    if (!to || to->window() != form)
        return false;

    const Exit exit = runExitHandler(index);
    if (exit != Exit::Passed && reason == Qt::MouseFocusReason) {
        // The press that moved the focus is still on its way to the control.
        cancelledPressTarget = to;
        QTimer::singleShot(0, this, [this] { cancelledPressTarget = nullptr; });
    }
    // The input has the focus again: the focus-out it no longer has must not reach it.
    return exit == Exit::Refused;
}

bool InputExitWatcher::dropsCancelledPress(QObject* watched)
{
    if (!cancelledPressTarget || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != cancelledPressTarget && !cancelledPressTarget->isAncestorOf(widget))
        return false;
    cancelledPressTarget = nullptr;
    return true;
}
