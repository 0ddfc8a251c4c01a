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

// Watches the user's moves of the focus from one of the form's inputs to
// another control of the form: a mouse press (or wheel) on a control that takes
// the focus, or Tab/Backtab. It runs the input's exit handler before the focus
// moves, so a refused value abandons the move and swallows the press or key
// that started it. A move by the mouse that it did not see coming (a press sent
// straight to a widget) is tested when the input loses the focus, and the press
// dropped. Moves made by the program itself, other windows, pop-ups and closing
// run no test; a command that moves the focus asks leaveFocusedInputIn first.
class InputExitWatcher final : public QObject {
public:
    // runExitHandler(i) runs the exit handler of inputs[i]; a handler that
    // refuses the value calls putFocusBack, one whose text does not convert throws.
    InputExitWatcher(QWidget* form, std::vector<QLineEdit*> inputs, std::function<void(int index)> runExitHandler);
    ~InputExitWatcher() override;

    QLineEdit* input(int index) const { return inputs[static_cast<size_t>(index)]; }
    // Gives the focus back to an input whose value the exit handler refused;
    // the move that the user started does not happen.
    void putFocusBack(QLineEdit* input);

    // Runs the exit test of the input that has the focus before a command
    // hides area (a tab page it turns away from): only an input inside area
    // loses the focus, so only it is tested. False when the value was refused
    // or did not convert (the box has been shown) and the command must not run.
    bool leaveFocusedInputIn(const QWidget* area);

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

    QWidget* form;
    std::vector<QLineEdit*> inputs;
    std::function<void(int)> runExitHandler;
    QHash<const QObject*, int> indexes;
    // Set while an exit handler runs or the focus is being put back: a message
    // box taking the focus and giving it back must not start another test.
    bool busy = false;
    bool refused = false;
    // The control whose pending mouse press a failed test cancels.
    QPointer<QWidget> cancelledPressTarget;
};

namespace forms {

// The watcher of a form's range-tested inputs, with the habits that go with
// it: an input refuses an over-long text; a click on a page tab takes the
// focus, so that leaving an input for another page is tested, while the wheel
// turns the pages only once they have the focus; the scrolling area around
// the pages is no control, so a click on a label or between controls leaves
// the focus where it is.
std::unique_ptr<InputExitWatcher> WatchRangeTestedInputs(QWidget* form, std::vector<QLineEdit*> inputs,
                                                         std::function<void(int index)> runExitHandler,
                                                         QTabWidget* pageTabs, QWidget* scrollArea);

}  // namespace forms
