#pragma once
// Runs a form's exit test of a range-tested input when the keyboard focus is
// about to leave it, so that a refused value keeps the focus and cancels the
// move that the user started.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QSinglePointEvent;
class QTabWidget;
class QWidget;

// Runs an input's exit handler whenever the focus leaves it for another
// control of the form, whatever moved it: keys, shortcuts, the mouse, a page
// turned away, assistive technology, the program. A mouse press (or wheel) on
// a control that takes the focus and Tab/Backtab are tested before the focus
// moves, so a refused value swallows the press or key; every other move is
// tested as the input loses the focus, and a refused value takes the focus
// back, with the input's page turned into view again. Only other windows,
// pop-ups and closing leave an input untested, and moves made while the form
// resets its inputs. A command that moves the focus asks leaveFocusedInputIn
// first; one that uses the values asks valuesPassTheirTests.
class InputExitWatcher final : public QObject {
public:
    // runExitHandler(i) runs the exit handler of inputs[i]; a handler that
    // refuses the value calls putFocusBack, one whose text does not convert
    // throws. While resetting is true, moves of the focus run no test.
    InputExitWatcher(QWidget* form, std::vector<QLineEdit*> inputs, std::function<void(int index)> runExitHandler,
                     const bool& resetting);
    ~InputExitWatcher() override;

    QLineEdit* input(int index) const { return inputs[static_cast<size_t>(index)]; }
    // Gives the focus back to an input whose value the exit handler refused,
    // its text selected; the move that the user started does not happen.
    void putFocusBack(QLineEdit* input);

    // Runs the exit test of the input that has the focus before a command
    // hides area (a tab page it turns away from): only an input inside area
    // loses the focus, so only it is tested. False when the value was refused
    // or did not convert (the box has been shown) and the command must not run.
    bool leaveFocusedInputIn(const QWidget* area);

    // The guard behind every way a text can change without the focus passing
    // through its input (a drop, assistive technology, the program): runs the
    // exit tests of the given inputs in the window's tab order before a command
    // uses their values. The first that refuses its value (or whose text does
    // not convert) has shown its box and holds the focus, its page in view;
    // false then, and the command must not go on.
    bool valuesPassTheirTests(const std::vector<int>& indexes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Exit { Passed, Refused, Failed };

    int indexOf(const QObject* object) const { return indexes.value(object, -1); }
    QLineEdit* focusedInput() const;
    Exit runExitTest(int index);
    bool pointerPressed(QSinglePointEvent* event);
    bool tabPressed(QObject* watched, int key, Qt::KeyboardModifiers modifiers);
    bool focusLeft(QObject* watched, Qt::FocusReason reason);
    bool dropsCancelledPress(QObject* watched);
    // The input's exit test has run for the move about to happen.
    void testedBeforeMove(QLineEdit* input);
    // Gives the focus back to a refused input once the move that took it away
    // has ended (turning a page away hides the input after the focus left it).
    void returnAfterMove(QLineEdit* input);
    void bringBack(QLineEdit* input);

    QWidget* form;
    std::vector<QLineEdit*> inputs;
    std::function<void(int)> runExitHandler;
    const bool& resetting;
    QHash<const QObject*, int> indexes;
    // Set while an exit handler runs or the focus is being put back: a message
    // box taking the focus and giving it back must not start another test.
    bool busy = false;
    bool refused = false;
    // The control whose pending mouse press a failed test cancels.
    QPointer<QWidget> cancelledPressTarget;
    // Already tested for the move under way: its focus-out runs no second test.
    QPointer<QLineEdit> tested;
    // Refused while the focus was leaving it: to be given the focus back.
    QPointer<QLineEdit> returning;
};

namespace forms {

// The watcher of a form's range-tested inputs, with the habits that go with
// it: an input refuses an over-long text and takes no drops (a drop changes
// the text without the focus passing through the input); a click on a page
// tab takes the focus, so that leaving an input for another page is tested,
// while the wheel turns the pages only once they have the focus; the
// scrolling area around the pages is no control, so a click on a label or
// between controls leaves the focus where it is.
std::unique_ptr<InputExitWatcher> WatchRangeTestedInputs(QWidget* form, std::vector<QLineEdit*> inputs,
                                                         std::function<void(int index)> runExitHandler,
                                                         QTabWidget* pageTabs, QWidget* scrollArea,
                                                         const bool& resetting);

}  // namespace forms
