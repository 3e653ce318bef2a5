#include "placement.h"

#include <algorithm>
#include <numeric>

namespace vg {

namespace {

// Inline, so that the placement loop gets it without a call; FitWord is its public face.
inline bool fitWord(Grid &sGrid, WordView sWord, int iRow, int iCol, int iDirection)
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

} // namespace

bool FitWord(Grid &sGrid, WordView sWord, int iRow, int iCol, int iDirection)
{
    return fitWord(sGrid, sWord, iRow, iCol, iDirection);
}

namespace {

// Over the concrete source type, so that placement with the (final) ClockRandom makes direct,
// inlined calls for the four of every try.
template<typename Source> Position randPos(Source &random, const PlacementBounds &bounds)
{
    random.reseed();
    const double r1 = random.draw();
    const double r2 = random.draw();
    const double r3 = random.draw();
    const double k = bounds.easy ? kLastEasyDirection : kLastDirection;
    return {ScaleDraw(r1, bounds.rows, 1), ScaleDraw(r2, bounds.cols, 1), ScaleDraw(r3, k, 1)};
}

} // namespace

Position RandPos(RandomSource &random, const PlacementBounds &bounds)
{
    return randPos(random, bounds);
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
        lengths[static_cast<std::size_t>(i)] = CharacterCount(QStringView(items[i]).trimmed());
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

std::vector<int> UnplacedItems(const QStringList &items, const PlacementRun &run)
{
    const std::vector<int> order = PlacementOrder(items);
    std::vector<bool> placed(order.size(), false);
    for (const PlacedWord &word : run.placed) {
        // A run over another list could name an index this one lacks.
        if (word.index >= 1 && static_cast<std::size_t>(word.index) <= order.size())
            placed[static_cast<std::size_t>(order[static_cast<std::size_t>(word.index - 1)])]
                = true;
    }
    std::vector<int> unplaced;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i])
            unplaced.push_back(static_cast<int>(i));
    }
    return unplaced;
}

namespace {

template<typename Source>
PlacementRun runPlacement(Grid &sGrid, const QStringList &sWords, const PlacementBounds &bounds,
                          Source &random)
{
    PlacementRun run;
    const int last = static_cast<int>(std::min<qsizetype>(sWords.size() - 1, kMaxPlacedWords));
    for (int i = 1; i <= last; ++i) {
        ++run.attempted;
        const Word word = ToWord(sWords[i]);
        for (int attempt = 0; attempt < kTriesPerWord; ++attempt) {
            ++run.tries;
            const Position pos = randPos(random, bounds);
            if (fitWord(sGrid, word, pos.iRow, pos.iCol, pos.iDirection)) {
                run.placed.push_back({i, pos});
                break;
            }
        }
    }
    return run;
}

} // namespace

PlacementRun FitWordOnGrid(Grid &sGrid, const QStringList &sWords, const PlacementBounds &bounds,
                           RandomSource &random)
{
    if (auto *clock = dynamic_cast<ClockRandom *>(&random))
        return runPlacement(sGrid, sWords, bounds, *clock);
    return runPlacement(sGrid, sWords, bounds, random);
}

} // namespace vg
