#pragma once
// Text/number conversions with the rules of the original platform: the decimal
// separator comes from the user's locale (QLocale()), failures throw. Reading
// also takes a full stop; writing uses the regional separator only.

#include <QString>
#include <stdexcept>
#include <string>

namespace platform {

// Base of every error the platform layer raises; message() is the text the
// application error report shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    QString message() const;

private:
    // what() is a C string and would end the text at an embedded NUL.
    QString text;
};

// "'%s' is not a valid floating point value" / "'%s' is not a valid integer value"
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// "Floating point overflow"
class EOverflow : public Exception {
public:
    using Exception::Exception;
};

// Optional blanks, sign, digits with at most one decimal separator, optional
// exponent, optional blanks. A lone separator reads as 0. The separator is the
// regional one or a full stop, in which the form defaults are written.
double StrToFloat(const QString& text);

// Leading blanks, sign, digits to the end of the text; 32-bit range.
int StrToInt(const QString& text);

// General format: at most 15 significant digits, shortest form, exponent form
// for very large and very small magnitudes.
QString FloatToStr(double value);

// The decimal separator of the user's locale.
QChar DecimalSeparator();

}  // namespace platform
