#pragma once

#include "directions.h"
#include "grid.h"
#include "random.h"

#include <QStringList>

#include <vector>

namespace vg {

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
        return ReadsForwards(direction);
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

} // namespace vg
