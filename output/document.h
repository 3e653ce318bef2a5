#pragma once

// The print document and the answer key, made from the puzzle's sheet.

#include "puzzle.h"
#include "puzzleformat.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QTextDocument;

namespace vg {

// The font of the printout: Courier New 14.25 points, or a typewriter font of the system in its
// place.
QFont PrintFont();
// The class sheets' and the keys' numbers' face: a plain sans-serif, the letters young readers
// learn from.
QFont SheetFont(double points, bool bold = false);

// The print document, ready to print: its text in the print font, every paragraph centred.
std::unique_ptr<QTextDocument> MakePrintDocument(const Puzzle &puzzle);

// The answer key: the print document with " - Soluzione" after the title, and in the grid every
// letter of a placed word bold black, every fill letter light grey. With a chiave, its line gives
// the phrase, and the phrase's letters are black on a pale grey ground (MarkChiaveCells).
std::unique_ptr<QTextDocument> MakeSolutionDocument(const Puzzle &puzzle);

// Marks the grid text that starts at the block: every cell that holds a letter in the solution
// bold in the placed colour, every other cell (a random fill letter) in the fill colour.
void ColourSolution(QTextDocument &document, int firstBlock, const Grid &grid, const Grid &solution,
                    const QColor &placed, const QColor &fill);

// The light grey of the fill letters in the answer key.
inline const QColor kFillGrey(160, 160, 160);
// The ground of the chiave's cells in an answer key: pale enough for a black letter to read on it,
// dark enough to show on a printout in black and white.
inline const QColor kChiaveGround(205, 205, 205);

// Marks the cells (row, column from 1) of the grid text that starts at the block: a black letter
// on the chiave's ground.
void MarkChiaveCells(QTextDocument &document, int firstBlock, const Grid &grid,
                     const std::vector<std::pair<int, int>> &cells);

// Centres every paragraph of the document; with a line height (pixels), gives every line exactly
// that height.
void CentreParagraphs(QTextDocument &document, double lineHeight = 0);

} // namespace vg
