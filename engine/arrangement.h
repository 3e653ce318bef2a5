#pragma once

#include "grid.h"
#include "placement.h"
#include "puzzlelimits.h"
#include "random.h"

#include <QStringList>

#include <vector>

namespace vg {

struct PlacedWord
{
    int index;         // in sWords
    Position position; // where it went
};

struct PlacementRun
{
    std::vector<PlacedWord> placed;
    long tries = 0;
    long looked = 0;   // candidate readings its copy checks looked up
    int attempted = 0; // words tried: min(N, 100)
};

// One placement run: tries sWords(1..min(N, 100)) in order, each up to 1001 times; a word that
// never fits is given up, and the words past the 100th are never tried. sWords(0) is never read.
// A try draws its row and column as RandPos does; in an empty grid its direction too. As the grid
// fills, each direction's share of the third draw follows the places the word still fits in
// there: a word then lands in each direction at that direction's share of its places in an
// empty grid, as far as the grid leaves it room, and on each start cell that fits alike. A try fits
// as FitWord has it, and besides it fails when every letter of the word would land on the same
// letter already there, or when laying the word would make a word of sWords read (forwards or
// backwards, along any of the eight directions) at a place where no word was laid; a reading within
// the cells of one laid word (ORO inside TESORO) is no copy. A word that reads within the cells of
// a laid word, forwards or backwards (ORO inside TESORO, ERA in ARE), is hidden there: it is placed
// at that reading, with no place of its own, so that it reads once. Each reading hides one word: an
// equal word listed twice gets a place of its own. A word of more than kMaxLaidLength cells is
// never laid.
PlacementRun FitWordOnGrid(Grid &sGrid, const QStringList &sWords, const PlacementBounds &bounds,
                           RandomSource &random);

// The grid of the run that set-up keeps, and what the runs cost.
struct Arrangement
{
    Grid grid;
    PlacementRun run;
    int runs = 0;    // made
    long tries = 0;  // over every run
    long looked = 0; // over every run
};

// Placement runs from an empty grid of rows x cols cells, with fresh draws each, up to kMaxRuns
// and until they have made kMaxSetUpTries tries or done kMaxSetUpWork: the first run that places
// every word it tries is kept, else the first of the runs that placed the most. A run is given up
// as soon as it has left out as many words as the best one so far. A run that gets ahead of the
// best gives its words left out another go: a try at the grid as it stands, then a move of one laid
// word out of the way, to a place of its own (never a word that another reads inside, or that hides
// one). Every rule of FitWordOnGrid's tries holds for the words so laid.
Arrangement ArrangeWords(int rows, int cols, const QStringList &sWords,
                         const PlacementBounds &bounds, RandomSource &random);

// The positions, in list order, of the list's items (given in list order, as SortForPlacement
// took them) that a run over their placement list left out of the grid. By what the run placed,
// not by what the grid reads: a word can also appear there by chance.
std::vector<int> UnplacedItems(const QStringList &items, const PlacementRun &run);

} // namespace vg
