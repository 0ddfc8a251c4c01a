#pragma once
// A length limit for edit boxes that refuses an over-long text whole, where
// QLineEdit's own maximum cuts a paste silently and may turn a text that
// would fail its test into one that passes.

class QLineEdit;

namespace forms {

// Longest text a range-tested input takes: far more than any number needs
// (17 significant digits, sign, exponent, blanks around it).
constexpr int InputMaxLength = 64;

// A change (typing, pasting, dropping) that would make the text longer than
// maxLength is refused: the text stays as it was. Texts set by the program
// are not limited.
void RefuseTextsLongerThan(QLineEdit* edit, int maxLength);

}  // namespace forms
