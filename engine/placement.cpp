#include "placement.h"

#include "positiondraw.h"

#include <algorithm>
#include <numeric>

namespace vg {

bool FitWord(Grid &sGrid, WordView sWord, int iRow, int iCol, int iDirection)
{
    const Step step = DirectionStep(iDirection);
    if (step.row == 0 && step.col == 0)
        return false;

    const auto n = static_cast<int>(sWord.size());
    if (n == 0)
        return sGrid.isPuzzleCell(iRow, iCol);
    // The word's cells lie on a straight line, so the two ends inside the grid put every cell
    // inside it.
    if (!sGrid.isPuzzleCell(iRow, iCol)
        || !sGrid.isPuzzleCell(iRow + (n - 1) * step.row, iCol + (n - 1) * step.col))
        return false;

    // Test every cell before writing any: a word's cells are all different, so this decides
    // exactly as writing through a scratch copy would, without copying the grid at every try.
    const std::ptrdiff_t delta = std::ptrdiff_t(step.row) * sGrid.stride() + step.col;
    Cell *const start = sGrid.cellPointer(iRow, iCol);
    for (int k = 0; k < n; ++k) {
        const Cell held = start[k * delta];
        if (held != kEmptyCell && held != sWord[std::size_t(k)])
            return false;
    }
    for (int k = 0; k < n; ++k)
        start[k * delta] = sWord[std::size_t(k)];
    return true;
}

Position RandPos(RandomSource &random, const PlacementBounds &bounds)
{
    return DrawRandPos(random, bounds);
}

std::vector<int> PlacementOrder(const QStringList &items)
{
    // Repeated passes that each take the first of the longest untaken items come to a stable sort
    // by decreasing length.
    std::vector<int> lengths(static_cast<std::size_t>(items.size()));
    std::vector<int> order(lengths.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        // The length without the blanks at both ends. Every Unicode white space character lies
        // in the BMP, so trimming UTF-16 units never cuts a surrogate pair.
        lengths[static_cast<std::size_t>(i)] = CellCount(QStringView(items[i]).trimmed());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return lengths[static_cast<std::size_t>(a)] > lengths[static_cast<std::size_t>(b)];
    });
    return order;
}

QStringList SortForPlacement(const QStringList &items)
{
    QStringList sWords;
    sWords.reserve(items.size() + 1);
    sWords.append(QString());
    for (int i : PlacementOrder(items))
        sWords.append(items[i]);
    return sWords;
}

} // namespace vg
