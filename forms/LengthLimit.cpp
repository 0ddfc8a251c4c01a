/*
 * Refuses, with a beep, any change that would leave more than maxLength characters, by giving the
 * edit a validator that it owns as the validator's parent.
 */
#include "LengthLimit.h"

#include <QApplication>
#include <QLineEdit>
#include <QValidator>

namespace forms {
namespace {

class LengthValidator final : public QValidator {
public:
    LengthValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength(maxLength) {}

    State validate(QString& text, int&) const override
    {
        if (text.size() <= maxLength)
            return Acceptable;
        QApplication::beep();
        // Invalid rather than Intermediate makes the edit drop the change, so the old text stays
        // whole.
        return Invalid;
    }

private:
    int maxLength;
};

}  // namespace

void RefuseTextsLongerThan(QLineEdit* edit, int maxLength)
{
    edit->setValidator(new LengthValidator(maxLength, edit));
}

}  // namespace forms
