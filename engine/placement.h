#pragma once

#include "grid.h"
#include "puzzlelimits.h"
#include "random.h"

#include <QStringList>

#include <vector>

namespace vg {

// Direction codes: 1 left to right, 2 right to left, 3 top to bottom, 4 bottom to top,
// 5 down-right, 6 up-left, 7 down-left, 8 up-right. The start cell takes the first letter.
inline constexpr int kFirstDirection = 1;
inline constexpr int kLastEasyDirection = 4;
inline constexpr int kLastDirection = 8;

struct Step
{
    int row;
    int col;
};
// The row and column step of a direction code; {0, 0} for a code outside 1..8.
inline Step DirectionStep(int direction)
{
    // Indexed by direction code; entry 0 stands for every code outside 1..8.
    constexpr Step steps[9] = {
        {0, 0}, {0, +1}, {0, -1}, {+1, 0}, {-1, 0}, {+1, +1}, {-1, -1}, {+1, -1}, {-1, +1},
    };
    return steps[direction >= kFirstDirection && direction <= kLastDirection ? direction : 0];
}
// The code of the way back along the same line, for a code in 1..8.
constexpr int OppositeDirection(int direction)
{
    // Codes come in opposite pairs: 1 and 2, 3 and 4, 5 and 6, 7 and 8.
    return direction % 2 == 1 ? direction + 1 : direction - 1;
}

// Lays sWord into sGrid from (iRow, iCol) in direction iDirection, all or nothing.
// Returns true when every letter stands on a puzzle cell that held "." or the same code point
// (case-sensitive). Otherwise, and for a direction outside 1..8, returns false and leaves sGrid
// exactly as it was. An empty word fits anywhere on the grid.
bool FitWord(Grid &sGrid, WordView sWord, int iRow, int iCol, int iDirection);

struct Position
{
    int iRow = 0;
    int iCol = 0;
    int iDirection = 0;
    friend bool operator==(const Position &, const Position &) = default;
};

// What the placement draws from: the whole-text readings of the two size fields and the mode.
struct PlacementBounds
{
    double rows = 0; // R
    double cols = 0; // C
    bool easy = true;
    // Only left to right and top to bottom, for the youngest readers: the direction is drawn
    // from those two, whatever the mode.
    bool forwardOnly = false;
};

// Whether placement may lay a word in the direction.
inline bool DirectionAllowed(const PlacementBounds &bounds, int direction)
{
    if (bounds.forwardOnly)
        return direction == 1 || direction == 3;
    return direction >= kFirstDirection
        && direction <= (bounds.easy ? kLastEasyDirection : kLastDirection);
}

// Reseeds, then draws r1, r2, r3: row floor(R*r1)+1, column floor(C*r2)+1, direction
// floor(r3*k)+1 with k = 4 in easy and 8 in hard, in double precision (see ScaleDraw); forward
// only, direction 1 when r3 < 0.5, else 3.
// Expects R and C within the range of int (the window only passes clamped sizes).
Position RandPos(RandomSource &random, const PlacementBounds &bounds);

// The placement order of the list's items (given in list order): index 0 is the empty string,
// then every item once, longest first (by the cells it takes), items of equal length in list
// order.
QStringList SortForPlacement(const QStringList &items);
// The placement order as positions in the list: sWords(i) is items[order[i - 1]].
std::vector<int> PlacementOrder(const QStringList &items);

struct PlacedWord
{
    int index;         // in sWords
    Position position; // where it went
};

struct PlacementRun
{
    std::vector<PlacedWord> placed;
    long tries = 0;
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
    int runs = 0;   // made
    long tries = 0; // over every run
};

// Placement runs from an empty grid of rows x cols cells, with fresh draws each, up to kMaxRuns
// and until they have made kMaxSetUpTries tries: the first run that places every word it tries is
// kept, else the first of the runs that placed the most. A run is given up as soon as it has left
// out as many words as the best one so far. A run that gets ahead of the best gives its words
// left out another go: a try at the grid as it stands, then a move of one laid word out of the
// way, to a place of its own (never a word that another reads inside, or that hides one). Every
// rule of FitWordOnGrid's tries holds for the words so laid.
Arrangement ArrangeWords(int rows, int cols, const QStringList &sWords,
                         const PlacementBounds &bounds, RandomSource &random);

// The positions, in list order, of the list's items (given in list order, as SortForPlacement
// took them) that a run over their placement list left out of the grid. By what the run placed,
// not by what the grid reads: a word can also appear there by chance.
std::vector<int> UnplacedItems(const QStringList &items, const PlacementRun &run);

} // namespace vg
