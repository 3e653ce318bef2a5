#pragma once

// The print document and the puzzle file's text, made from the puzzle.

#include "puzzle.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class QTextDocument;

namespace vg {

// The print document's text: the title, the maker's address, an empty line, the grid text (which
// ends with its own line break), an empty line, "Lista delle parole:", an empty line and the word
// list on one line ("A, B, C."; nothing for no word). Lines are separated by CR LF; the last line
// has no break of its own. The list is the puzzle's as it stands: it may have lost words since
// completion, while the grid keeps them.
QString PrintDocumentText(const Puzzle &puzzle);

// The puzzle file's text: the print document, a line holding one blank, "Soluzione:" and the
// solution rows (each cell followed by one blank), every line ended by CR LF.
QString PuzzleFileText(const Puzzle &puzzle);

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
