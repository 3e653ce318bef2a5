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

} // namespace vg
