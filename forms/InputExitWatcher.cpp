#include "InputExitWatcher.h"

#include "FocusedWheel.h"
#include "LengthLimit.h"
#include "Messages.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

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

// The refused text selected, as Tab selects the text of the input it enters,
// so that what the user types next replaces it.
void focusWithTextSelected(QLineEdit* input)
{
    input->setFocus(Qt::OtherFocusReason);
    input->selectAll();
}

}  // namespace

InputExitWatcher::InputExitWatcher(QWidget* form, std::vector<QLineEdit*> inputs,
                                   std::function<void(int index)> runExitHandler, const bool& resetting)
    : form(form), inputs(std::move(inputs)), runExitHandler(std::move(runExitHandler)), resetting(resetting)
{
    for (size_t i = 0; i < this->inputs.size(); ++i)
        indexes.insert(this->inputs[i], static_cast<int>(i));
    // A user's press reaches the form's window-system window before any widget
    // takes the focus, and the application sees it there first.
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
    focusWithTextSelected(input);
}

bool InputExitWatcher::leaveFocusedInputIn(const QWidget* area)
{
    if (busy)
        return true;
    QLineEdit* from = focusedInput();
    if (!from || !area || !area->isAncestorOf(from))
        return true;
    if (runExitTest(indexOf(from)) != Exit::Passed)
        return false;
    testedBeforeMove(from);
    return true;
}

bool InputExitWatcher::valuesPassTheirTests(const std::vector<int>& indexes)
{
    // A widget's place in the window's focus chain is its place in the tab order.
    QWidget* window = form->window();
    QHash<const QWidget*, int> place;
    int places = 0;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        place.insert(w, places++);
    std::vector<int> order = indexes;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return place.value(input(a), places) < place.value(input(b), places);
    });
    for (const int index : order) {
        const Exit exit = runExitTest(index);
        if (exit == Exit::Passed)
            continue;
        if (exit == Exit::Refused)
            bringBack(input(index));
        return false;
    }
    return true;
}

void InputExitWatcher::testedBeforeMove(QLineEdit* input)
{
    tested = input;
    // The move happens within the event that asked for the test, or not at all.
    QTimer::singleShot(0, this, [this, input] {
        if (tested == input)
            tested = nullptr;
    });
}

void InputExitWatcher::returnAfterMove(QLineEdit* input)
{
    returning = input;
    QTimer::singleShot(0, this, [this] {
        QLineEdit* input = returning;
        returning = nullptr;
        bringBack(input);
    });
}

void InputExitWatcher::bringBack(QLineEdit* input)
{
    if (!input)
        return;
    const QScopedValueRollback<bool> moving(busy, true);
    // A page of a tab control sits in the control's stack of pages.
    for (QWidget* page = input; !page->isWindow(); page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack->isWindow() ? nullptr : stack->parentWidget());
        const int index = tabs ? tabs->indexOf(page) : -1;
        if (index >= 0 && tabs->isTabVisible(index))
            tabs->setCurrentIndex(index);
    }
    if (input->isVisible())
        focusWithTextSelected(input);
}

QLineEdit* InputExitWatcher::focusedInput() const
{
    // The window's own focus widget: once a message box has closed, the
    // window system may not have made the form active again yet.
    const int index = indexOf(form->focusWidget());
    return index < 0 ? nullptr : input(index);
}

InputExitWatcher::Exit InputExitWatcher::runExitTest(int index)
{
    const QScopedValueRollback<bool> testing(busy, true);
    refused = false;
    try {
        runExitHandler(index);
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
        if (watched->isWindowType() && watched == form->window()->windowHandle())
            return pointerPressed(static_cast<QSinglePointEvent*>(event));
        return dropsCancelledPress(watched);
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        return tabPressed(watched, key->key(), key->modifiers());
    }
    case QEvent::FocusOut:
        return focusLeft(watched, static_cast<const QFocusEvent*>(event)->reason());
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // A drop changes the text without the focus passing through the input.
        if (indexOf(watched) < 0)
            return false;
        static_cast<QDropEvent*>(event)->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return true;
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
    QWidget* window = form->window();
    QWidget* hit = window->childAt(event->position().toPoint());
    QWidget* to = focusTaker(hit ? hit : window, policy);
    if (!to || to == from)
        return false;

    const Exit exit = runExitTest(indexOf(from));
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
    if (runExitTest(indexOf(from)) == Exit::Refused)
        return true;
    testedBeforeMove(from);
    return false;
}

bool InputExitWatcher::focusLeft(QObject* watched, Qt::FocusReason reason)
{
    const int index = indexOf(watched);
    if (index < 0 || busy || resetting)
        return false;
    QLineEdit* from = input(index);
    // Tested before this move already, or refused and about to get the focus back.
    if (from == tested || from == returning) {
        tested = nullptr;
        return false;
    }
    // Another window taking the focus or a pop-up opening does not leave the input.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    QWidget* to = QApplication::focusWidget();
    if (!to || to->window() != form->window())
        return false;

    const Exit exit = runExitTest(index);
    if (exit != Exit::Passed && reason == Qt::MouseFocusReason) {
        // The press that moved the focus is still on its way to the control.
        cancelledPressTarget = to;
        QTimer::singleShot(0, this, [this] { cancelledPressTarget = nullptr; });
    }
    if (exit != Exit::Refused)
        return false;
    returnAfterMove(from);
    // The input has the focus again: the focus-out it no longer has must not reach it.
    return true;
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

std::unique_ptr<InputExitWatcher> forms::WatchRangeTestedInputs(QWidget* form, std::vector<QLineEdit*> inputs,
                                                                std::function<void(int index)> runExitHandler,
                                                                QTabWidget* pageTabs, QWidget* scrollArea,
                                                                const bool& resetting)
{
    for (QLineEdit* input : inputs) {
        RefuseTextsLongerThan(input, InputMaxLength);
        input->setAcceptDrops(false);
    }
    pageTabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    WheelOnlyWhenFocused(pageTabs->tabBar());
    scrollArea->setFocusPolicy(Qt::NoFocus);
    return std::make_unique<InputExitWatcher>(form, std::move(inputs), std::move(runExitHandler), resetting);
}
