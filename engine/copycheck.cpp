#include "copycheck.h"

#include "puzzlelimits.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vg {

bool LayWithoutCopy(Grid &sGrid, WordView word, const Position &pos, const ListedWords &listed,
                    long &looked)
{
    const Step step = DirectionStep(pos.iDirection);
    const auto n = static_cast<int>(word.size());
    if ((step.row == 0 && step.col == 0) || n == 0 || n > kMaxLaidLength)
        return false;
    if (!sGrid.isPuzzleCell(pos.iRow, pos.iCol)
        || !sGrid.isPuzzleCell(pos.iRow + (n - 1) * step.row, pos.iCol + (n - 1) * step.col))
        return false;

    const std::ptrdiff_t delta = std::ptrdiff_t(step.row) * sGrid.stride() + step.col;
    Cell *const start = sGrid.cellPointer(pos.iRow, pos.iCol);
    int added = 0;
    for (int k = 0; k < n; ++k) {
        const Cell held = start[k * delta];
        if (held == kEmptyCell)
            ++added;
        else if (held != word[std::size_t(k)])
            return false;
    }
    if (added == 0)
        return false;

    // Laid, then read: a copy passes through a cell this word fills, since none stood before.
    // No laid word passes through such a cell either, so a reading there lies within a laid word
    // only when it lies within this one. The cells filled are kept as bits of k.
    std::uint64_t filled = 0;
    for (int k = 0; k < n; ++k) {
        if (start[k * delta] == kEmptyCell) {
            start[k * delta] = word[std::size_t(k)];
            filled |= std::uint64_t(1) << k;
        }
    }
    bool copy = false;
    // Across the word's line, any reading through a cell it filled is a copy. Along it, a
    // reading that is no part of the word runs on past one of its ends: it is read from the
    // letter beyond that end, and is a copy when it takes in a cell the word filled.
    const unsigned along = ListedWords::lineOf(pos.iDirection);
    const auto offset = [&](int r, int c) {
        return step.row != 0 ? (r - pos.iRow) * step.row : (c - pos.iCol) * step.col;
    };
    const auto takesInFilled = [&](const Reading &reading) {
        const Step readingStep = DirectionStep(reading.direction);
        const int first = offset(reading.row, reading.col);
        const int last = offset(reading.row + (reading.length - 1) * readingStep.row,
                                reading.col + (reading.length - 1) * readingStep.col);
        const int from = std::max(0, std::min(first, last));
        const int to = std::min(n - 1, std::max(first, last));
        if (from > to)
            return false;
        const std::uint64_t upTo = to >= 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << to) - 1;
        return (filled & upTo & ~((std::uint64_t(1) << from) - 1)) != 0;
    };
    for (const int k : {-1, n}) {
        const int r = pos.iRow + k * step.row;
        const int c = pos.iCol + k * step.col;
        if (!copy && sGrid.isPuzzleCell(r, c) && sGrid.at(r, c) != kEmptyCell)
            copy = listed.readingsThrough(sGrid, r, c, takesInFilled, along, &looked);
    }
    const auto isCopy = [](const Reading &) { return true; };
    for (std::uint64_t bits = filled; bits != 0 && !copy; bits &= bits - 1) {
        const int k = std::countr_zero(bits);
        copy = listed.readingsThrough(sGrid, pos.iRow + k * step.row, pos.iCol + k * step.col,
                                      isCopy, ListedWords::kAllDirections & ~along, &looked);
    }
    if (copy) {
        for (std::uint64_t bits = filled; bits != 0; bits &= bits - 1)
            start[std::countr_zero(bits) * delta] = kEmptyCell;
        return false;
    }
    return true;
}

} // namespace vg
