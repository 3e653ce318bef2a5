/*
 * Turns the texts of the two size fields into a GridSize and finds the correction a field needs
 * when it loses the focus, both through the readings of numbers.h.
 */
#include "sizefields.h"

#include "numbers.h"

#include <algorithm>

namespace vg {

GridSize SizeRule(QStringView rowsText, QStringView colsText)
{
    return {SizeReading(rowsText),   SizeReading(colsText),   LeadingNumber(rowsText),
            LeadingNumber(colsText), BoundsReading(rowsText), BoundsReading(colsText)};
}

GridSize SquareSize(int side)
{
    return {side, side, double(side), double(side), double(side), double(side)};
}

std::optional<QString> ClampedSizeText(QStringView text)
{
    const std::optional<double> value = BoundsReading(text);
    if (!value)
        return QString::number(std::clamp<int>(SizeReading(text), kMinGridSize, kMaxGridSize));
    // Compared unrounded, so "21.4" becomes "21" instead of staying as typed.
    if (*value > kMaxGridSize)
        return QString::number(kMaxGridSize);
    if (*value < kMinGridSize)
        return QString::number(kMinGridSize);
    return std::nullopt;
}

} // namespace vg
