#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace vg {

inline constexpr int kMinGridSize = 10;
inline constexpr int kMaxGridSize = 21;

// The grid size as the two size fields give it while they are typed into.
struct GridSize
{
    int rows = 0; // the size reading: 16-bit range, saturated
    int cols = 0;
    // rows * cols, exact: wide enough for any pair of saturated size readings.
    long long cells() const { return static_cast<long long>(rows) * cols; }
};

GridSize SizeRule(QStringView rowsText, QStringView colsText);

// The text a size field must take when it loses the focus, or nothing when it stays: above 21
// gives "21", below 10 gives "10", a value in range stays as typed (fraction and leading zeros
// included). A text that is not a number as a whole takes its size reading clamped to 10..21.
std::optional<QString> ClampedSizeText(QStringView text);

} // namespace vg
