#pragma once
// What assistive technology sees of a QLineEdit and may do with it: all that
// Qt's own interface presents, but the text changes only where a user could
// change it. Qt's interface writes into disabled and read-only edits, such as
// the hidden PM2.5 sampling boxes of QuorvoCoarse and the gray-zone limits.

namespace forms {

// Registers the interface with Qt's accessibility for every QLineEdit but a
// spin box's own; once is enough, further calls do nothing. Call it after the
// application object exists, so that it is asked before Qt's own.
void InstallLineEditAccessibility();

}  // namespace forms
