#include "sizefields.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace vg {

GridSize SizeRule(QStringView rowsText, QStringView colsText)
{
    return {SizeReading(rowsText), SizeReading(colsText)};
}

std::optional<QString> ClampedSizeText(QStringView text)
{
    const std::optional<double> value = BoundsReading(text);
    if (!value)
        return QString::number(std::clamp<int>(SizeReading(text), kMinGridSize, kMaxGridSize));
    if (*value > kMaxGridSize)
        return QStringLiteral("21");
    if (*value < kMinGridSize)
        return QStringLiteral("10");
    return std::nullopt;
}

long long ClearedAvailableChars(QStringView rowsText, QStringView colsText)
{
    const double product = RoundHalfEven(LeadingNumber(colsText) * LeadingNumber(rowsText));
    // Only clamped fields reach clear-all; the bounds keep a mangled text from overflowing.
    return static_cast<long long>(std::clamp(product, -1e15, 1e15));
}

} // namespace vg
