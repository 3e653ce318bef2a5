#include "grid.h"
#include <QList>

namespace vg {

Grid::Grid(int rows, int cols, Cell fill)
{
    if (rows < 0 || cols < 0)
        return;
    m_rows = rows;
    m_cols = cols;
    m_cells.assign(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(cols + 1), fill);
}

QString GridText(const Grid &grid)
{
    QString text;
    text.reserve(grid.rows() * (2 * grid.cols() + 2));
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int col = 1; col <= grid.cols(); ++col) {
            text += FromCell(grid.at(row, col));
            text += QLatin1Char(' ');
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

Word ToWord(QStringView text)
{
    Word word;
    word.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t cell : text.toUcs4())
        word.push_back(cell);
    return word;
}

QString FromCell(Cell cell)
{
    if (cell == kNoCell)
        return {};
    const char32_t one[1] = {cell};
    return QString::fromUcs4(one, 1);
}

int TrimmedLength(QStringView text)
{
    // Every Unicode white space character lies in the BMP, so trimming UTF-16 units never cuts a
    // surrogate pair.
    return static_cast<int>(text.trimmed().toUcs4().size());
}

} // namespace vg
