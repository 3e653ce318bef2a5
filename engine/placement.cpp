#include "placement.h"

#include "readings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>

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

namespace {

// Over the concrete source type, so that placement with the (final) ClockRandom makes direct,
// inlined calls for the four of every try.
template<typename Source> Position randPos(Source &random, const PlacementBounds &bounds)
{
    random.reseed();
    const double r1 = random.draw();
    const double r2 = random.draw();
    const double r3 = random.draw();
    const int row = ScaleDraw(r1, bounds.rows, 1);
    const int col = ScaleDraw(r2, bounds.cols, 1);
    if (bounds.forwardOnly)
        return {row, col, r3 < 0.5 ? 1 : 3};
    const double k = bounds.easy ? kLastEasyDirection : kLastDirection;
    return {row, col, ScaleDraw(r3, k, 1)};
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

// A word laid by the run so far: where, and how long; and which word it is.
struct Laid
{
    Position position;
    int length;
    int index; // in the words
};

// Where the word reads inside the cells of a laid word, forwards or backwards (ORO in TESORO, ERA
// in ARE), at a place no other hidden word holds yet: there it is hidden, and reads once. An equal
// word listed twice is no word inside another: it gets a place of its own.
std::optional<Position> hiddenIn(const Word &word, const std::vector<Laid> &laid,
                                 const std::vector<Word> &words, std::vector<Position> &hosts)
{
    const auto n = static_cast<int>(word.size());
    const Word reversed(word.rbegin(), word.rend());
    for (const Laid &other : laid) {
        const Word &text = words[std::size_t(other.index)];
        if (text == word || other.length < n)
            continue;
        const Step step = DirectionStep(other.position.iDirection);
        for (int offset = 0; offset + n <= other.length; ++offset) {
            const WordView part = WordView(text).substr(std::size_t(offset), std::size_t(n));
            Position place;
            if (part == word) {
                place = {other.position.iRow + offset * step.row,
                         other.position.iCol + offset * step.col, other.position.iDirection};
            } else if (part == reversed) {
                // Read from its last cell back: the opposite direction of the pair.
                const int last = offset + n - 1;
                const int direction = other.position.iDirection % 2 == 1
                                        ? other.position.iDirection + 1
                                        : other.position.iDirection - 1;
                place = {other.position.iRow + last * step.row,
                         other.position.iCol + last * step.col, direction};
            } else {
                continue;
            }
            if (std::find(hosts.begin(), hosts.end(), place) != hosts.end())
                continue;
            hosts.push_back(place);
            return place;
        }
    }
    return std::nullopt;
}

// One try of the run: FitWord's test, and two more that keep a listed word from reading twice.
// A word whose every letter lands on the same letter already there adds nothing to the grid (it
// lies on another word, or on an equal word listed twice); and a word may not make a listed word
// read at a place where no word was laid, out of letters of the words that cross there.
bool tryWord(Grid &sGrid, WordView word, const Position &pos, const ListedWords &listed,
             const std::vector<Laid> &laid)
{
    const Step step = DirectionStep(pos.iDirection);
    const auto n = static_cast<int>(word.size());
    if ((step.row == 0 && step.col == 0) || n == 0)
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
    std::vector<int> filled;
    filled.reserve(std::size_t(added));
    for (int k = 0; k < n; ++k) {
        if (start[k * delta] == kEmptyCell) {
            start[k * delta] = word[std::size_t(k)];
            filled.push_back(k);
        }
    }
    const auto isCopy = [&](const Reading &reading) {
        if (LiesWithin(reading, pos, n))
            return false;
        return std::none_of(laid.begin(), laid.end(), [&](const Laid &other) {
            return LiesWithin(reading, other.position, other.length);
        });
    };
    const bool copy = std::any_of(filled.begin(), filled.end(), [&](int k) {
        return listed.readingsThrough(sGrid, pos.iRow + k * step.row, pos.iCol + k * step.col,
                                      isCopy);
    });
    if (copy) {
        for (const int back : filled)
            start[back * delta] = kEmptyCell;
    }
    return !copy;
}

// Where each letter may go in the grid as it stands, as FitWord decides it (an empty cell, or one
// holding that letter), one bit a column (bit c for column c), one mask a row. From them, the
// start cells where a word fits in each direction come at a few operations a row, so that a try
// is one bit to test: the grid does not change while a word is tried.
class CellMasks
{
public:
    using Mask = std::uint64_t;
    // Wide enough for any grid the program makes, and far beyond.
    static constexpr int kWidest = 62;

    explicit CellMasks(const Grid &grid)
        : m_rows(grid.rows()), m_cols(grid.cols()),
          m_valid(m_cols >= 1 && m_cols <= kWidest ? ((Mask(1) << m_cols) - 1) << 1 : 0),
          m_empty(std::size_t(m_rows) + 2, 0)
    {
        if (!usable())
            return;
        for (int row = 1; row <= m_rows; ++row) {
            for (int col = 1; col <= m_cols; ++col)
                set(row, col, grid.at(row, col));
        }
    }

    bool usable() const { return m_valid != 0; }

    void set(int row, int col, Cell cell)
    {
        const Mask bit = Mask(1) << col;
        if (cell == kEmptyCell) {
            m_empty[std::size_t(row)] |= bit;
            return;
        }
        m_empty[std::size_t(row)] &= ~bit;
        std::vector<Mask> &held = m_held[cell];
        if (held.empty())
            held.assign(std::size_t(m_rows) + 2, 0);
        held[std::size_t(row)] |= bit;
    }

    // The start cells where the word fits along the direction, by rows 1..rows (index 0 unused).
    void fits(WordView word, int direction, std::vector<Mask> &byRow) const
    {
        byRow.assign(std::size_t(m_rows) + 1, 0);
        const Step step = DirectionStep(direction);
        const auto n = static_cast<int>(word.size());
        m_letters.resize(word.size());
        for (std::size_t k = 0; k < word.size(); ++k) {
            const auto found = m_held.find(word[k]);
            m_letters[k] = found == m_held.end() ? nullptr : &found->second;
        }
        for (int row = 1; row <= m_rows; ++row) {
            const int lastRow = row + (n - 1) * step.row;
            if (lastRow < 1 || lastRow > m_rows)
                continue;
            Mask fit = m_valid;
            for (int k = 0; k < n && fit != 0; ++k) {
                const auto r = std::size_t(row + k * step.row);
                const std::vector<Mask> *held = m_letters[std::size_t(k)];
                Mask allowed = m_empty[r] | (held ? (*held)[r] : 0);
                // Bit c of the result for letter k's cell in column c + k * step.col.
                if (step.col > 0)
                    allowed >>= k;
                else if (step.col < 0)
                    allowed <<= k;
                fit &= allowed;
            }
            byRow[std::size_t(row)] = fit & m_valid;
        }
    }

private:
    int m_rows;
    int m_cols;
    Mask m_valid;
    std::vector<Mask> m_empty;
    std::unordered_map<Cell, std::vector<Mask>> m_held;
    // The masks of a word's letters, kept between calls so as not to allocate at every word.
    mutable std::vector<const std::vector<Mask> *> m_letters;
};

// One run over the placement list. It gives up, leaving the rest untried, once it has left out
// giveUpAt words.
//
// A word's tries test its start cells in the masks first, and only a start cell that FitWord
// would take goes through the whole try; a start cell that failed it is taken out. A word that
// fits nowhere in the grid as it stands is given up at once: every one of its tries left could
// only fail, and the draws they would have used are left to the next word.
template<typename Source>
PlacementRun runPlacement(Grid &sGrid, const std::vector<Word> &words,
                          const PlacementBounds &bounds, Source &random, const ListedWords &listed,
                          int giveUpAt)
{
    using Mask = CellMasks::Mask;
    PlacementRun run;
    std::vector<Laid> laid;
    // The places of the words hidden inside laid ones.
    std::vector<Position> hosts;
    CellMasks masks(sGrid);
    std::vector<Mask> fit[kLastDirection + 1];
    // The directions up to the last allowed one; only the allowed ones get start masks, the
    // others (2 when forward only) stay empty: no start there.
    const int lastDirection = bounds.forwardOnly ? 3
                            : bounds.easy        ? kLastEasyDirection
                                                 : kLastDirection;
    const auto anyStart = [&fit, lastDirection] {
        return std::any_of(fit + kFirstDirection, fit + lastDirection + 1, [](const auto &byRow) {
            return std::any_of(byRow.begin(), byRow.end(), [](Mask m) { return m != 0; });
        });
    };
    const int last = std::min(static_cast<int>(words.size()) - 1, kMaxPlacedWords);
    int leftOut = 0;
    for (int i = 1; i <= last && leftOut < giveUpAt; ++i) {
        ++run.attempted;
        const Word &word = words[std::size_t(i)];
        if (const std::optional<Position> hidden = hiddenIn(word, laid, words, hosts)) {
            run.placed.push_back({i, *hidden});
            continue;
        }
        bool fitsSomewhere = true;
        if (masks.usable()) {
            for (int d = kFirstDirection; d <= lastDirection; ++d) {
                if (DirectionAllowed(bounds, d))
                    masks.fits(word, d, fit[d]);
            }
            fitsSomewhere = anyStart();
        }
        bool placed = false;
        for (int attempt = 0; attempt < kTriesPerWord && fitsSomewhere && !placed; ++attempt) {
            ++run.tries;
            const Position pos = randPos(random, bounds);
            if (masks.usable()
                && (pos.iDirection < kFirstDirection || pos.iDirection > lastDirection
                    || pos.iRow < 1 || pos.iRow > sGrid.rows() || pos.iCol < 1
                    || pos.iCol > sGrid.cols()
                    || ((fit[pos.iDirection][std::size_t(pos.iRow)] >> pos.iCol) & 1) == 0))
                continue;
            if (!tryWord(sGrid, word, pos, listed, laid)) {
                // The same start fails the same way while the grid stands as it is.
                if (masks.usable()) {
                    fit[pos.iDirection][std::size_t(pos.iRow)] &= ~(Mask(1) << pos.iCol);
                    fitsSomewhere = anyStart();
                }
                continue;
            }
            run.placed.push_back({i, pos});
            laid.push_back({pos, static_cast<int>(word.size()), i});
            if (masks.usable()) {
                const Step step = DirectionStep(pos.iDirection);
                for (std::size_t k = 0; k < word.size(); ++k) {
                    const int r = pos.iRow + int(k) * step.row;
                    const int c = pos.iCol + int(k) * step.col;
                    masks.set(r, c, sGrid.at(r, c));
                }
            }
            placed = true;
        }
        leftOut += placed ? 0 : 1;
    }
    return run;
}

std::vector<Word> wordsOf(const QStringList &sWords)
{
    std::vector<Word> words;
    words.reserve(std::size_t(sWords.size()));
    for (const QString &text : sWords)
        words.push_back(CellsOf(text));
    return words;
}

template<typename Source>
PlacementRun runOnce(Grid &sGrid, const QStringList &sWords, const PlacementBounds &bounds,
                     Source &random)
{
    return runPlacement(sGrid, wordsOf(sWords), bounds, random, ListedWords(sWords),
                        std::numeric_limits<int>::max());
}

template<typename Source>
Arrangement arrange(int rows, int cols, const QStringList &sWords, const PlacementBounds &bounds,
                    Source &random)
{
    const ListedWords listed(sWords);
    const std::vector<Word> words = wordsOf(sWords);
    Arrangement best;
    for (int r = 0; r < kMaxRuns; ++r) {
        Grid grid(rows, cols, kEmptyCell);
        // A run that leaves out as many words as the best one cannot take its place.
        const int giveUpAt = r == 0 ? std::numeric_limits<int>::max()
                                    : best.run.attempted - int(best.run.placed.size());
        PlacementRun run = runPlacement(grid, words, bounds, random, listed, giveUpAt);
        ++best.runs;
        best.tries += run.tries;
        if (r == 0 || run.placed.size() > best.run.placed.size()) {
            best.grid = std::move(grid);
            best.run = std::move(run);
        }
        if (int(best.run.placed.size()) == best.run.attempted)
            break;
    }
    return best;
}

} // namespace

PlacementRun FitWordOnGrid(Grid &sGrid, const QStringList &sWords, const PlacementBounds &bounds,
                           RandomSource &random)
{
    if (auto *clock = dynamic_cast<ClockRandom *>(&random))
        return runOnce(sGrid, sWords, bounds, *clock);
    return runOnce(sGrid, sWords, bounds, random);
}

Arrangement ArrangeWords(int rows, int cols, const QStringList &sWords,
                         const PlacementBounds &bounds, RandomSource &random)
{
    if (auto *clock = dynamic_cast<ClockRandom *>(&random))
        return arrange(rows, cols, sWords, bounds, *clock);
    return arrange(rows, cols, sWords, bounds, random);
}

} // namespace vg
