#pragma once

#include "grid.h"

#include <QString>
#include <QStringList>

namespace vg {

// The maker's web address, at the end of the window caption and on the second line of every
// printed and saved puzzle.
inline const QString kMakerAddress = QStringLiteral("www.verbagrillo.it");

// The print document: the title, the maker's address, an empty line, the grid text (which ends
// with its own line break), an empty line, "Lista delle parole:", an empty line and the word list
// on one line ("A, B, C."; nothing for no word). Lines are separated by CR LF; the last line has
// no break of its own.
QString PrintDocumentText(const QString &title, const QString &gridText, const QStringList &words);

// The puzzle file's text: the print document, a line holding one blank, "Soluzione:" and the
// solution rows (each cell followed by one blank), every line ended by CR LF.
QString PuzzleFileText(const QString &documentText, const Grid &solution);

} // namespace vg
