// The wrapping tab strip: rows as the width needs, every shown tab in full
// view, the current tab's row next to the pages, tabs shown and hidden at run
// time, the mouse, keys and wheel on the tab bar itself, and what assistive
// technology sees of it and does with it, and of QTabBar's scrolling row.

#include "InputExitWatcher.h"
#include "TabRects.h"
#include "TabBarAccessible.h"
#include "WrappingTabWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using Rows = QList<QList<int>>;

class TestWrappingTabs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowsAsTheWidthNeeds_data();
    void rowsAsTheWidthNeeds();
    void pagesStartBelowTheRows();
    void clickOnATabInAnyRow();
    void currentRowNextToThePages_data();
    void currentRowNextToThePages();
    void assistiveTechnologySeesTheDrawnTabs_data();
    void assistiveTechnologySeesTheDrawnTabs();
    void pressFromAssistiveTechnologyLeavesAnInputAsAClick_data();
    void pressFromAssistiveTechnologyLeavesAnInputAsAClick();
    void scrollingStripReportsOnlyTheTabsItDraws();
    void arrowKeysSkipHiddenTabs();
    void wheelTurnsTabsOnlyWhenFocused();

private:
    void showAllTabs();

    QScrollArea* window = nullptr;
    WrappingTabWidget* tabs = nullptr;
};

void TestWrappingTabs::initTestCase()
{
    // The programs install it when they create their forms.
    forms::InstallTabBarAccessibility();
}

void TestWrappingTabs::init()
{
    // A tab control in a scrolled window, as the design tabs sit in the main window.
    window = new QScrollArea;
    auto* content = new QWidget;
    content->setFixedSize(273, 1200);
    tabs = new WrappingTabWidget(content);
    tabs->setGeometry(0, 0, 273, 400);
    for (int k = 1; k <= 5; ++k)
        tabs->addTab(new QLabel(QString("design %1").arg(k)), QString("Power Curve %1").arg(k));
    // The first tab open, the others closed, as the design tabs start.
    for (int i = 1; i < tabs->count(); ++i)
        tabs->setTabVisible(i, false);
    window->setWidget(content);
    window->resize(300, 500);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestWrappingTabs::showAllTabs()
{
    for (int i = 1; i < tabs->count(); ++i)
        tabs->setTabVisible(i, true);
    QTRY_COMPARE(tabs->tabBar()->rowCount(), 3);
}

void TestWrappingTabs::cleanup()
{
    delete window;
    window = nullptr;
    tabs = nullptr;
}

void TestWrappingTabs::rowsAsTheWidthNeeds_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::newRow("one tab") << QList<int>{0} << 273 << 1;
    QTest::newRow("two tabs side by side") << QList<int>{0, 1} << 273 << 1;
    QTest::newRow("five tabs") << QList<int>{0, 1, 2, 3, 4} << 273 << 3;
    QTest::newRow("five tabs, wide") << QList<int>{0, 1, 2, 3, 4} << 1000 << 1;
    QTest::newRow("five tabs, narrower than one") << QList<int>{0, 1, 2, 3, 4} << 60 << 5;
    QTest::newRow("first and last") << QList<int>{0, 4} << 273 << 1;
}

void TestWrappingTabs::rowsAsTheWidthNeeds()
{
    QFETCH(QList<int>, shown);
    QFETCH(int, width);
    QFETCH(int, rows);
    tabs->resize(width, 400);
    // Shown and hidden at run time, in any order.
    for (int i = tabs->count() - 1; i >= 0; --i)
        tabs->setTabVisible(i, true);
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabVisible(i, shown.contains(i));
    QTRY_COMPARE(tabs->tabBar()->rowCount(), rows);
    QTRY_COMPARE(tabs->tabBar()->height(), tabs->tabBar()->sizeHint().height());
    if (width >= 100)
        verifyTabsInView(*tabs);
}

void TestWrappingTabs::pagesStartBelowTheRows()
{
    QWidget* page = tabs->widget(0);
    const int oneRow = tabs->tabBar()->height();
    QVERIFY(page->mapTo(tabs, QPoint()).y() >= oneRow);
    for (int i = 1; i < tabs->count(); ++i)
        tabs->setTabVisible(i, true);
    QTRY_VERIFY(tabs->tabBar()->height() >= 3 * oneRow);
    QTRY_VERIFY(page->mapTo(tabs, QPoint()).y() >= tabs->tabBar()->height());
    for (int i = 1; i < tabs->count(); ++i)
        tabs->setTabVisible(i, false);
    QTRY_COMPARE(tabs->tabBar()->height(), oneRow);
}

void TestWrappingTabs::clickOnATabInAnyRow()
{
    for (int i = 1; i < tabs->count(); ++i)
        tabs->setTabVisible(i, true);
    QSignalSpy changed(tabs, &QTabWidget::currentChanged);
    WrappingTabBar* bar = tabs->tabBar();
    for (const int i : {4, 2, 3, 0}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QCOMPARE(tabs->currentIndex(), i);
        QCOMPARE(tabs->currentWidget(), tabs->widget(i));
        QVERIFY(tabs->currentWidget()->isVisible());
    }
    QCOMPARE(changed.count(), 4);
    // A click takes the focus, as on any other control.
    QCOMPARE(QApplication::focusWidget(), bar);
    // A click beside the tabs of a short last row changes nothing.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 2, bar->tabRect(0).center().y()));
    QCOMPARE(tabs->currentIndex(), bar->tabAt(QPoint(bar->width() - 2, bar->tabRect(0).center().y())) < 0 ? 0 : 1);
}

void TestWrappingTabs::arrowKeysSkipHiddenTabs()
{
    tabs->setTabVisible(2, true);
    tabs->setTabVisible(4, true);
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QList<int> walked;
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
        walked << tabs->currentIndex();
    }
    QCOMPARE(walked, (QList<int>{2, 4, 4}));
    // Ctrl+Tab from a control on the page turns to the next shown page.
    auto* edit = new QLineEdit(tabs->widget(4));
    edit->show();
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 2);
}

void TestWrappingTabs::wheelTurnsTabsOnlyWhenFocused()
{
    for (int i = 1; i < tabs->count(); ++i)
        tabs->setTabVisible(i, true);
    WrappingTabBar* bar = tabs->tabBar();
    QVERIFY((bar->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
    const auto turn = [bar] {
        QWheelEvent wheel(bar->rect().center(), bar->mapToGlobal(bar->rect().center()), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        return wheel.isAccepted();
    };
    window->setFocus();
    QVERIFY(!turn());  // left to the window around it
    QCOMPARE(tabs->currentIndex(), 0);
    bar->setFocus(Qt::TabFocusReason);
    QVERIFY(turn());
    QCOMPARE(tabs->currentIndex(), 1);
}

// Five tabs on three rows; the first is current, so its row starts next to
// the pages.
void TestWrappingTabs::currentRowNextToThePages_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("at first") << QList<int>{} << Rows{{2, 3}, {4}, {0, 1}};
    QTest::newRow("second tab, same row") << QList<int>{1} << Rows{{2, 3}, {4}, {0, 1}};
    QTest::newRow("third tab") << QList<int>{2} << Rows{{0, 1}, {4}, {2, 3}};
    QTest::newRow("fifth tab") << QList<int>{4} << Rows{{0, 1}, {2, 3}, {4}};
    QTest::newRow("fifth, then second") << QList<int>{4, 1} << Rows{{2, 3}, {4}, {0, 1}};
    QTest::newRow("third, then fourth") << QList<int>{2, 3} << Rows{{0, 1}, {4}, {2, 3}};
}

void TestWrappingTabs::currentRowNextToThePages()
{
    QFETCH(QList<int>, clicks);
    QFETCH(Rows, rows);
    showAllTabs();
    WrappingTabBar* bar = tabs->tabBar();
    for (const int i : clicks) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QCOMPARE(tabs->currentIndex(), i);
    }
    QCOMPARE(drawnRows(bar), rows);
    // Nothing between the current tab and its page.
    const QRect current = bar->tabRect(tabs->currentIndex());
    QCOMPARE(current.bottom(), bar->height() - 1);
    QVERIFY(tabs->currentWidget()->mapTo(tabs, QPoint()).y() >= bar->mapTo(tabs, current.bottomLeft()).y());
    verifyTabsInView(*tabs);
}

void TestWrappingTabs::assistiveTechnologySeesTheDrawnTabs_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("first only") << QList<int>{0};
    QTest::newRow("all on three rows") << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("every other") << QList<int>{0, 2, 4};
    QTest::newRow("last two") << QList<int>{3, 4};
}

// Each shown tab is reported where it is drawn, on the screen, and a click
// there selects it; hidden tabs are reported invisible and off screen (not
// showing, for the platforms' bridges), with no place, and no point finds them.
void TestWrappingTabs::assistiveTechnologySeesTheDrawnTabs()
{
    QFETCH(QList<int>, shown);
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabVisible(i, shown.contains(i));
    WrappingTabBar* bar = tabs->tabBar();
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(strip != nullptr);
    QCOMPARE(strip->role(), QAccessible::PageTabList);

    // In turn from the last shown tab to the first, each click moving rows.
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        for (int i = 0; i < tabs->count(); ++i) {
            QAccessibleInterface* tab = strip->child(i);
            QVERIFY(tab != nullptr);
            QCOMPARE(strip->indexOfChild(tab), i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), tabs->tabText(i));
            const QAccessible::State state = tab->state();
            if (!shown.contains(i)) {
                QVERIFY(state.invisible);
                QVERIFY(state.offscreen);
                QVERIFY(tab->rect().isEmpty());
                continue;
            }
            const QRect drawn = bar->tabRect(i);
            QCOMPARE(tab->rect(), QRect(bar->mapToGlobal(drawn.topLeft()), drawn.size()));
            QCOMPARE(strip->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
            QVERIFY(!state.invisible);
            QVERIFY(!state.offscreen);
            QCOMPARE(state.selected, i == tabs->currentIndex());
        }
        const int target = *it;
        const QPoint reported = strip->child(target)->rect().center();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFromGlobal(reported));
        QCOMPARE(tabs->currentIndex(), target);
        QVERIFY(strip->child(target)->state().selected);
        QVERIFY(strip->child(target)->state().focused);
        QCOMPARE(strip->focusChild(), strip->child(target));
        QCOMPARE(strip->text(QAccessible::Name), tabs->tabText(target));
    }
}

void TestWrappingTabs::pressFromAssistiveTechnologyLeavesAnInputAsAClick_data()
{
    QTest::addColumn<bool>("byAssistiveTechnology");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::newRow("click, accepted") << false << "ok" << 3;
    QTest::newRow("click, refused") << false << "bad" << 0;
    QTest::newRow("press, accepted") << true << "ok" << 3;
    QTest::newRow("press, refused") << true << "bad" << 0;
}

// A press on a tab from assistive technology takes the focus from an input as
// a click does, so the input's exit test runs, and a refused value keeps the
// focus and the page.
void TestWrappingTabs::pressFromAssistiveTechnologyLeavesAnInputAsAClick()
{
    QFETCH(bool, byAssistiveTechnology);
    QFETCH(QString, text);
    QFETCH(int, page);
    showAllTabs();
    auto* edit = new QLineEdit(tabs->widget(0));
    edit->show();
    int tests = 0;
    const bool resetting = false;
    std::unique_ptr<InputExitWatcher> watcher;
    watcher = std::make_unique<InputExitWatcher>(
        window, std::vector<QLineEdit*>{edit},
        [&](int) {
            ++tests;
            if (edit->text() != "ok")
                watcher->putFocusBack(edit);
        },
        resetting);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, text);
    WrappingTabBar* bar = tabs->tabBar();

    if (byAssistiveTechnology) {
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(bar)->child(3);
        QAccessibleActionInterface* actions = tab->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    }

    QCOMPARE(tests, 1);
    QCOMPARE(tabs->currentIndex(), page);
    QCOMPARE(QApplication::focusWidget(), page == 0 ? static_cast<QWidget*>(edit) : bar);
}

// A plain tab control too narrow for its tabs scrolls them along one row:
// assistive technology reports only the tabs drawn between the bar's start
// and its arrows, then the arrows; a press on a tab out of view selects it and
// brings it into view, and a press on an arrow scrolls the row.
void TestWrappingTabs::scrollingStripReportsOnlyTheTabsItDraws()
{
    QTabWidget plain;
    for (int k = 1; k <= 5; ++k)
        plain.addTab(new QLabel(QString("design %1").arg(k)), QString("Power Curve %1").arg(k));
    plain.tabBar()->setUsesScrollButtons(true);
    plain.resize(200, 120);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QTabBar* bar = plain.tabBar();
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    TabStripReading reading = readTabStrip(bar);
    QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.join("; ")));
    QVERIFY(reading.notShowing > 0);

    QAccessibleInterface* last = strip->child(bar->count() - 1);
    QVERIFY(last->state().invisible);
    last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(bar->currentIndex(), bar->count() - 1);
    QVERIFY(!last->state().invisible);
    QVERIFY(last->state().selected);
    reading = readTabStrip(bar);
    QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.join("; ")));

    QCOMPARE(strip->childCount(), bar->count() + 2);
    QAccessibleInterface* back = strip->child(bar->count());
    QVERIFY(back != nullptr && back->actionInterface() != nullptr);
    QCOMPARE(strip->indexOfChild(back), bar->count());
    const QRect before = last->rect();
    back->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(last->rect() != before);
    reading = readTabStrip(bar);
    QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.join("; ")));
}

QTEST_MAIN(TestWrappingTabs)
#include "tst_wrapping_tabs.moc"
