/*
 * Holds the shared format settings and converts doubles to text and back independently of the
 * system locale. FloatToStr and FormatFloat both get the exact decimal digits from ExactDecimal,
 * shorten them with RoundDigits and then place the separators from Fmt(). TryStrToFloat goes the
 * other way: it checks the typed text itself, builds a plain ASCII number and leaves the
 * conversion to std::from_chars. Settings are read at each call, so a change made through Fmt()
 * counts from the next one.
 */
#include "platform/text/FormatSettings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tmk {

FormatSettings &Fmt()
{
    static FormatSettings settings;
    return settings;
}

namespace {

// A decimal number 0.<digits> * 10^exp; no leading or trailing zeros in digits, zero has none.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Places the point relative to digits: 12.5 is "125" with exp 2, 0.05 is "5" with exp -1.
    int exp = 0;
};

// The digits stand behind the point, so dropping zeros at the end leaves exp valid. Zero ends with
// no digits, which the callers test for.
void StripTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The exact decimal value of the binary double: every rounding afterwards works on true digits.
Decimal ExactDecimal(double v)
{
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    if (v == 0)
        return d;
    int binExp = 0;
    std::frexp(v, &binExp);
    // The lowest mantissa bit is worth 2^(binExp-53), which needs 53-binExp fraction digits.
    const int precision = std::min(std::max(0, 53 - binExp), 1074);
    // Room for the extremes: 309 integer digits for the largest doubles, "0." and 1074 digits for
    // the smallest.
    std::array<char, 1500> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v,
                                   std::chars_format::fixed, precision);
    const std::string text(buf.data(), res.ptr);
    const auto point = text.find('.');
    const std::string intPart = text.substr(0, point);
    const std::string fracPart = point == std::string::npos ? std::string() : text.substr(point + 1);
    std::string all = intPart + fracPart;
    // Each leading zero dropped lowers exp by one: 0.25 starts as "025" with exp 1 and ends as
    // "25" with exp 0.
    int exp = static_cast<int>(intPart.size());
    std::size_t lead = 0;
    while (lead < all.size() && all[lead] == '0')
        ++lead;
    d.digits = all.substr(lead);
    d.exp = exp - static_cast<int>(lead);
    StripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the dropped rest.
void RoundDigits(Decimal &d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // The value is then less than a tenth of the last place kept, so it rounds to zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // One digit decides, because the digits are exact: 0.125 cut to two digits gives "13".
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // All kept digits were 9, or none was kept: "996" cut to two digits becomes "100", then
        // "1", with exp one higher; "5" cut to none becomes "1" the same way.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    StripTrailingZeros(d);
}

QString NonFiniteText(double v)
{
    // NaN must be tested first: it is not below 0 and would come out as "INF".
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

} // namespace

QString FloatToStr(double v)
{
    if (!std::isfinite(v))
        return NonFiniteText(v);
    Decimal d = ExactDecimal(v);
    // 15 digits hide the binary remainder: 0.1 + 0.2 is slightly above 0.3 and gives "0,3".
    RoundDigits(d, 15);
    // Returns before the sign is written, so -0.0 gives "0".
    if (d.digits.empty())
        return QStringLiteral("0");
    const QString digits = QString::fromLatin1(d.digits.data(), static_cast<qsizetype>(d.digits.size()));
    const QChar sep = Fmt().DecimalSeparator;
    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    // 0.0001 has exp -3 and is still plain; 1e15 has exp 16 and gives "1E15".
    if (d.exp > 15 || d.exp < -3) {
        // Too large or too small for plain digits: "1,5E-7", "1E20".
        out += digits[0];
        if (digits.size() > 1)
            out += sep + digits.mid(1);
        out += QLatin1Char('E') + QString::number(d.exp - 1);
    } else if (d.exp <= 0) {
        out += QLatin1Char('0') + QString(sep) + QString(-d.exp, QLatin1Char('0')) + digits;
    } else if (d.exp >= digits.size()) {
        out += digits + QString(d.exp - digits.size(), QLatin1Char('0'));
    } else {
        out += digits.left(d.exp) + sep + digits.mid(d.exp);
    }
    return out;
}

// Takes sign, digits, separator, digits and exponent in this order. With the default settings a
// grouped number such as "1.234,5" is refused, as the scan stops at the point.
bool TryStrToFloat(const QString &text, double *out)
{
    const QChar sep = Fmt().DecimalSeparator;
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;

    std::string ascii;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            ascii += '-';
        // from_chars accepts no plus sign, so it is left out of ascii.
        ++i;
    }
    std::string mantissa; // every mantissa digit, to tell underflow from overflow
    int intDigits = 0;
    // isDigit is also true for digits of other scripts; the limit keeps those out of the cast to
    // char.
    while (i < end && text[i].isDigit() && text[i].unicode() < 128) {
        mantissa += static_cast<char>(text[i].unicode());
        ++intDigits;
        ++i;
    }
    ascii += mantissa;
    if (i < end && text[i] == sep) {
        ascii += '.';
        ++i;
        while (i < end && text[i].isDigit() && text[i].unicode() < 128) {
            mantissa += static_cast<char>(text[i].unicode());
            ascii += static_cast<char>(text[i].unicode());
            ++i;
        }
    }
    // "," and "-" fail here, while ",5" and "5," pass.
    if (mantissa.empty())
        return false;
    long long expValue = 0;
    if (i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ascii += 'e';
        ++i;
        bool expNegative = false;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            expNegative = text[i] == QLatin1Char('-');
            ascii += static_cast<char>(text[i].unicode());
            ++i;
        }
        int expDigits = 0;
        while (i < end && text[i].isDigit() && text[i].unicode() < 128) {
            ascii += static_cast<char>(text[i].unicode());
            // Stops growing at six digits, so a long exponent cannot overflow expValue.
            if (expValue < 100000)
                expValue = expValue * 10 + (text[i].unicode() - '0');
            ++expDigits;
            ++i;
        }
        if (expDigits == 0)
            return false;
        if (expNegative)
            expValue = -expValue;
    }
    if (i != end)
        return false;

    double value = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small for a double is zero; too large is not a number we can hold.
        const auto firstNonZero = mantissa.find_first_not_of('0');
        // Place of the first nonzero digit relative to the point: "1E400" gives 1 - 0 + 400 = 401
        // and is refused, "0,001E-400" gives 1 - 3 - 400 = -402 and becomes zero.
        const long long magnitude =
            intDigits - static_cast<long long>(firstNonZero) + expValue;
        if (magnitude > 0)
            return false;
        value = ascii[0] == '-' ? -0.0 : 0.0;
    } else if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) {
        return false;
    }
    *out = value;
    return true;
}

QString FormatFloat(const QString &format, double v)
{
    if (!std::isfinite(v))
        return NonFiniteText(v);

    // Read the format: literal text around the number, digit placeholders and separators.
    QString prefix;
    QString suffix;
    int intPlaceholders = 0;
    int firstIntZero = -1; // index among the integer placeholders
    int fracPlaceholders = 0;
    int lastFracZero = 0; // fraction digits always shown
    bool pointSeen = false;
    bool thousands = false;
    bool numberSeen = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            numberSeen = true;
            if (pointSeen) {
                ++fracPlaceholders;
                if (c == QLatin1Char('0'))
                    lastFracZero = fracPlaceholders;
            } else {
                if (c == QLatin1Char('0') && firstIntZero < 0)
                    firstIntZero = intPlaceholders;
                ++intPlaceholders;
            }
        } else if (c == QLatin1Char('.') && !pointSeen) {
            numberSeen = true;
            pointSeen = true;
        } else if (c == QLatin1Char(',') && !pointSeen) {
            thousands = true;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Placeholders inside quotes are plain text. Without a closing quote the rest of the
            // format is literal.
            const qsizetype close = format.indexOf(c, i + 1);
            const qsizetype stop = close < 0 ? format.size() : close;
            (numberSeen ? suffix : prefix) += format.mid(i + 1, stop - i - 1);
            i = stop;
        } else {
            (numberSeen ? suffix : prefix) += c;
        }
    }
    if (!numberSeen)
        return prefix + FloatToStr(v);

    // Counts from the first '0' on: "##0" gives 3 - 2 = 1, "000" gives 3, "###" gives 0.
    const int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    Decimal d = ExactDecimal(v);
    // exp is the number of integer digits, so 1234.567 with "0.00" keeps 4 + 2 digits, "123457".
    RoundDigits(d, d.exp + fracPlaceholders);

    const QString digits = QString::fromLatin1(d.digits.data(), static_cast<qsizetype>(d.digits.size()));
    QString intText;
    QString fracText;
    if (!digits.isEmpty()) {
        if (d.exp > 0) {
            intText = digits.left(d.exp);
            intText += QString(d.exp - intText.size(), QLatin1Char('0'));
            fracText = digits.mid(d.exp);
        } else {
            fracText = QString(-d.exp, QLatin1Char('0')) + digits;
        }
    }
    // Only places up to the last '0' are filled: 1.5 gives "1,50" with "0.00" but "1,5" with
    // "0.0#".
    if (fracText.size() < lastFracZero)
        fracText += QString(lastFracZero - fracText.size(), QLatin1Char('0'));
    if (intText.size() < minInt)
        intText = QString(minInt - intText.size(), QLatin1Char('0')) + intText;
    if (thousands) {
        const QChar group = Fmt().ThousandSeparator;
        // Going from the right keeps the remaining places valid: "1234567" gets separators at 4,
        // then at 1.
        for (qsizetype pos = intText.size() - 3; pos > 0; pos -= 3)
            intText.insert(pos, group);
    }

    QString out;
    // A value rounded to zero loses its sign: -0.004 with "0.00" gives "0,00".
    if (d.negative && !digits.isEmpty())
        out += QLatin1Char('-');
    out += prefix + intText;
    if (!fracText.isEmpty())
        out += Fmt().DecimalSeparator + fracText;
    out += suffix;
    return out;
}

} // namespace tmk
