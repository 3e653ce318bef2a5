#include "placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vg {

Step DirectionStep(int direction)
{
    switch (direction) {
    case 1: return {0, +1};
    case 2: return {0, -1};
    case 3: return {+1, 0};
    case 4: return {-1, 0};
    case 5: return {+1, +1};
    case 6: return {-1, -1};
    case 7: return {+1, -1};
    case 8: return {-1, +1};
    default: return {0, 0};
    }
}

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
    for (int k = 0, row = iRow, col = iCol; k < n; ++k, row += step.row, col += step.col) {
        const Cell held = sGrid.at(row, col);
        if (held != kEmptyCell && held != sWord[static_cast<std::size_t>(k)])
            return false;
    }
    for (int k = 0, row = iRow, col = iCol; k < n; ++k, row += step.row, col += step.col)
        sGrid.set(row, col, sWord[static_cast<std::size_t>(k)]);
    return true;
}

Position RandPos(RandomSource &random, const PlacementBounds &bounds)
{
    random.reseed();
    const double r1 = random.draw();
    const double r2 = random.draw();
    const double r3 = random.draw();
    const double k = bounds.easy ? kLastEasyDirection : kLastDirection;
    return {
        ScaleDraw(r1, bounds.rows, 1),
        ScaleDraw(r2, bounds.cols, 1),
        ScaleDraw(r3, k, 1),
    };
}

QStringList SortForPlacement(const QStringList &items)
{
    // Repeated passes that each take the first of the longest untaken items come to a stable sort
    // by decreasing length.
    std::vector<int> lengths(static_cast<std::size_t>(items.size()));
    std::vector<int> order(lengths.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        lengths[static_cast<std::size_t>(i)] = TrimmedLength(items[i]);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return lengths[static_cast<std::size_t>(a)] > lengths[static_cast<std::size_t>(b)];
    });

    QStringList sWords;
    sWords.reserve(items.size() + 1);
    sWords.append(QString());
    for (int i : order)
        sWords.append(items[i]);
    return sWords;
}

PlacementRun FitWordOnGrid(Grid &sGrid, const QStringList &sWords, const PlacementBounds &bounds,
                           RandomSource &random)
{
    PlacementRun run;
    const int last = static_cast<int>(std::min<qsizetype>(sWords.size() - 1, kMaxPlacedWords));
    for (int i = 1; i <= last; ++i) {
        ++run.attempted;
        const Word word = ToWord(sWords[i]);
        for (int attempt = 0; attempt < kTriesPerWord; ++attempt) {
            ++run.tries;
            const Position pos = RandPos(random, bounds);
            if (FitWord(sGrid, word, pos.iRow, pos.iCol, pos.iDirection)) {
                run.placed.push_back({i, pos});
                break;
            }
        }
    }
    return run;
}

} // namespace vg
