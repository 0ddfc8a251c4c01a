#pragma once
// What assistive technology sees of a WrappingTabBar: each tab where the
// strip draws it, hidden tabs as not showing, and a press on a tab that takes
// the path of a click.

namespace forms {

// Registers the interface with Qt's accessibility; once is enough, further
// calls do nothing.
void InstallWrappingTabAccessibility();

}  // namespace forms
