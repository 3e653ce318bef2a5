#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace vg {

// The number at the start of a text: leading blanks skipped, an optional sign, digits with an
// optional fraction after a full stop, an optional exponent. 0 when the text does not begin with
// a number. May be infinite for absurdly long digit strings; never NaN.
double LeadingNumber(QStringView text);

// The whole text read as one number (blanks allowed around it); no value when anything else
// stands in the text, or when it is empty.
std::optional<double> BoundsReading(QStringView text);

// The leading number rounded to the nearest whole number, halves to even, saturated to the
// 16-bit range -32768..32767 instead of wrapping.
std::int16_t SizeReading(QStringView text);

// A number as the messages write it: decimal, no leading blank ("21", "12.5", "-3").
QString NumberText(double value);

// Rounds to the nearest whole number, halves to even.
double RoundHalfEven(double value);

} // namespace vg
