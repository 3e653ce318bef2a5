#pragma once

#include "grid.h"
#include "random.h"

namespace vg {

// Keeps the solution, then fills the grid. Copies every puzzle cell of sGrid into sGridTemp
// (row 0 and column 0 of sGridTemp are left alone), then sweeps sGrid row by row and replaces
// each cell that is exactly "." by the capital letter floor(r*26+65), one draw per empty cell and
// no reseed. Returns the grid text of the finished grid.
// Expects sGridTemp to have at least the shape of sGrid.
QString CompleteGrid(Grid &sGrid, Grid &sGridTemp, RandomSource &random);

} // namespace vg
