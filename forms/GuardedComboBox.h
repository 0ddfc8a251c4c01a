#pragma once
// A combo box whose list opens only while a user could open it.

#include <QComboBox>

// Qt opens the list of a disabled or hidden combo box when assistive
// technology asks ("ShowMenu", "Press"); a pick in that list, by key or by
// mouse, would change a setting that no user can reach. Every route to the
// list comes through showPopup.
class GuardedComboBox final : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
};
