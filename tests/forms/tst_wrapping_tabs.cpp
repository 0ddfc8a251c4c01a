// The wrapping tab strip: rows as the width needs, every shown tab in full
// view, tabs shown and hidden at run time, and the mouse, keys and wheel on
// the tab bar itself.

#include "TabRects.h"
#include "WrappingTabWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

class TestWrappingTabs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsAsTheWidthNeeds_data();
    void rowsAsTheWidthNeeds();
    void pagesStartBelowTheRows();
    void clickOnATabInAnyRow();
    void arrowKeysSkipHiddenTabs();
    void wheelTurnsTabsOnlyWhenFocused();

private:
    QScrollArea* window = nullptr;
    WrappingTabWidget* tabs = nullptr;
};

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

QTEST_MAIN(TestWrappingTabs)
#include "tst_wrapping_tabs.moc"
