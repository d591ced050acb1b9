/*
 * Pins the exact texts the number, date and time helpers produce, and which number texts the
 * parser takes. The formatters and the parser follow the one settings object that tmk::Fmt() hands
 * out, and the tests change that object in place. A test that changes it has to put it back before
 * it ends, or later tests in the same process format with the wrong separators. Round stands apart
 * from FormatFloat: it takes halves to the even neighbour, while FormatFloat takes them away from
 * zero.
 */
#include "platform/text/DateTimeText.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Rounding.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Puts the English separators in place for one test and the German ones back afterwards.
class EnglishSeparators {
public:
    EnglishSeparators()
    {
        tmk::Fmt().DecimalSeparator = QLatin1Char('.');
        tmk::Fmt().ThousandSeparator = QLatin1Char(',');
    }
    // Writes fixed German values instead of ones saved by the constructor, so two nested instances
    // would be back to German as soon as the inner one ends.
    ~EnglishSeparators()
    {
        tmk::Fmt().DecimalSeparator = QLatin1Char(',');
        tmk::Fmt().ThousandSeparator = QLatin1Char('.');
    }
};

// The texts are UTF-8 and go through QString::fromUtf8 before they are used.
struct FormatCase {
    const char *format;
    double value;
    const char *expected;
};

TEST(FormatFloat, FormatsAsTheFieldsShowNumbers)
{
    // The '0' places are always written (80 with "000.0" gives 080,0), and integer digits beyond
    // the pattern are kept (12345.6 with "##0.00" gives 12345,60). Rounding comes before grouping:
    // 999.999 becomes 1000.00 first and only then gets its separator, 1.000,00. The row
    // 0.49999999999999994 catches rounding done by adding 0.5 and cutting off, because that sum is
    // already 1.0 in a double.
    const FormatCase cases[] = {
        {"0.00", 1.5, "1,50"},
        {"##0.00", 5, "5,00"},
        {"##0.00", 0.5, "0,50"},
        {"##0.00", 123.456, "123,46"},
        {"##0.00", 12345.6, "12345,60"},
        {"000.0", 80, "080,0"},
        {"000.0", 1234.56, "1234,6"},
        {"0.0000", 1.05, "1,0500"},
        {"0.000", 2.0 / 3.0, "0,667"},
        {"0", 2.5, "3"},
        {"0", 3.5, "4"},
        {"0", -2.5, "-3"},
        {"0", 999.5, "1000"},
        {"0", 0.49999999999999994, "0"},
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 999.999, "1.000,00"},
        {"#,##0.00", 12, "12,00"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0", 999999.5, "1.000.000"},
        {"0.00", -7.25, "-7,25"},
        // The binary value counts: 2.675 is stored as 2.67499999..., 0.125 exactly.
        {"0.00", 2.675, "2,67"},
        {"0.00", 1.005, "1,00"},
        {"0.00", 0.125, "0,13"},
        {"0.00", -0.125, "-0,13"},
        {"0.0", 0.05, "0,1"},
        // What rounds to zero carries no sign.
        {"0.00", -0.001, "0,00"},
        {"0", -0.4, "0"},
        {"0.00", -0.0, "0,00"},
        {"0.00", 0.0, "0,00"},
        {"0.00", 1e-20, "0,00"},
        // '#' digits are left out when they would be zeros.
        {"0.##", 1.5, "1,5"},
        {"0.##", 2, "2"},
        {"0.0#", 1.234, "1,23"},
        {"0.0#", 1.2, "1,2"},
        {"#.##", 0.5, ",5"},
        {"#.##", 0, ""},
        {"0.00", 1e15, "1000000000000000,00"},
        // Literal text around the number stays in place.
        {"0.0 s", 1.25, "1,3 s"},
        {"'Pkt '0", 7, "Pkt 7"},
        {"\"(\"0.0\")\"", 4.44, "(4,4)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tmk::FormatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
            << c.format << " " << c.value;
}

// An empty format gives the same short text as FloatToStr. Infinity and NaN ignore the format
// altogether.
TEST(FormatFloat, EmptyFormatAndNonFiniteValues)
{
    EXPECT_EQ(tmk::FormatFloat(QString(), 1.5), QStringLiteral("1,5"));
    EXPECT_EQ(tmk::FormatFloat(QStringLiteral("0.00"), std::numeric_limits<double>::infinity()),
              QStringLiteral("INF"));
    EXPECT_EQ(tmk::FormatFloat(QStringLiteral("0.00"), -std::numeric_limits<double>::infinity()),
              QStringLiteral("-INF"));
    EXPECT_EQ(tmk::FormatFloat(QStringLiteral("0.00"), std::nan("")), QStringLiteral("NAN"));
}

TEST(FloatToStr, ShortestTextWithFifteenDigits)
{
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is stored as
    // 0.30000000000000004 and still reads 0,3. A sixteenth digit is rounded away, so
    // 1234567890123456 ends in ...346E15. The exponent carries neither a plus sign nor leading
    // zeros.
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {1.5, "1,5"},
        {12, "12"},
        {0.25, "0,25"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {-0.75, "-0,75"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.4, "999999999999999"},
        {0.0001, "0,0001"},
        {0.000123, "0,000123"},
        // Beyond 15 integer digits or below 0.0001 the exponent form takes over.
        {1e15, "1E15"},
        {1234567890123456.0, "1,23456789012346E15"},
        {1e20, "1E20"},
        {0.00001, "1E-5"},
        {-1.5e-7, "-1,5E-7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tmk::FloatToStr(c.value), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(TryStrToFloat, AcceptsNumbersWithTheDecimalComma)
{
    // Blanks and tabs around the number are dropped, and one side of the comma may be empty.
    // 1E-400 is too small for a double and counts as a valid 0, whereas 1E400 is refused in the
    // next test.
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"1,5", 1.5},
        {" -2,25 ", -2.25},
        {"\t7\t", 7},
        {"+3", 3},
        {"12", 12},
        {"007", 7},
        {",5", 0.5},
        {"5,", 5},
        {"1,5E3", 1500},
        {"1,5e-3", 0.0015},
        {"2E+2", 200},
        {"0", 0},
        {"0,1", 0.1},
        {"1E-400", 0},
    };
    for (const auto &c : cases) {
        // No row expects -999, so a call that reports success without storing a result is noticed.
        double out = -999;
        EXPECT_TRUE(tmk::TryStrToFloat(QString::fromUtf8(c.text), &out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(TryStrToFloat, RefusesOtherTextAndLeavesTheResultAlone)
{
    // Thousand separators are refused too, so a grouped text from FormatFloat such as 1.234,5
    // cannot be read back.
    const char *cases[] = {"", "   ", "1.5", "1.234,5", "abc", "1,5x", "x1,5", "E3", ",", "-",
                           "1E", "1E+", "1 5", "1,5,", "1,,5", "--1", "1E400", "0x10", "½"};
    for (const char *text : cases) {
        // A refused text must not touch the result; a caller can therefore preset a default and
        // ignore the return value.
        double out = 42;
        EXPECT_FALSE(tmk::TryStrToFloat(QString::fromUtf8(text), &out)) << text;
        EXPECT_EQ(out, 42) << text;
    }
}

TEST(FormatSettings, DecimalPointCanBeSwitchedAndBack)
{
    double out = 0;
    {
        // The object needs its name: an unnamed temporary would be destroyed at the end of this
        // statement, and the checks below would run with the comma.
        EnglishSeparators english;
        EXPECT_EQ(tmk::FloatToStr(1.5), QStringLiteral("1.5"));
        EXPECT_EQ(tmk::FormatFloat(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1,234.50"));
        EXPECT_TRUE(tmk::TryStrToFloat(QStringLiteral("2.75"), &out));
        EXPECT_EQ(out, 2.75);
        EXPECT_FALSE(tmk::TryStrToFloat(QStringLiteral("2,75"), &out));
        EXPECT_EQ(tmk::FloatToStr(1.5e-7), QStringLiteral("1.5E-7"));
    }
    // The closing brace has run the destructor, so from here the comma counts again and the point
    // is refused.
    EXPECT_EQ(tmk::FloatToStr(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(tmk::FormatFloat(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1.234,50"));
    EXPECT_FALSE(tmk::TryStrToFloat(QStringLiteral("2.75"), &out));
    EXPECT_TRUE(tmk::TryStrToFloat(QStringLiteral("2,75"), &out));
}

TEST(FormatSettings, GermanValuesWhateverTheLocale)
{
    // A user with English regional settings still gets the program's German number texts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(tmk::FloatToStr(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(tmk::FormatFloat(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1.234,50"));
    // The default locale belongs to the whole process, so the English one must not stay for later
    // tests. This sets the C locale, not whatever was the default before.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(tmk::Fmt().DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(tmk::Fmt().ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(tmk::Fmt().ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(tmk::Fmt().LongTimeFormat, QStringLiteral("hh:mm:ss"));
}

TEST(Round, HalvesGoToTheEvenNeighbour)
{
    // Halves such as 2812.5 are exact in binary, so the tie rule really applies: 2812.5 goes down
    // to 2812, 2837.5 up to 2838. The last row needs a 64-bit result.
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {2812.5, 2812}, {2837.5, 2838}, {-2.5, -2}, {0.5, 0},      {1.5, 2},
        {-1.5, -2},     {2.4999, 2},    {2.5001, 3}, {-2.6, -3},   {1e12 + 0.5, 1000000000000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tmk::Round(c.value), c.expected) << c.value;
}

TEST(DateTimeText, GermanDateAndTime)
{
    const QDate date(2024, 3, 5);
    // The 900 milliseconds are cut off, not rounded up to the eighth second.
    const QTime time(9, 5, 7, 900);
    EXPECT_EQ(tmk::DateToStr(date), QStringLiteral("05.03.2024"));
    EXPECT_EQ(tmk::DateToStr(QDate(1999, 12, 31)), QStringLiteral("31.12.1999"));
    EXPECT_EQ(tmk::TimeToStr(time), QStringLiteral("09:05:07"));
    EXPECT_EQ(tmk::TimeToStr(QTime(23, 59, 0)), QStringLiteral("23:59:00"));
    EXPECT_EQ(tmk::DateTimeToStr(QDateTime(date, time)), QStringLiteral("05.03.2024 09:05:07"));
    // Midnight keeps its time part instead of shrinking to the bare date.
    EXPECT_EQ(tmk::DateTimeToStr(QDateTime(date, QTime(0, 0))), QStringLiteral("05.03.2024 00:00:00"));
    // Default-constructed dates and times are invalid and give an empty text.
    EXPECT_EQ(tmk::DateToStr(QDate()), QString());
    EXPECT_EQ(tmk::TimeToStr(QTime()), QString());
    EXPECT_EQ(tmk::DateTimeToStr(QDateTime()), QString());
}

TEST(DateTimeText, FollowsTheFormatSettings)
{
    tmk::Fmt().ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    tmk::Fmt().LongTimeFormat = QStringLiteral("hh.mm");
    const QString date = tmk::DateToStr(QDate(2024, 3, 5));
    const QString time = tmk::TimeToStr(QTime(14, 30, 15));
    // Assigning a fresh object resets all fields at once, which works only while the defaults of
    // FormatSettings are the German ones. The texts were taken beforehand, so the checks can
    // follow the reset.
    tmk::Fmt() = tmk::FormatSettings();
    EXPECT_EQ(date, QStringLiteral("2024-03-05"));
    EXPECT_EQ(time, QStringLiteral("14.30"));
}

} // namespace
