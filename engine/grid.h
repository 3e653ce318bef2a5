#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

// One grid cell: exactly one Unicode code point, so an accented letter or a letter outside the
// Basic Multilingual Plane takes one cell and is never split.
using Cell = char32_t;
// A word as the engine sees it: one Cell per character.
using Word = std::u32string;
using WordView = std::u32string_view;

inline constexpr Cell kEmptyCell = U'.';

// The line break of every text the program shows, prints and saves: CR LF.
inline const QString kCrLf = QStringLiteral("\r\n");
// The "empty string" of a freshly created working grid: no character at all.
inline constexpr Cell kNoCell = U'\0';

// A grid with rows 0..rows() and columns 0..cols(). The puzzle cells are rows 1..rows() by
// columns 1..cols(), row 1 at the top; row 0 and column 0 exist but are never shown.
class Grid
{
public:
    Grid() = default;
    // Creates rows 0..rows and columns 0..cols, every cell set to fill. Negative sizes give an
    // empty grid without puzzle cells.
    Grid(int rows, int cols, Cell fill);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    bool isPuzzleCell(int row, int col) const
    {
        return row >= 1 && row <= m_rows && col >= 1 && col <= m_cols;
    }

    // row in 0..rows(), col in 0..cols().
    Cell at(int row, int col) const { return m_cells[index(row, col)]; }
    void set(int row, int col, Cell cell) { m_cells[index(row, col)] = cell; }

    // Cells are stored row by row, rows() + 1 rows of stride() cells, for walks that step
    // through memory instead of recomputing indexes.
    int stride() const { return m_cols + 1; }
    Cell *cellPointer(int row, int col) { return m_cells.data() + index(row, col); }

    friend bool operator==(const Grid &, const Grid &) = default;

private:
    std::size_t index(int row, int col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols + 1)
             + static_cast<std::size_t>(col);
    }

    int m_rows = 0;
    int m_cols = 0;
    std::vector<Cell> m_cells;
};

// The text form of the puzzle cells: one line per row from row 1, each cell followed by one blank,
// every line ended by CR LF (the last one too): rows * (2 * cols + 2) UTF-16 units for a grid of
// BMP characters.
QString GridText(const Grid &grid);

// Converts between QString (UTF-16) and the engine's one-cell-per-character words.
Word ToWord(QStringView text);
QString FromCell(Cell cell);
// Appends one cell's character (nothing for kNoCell).
void AppendCell(QString &text, Cell cell);

// The number of characters (code points) of a text: an accented letter or a letter outside the
// BMP counts one, as it takes one cell.
int CharacterCount(QStringView text);

// Whether a character of a listed word takes no cell: a blank of any kind (a no-break space too)
// or a full stop. FIUME PO is hidden as FIUMEPO, S.P.Q.R. as SPQR; the list shows them as typed.
bool TakesNoCell(char32_t c);
// The cells a listed word takes, in order: its characters but those that take none.
Word CellsOf(QStringView word);
// How many cells a listed word takes.
int CellCount(QStringView word);

} // namespace vg
