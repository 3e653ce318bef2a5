#pragma once

// Arrangements that leave exactly as many cells free as a phrase has letters, and the completion
// that writes the phrase into them, read row by row.

#include "arrangement.h"
#include "grid.h"
#include "placement.h"
#include "random.h"
#include "readings.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace vg {

// How many cells a list leaves free on a grid: least when no two of its words cross (every
// letter in a cell of its own, but the words hidden inside others), most as crossings allow, as
// a few runs that seek crossings found them: not a bound, as another arrangement may cross more.
struct FreeCellRange
{
    int least = 0;
    int most = 0;

    bool holds(int letters) const { return letters >= least && letters <= most; }
    friend bool operator==(const FreeCellRange &, const FreeCellRange &) = default;
};

// The range for the placement list on an empty grid of rows x cols. The same list and grid always
// give the same range.
FreeCellRange FreeCellsFor(int rows, int cols, const QStringList &sWords,
                           const PlacementBounds &bounds);

struct ChiaveArrangement
{
    enum class Outcome {
        Found,       // every word laid, exactly as many cells free as the phrase has letters
        TooManyFree, // the phrase is shorter than the least the list leaves free
        TooFewFree,  // longer than the most, and no arrangement found in a shorter search
        NotFound,    // within the range, but no arrangement was found in time
    };
    Outcome outcome = Outcome::NotFound;
    FreeCellRange range;
    Grid grid; // with Found: the words laid, the free cells "."
    PlacementRun run;
    int runs = 0;
    long tries = 0;
};

// Lays every word of the placement list so that exactly phrase.size() cells stay free, and so that
// the phrase written into them in reading order makes no listed word read there: every rule of
// ArrangeWords holds besides. Gives up after a bounded search, whatever the list and the phrase:
// a phrase of more letters than the grid has cells is TooFewFree at once, and a list holding a
// word that could be laid nowhere (of no cell, longer than kMaxLaidLength or than every line the
// bounds allow) NotFound at once.
ChiaveArrangement ArrangeForChiave(int rows, int cols, const QStringList &sWords,
                                   const PlacementBounds &bounds, WordView phrase,
                                   RandomSource &random);

// The empty cells of a grid (its "." cells), row by row, each row left to right: where the
// phrase goes.
std::vector<std::pair<int, int>> FreeCells(const Grid &grid);

// Whether the phrase, written into the grid's empty cells in reading order, makes a listed word
// read anywhere (every reading through one of its cells is one that no word laid); false when
// the counts differ too.
bool PhraseFits(const Grid &grid, WordView phrase, const ListedWords &listed);

// Keeps the solution as CompleteGrid does, then writes the phrase's letters into the empty cells
// in reading order. Returns the grid text. Expects as many empty cells as letters.
QString CompleteWithPhrase(Grid &sGrid, Grid &sGridTemp, WordView phrase);

} // namespace vg
