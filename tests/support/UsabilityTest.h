#pragma once
// Both programs by keyboard and screen reader, one test class that each
// program's test fills with the names of its controls: every edit box of the
// main window is named, and so is every control a screen reader reaches, the
// graphs by their titles; tab strips report the selected tab and only the
// tabs they draw; a focused push button takes Enter, Tab from a gray-zone box
// goes on down its page, the properties dialogs show their texts whole, and
// the main window starts with no scroll bar that scrolls over nothing.

#include "FormsFixture.h"
#include "OtherRoutes.h"
#include "PESGraph.h"
#include "TabRects.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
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

inline QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString("(none)");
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

// What a screen reader says a control is: its object's name and class, or
// for an item without an object of its own (a tab), its parent's and place.
inline QString describe(QAccessibleInterface* accessible)
{
    if (QObject* object = accessible->object())
        return object->objectName() + " (" + object->metaObject()->className() + ")";
    QAccessibleInterface* parent = accessible->parent();
    return parent ? describe(parent) + " item " + QString::number(parent->indexOfChild(accessible)) : "?";
}

// The controls a screen reader's user can move to in a window, as the
// accessibility tree shows them: those showing that take the focus
// themselves (a tab control passes it on to its tab bar).
inline QList<QAccessibleInterface*> focusableShowing(QAccessibleInterface* accessible)
{
    QList<QAccessibleInterface*> found;
    if (accessible == nullptr || accessible->state().invisible)
        return found;
    auto* widget = qobject_cast<QWidget*>(accessible->object());
    if (accessible->state().focusable && (widget == nullptr || widget->focusProxy() == nullptr))
        found << accessible;
    for (int i = 0; i < accessible->childCount(); ++i)
        found << focusableShowing(accessible->child(i));
    return found;
}

inline void verifyEveryControlNamed(QWidget* window)
{
    for (QAccessibleInterface* control : focusableShowing(QAccessible::queryAccessibleInterface(window)))
        QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(describe(control)));
}

// Where Tab and Shift+Tab lead from a gray-zone box that a click focused,
// with the design's check box enabled or, as the window opens, not.
struct GrayZoneRow {
    QString box;
    bool checkBoxEnabled;
    QStringList forward;  // one stop per press
    QString backward;
};

}  // namespace usability

Q_DECLARE_METATYPE(usability::GrayZoneRow)

class UsabilityTest : public QObject {
    Q_OBJECT

protected:
    using GrayZoneRow = usability::GrayZoneRow;

    // What a program names; the forms are looked up when a test runs.
    virtual QList<QWidget*> forms() const = 0;  // the main window first
    virtual QStringList designPages() const = 0;
    virtual QStringList pushButtons() const = 0;  // every one of every form
    virtual QList<GrayZoneRow> grayZoneRows() const = 0;
    virtual QStringList dialogEdits() const = 0;  // title and legend edits

    template <class W>
    QList<W*> findAll() const
    {
        QList<W*> found;
        for (QWidget* form : forms())
            found << form->findChildren<W*>();
        return found;
    }

    template <class W = QWidget>
    W* control(const QString& name) const
    {
        for (QWidget* form : forms()) {
            if (auto* found = form->findChild<W*>(name))
                return found;
        }
        qFatal("no control %s", qPrintable(name));
    }

    FormsFixture fixture;
    QSize startSize;  // the main window's, as created

private slots:
    void init()
    {
        fixture.create();
        QWidget* main = forms().first();
        startSize = main->size();
        // Every control of a design page in view.
        main->resize(1000, 900);
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
    }

    void cleanup() { fixture.destroy(); }

    void everyEditBoxIsNamed()
    {
        for (QLineEdit* box : forms().first()->findChildren<QLineEdit*>())
            QVERIFY2(!usability::accessibleName(box).isEmpty(), qPrintable(box->objectName()));
    }

    // Every control a screen reader's user can move to in a window has a name
    // to be announced by.
    void everyControlIsNamed()
    {
        for (QWidget* window : forms()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            usability::verifyEveryControlNamed(window);
        }
    }

    // So has every control of the export dialog that a graph opens.
    void exportDialogControlsAreNamed()
    {
        bool read = false;
        QTimer reader;
        connect(&reader, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != "ExportDialog")
                return;
            if (!read && QTest::qWaitForWindowExposed(dialog)) {
                read = true;
                usability::verifyEveryControlNamed(dialog);
            }
            dialog->reject();
        });
        reader.start(10);
        control<PESGraph>("PESGrphAnnualAvg")->GraphAction(pe::LaunchExport);
        reader.stop();
        QVERIFY(read);
    }

    // A click focuses a graph, which a screen reader announces as a chart by
    // its title as drawn; the name follows the title set in the properties
    // dialog, and a graph whose title is emptied is still named.
    void graphsAreNamedByTheirTitles()
    {
        for (PESGraph* graph : forms().first()->findChildren<PESGraph*>()) {
            usability::reveal(graph);
            QTRY_VERIFY(graph->isVisible());
            const QString title = graph->drawnText(pe::MainTitle);
            QVERIFY(!title.isEmpty());
            QCOMPARE(usability::accessibleName(graph), title);
        }
        auto* graph = control<PESGraph>("PESGrphAnnualAvg");
        usability::reveal(graph);
        clickThroughWindow(graph);
        QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QVERIFY(announced != nullptr);
        QCOMPARE(announced->object(), graph);
        QCOMPARE(announced->role(), QAccessible::Chart);

        auto* title = control<QLineEdit>("editMainTitleAnnualAvg");
        QWidget* dialog = title->window();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        title->setFocus(Qt::TabFocusReason);
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(title, "Annual curves");
        QCOMPARE(announced->text(QAccessible::Name), QString("Annual curves"));
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(title, Qt::Key_Delete);
        QCOMPARE(graph->drawnText(pe::MainTitle), QString());
        QCOMPARE(announced->text(QAccessible::Name), QString("Graph"));
    }

    // Each tab strip of every window, all its tabs open and each made current
    // in turn by a screen reader's press, reports the selected tab and only
    // the tabs it draws, where it draws them; the pressed tab is in view.
    void tabStripsReportWhatTheyDraw()
    {
        for (QWidget* window : forms()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
                for (int i = 0; i < tabs->count(); ++i)
                    tabs->setTabVisible(i, true);
            }
        }
        for (QTabWidget* tabs : findAll<QTabWidget>()) {
            usability::reveal(tabs);
            QTabBar* bar = tabs->tabBar();
            QTRY_VERIFY(bar->isVisible());
            QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
            for (int i = 0; i < bar->count(); ++i) {
                QAccessibleInterface* tab = strip->child(i);
                QVERIFY(tab != nullptr && tab->actionInterface() != nullptr);
                tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QCOMPARE(bar->currentIndex(), i);
                const TabStripReading reading = readTabStrip(bar);
                QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.join("; ")));
                QVERIFY(!tab->state().invisible);
            }
        }
    }

    // At the size the main window starts with, the area that scrolls fits
    // beside the vertical scroll bar: no horizontal bar scrolls over nothing.
    void noHorizontalScrollBarAtStartSize()
    {
        QWidget* main = forms().first();
        main->resize(startSize);
        auto* area = control<QScrollArea>("ScrollBox");
        QTRY_COMPARE(area->window()->size(), startSize);
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }

    void designPageNames_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& page : designPages())
            QTest::newRow(qPrintable(page)) << page;
    }

    // Every edit box of a design page is named, each by a name of its own that
    // starts with its row's label; where a row holds one input per column
    // (PMcoarse or PM10, and PM2.5), each names its column's heading too.
    void designPageNames()
    {
        QFETCH(QString, page);
        QSet<QString> seen;
        for (QLineEdit* box : control(page)->findChildren<QLineEdit*>()) {
            const QString name = usability::accessibleName(box);
            const QString what = box->objectName() + ": \"" + name + "\"";
            QVERIFY2(!name.isEmpty(), qPrintable(what));
            QVERIFY2(!seen.contains(name), qPrintable(what + " twice"));
            seen.insert(name);
            QLabel* label = usability::rowLabel(box);
            QVERIFY2(label != nullptr, qPrintable(what + " has no label on its row"));
            QVERIFY2(name.startsWith(usability::withoutColon(label->text())), qPrintable(what + " beside " + label->text()));
            QLabel* heading = usability::columnHeading(box);
            if (heading != nullptr && !box->isReadOnly() && usability::sharesRow(box))
                QVERIFY2(name.contains(heading->text()), qPrintable(what + " under " + heading->text()));
        }
    }

    void focusedButtonTakesEnter_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        for (const QString& button : pushButtons()) {
            QTest::addRow("%s, Return", qPrintable(button)) << button << Qt::Key_Return;
            QTest::addRow("%s, Enter", qPrintable(button)) << button << Qt::Key_Enter;
        }
    }

    // Return and the keypad's Enter press the push button that has the focus,
    // as Tab leaves it, in a main window as in a dialog.
    void focusedButtonTakesEnter()
    {
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        auto* pushButton = control<QPushButton>(button);
        usability::reveal(pushButton);
        QWidget* window = pushButton->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        pushButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(usability::focusName(), button);
        QSignalSpy clicked(pushButton, &QAbstractButton::clicked);
        QTest::keyClick(pushButton, key);
        QCOMPARE(clicked.count(), 1);
    }

    // A push button added to a form is added to the table of buttons.
    void everyPushButtonIsInTheTable()
    {
        for (QWidget* form : forms()) {
            for (QPushButton* button : form->findChildren<QPushButton*>())
                QVERIFY2(pushButtons().contains(button->objectName()), qPrintable(button->objectName()));
        }
    }

    void tabFromGrayZone_data()
    {
        QTest::addColumn<GrayZoneRow>("row");
        for (const GrayZoneRow& row : grayZoneRows())
            QTest::addRow("%s%s", qPrintable(row.box), row.checkBoxEnabled ? "" : ", check box disabled") << row;
    }

    // Tab from a gray-zone box goes on down its page, to the design's check
    // box and "Update Graph", not back to the top of the window; Shift+Tab goes
    // back to the input above it.
    void tabFromGrayZone()
    {
        QFETCH(GrayZoneRow, row);
        for (QCheckBox* box : forms().first()->findChildren<QCheckBox*>())
            box->setEnabled(row.checkBoxEnabled);
        auto* grayZone = control<QLineEdit>(row.box);
        usability::reveal(grayZone);
        clickThroughWindow(grayZone);
        QCOMPARE(usability::focusName(), row.box);
        for (const QString& stop : row.forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(usability::focusName(), stop);
        }
        clickThroughWindow(grayZone);
        QTest::keyClick(grayZone, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(usability::focusName(), row.backward);
        QVERIFY(fixture.messages.entries.empty());
    }

    void dialogEditsShowTheirTexts_data()
    {
        QTest::addColumn<QString>("edit");
        for (const QString& edit : dialogEdits())
            QTest::newRow(qPrintable(edit)) << edit;
    }

    // Each title and legend edit shows its default text whole, in the dialog
    // as it opens, with the edit's design tab selected.
    void dialogEditsShowTheirTexts()
    {
        QFETCH(QString, edit);
        auto* box = control<QLineEdit>(edit);
        usability::reveal(box);
        box->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(box->window()));
        QVERIFY(!box->text().isEmpty());
        const int room = usability::textRoom(box), need = usability::textNeed(box, box->text());
        QVERIFY2(room >= need, qPrintable(QString("room %1 for %2").arg(room).arg(need)));
        QVERIFY(usability::wholeInWindow(box));
    }
};
