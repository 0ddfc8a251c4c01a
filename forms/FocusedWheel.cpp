#include "FocusedWheel.h"

#include <QEvent>
#include <QWidget>

namespace forms {
namespace {

class UnfocusedWheelPasser final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Ignored, the application offers the wheel to the parents in turn.
        event->ignore();
        return true;
    }
};

}  // namespace

void WheelOnlyWhenFocused(QWidget* control)
{
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new UnfocusedWheelPasser(control));
}

}  // namespace forms
