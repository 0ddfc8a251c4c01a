/*
 * Opens the list only for an enabled, visible box; otherwise the request does nothing.
 */
#include "GuardedComboBox.h"

void GuardedComboBox::showPopup()
{
    if (isEnabled() && isVisible())
        QComboBox::showPopup();
}
