#pragma once

#include "grid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vg {

// A puzzle as its file holds it.
struct SavedPuzzle
{
    QString title;
    int size = 0; // rows and columns
    QStringList words;
    Grid grid;     // the finished grid
    Grid solution; // its letters of the hidden words, "." elsewhere
};

// What reading a file came to: the puzzle, or why the file is not one (which line, what it should
// have been), as the user is told it.
struct ReadOutcome
{
    std::optional<SavedPuzzle> puzzle;
    QString problem;
};

// Reads a puzzle file as the program writes it: text in the system's 8-bit encoding (UTF-8 on
// Linux), lines ended by CR LF or LF, the last one with or without its end; 2R + 9 lines for a
// grid of R from 10 to 21 a side: the title, the maker's address, an empty line, R grid rows (each
// cell one character and a blank), an empty line, "Lista delle parole:", an empty line, the words
// (", " between them, "." after the last; the line empty for none), a line of one blank,
// "Soluzione:" and R solution rows, every solution cell "." or the grid's character.
ReadOutcome ReadPuzzleFile(const QByteArray &bytes);

} // namespace vg
