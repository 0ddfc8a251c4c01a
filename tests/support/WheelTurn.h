#pragma once
// A turn of the mouse wheel as the application delivers a user's.

#include <QApplication>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>

// Turns the wheel one notch down over a widget and offers the turn as the
// application offers a user's: to the widget, then to its parents in turn
// until one takes it, a window is reached or a widget keeps mouse events from
// its parents (an event sent by a test is not passed on by itself).
// Returns the widget that took it.
inline QWidget* turnWheel(QWidget* widget, QPoint pos)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        QWheelEvent wheel(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
        if (wheel.isAccepted() || w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation))
            return wheel.isAccepted() ? w : nullptr;
        pos += w->pos();
    }
    return nullptr;
}
