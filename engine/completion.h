#pragma once

#include "grid.h"
#include "random.h"

#include <QStringList>

#include <vector>

namespace vg {

// Whether the fill places decoys of a character of the hidden words: an accented letter, an
// apostrophe, a digit, any character but A to Z that takes a cell; never an empty cell.
bool TakesADecoy(Cell c);

// The characters the fill draws from: A to Z, then every other character that the solution's
// cells hold (an accented capital, an apostrophe, a digit), in code point order; never the blank
// or ".". So no character of a hidden word stands out as the only one of its kind.
std::vector<Cell> FillAlphabet(const Grid &solution);

// Keeps the solution, then fills the grid. Copies every puzzle cell of sGrid into sGridTemp
// (row 0 and column 0 of sGridTemp are left alone). Then every character of the laid words
// outside A to Z goes into the fill as often as it stands in the words, where the empty cells
// allow: each to the empty cell floor(r * e) of the e left (row by row), one draw each, or the
// next one along where it would complete a reading of a listed word; where no empty cell takes
// it, decoys placed before it move on (to an empty cell, or to another's cell in turn) when that
// makes room, so that every decoy stands whenever the empty cells can hold them all, as far as
// they complete no word one by one. Then it sweeps sGrid row by row and replaces each cell that is
// exactly "." by the character floor(r * n) of the fill alphabet (n characters), one draw per empty
// cell and no reseed. A character that would complete a reading of one of the listed words,
// forwards or backwards along any of the eight directions, is drawn again from the characters not
// yet refused for that cell; when every one is refused, the last draw stays. Returns the grid text
// of the finished grid. Expects sGridTemp to have at least the shape of sGrid.
QString CompleteGrid(Grid &sGrid, Grid &sGridTemp, RandomSource &random,
                     const QStringList &listed = {});

} // namespace vg
