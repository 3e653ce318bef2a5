#pragma once

#include "grid.h"
#include "placement.h"
#include "readings.h"

namespace vg {

// One try of a placement run: lays the word at the place as FitWord does, all or nothing, under
// two more rules that keep a listed word from reading twice. A word whose every letter lands on
// the same letter already there adds nothing to the grid (it lies on another word, or on an equal
// word listed twice); and a word may not make a listed word read at a place where no word was
// laid, out of letters of the words that cross there. A reading within the cells of the word
// itself (ORO inside TESORO) is no copy. A word of more than kMaxLaidLength cells is never laid.
// Returns whether it laid the word; if not, sGrid is exactly as it was. Adds to looked the
// candidate readings the copy check picked out (ListedWords::readingsThrough), the bulk of a dear
// try's cost.
bool LayWithoutCopy(Grid &sGrid, WordView word, const Position &pos, const ListedWords &listed,
                    long &looked);

} // namespace vg
