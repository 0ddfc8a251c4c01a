#pragma once
// The ways, besides typing and leaving with Tab or the mouse, by which the
// focus leaves an input or its text changes: keys that turn a page, the
// program, assistive technology, a drop. Both programs' tests use them.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include "Messages.h"

// A click as the window system delivers it, to whatever lies under the pointer.
inline void clickThroughWindow(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(widget->rect().center())));
}

// Takes the focus from edit: "Tab", "Backtab", "Ctrl+PageDown", "Ctrl+PageUp"
// or "Ctrl+Tab" pressed in it, "a click" on other (through the window, as a
// user's arrives), "a page turned by the program" (tabs turned to page), or
// "focus set by assistive technology" (on other).
inline void moveFocusAway(QLineEdit* edit, const QString& move, QTabWidget* tabs, int page, QWidget* other)
{
    if (move == "Tab")
        QTest::keyClick(edit, Qt::Key_Tab);
    else if (move == "Backtab")
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (move == "a click")
        clickThroughWindow(other);
    else if (move == "Ctrl+PageDown")
        QTest::keyClick(edit, Qt::Key_PageDown, Qt::ControlModifier);
    else if (move == "Ctrl+PageUp")
        QTest::keyClick(edit, Qt::Key_PageUp, Qt::ControlModifier);
    else if (move == "Ctrl+Tab")
        QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    else if (move == "a page turned by the program")
        tabs->setCurrentIndex(page);
    else
        QAccessible::queryAccessibleInterface(other)->actionInterface()->doAction(
            QAccessibleActionInterface::setFocusAction());
    // A refused value gets the focus back once the move has ended.
    QTest::qWait(20);
}

// A refused input holds the focus with its whole text selected, as Tab into it
// would leave it, so that the next key typed replaces the text.
inline void verifyRefusedTextSelected(QLineEdit* edit)
{
    const QString refused = edit->text();
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), refused);
    QTest::keyClick(edit, Qt::Key_7);
    QCOMPARE(edit->text(), QString("7"));
}

// Replaces an input's whole text without the focus passing through it: from
// code, or as assistive technology edits it.
inline void setTextWithoutFocus(QLineEdit* edit, const QString& text, bool assistiveTechnology)
{
    if (assistiveTechnology)
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->replaceText(0, edit->text().size(), text);
    else
        edit->setText(text);
}

// Presses a button as assistive technology does, which reaches buttons on
// hidden pages too, and waits for its click.
inline void pressWithAssistiveTechnology(QAbstractButton* button)
{
    bool clicked = false;
    const QObject watch;  // ends the connection however the wait ends
    QObject::connect(button, &QAbstractButton::clicked, &watch, [&clicked] { clicked = true; });
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(clicked);
}

// Sends text to an input by each route assistive technology has for it: a new
// value, an insertion, a deletion and a replacement, one after the other.
inline void sendByAssistiveTechnology(QLineEdit* edit, const QString& text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible != nullptr && accessible->editableTextInterface() != nullptr);
    accessible->setText(QAccessible::Value, text);
    accessible->editableTextInterface()->insertText(0, text);
    accessible->editableTextInterface()->deleteText(0, int(edit->text().size()));
    accessible->editableTextInterface()->replaceText(0, int(edit->text().size()), text);
}

// Drags text over a widget and drops it there, each event sent to the widget
// itself; true when the widget took any of them.
inline bool dropText(QWidget* target, const QString& text)
{
    QMimeData dropped;
    dropped.setText(text);
    const QPoint pos = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pos, actions, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent over(pos, actions, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &over);
    QDropEvent drop(QPointF(pos), actions, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() || over.isAccepted() || drop.isAccepted();
}

// The ways to a refusal, a row each: typed, then each move of moveFocusAway,
// or set without the focus and then "Update Graph" pressed.
inline void addRefusalRoutes()
{
    QTest::addColumn<QString>("route");
    for (const char* route : {"Tab", "Backtab", "a click", "Ctrl+PageDown", "a page turned by the program",
                              "focus set by assistive technology", "Update Graph"})
        QTest::newRow(route) << QString(route);
}

// Puts text into edit by one of those routes, to be refused.
inline void refuseByRoute(const QString& route, QLineEdit* edit, const QString& text, QWidget* update,
                          QTabWidget* tabs, int page, QWidget* other)
{
    if (route == "Update Graph") {
        update->setFocus();
        setTextWithoutFocus(edit, text, false);
        clickThroughWindow(update);
        QTest::qWait(20);
        return;
    }
    clickThroughWindow(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    moveFocusAway(edit, route, tabs, page, other);
}

// A table of texts set without the focus passing through their inputs, and
// the input that "Update Graph" of the design then refuses first, with its
// message; each row once with the texts set from code, once by assistive
// technology.
inline void addRefusedAtUpdateColumns()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("assistiveTechnology");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("message");
}

inline void addRefusedAtUpdateRows(const char* tag, int design, const QStringList& inputs, const QStringList& texts,
                                   const QString& refused, const QString& message)
{
    for (const bool assistiveTechnology : {false, true}) {
        QTest::addRow("%s%s", tag, assistiveTechnology ? ", by assistive technology" : "")
            << design << inputs << texts << assistiveTechnology << refused << message;
    }
}

// One row of that table.
struct RefusedAtUpdate {
    int design;
    QStringList inputs;
    QStringList texts;
    bool assistiveTechnology;
    QString refused;
    QString message;

    static RefusedAtUpdate currentRow()
    {
        QFETCH(int, design);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, texts);
        QFETCH(bool, assistiveTechnology);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        return {design, inputs, texts, assistiveTechnology, refused, message};
    }

    QLineEdit* input(const QWidget* form, const QString& name) const { return form->findChild<QLineEdit*>(name); }

    // Sets the texts while the focus waits on the update's button, so that no
    // input is left before the update.
    void setTexts(QWidget* button) const
    {
        button->setFocus();
        for (int i = 0; i < inputs.size(); ++i) {
            QLineEdit* edit = input(button->window(), inputs[i]);
            setTextWithoutFocus(edit, texts[i], assistiveTechnology);
            QCOMPARE(edit->text(), texts[i]);
        }
    }

    // The first input out of range in tab order has shown its message, holds
    // the focus, in view, and every text stays as it was set.
    void verifyRefused(const platform::RecordingMessageService& messages, const QWidget* form) const
    {
        QCOMPARE(int(messages.entries.size()), 1);
        QCOMPARE(int(messages.entries[0].kind), int(platform::RecordingMessageService::Kind::ErrorBox));
        QCOMPARE(messages.entries[0].text, message);
        QCOMPARE(QApplication::focusWidget(), input(form, refused));
        QVERIFY(input(form, refused)->isVisible());
        for (int i = 0; i < inputs.size(); ++i)
            QCOMPARE(input(form, inputs[i])->text(), texts[i]);
    }
};

inline QString outOfBoundsMessage(const char* field, const char* bounds)
{
    return QString("Value for %1 out of bounds.  Please enter a value between %2").arg(field, bounds);
}

// Counts how often a widget is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};
