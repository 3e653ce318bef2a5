#pragma once

// The answer key's outlines: a rounded band around each word's cells along its direction, as a
// pen circles a word on paper.

#include "grid.h"
#include "readings.h"

#include <QPainterPath>
#include <QPointF>

#include <vector>

class QPainter;
class QTextDocument;

namespace vg {

// Where the cells of a grid stand on a page or a screen: the centre of each cell, and the
// distance between neighbouring cells.
class CellPlaces
{
public:
    CellPlaces() = default;
    // Square cells of the pitch, the first row's first cell centred at the point.
    static CellPlaces regular(int rows, int cols, QPointF firstCentre, double pitch);
    // The cells of a grid as a laid-out document shows its text from the block on: one line a
    // row, each cell one character followed by a blank (CR LF line breaks).
    static CellPlaces inDocument(const QTextDocument &document, int firstBlock, const Grid &grid);

    bool isEmpty() const { return m_centres.empty(); }
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    // Rows and columns from 1.
    QPointF centre(int row, int col) const;
    // The smaller of the distances between neighbours along a row and down a column.
    double pitch() const { return m_pitch; }

private:
    int m_rows = 0;
    int m_cols = 0;
    double m_pitch = 0;
    std::vector<QPointF> m_centres;
};

// The outline of a word read from a cell along its direction: a band with round ends from its
// first cell to its last, a little narrower than a cell (narrower still on a diagonal, whose
// neighbouring lines stand closer), so that side by side words keep apart.
QPainterPath OutlinePath(const Reading &reading, const CellPlaces &cells);

// Draws every outline as a thin line, in colours that take turns, so that crossing outlines can
// be followed each on its own; the letters inside stay as they are.
void DrawOutlines(QPainter &painter, const std::vector<Reading> &readings, const CellPlaces &cells);

} // namespace vg
