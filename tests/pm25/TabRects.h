#pragma once
// Where a tab control draws a tab: the design tab strips lay their tabs out on
// rows of their own, which QTabBar::tabRect does not know.

#include "WrappingTabWidget.h"

#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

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
