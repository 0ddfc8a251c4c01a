#pragma once
// Where a tab control draws a tab: the design tab strips lay their tabs out on
// rows of their own, which QTabBar::tabRect does not know; and where
// assistive technology reports the tabs.

#include "WrappingTabWidget.h"

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <map>

inline QRect tabRectOf(const QTabWidget* tabs, int index)
{
    if (const auto* wrapping = qobject_cast<const WrappingTabBar*>(tabs->tabBar()))
        return wrapping->tabRect(index);
    return tabs->tabBar()->tabRect(index);
}

// Every shown tab of a wrapping tab strip lies inside the bar, whole (its
// caption fits), and overlaps no other.
inline void verifyTabsInView(const WrappingTabWidget& tabs)
{
    const WrappingTabBar* bar = tabs.tabBar();
    QVERIFY(bar->isVisible());
    for (int i = 0; i < tabs.count(); ++i) {
        const QRect rect = bar->tabRect(i);
        if (!tabs.isTabVisible(i)) {
            QVERIFY(rect.isEmpty());
            continue;
        }
        QVERIFY2(bar->rect().contains(rect), qPrintable(tabs.tabText(i)));
        QVERIFY(rect.width() >= bar->fontMetrics().horizontalAdvance(tabs.tabText(i)));
        QCOMPARE(bar->tabAt(rect.center()), i);
        for (int j = 0; j < i; ++j)
            QVERIFY(!rect.intersects(bar->tabRect(j)));
    }
}

// The shown tabs of a wrapping strip by the rows they are drawn in, from the
// top, each row from the left.
inline QList<QList<int>> drawnRows(const WrappingTabBar* bar)
{
    std::map<int, std::map<int, int>> byTop;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect rect = bar->tabRect(i);
        if (!rect.isEmpty())
            byTop[rect.top()][rect.left()] = i;
    }
    QList<QList<int>> rows;
    for (const auto& [top, row] : byTop) {
        rows.append(QList<int>());
        for (const auto& [left, i] : row)
            rows.back().append(i);
    }
    return rows;
}

// Clicks the tabs of a wrapping strip in the order given, each at the centre
// of the place that assistive technology reports for it (where a screen
// reader's user or a test would click). Each click selects its tab, whose row
// moves next to the page, the tabs of every row still in their order.
inline void clickTabsWhereReported(const WrappingTabWidget& tabs, const QList<int>& order)
{
    WrappingTabBar* bar = tabs.tabBar();
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(strip != nullptr);
    for (const int i : order) {
        const QString caption = tabs.tabText(i);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFromGlobal(strip->child(i)->rect().center()));
        QVERIFY2(tabs.currentIndex() == i, qPrintable(caption));
        const QList<QList<int>> rows = drawnRows(bar);
        QVERIFY2(rows.size() > 1, qPrintable(caption));
        QVERIFY2(rows.back().contains(i), qPrintable(caption));
        for (const QList<int>& row : rows)
            QVERIFY2(std::is_sorted(row.begin(), row.end()), qPrintable(caption));
        QCOMPARE(bar->tabRect(i).bottom(), bar->height() - 1);
        QVERIFY(tabs.currentWidget()->isVisible());
        QVERIFY(tabs.currentWidget()->mapTo(&tabs, QPoint()).y() >= bar->geometry().bottom());
    }
}

// A tab strip, as a screen reader reads it: the current tab alone is
// selected; a tab is reported showing only where the bar draws it, inside the
// bar and clear of its scroll arrows, where a point finds it; the others are
// invisible and off screen, with no place.
struct TabStripReading {
    QStringList faults;
    int notShowing = 0;
};

inline TabStripReading readTabStrip(QTabBar* bar)
{
    TabStripReading reading;
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
    const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    QList<QRect> arrows;
    for (QWidget* arrow : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (arrow->isVisible())
            arrows << QRect(arrow->mapToGlobal(QPoint(0, 0)), arrow->size());
    }
    for (int i = 0; i < bar->count(); ++i) {
        const QString what = bar->parentWidget()->objectName() + " \"" + bar->tabText(i) + "\"";
        QAccessibleInterface* tab = strip->child(i);
        if (tab == nullptr) {
            reading.faults << what + " missing";
            continue;
        }
        const QAccessible::State state = tab->state();
        const QRect rect = tab->rect();
        if (state.selected != (i == bar->currentIndex()))
            reading.faults << what + (state.selected ? " selected" : " not selected");
        if (state.invisible || state.offscreen) {
            ++reading.notShowing;
            if (!state.invisible || !state.offscreen || !rect.isEmpty())
                reading.faults << what + " half hidden";
            continue;
        }
        bool drawn = !rect.isEmpty() && barRect.contains(rect);
        for (const QRect& arrow : arrows)
            drawn = drawn && !arrow.intersects(rect);
        if (!drawn || strip->childAt(rect.center().x(), rect.center().y()) != tab)
            reading.faults << what + " reported where it is not drawn";
    }
    return reading;
}
