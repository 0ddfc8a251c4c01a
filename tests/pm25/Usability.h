#pragma once
// Checks that both programs' form tests share: what assistive technology reads
// out for an edit box, the keys a focused push button takes, where Tab leads,
// and whether an edit shows its text whole.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

namespace usability {

// What a screen reader announces for a control: its accessible name, or else
// the text of the label that names it as its buddy.
inline QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

inline QString withoutColon(QString text)
{
    if (text.endsWith(':'))
        text.chop(1);
    return text.trimmed();
}

inline bool coversRowOf(const QRect& label, const QRect& box)
{
    return label.top() <= box.center().y() && label.bottom() >= box.center().y();
}

// The label that starts a box's row: the leftmost label beside it.
inline QLabel* rowLabel(const QLineEdit* box)
{
    QLabel* found = nullptr;
    for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->geometry().right() < box->x() && coversRowOf(label->geometry(), box->geometry()) &&
            (found == nullptr || label->x() < found->x()))
            found = label;
    }
    return found;
}

// The heading of a box's column: the nearest label above the box that spans
// its middle and names no input of its own.
inline QLabel* columnHeading(const QLineEdit* box)
{
    QLabel* found = nullptr;
    const int middle = box->geometry().center().x();
    for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = label->geometry();
        if (label->buddy() == nullptr && r.bottom() < box->y() && r.left() <= middle && r.right() >= middle &&
            (found == nullptr || r.bottom() > found->geometry().bottom()))
            found = label;
    }
    return found;
}

// Another edit box stands on the box's row.
inline bool sharesRow(const QLineEdit* box)
{
    for (QLineEdit* other : box->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (other != box && coversRowOf(other->geometry(), box->geometry()))
            return true;
    }
    return false;
}

// Every edit box of a design page is named, each by a name of its own that
// starts with its row's label; where a row holds one input per column, each
// names its column's heading too.
inline void checkDesignPageNames(QWidget* page)
{
    QSet<QString> seen;
    for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
        const QString name = accessibleName(box);
        const QString what = box->objectName() + ": \"" + name + "\"";
        QVERIFY2(!name.isEmpty(), qPrintable(what));
        QVERIFY2(!seen.contains(name), qPrintable(what + " twice on " + page->objectName()));
        seen.insert(name);
        QLabel* label = rowLabel(box);
        QVERIFY2(label != nullptr, qPrintable(what + " has no label on its row"));
        QVERIFY2(name.startsWith(withoutColon(label->text())), qPrintable(what + " beside " + label->text()));
        if (QLabel* heading = columnHeading(box); heading != nullptr && !box->isReadOnly() && sharesRow(box))
            QVERIFY2(name.contains(heading->text()), qPrintable(what + " under " + heading->text()));
    }
}

// Opens the pages and design tabs that hold a widget, as New Graph and a click
// on a tab would.
inline void reveal(QWidget* widget)
{
    for (QWidget* w = widget; w->parentWidget() != nullptr; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs != nullptr && tabs->indexOf(w) >= 0) {
            tabs->setTabVisible(tabs->indexOf(w), true);
            tabs->setCurrentWidget(w);
        }
    }
}

// A click as the window system delivers it, to whatever lies under the pointer.
inline void clickThroughWindow(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(widget->rect().center())));
}

inline QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString("(none)");
}

// Where Tab (forward) or Shift+Tab leads from a gray-zone box that a click
// focused: the stops, one per press.
inline void checkTabFromGrayZone(QLineEdit* grayZone, const QStringList& forward, const QString& backward)
{
    reveal(grayZone);
    clickThroughWindow(grayZone);
    QCOMPARE(focusName(), grayZone->objectName());
    for (const QString& stop : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), stop);
    }
    clickThroughWindow(grayZone);
    QTest::keyClick(grayZone, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), backward);
}

// A key pressed on a push button that has the keyboard focus, as Tab leaves
// it, presses the button.
inline void checkKeyPresses(QPushButton* button, Qt::Key key)
{
    reveal(button);
    QWidget* window = button->window();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), button->objectName());
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, key);
    QCOMPARE(clicked.count(), 1);
}

// Each push button of the windows is one that a table of buttons lists.
inline void checkEveryPushButtonListed(const QList<QWidget*>& windows, const QSet<QString>& listed)
{
    for (QWidget* window : windows) {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            QVERIFY2(listed.contains(button->objectName()), qPrintable(button->objectName()));
    }
}

inline void checkEveryEditBoxNamed(QWidget* window)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        QVERIFY2(!accessibleName(box).isEmpty(), qPrintable(box->objectName()));
}

// Room for text inside an edit box: what the style leaves inside the frame,
// less the edit's text margins and the two pixels QLineEdit keeps clear on
// each side of the text.
inline int textRoom(const QLineEdit* edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    const QMargins margins = edit->textMargins();
    constexpr int lineEditMargin = 2;
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit).width() - margins.left() -
           margins.right() - 2 * lineEditMargin;
}

// What a text needs to show whole: its advance, the cursor's pixel and any
// overhang of its first and last letters, as QLineEdit reckons before it
// scrolls.
inline int textNeed(const QLineEdit* edit, const QString& text)
{
    const QFontMetrics metrics = edit->fontMetrics();
    return metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.minLeftBearing()) +
           std::max(0, -metrics.minRightBearing());
}

// The widget lies whole inside each of its parents up to its window, so none
// of it is cut off.
inline bool wholeInWindow(const QWidget* widget)
{
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
        if (!w->parentWidget()->rect().contains(w->geometry()))
            return false;
    }
    return true;
}

// An edit shows its text whole, in its window as the window opens, with the
// edit's design tab selected.
inline void checkShowsItsTextWhole(QLineEdit* edit)
{
    reveal(edit);
    edit->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit->window()));
    QVERIFY(!edit->text().isEmpty());
    const int room = textRoom(edit), need = textNeed(edit, edit->text());
    QVERIFY2(room >= need, qPrintable(QString("room %1 for %2").arg(room).arg(need)));
    QVERIFY(wholeInWindow(edit));
}

}  // namespace usability
