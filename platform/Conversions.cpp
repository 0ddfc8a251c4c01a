/*
 * Converts between text and numbers under the user's regional decimal separator and reports
 * failures by throwing Exception subclasses. StrToFloat checks the grammar by hand and rebuilds
 * the number as plain "C" text for strtod_l, so the process locale never affects parsing. StrToInt
 * adds up digits in 64 bits against a 32-bit bound. FloatToStr takes 18 exact digits from
 * to_chars, rounds them half up to 15 itself and lays them out in fixed or exponent form.
 * Exception keeps the QString so that message() returns it unchanged.
 */
#include "Conversions.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

namespace platform {

namespace {

// digits[kGeneralPrecision], the sixteenth digit, is the one that decides the rounding.
constexpr int kGeneralPrecision = 15;
// The classic general format digitises through 18 significant digits and then
// rounds half up to the precision; doing the same keeps ties where users saw them.
constexpr int kDecimalDigits = 18;

QString invalidFloat(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1String("' is not a valid floating point value");
}

QString invalidInteger(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1String("' is not a valid integer value");
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int skipBlanks(const QString& text, int i)
{
    // Only the space character counts as a blank; a tab or newline makes the text invalid.
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

// Qt sets the process locale from the environment, so strtod alone could
// expect a comma; the normalised text is always read in the "C" locale.
locale_t cLocale()
{
    // Created once on first use and shared by every later call.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

}  // namespace

Exception::Exception(const QString& message)
    : std::runtime_error(message.toStdString()), text(message)
{
}

QString Exception::message() const
{
    return text;
}

QChar DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // An empty locale separator falls back to a full stop; otherwise the first character is used.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

// The form defaults are written with a full stop, so a full stop reads as the
// separator under any regional setting; the grammar has no group separator,
// so this makes no text ambiguous.
double StrToFloat(const QString& text)
{
    const QChar separator = DecimalSeparator();
    const int n = text.size();
    std::string normal;  // the same number spelt for the "C" locale
    normal.reserve(static_cast<size_t>(n) + 4);

    int i = skipBlanks(text, 0);
    // A '+' is dropped and a '-' is kept, so "+5" and "5" spell the same.
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            normal += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            normal += static_cast<char>(text[i].unicode());
            digits = true;
        } else if ((text[i] == separator || text[i] == QLatin1Char('.')) && !point) {
            normal += '.';
            point = true;
        } else {
            break;
        }
    }
    // Rejects text with no mantissa, such as "", "+" or "e5".
    if (!digits && !point)
        throw EConvertError(invalidFloat(text));
    if (!digits)
        normal += '0';  // a lone separator reads as 0
    // The exponent needs at least one digit, so "1e" and "1e+" throw.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        normal += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            normal += static_cast<char>(text[i++].unicode());
        const int first = i;
        for (; i < n && isDigit(text[i]); ++i)
            normal += static_cast<char>(text[i].unicode());
        if (i == first)
            throw EConvertError(invalidFloat(text));
    }
    // Only blanks may follow the number.
    if (skipBlanks(text, i) != n)
        throw EConvertError(invalidFloat(text));

    char* end = nullptr;
    const double value = strtod_l(normal.c_str(), &end, cLocale());
    // Guards that strtod_l read the whole rebuilt text.
    if (end != normal.c_str() + normal.size())
        throw EConvertError(invalidFloat(text));
    // Underflow quietly gives 0 (or a denormal); only overflow is an error.
    if (std::isinf(value))
        throw EOverflow(QStringLiteral("Floating point overflow"));
    return value;
}

int StrToInt(const QString& text)
{
    const int n = text.size();
    int i = skipBlanks(text, 0);
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // A blank text, or a sign with nothing after it, is an error.
    if (i == n)
        throw EConvertError(invalidInteger(text));

    // The bound is one higher for negatives, so "-2147483648" is accepted but "2147483648" is not.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            throw EConvertError(invalidInteger(text));
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        // The check after each digit keeps magnitude below about 2.2e10, so the 64-bit sum cannot
        // overflow however many digits follow, and leading zeros are harmless.
        if (magnitude > limit)
            throw EConvertError(invalidInteger(text));
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // This also catches -0.0, which prints as "0" with no sign.
    if (value == 0)
        return QStringLiteral("0");

    // d.ddddddddddddddddde±x: exact, and independent of the process locale.
    std::array<char, 48> buffer{};
    // A precision of 17 after the point gives 18 significant digits, for example
    // "1.23450000000000000e+03" for 1234.5.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, kDecimalDigits - 1);
    std::string digits;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    int exponent = 0;
    // The 'e' is skipped, and a '+' as well, because from_chars does not accept a leading '+'.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);

    const bool roundUp = digits[kGeneralPrecision] >= '5';
    digits.resize(kGeneralPrecision);
    if (roundUp) {
        int k = kGeneralPrecision - 1;
        // A carry runs through trailing nines: fifteen nines with exponent 2 all become zeros, k
        // reaches -1, a '1' is put in front, and the exponent becomes 3, which prints as "1000".
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    // Removing trailing zeros gives the shortest form, so 1234.5 keeps the digits "12345".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const QString separator(DecimalSeparator());
    QString out = value < 0 ? QStringLiteral("-") : QString();
    // Exponent form is used from 1E15 upwards and below 1E-4: 0.0001 prints as "0.0001", while
    // 0.00001 prints as "1E-5".
    if (exponent >= kGeneralPrecision || exponent < -4) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += separator + QLatin1String(digits.data() + 1, static_cast<int>(digits.size()) - 1);
        out += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        out += QLatin1Char('0') + separator + QString(-exponent - 1, QLatin1Char('0'))
               + QLatin1String(digits.data(), static_cast<int>(digits.size()));
    } else {
        // For 1234.5, whole is 4, giving "1234" + separator + "5"; for 1200 the digits "12" are
        // padded with two zeros.
        const int whole = exponent + 1;
        if (static_cast<int>(digits.size()) <= whole) {
            out += QLatin1String(digits.data(), static_cast<int>(digits.size()))
                   + QString(whole - static_cast<int>(digits.size()), QLatin1Char('0'));
        } else {
            out += QLatin1String(digits.data(), whole) + separator
                   + QLatin1String(digits.data() + whole, static_cast<int>(digits.size()) - whole);
        }
    }
    return out;
}

}  // namespace platform
