#pragma once

#include "grid.h"

#include <QString>
#include <QStringList>

// Grids in tests are written as short strings, one row a line, row 1 first ("CASA.\n....."), so
// a failing case reads like the puzzle. Every line must have the same number of characters.
inline vg::Grid GridFromRows(const QString &rows)
{
    const QStringList lines = rows.split(QLatin1Char('\n'));
    const auto width = static_cast<int>(lines.value(0).toUcs4().size());
    vg::Grid grid(static_cast<int>(lines.size()), width, vg::kEmptyCell);
    for (int r = 0; r < lines.size(); ++r) {
        const auto cells = lines[r].toUcs4();
        // A fixture with rows of different widths is a mistake in the test itself.
        if (cells.size() != width)
            qFatal("GridFromRows: row %d has %d cells, not %d", r + 1, int(cells.size()), width);
        for (int c = 0; c < width; ++c)
            grid.set(r + 1, c + 1, cells[c]);
    }
    return grid;
}

// The puzzle cells of a grid, one row a line, the inverse of GridFromRows.
inline QString RowsOf(const vg::Grid &grid)
{
    QStringList lines;
    for (int r = 1; r <= grid.rows(); ++r) {
        QString line;
        for (int c = 1; c <= grid.cols(); ++c)
            line += vg::FromCell(grid.at(r, c));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}
