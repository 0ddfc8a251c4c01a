#pragma once
// Where a tab control draws a tab: the design tab strips lay their tabs out on
// rows of their own, which QTabBar::tabRect does not know.

#include "WrappingTabWidget.h"

#include <QTabBar>
#include <QTabWidget>

inline QRect tabRectOf(const QTabWidget* tabs, int index)
{
    if (const auto* wrapping = qobject_cast<const WrappingTabBar*>(tabs->tabBar()))
        return wrapping->tabRect(index);
    return tabs->tabBar()->tabRect(index);
}
