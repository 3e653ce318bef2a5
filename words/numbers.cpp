#include "numbers.h"
#include <QList>

#include <QChar>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vg {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

struct Scan
{
    double value = 0;
    qsizetype end = 0; // index just after the number; 0 when there is none
    bool found = false;
};

qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

// Converts a well-formed number independently of the process locale (the application sets the
// user's locale, where the decimal point may be a comma). Beyond the range of double, the result
// is the infinity or zero that the number tends to.
double toDouble(const QByteArray &number)
{
    const char *first = number.constData();
    const char *last = first + number.size();
    const bool negative = *first == '-';
    if (*first == '+' || *first == '-')
        ++first; // from_chars takes no plus sign
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    Q_UNUSED(ptr);
    if (ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the decimal exponent of the first significant digit.
        const QByteArray digits = QByteArray(first, last - first);
        const qsizetype ePos = std::max(digits.indexOf('e'), digits.indexOf('E'));
        const QByteArray mantissa = ePos >= 0 ? digits.left(ePos) : digits;
        const double exponent = ePos >= 0 ? digits.mid(ePos + 1).toDouble() : 0.0;
        const qsizetype point = mantissa.contains('.') ? mantissa.indexOf('.') : mantissa.size();
        qsizetype firstSignificant = 0;
        while (firstSignificant < mantissa.size()
               && (mantissa[firstSignificant] == '0' || mantissa[firstSignificant] == '.'))
            ++firstSignificant;
        const double magnitude = firstSignificant < point
                                   ? double(point - firstSignificant - 1) + exponent
                                   : double(point - firstSignificant) + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

// Finds the number that starts at the first non-blank character and converts it with the C
// locale's rules, so a full stop is always the decimal point whatever the user's locale.
Scan scanNumber(QStringView text)
{
    Scan scan;
    qsizetype i = skipBlanks(text, 0);
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return scan;
    // An exponent counts only when digits follow it: "12e" reads as 12.
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    scan.value = toDouble(text.mid(start, i - start).toLatin1());
    scan.end = i;
    scan.found = true;
    return scan;
}

} // namespace

double LeadingNumber(QStringView text)
{
    return scanNumber(text).value;
}

std::optional<double> BoundsReading(QStringView text)
{
    const Scan scan = scanNumber(text);
    if (!scan.found || skipBlanks(text, scan.end) != text.size())
        return std::nullopt;
    return scan.value;
}

double RoundHalfEven(double value)
{
    // nearbyint rounds in the current rounding mode, which is to nearest, ties to even, unless a
    // program changes it; this one never does.
    return std::nearbyint(value);
}

std::int16_t SizeReading(QStringView text)
{
    const double rounded = RoundHalfEven(LeadingNumber(text));
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    if (rounded <= lo)
        return std::numeric_limits<std::int16_t>::min();
    if (rounded >= hi)
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

QString NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    return QString::number(value, 'g', 15);
}

} // namespace vg
