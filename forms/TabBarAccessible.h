#pragma once
// What assistive technology sees of a tab strip, a wrapping design strip or
// QTabBar's single row alike: each tab where it is drawn, with the current
// tab selected; tabs hidden or scrolled out of view as not showing; and a
// press on a tab that takes the path of a click.

namespace forms {

// Registers the interface with Qt's accessibility; once is enough, further
// calls do nothing.
void InstallTabBarAccessibility();

}  // namespace forms
