#pragma once

// The print document and the answer key, made from the puzzle's sheet.

#include "puzzle.h"
#include "puzzleformat.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class QTextDocument;

namespace vg {

// The font of the printout: Courier New 14.25 points, or a typewriter font of the system in its
// place.
QFont PrintFont();

// The print document, ready to print: its text in the print font, every paragraph centred.
std::unique_ptr<QTextDocument> MakePrintDocument(const Puzzle &puzzle);

// The answer key: the print document with " - Soluzione" after the title, and in the grid every
// letter of a placed word bold black, every fill letter light grey.
std::unique_ptr<QTextDocument> MakeSolutionDocument(const Puzzle &puzzle);

// Marks the grid text that starts at the block: every cell that holds a letter in the solution
// bold in the placed colour, every other cell (a random fill letter) in the fill colour.
void ColourSolution(QTextDocument &document, int firstBlock, const Grid &grid, const Grid &solution,
                    const QColor &placed, const QColor &fill);

// The light grey of the fill letters in the answer key.
inline const QColor kFillGrey(160, 160, 160);

// Centres every paragraph of the document; with a line height (pixels), gives every line exactly
// that height.
void CentreParagraphs(QTextDocument &document, double lineHeight = 0);

} // namespace vg
