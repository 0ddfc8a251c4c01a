#pragma once
// The mouse wheel over a control that does not have the focus scrolls what lies
// around it instead of changing the control's value (tab, list entry).

class QWidget;

namespace forms {

// The wheel changes control only while it has the focus; turning the wheel
// over it no longer gives it the focus either.
void WheelOnlyWhenFocused(QWidget* control);

}  // namespace forms
