/*
 * Allocates a grid's cells and converts between UTF-16 text and cells of one code point each.
 * ToWord reads text into cells and AppendCell writes a cell back; GridText and FromCell write
 * through AppendCell, while CellsOf filters what ToWord returns and CellCount measures the result.
 */
#include "grid.h"

#include <algorithm>

namespace vg {

Grid::Grid(int rows, int cols, Cell fill)
{
    // Returning here leaves both sizes 0 and no storage at all, so even at(0, 0) would be out of
    // range.
    if (rows < 0 || cols < 0)
        return;
    m_rows = rows;
    m_cols = cols;
    m_cells.assign(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(cols + 1), fill);
}

QString GridText(const Grid &grid)
{
    QString text;
    // Two units per cell and two for the line break: 3 rows of 4 columns reserve 30.
    text.reserve(grid.rows() * (2 * grid.cols() + 2));
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int col = 1; col <= grid.cols(); ++col) {
            AppendCell(text, grid.at(row, col));
            text += QLatin1Char(' ');
        }
        text += kCrLf;
    }
    return text;
}

Word ToWord(QStringView text)
{
    Word word;
    word.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            word.push_back(QChar::surrogateToUcs4(c, text[i + 1]));
            // The low half went in with its high half, so step over it.
            ++i;
        } else if (c.isSurrogate()) {
            word.push_back(QChar::ReplacementCharacter); // a lone half is no character
        } else {
            word.push_back(c.unicode());
        }
    }
    return word;
}

void AppendCell(QString &text, Cell cell)
{
    // A kNoCell appends nothing, yet GridText still adds its blank, so such a row comes out
    // shorter.
    if (QChar::requiresSurrogates(cell)) {
        text += QChar(QChar::highSurrogate(cell));
        text += QChar(QChar::lowSurrogate(cell));
    } else if (cell != kNoCell) {
        text += QChar(static_cast<char16_t>(cell));
    }
}

QString FromCell(Cell cell)
{
    QString text;
    AppendCell(text, cell);
    return text;
}

bool TakesNoCell(char32_t c)
{
    return c == U'.' || QChar::isSpace(c);
}

Word CellsOf(QStringView word)
{
    Word cells = ToWord(word);
    cells.erase(std::remove_if(cells.begin(), cells.end(), TakesNoCell), cells.end());
    return cells;
}

int CellCount(QStringView word)
{
    return static_cast<int>(CellsOf(word).size());
}

int CharacterCount(QStringView text)
{
    // Only whole pairs are deducted, so a lone half counts one, just as ToWord gives it one cell.
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            ++pairs;
    }
    return static_cast<int>(text.size() - pairs);
}

} // namespace vg
