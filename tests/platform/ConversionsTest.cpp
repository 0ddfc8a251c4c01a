#include "Conversions.h"
#include "QStringPrinter.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using platform::DecimalSeparator;
using platform::EConvertError;
using platform::EOverflow;
using platform::FloatToStr;
using platform::StrToFloat;
using platform::StrToInt;

namespace {

// Every test states its regional settings; the machine's own never leak in.
class Conversions : public ::testing::Test {
protected:
    void SetUp() override { useLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(saved_); }
    static void useLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    static void useCommaLocale() { useLocale(QLocale(QLocale::German, QLocale::Germany)); }

private:
    QLocale saved_;
};

template <class E, class F>
QString failureText(F&& convert)
{
    try {
        convert();
    } catch (const E& error) {
        return error.message();
    } catch (...) {
        return QStringLiteral("<other exception>");
    }
    return QStringLiteral("<no exception>");
}

QString floatFailure(const QString& text)
{
    return failureText<EConvertError>([&] { StrToFloat(text); });
}

QString intFailure(const QString& text)
{
    return failureText<EConvertError>([&] { StrToInt(text); });
}

struct FloatCase {
    const char* text;
    double value;
};

}  // namespace

TEST_F(Conversions, StrToFloatReadsTheAcceptedForms)
{
    const FloatCase cases[] = {
        // defaults of the input fields, written with a full stop
        {".05", 0.05}, {".2", 0.2}, {"15", 15}, {"65", 65}, {"0.98", 0.98}, {"5.3", 5.3}, {".8", 0.8},
        {"0", 0}, {".75", 0.75}, {".1", 0.1}, {"15.4", 15.4}, {"0.05", 0.05}, {"7", 7}, {"0.6", 0.6},
        // bounds typed as in the messages or with a leading zero
        {".3", 0.3}, {"0.3", 0.3}, {".95", 0.95}, {"0.01", 0.01}, {"12", 12}, {"500", 500},
        {"0.75", 0.75}, {"0.99", 0.99}, {"1", 1}, {"-0.1", -0.1}, {"0.31", 0.31}, {"0.96", 0.96},
        {"2.25", 2.25}, {"-0.8", -0.8}, {"0.8", 0.8}, {"-11", -11}, {"11", 11}, {"0.5", 0.5},
        {"1.0", 1}, {"1.00", 1}, {"6.5", 6.5}, {"1.1", 1.1},
        // blanks, sign, exponent
        {"1e-1", 0.1}, {" 0.1", 0.1}, {"0.1 ", 0.1}, {"   0.1   ", 0.1}, {"+2.5", 2.5}, {"-.5", -0.5},
        {"5.", 5}, {"1E2", 100}, {"1e+2", 100}, {"1.5e-5", 1.5e-5}, {" -.5E+1 ", -5}, {"007", 7},
        // a lone separator reads as 0, with or without an exponent
        {".", 0}, {" . ", 0}, {".e5", 0},
        // the conversion is exact, not accumulated digit by digit
        {"0.30000000000000004", 0.1 + 0.2}, {"9007199254740993", 9007199254740992.0},
        {"2.2250738585072011e-308", 2.2250738585072011e-308}, {"1.7976931348623157e308", DBL_MAX},
        // beyond the smallest double: quietly 0
        {"1e-400", 0}, {"0e99999999999999999999", 0}, {"1e-99999999999999999999", 0},
    };
    // A full stop reads as the separator under a decimal comma too, so the
    // form defaults convert whatever the regional settings.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        useLocale(locale);
        SCOPED_TRACE(locale.name().toStdString());
        for (const FloatCase& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(StrToFloat(QString::fromLatin1(c.text)), c.value);
        }
    }
}

TEST_F(Conversions, StrToFloatRefusesWithTheTextAsTyped)
{
    const char* const cases[] = {
        "", " ", "   ", "abc", "1a", "a1", "1,5", "1.2.3", "..", "e5", "1e", "1e+", "1e 5", "1e5.5",
        "+", "-", "--1", "+-1", "- 1", "1 2", "0x10", "inf", "nan", "1_000", "\t1", "1\t", "1 e5",
        "$10", "1,000",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const QString typed = QString::fromLatin1(text);
        EXPECT_EQ(floatFailure(typed), "'" + typed + "' is not a valid floating point value");
    }
    // Blanks stay between the quotes; digits of other scripts are not digits.
    EXPECT_EQ(floatFailure("   "), "'   ' is not a valid floating point value");
    EXPECT_EQ(floatFailure(QStringLiteral("\u0666")), QStringLiteral("'\u0666' is not a valid floating point value"));
}

TEST_F(Conversions, FailureMessagesKeepTheWholeText)
{
    // A pasted text may hold a NUL or half a surrogate pair; the message shows
    // every character, not the part before the NUL or a replacement character.
    const QString nul = QStringLiteral("0.5") + QChar(u'\0') + QStringLiteral("7");
    const QString loneSurrogate = QStringLiteral("1") + QChar(char16_t(0xD800)) + QStringLiteral("2");
    for (const QString& typed : {nul, loneSurrogate, QChar(u'\0') + QStringLiteral("x")}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(floatFailure(typed), "'" + typed + "' is not a valid floating point value");
        EXPECT_EQ(intFailure(typed), "'" + typed + "' is not a valid integer value");
    }
}

TEST_F(Conversions, StrToFloatOverflowsBeyondTheRangeOfADouble)
{
    for (const char* text : {"1e400", "-1e400", "1.8e308", " 1e99999999999999999999 "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(failureText<EOverflow>([&] { StrToFloat(QString::fromLatin1(text)); }), "Floating point overflow");
    }
    // Both errors are platform errors that the application error report shows.
    EXPECT_THROW(StrToFloat("1e400"), platform::Exception);
    EXPECT_THROW(StrToFloat("x"), platform::Exception);
}

TEST_F(Conversions, StrToFloatTakesTheRegionalSeparatorOrAFullStop)
{
    useCommaLocale();
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
    const FloatCase accepted[] = {
        {"0,05", 0.05}, {",05", 0.05}, {",", 0}, {"1,5e2", 150}, {" -0,8 ", -0.8},
        {".05", 0.05}, {"0.05", 0.05}, {".", 0}, {"-.8E1", -8},
        // neither is a group separator: one of them ends the whole part
        {"1.000", 1}, {"1,000", 1},
    };
    for (const FloatCase& c : accepted) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToFloat(QString::fromLatin1(c.text)), c.value);
    }
    // Still at most one separator, whichever is typed.
    for (const char* text :
         {"0,0,5", "0.0.5", "0,0.5", "0.0,5", ",.", ".,", "1.000,5", "1,000.5", "1 000", "1,5e2,"}) {
        SCOPED_TRACE(text);
        const QString typed = QString::fromLatin1(text);
        EXPECT_EQ(floatFailure(typed), "'" + typed + "' is not a valid floating point value");
    }
}

TEST_F(Conversions, StrToIntReadsDigitsToTheEnd)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"6", 6}, {" 6", 6}, {"   12", 12}, {"1", 1}, {"0", 0}, {"-7", -7}, {"+7", 7}, {" -0", 0},
        {"007", 7}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"00000000002147483647", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(QString::fromLatin1(c.text)), c.value);
    }
}

TEST_F(Conversions, StrToIntRefusesWithTheTextAsTyped)
{
    const char* const cases[] = {
        "6 ", "6.5", "", " ", "abc", "6a", "1e2", "+", "-", "- 6", "--6", "6,5",
        "2147483648", "-2147483649", "99999999999999999999", "$", "$FF", "$G", "-$", "0x10",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const QString typed = QString::fromLatin1(text);
        EXPECT_EQ(intFailure(typed), "'" + typed + "' is not a valid integer value");
    }
    EXPECT_EQ(intFailure(QStringLiteral("\u0666")), QStringLiteral("'\u0666' is not a valid integer value"));
}

TEST_F(Conversions, FloatToStrWritesTheGeneralFormat)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        // bounds as the messages print them
        {0, "0"}, {0.01, "0.01"}, {0.25, "0.25"}, {1.1, "1.1"}, {12, "12"}, {250, "250"}, {-11, "-11"},
        {-0.8, "-0.8"}, {0.5, "0.5"}, {7.5, "7.5"}, {0.05, "0.05"}, {100, "100"}, {2.25, "2.25"},
        // at most 15 significant digits, shortest form
        {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {2.0 / 3, "0.666666666666667"},
        {-2.0 / 3, "-0.666666666666667"}, {123456789012345.6, "123456789012346"},
        {12.345678901234567, "12.3456789012346"}, {-0.0, "0"},
        // fixed up to 15 integer digits and down to 1E-4
        {1e14, "100000000000000"}, {0.0001, "0.0001"}, {0.00012345, "0.00012345"},
        // exponent form beyond, with no plus and no leading zeros
        {1e15, "1E15"}, {999999999999999.9, "1E15"}, {1e20, "1E20"}, {-2.5e20, "-2.5E20"},
        {0.00001, "1E-5"}, {1.5e-5, "1.5E-5"}, {1e-100, "1E-100"}, {DBL_MAX, "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // a tie at the 16th digit rounds up, as the classic format does
        {1000000000000005.0, "1.00000000000001E15"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text));
    }
}

TEST_F(Conversions, FloatToStrUsesTheRegionalSeparatorAndReadsBack)
{
    useCommaLocale();
    EXPECT_EQ(FloatToStr(0.05), "0,05");
    EXPECT_EQ(FloatToStr(-1.5e-5), "-1,5E-5");
    EXPECT_EQ(FloatToStr(1234.5), "1234,5");  // no group separator
    // Gray-zone limits are written as text and read back as numbers.
    for (double value : {12.0884651, 0.25, -0.8, 49.999999999999, 1e-7, 3.5e17}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(StrToFloat(FloatToStr(value)), value);  // 15 digits or fewer: exact
    }
}
