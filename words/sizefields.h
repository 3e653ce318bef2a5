#pragma once

#include "puzzlelimits.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vg {

// The grid size as the two size fields give it, read once from their texts.
struct GridSize
{
    // The size readings: the leading numbers rounded half to even, 16-bit range, saturated.
    int rows = 0;
    int cols = 0;
    // The leading numbers as typed (12.5 stays 12.5): what the messages name, and what a word's
    // length is held against.
    double rowsNumber = 0;
    double colsNumber = 0;
    // The whole-text readings, where the texts are numbers as a whole: what the placement draws
    // its rows and columns from.
    std::optional<double> rowsBounds;
    std::optional<double> colsBounds;

    // rows * cols, exact: wide enough for any pair of saturated size readings.
    long long cells() const { return static_cast<long long>(rows) * cols; }

    friend bool operator==(const GridSize &, const GridSize &) = default;
};

GridSize SizeRule(QStringView rowsText, QStringView colsText);
// A square grid of that many cells a side, as the size fields would give it for that number.
GridSize SquareSize(int side);

// The text a size field must take when it loses the focus, or nothing when it stays: above 21
// gives "21", below 10 gives "10", a value in range stays as typed (fraction and leading zeros
// included). A text that is not a number as a whole takes its size reading clamped to 10..21.
std::optional<QString> ClampedSizeText(QStringView text);

} // namespace vg
