#pragma once

// The answer key's outlines: a rounded band around each word's cells along its direction, as a
// pen circles a word on paper.

#include "grid.h"
#include "readings.h"

#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QStringList>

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

// A hidden word on the answer key: where it reads, its number in the key's list (its place in the
// list, from 1), and the look of its outline. Outlines that cross or run side by side get
// different line styles, and where they can, different colours: a key printed in black and white,
// or seen by a colour-blind teacher, still tells the words apart.
struct KeyOutline
{
    Reading reading;
    int number = 0;
    int style = 0;  // below kOutlineStyles
    int colour = 0; // below kOutlineColours

    friend bool operator==(const KeyOutline &, const KeyOutline &) = default;
};

inline constexpr int kOutlineStyles = 6;
inline constexpr int kOutlineColours = 7;

// The outlines of the listed words in the solution, numbered by the list. A word listed twice
// takes the numbers of its places in the list in turn.
std::vector<KeyOutline> KeyOutlines(const Grid &solution, const QStringList &words);
// Whether the two readings' outlines cross (they share a cell) or run side by side or end to end
// (parallel, in neighbouring cells): where the eye can follow the wrong one.
bool OutlinesTouch(const Reading &a, const Reading &b);
// Whether the two readings are diagonals the other way of each other that cross between the four
// cells of a square, sharing none: their outlines cross too, though less of either is hidden.
bool OutlinesCrossBetween(const Reading &a, const Reading &b);

// The lines and the numbers keep to the cells' size, but on a screen's small cells a line much
// under a pixel and a half loses its dashes, and a number of fewer than nine pixels its shapes:
// there they stay at that. The sizes below take the length of a pixel (DevicePixel) in the units
// of the pitch, 0 for none. On paper and in pictures a cell spans far more pixels than that.
//
// The length of one of the device's pixels in the painter's units: a screen's pixel as its
// widgets count it, whatever its scale factor; a printer's or a picture's dot.
double DevicePixel(const QPainter &painter);
// The line of the style, in the colour, for cells of the pitch.
QPen OutlinePen(int style, int colour, double pitch, double pixel = 0);

// Where each outline's number stands (the centre of a small disc): just before its first letter,
// along the word, or turned aside from there when another number took the place. A disc that the
// pixel's floor made large for its cells goes to the corners between the letters first.
std::vector<QPointF> NumberPlaces(const std::vector<KeyOutline> &outlines, const CellPlaces &cells,
                                  double pixel = 0);
// The disc's radius for cells of the pitch.
double NumberRadius(double pitch, double pixel = 0);

// Draws every outline in its style, and its number in a disc at its first letter; the letters
// inside stay as they are.
void DrawOutlines(QPainter &painter, const std::vector<KeyOutline> &outlines,
                  const CellPlaces &cells);

} // namespace vg
