#include "placement.h"

#include "readings.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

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

// Where a word reads inside a longer word of the list, forwards or backwards (ORO in TESORO, ERA
// in ARE): the places where it could be hidden, found once for every run.
class HiddenPlaces
{
public:
    struct Place
    {
        int host;     // in the words; always before the hidden word in the placement order
        int offset;   // of the hidden word's first cell in the host, read forwards
        bool reverse; // read backwards along the host
    };

    explicit HiddenPlaces(const std::vector<Word> &words) : m_places(words.size())
    {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const Word &word = words[i];
            const Word reversed(word.rbegin(), word.rend());
            const std::size_t n = word.size();
            if (n == 0)
                continue;
            // In laying order, offsets along each host in turn, forwards first: the first place
            // free in that order is where the word goes.
            for (std::size_t j = 1; j < words.size(); ++j) {
                const Word &host = words[j];
                if (j == i || host == word || host.size() < n)
                    continue;
                for (std::size_t offset = 0; offset + n <= host.size(); ++offset) {
                    const WordView part = WordView(host).substr(offset, n);
                    if (part == word)
                        m_places[i].push_back({int(j), int(offset), false});
                    else if (part == reversed)
                        m_places[i].push_back({int(j), int(offset), true});
                }
            }
        }
    }

    const std::vector<Place> &of(int word) const { return m_places[std::size_t(word)]; }

private:
    std::vector<std::vector<Place>> m_places;
};

// Where the word reads inside the cells of a laid word, at a place no other hidden word holds
// yet: there it is hidden, and reads once. An equal word listed twice is no word inside another:
// it gets a place of its own. laidAt gives, by word, its place in laid, or -1.
std::optional<Position> hiddenIn(int word, int length, const HiddenPlaces &places,
                                 const std::vector<Laid> &laid, const std::vector<int> &laidAt,
                                 std::vector<Position> &hosts)
{
    // Hosts come in the order they were laid, as words are laid in placement order.
    for (const HiddenPlaces::Place &at : places.of(word)) {
        const int where = laidAt[std::size_t(at.host)];
        if (where < 0)
            continue;
        const Position &host = laid[std::size_t(where)].position;
        const Step step = DirectionStep(host.iDirection);
        Position place;
        if (!at.reverse) {
            place = {host.iRow + at.offset * step.row, host.iCol + at.offset * step.col,
                     host.iDirection};
        } else {
            // Read from its last cell back: the opposite direction of the pair.
            const int last = at.offset + length - 1;
            const int direction
                = host.iDirection % 2 == 1 ? host.iDirection + 1 : host.iDirection - 1;
            place = {host.iRow + last * step.row, host.iCol + last * step.col, direction};
        }
        if (std::find(hosts.begin(), hosts.end(), place) != hosts.end())
            continue;
        hosts.push_back(place);
        return place;
    }
    return std::nullopt;
}

// One try of the run: FitWord's test, and two more that keep a listed word from reading twice.
// A word whose every letter lands on the same letter already there adds nothing to the grid (it
// lies on another word, or on an equal word listed twice); and a word may not make a listed word
// read at a place where no word was laid, out of letters of the words that cross there.
bool tryWord(Grid &sGrid, WordView word, const Position &pos, const ListedWords &listed)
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
    // No laid word passes through such a cell either, so a reading there lies within a laid word
    // only when it lies within this one. The cells filled are kept as bits of k, for words of
    // up to 64 letters (far beyond any grid the program makes); a longer one keeps them apart.
    std::uint64_t filled = 0;
    std::vector<int> filledBeyond;
    for (int k = 0; k < n; ++k) {
        if (start[k * delta] == kEmptyCell) {
            start[k * delta] = word[std::size_t(k)];
            if (k < 64)
                filled |= std::uint64_t(1) << k;
            else
                filledBeyond.push_back(k);
        }
    }
    const auto isCopy = [&](const Reading &reading) { return !LiesWithin(reading, pos, n); };
    // Along the word's own line a reading that is no part of it runs on past one of its ends:
    // with nothing on either side, the line holds no copy, and only the lines across are read.
    const auto holdsLetter
        = [&](int r, int c) { return sGrid.isPuzzleCell(r, c) && sGrid.at(r, c) != kEmptyCell; };
    const bool lineRunsOn = holdsLetter(pos.iRow - step.row, pos.iCol - step.col)
                         || holdsLetter(pos.iRow + n * step.row, pos.iCol + n * step.col);
    const int skipLine = lineRunsOn ? 0 : pos.iDirection;
    const auto readsThrough = [&](int k) {
        return listed.readingsThrough(sGrid, pos.iRow + k * step.row, pos.iCol + k * step.col,
                                      isCopy, skipLine);
    };
    bool copy = false;
    for (std::uint64_t bits = filled; bits != 0 && !copy; bits &= bits - 1)
        copy = readsThrough(std::countr_zero(bits));
    for (std::size_t i = 0; i < filledBeyond.size() && !copy; ++i)
        copy = readsThrough(filledBeyond[i]);
    if (copy) {
        for (std::uint64_t bits = filled; bits != 0; bits &= bits - 1)
            start[std::countr_zero(bits) * delta] = kEmptyCell;
        for (const int k : filledBeyond)
            start[k * delta] = kEmptyCell;
        return false;
    }
    return true;
}

std::vector<Word> wordsOf(const QStringList &sWords)
{
    std::vector<Word> words;
    words.reserve(std::size_t(sWords.size()));
    for (const QString &text : sWords)
        words.push_back(CellsOf(text));
    return words;
}

// What every run over one placement list uses, made once.
struct ListFacts
{
    explicit ListFacts(const QStringList &sWords)
        : words(wordsOf(sWords)), listed(sWords), hidden(words)
    {
        for (const Word &word : words) {
            for (const Cell letter : word)
                letters.add(letter);
        }
    }

    std::vector<Word> words;
    ListedWords listed;
    HiddenPlaces hidden;
    LetterIds letters;
};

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

    CellMasks(const Grid &grid, const LetterIds &letters)
        : m_rows(grid.rows()), m_cols(grid.cols()), m_letters(letters),
          m_valid(m_cols >= 1 && m_cols <= kWidest ? ((Mask(1) << m_cols) - 1) << 1 : 0),
          m_empty(std::size_t(m_rows) + 2, 0),
          m_held(std::size_t(letters.count() + 1) * (std::size_t(m_rows) + 2), 0)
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
        // A character no word holds matches no letter of a word: it is only no longer empty.
        if (const int id = m_letters.id(cell); id != LetterIds::kNone)
            m_held[rowsOf(id + 1) + std::size_t(row)] |= bit;
    }

    // The start cells where the word fits along the direction, by rows 1..rows (index 0 unused),
    // and how many there are.
    int fits(WordView word, int direction, std::vector<Mask> &byRow) const
    {
        byRow.assign(std::size_t(m_rows) + 1, 0);
        m_rowsOfLetter.resize(word.size());
        for (std::size_t k = 0; k < word.size(); ++k) {
            const int id = m_letters.id(word[k]);
            // A letter no word holds stands nowhere in the grid: its rows are all clear.
            m_rowsOfLetter[k] = m_held.data() + (id == LetterIds::kNone ? 0 : rowsOf(id + 1));
        }
        const Step step = DirectionStep(direction);
        if (step.col > 0)
            return fitsAlong<+1>(step.row, int(word.size()), byRow);
        if (step.col < 0)
            return fitsAlong<-1>(step.row, int(word.size()), byRow);
        return fitsAlong<0>(step.row, int(word.size()), byRow);
    }

private:
    // By the column step, so that the shift of each letter's row is known when compiled.
    template<int ColStep> int fitsAlong(int rowStep, int n, std::vector<Mask> &byRow) const
    {
        // Start rows whose last letter's row lies in the grid too.
        const int first = rowStep < 0 ? n : 1;
        const int last = rowStep > 0 ? m_rows - n + 1 : m_rows;
        const Mask *const empty = m_empty.data();
        const Mask *const *const letters = m_rowsOfLetter.data();
        int count = 0;
        for (int row = first; row <= last; ++row) {
            Mask fit = m_valid;
            for (int k = 0, r = row; k < n && fit != 0; ++k, r += rowStep) {
                // Bit c of the result for letter k's cell in column c + k * step.col.
                const Mask allowed = empty[r] | letters[k][r];
                if constexpr (ColStep > 0)
                    fit &= allowed >> k;
                else if constexpr (ColStep < 0)
                    fit &= allowed << k;
                else
                    fit &= allowed;
            }
            fit &= m_valid;
            byRow[std::size_t(row)] = fit;
            count += bitCount(fit);
        }
        return count;
    }

    // std::popcount without the processor's instruction (not every x86-64 has it, so the
    // compiler calls a library function): a handful of operations on the word.
    static int bitCount(Mask m)
    {
        m = m - ((m >> 1) & 0x5555555555555555ULL);
        m = (m & 0x3333333333333333ULL) + ((m >> 2) & 0x3333333333333333ULL);
        m = (m + (m >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
        return static_cast<int>((m * 0x0101010101010101ULL) >> 56);
    }

    std::size_t rowsOf(int block) const { return std::size_t(block) * (std::size_t(m_rows) + 2); }

    int m_rows;
    int m_cols;
    const LetterIds &m_letters;
    Mask m_valid;
    std::vector<Mask> m_empty;
    // By letter, one mask a row: the cells holding it; letter id i at block i + 1, after a
    // block that stays clear.
    std::vector<Mask> m_held;
    // The masks of a word's letters, kept between calls so as not to allocate at every word.
    mutable std::vector<const Mask *> m_rowsOfLetter;
};

// The direction of a try, drawn so that every direction the word still fits in comes with the
// share of the word's places it has in an empty grid: in hard mode a diagonal takes about two
// fifths of them. Drawn uniformly, as a plain position draw does, a crowded grid would squeeze
// diagonals out: a diagonal crosses more words than a line along an edge, so fewer of its starts
// stay free, and a try that fails is drawn again from all directions. Weighing each direction by
// its places in an empty grid over the start cells where the word fits now, and keeping the row
// and column uniform, makes a try land in a direction at the empty-grid share, and on each fitting
// start of it alike. In an empty grid every weight is one: the plain uniform draw.
class DirectionDraw
{
public:
    // places: the word's start cells in an empty grid of that size, by direction.
    void reset(const int (&places)[kLastDirection + 1])
    {
        for (int d = 0; d <= kLastDirection; ++d) {
            m_places[d] = places[d];
            m_starts[d] = 0;
        }
    }
    void setStarts(int direction, int starts)
    {
        m_starts[direction] = starts;
        update();
    }
    // One start cell of the direction failed for good.
    void removeStart(int direction)
    {
        --m_starts[direction];
        update();
    }
    bool any() const { return m_total > 0; }

    // The direction for a draw r, 0 <= r < 1: the first whose running total passes r times the
    // whole. Counted without branches, since which one it is cannot be foreseen.
    int pick(double r) const
    {
        const double x = r * m_total;
        int before = 0;
        for (int d = kFirstDirection; d < kLastDirection; ++d)
            before += m_upTo[d] <= x ? 1 : 0;
        // Rounding could leave x at the whole, past the last direction that has a weight.
        return std::min(kFirstDirection + before, m_lastWeighted);
    }

private:
    void update()
    {
        m_total = 0;
        m_lastWeighted = kFirstDirection;
        for (int d = kFirstDirection; d <= kLastDirection; ++d) {
            if (m_starts[d] > 0) {
                m_total += double(m_places[d]) / m_starts[d];
                m_lastWeighted = d;
            }
            m_upTo[d] = m_total;
        }
    }

    int m_places[kLastDirection + 1] = {};
    int m_starts[kLastDirection + 1] = {};
    // The running total of the weights, by direction.
    double m_upTo[kLastDirection + 1] = {};
    double m_total = 0;
    int m_lastWeighted = kFirstDirection;
};

// A word's start cells in an empty rows x cols grid, by direction.
void placesInEmptyGrid(int rows, int cols, int length, int (&places)[kLastDirection + 1])
{
    places[0] = 0;
    for (int d = kFirstDirection; d <= kLastDirection; ++d) {
        const Step step = DirectionStep(d);
        const int across = rows - (length - 1) * std::abs(step.row);
        const int along = cols - (length - 1) * std::abs(step.col);
        places[d] = across > 0 && along > 0 ? across * along : 0;
    }
}

// One run over the placement list. It gives up, leaving the rest untried, once it has left out
// giveUpAt words.
//
// A try draws a row and a column as a position draw does, and its direction as DirectionDraw
// has it. It tests its start cell in the masks first, and only a start cell that FitWord would
// take goes through the whole try; a start cell that failed it is taken out. A word that fits
// nowhere in the grid as it stands is given up at once: every one of its tries left could only
// fail, and the draws they would have used are left to the next word.
template<typename Source>
PlacementRun runPlacement(Grid &sGrid, const ListFacts &list, const PlacementBounds &bounds,
                          Source &random, int giveUpAt)
{
    using Mask = CellMasks::Mask;
    PlacementRun run;
    std::vector<Laid> laid;
    // By word, its place in laid, or -1.
    std::vector<int> laidAt(list.words.size(), -1);
    // The places of the words hidden inside laid ones.
    std::vector<Position> hosts;
    CellMasks masks(sGrid, list.letters);
    std::vector<Mask> fit[kLastDirection + 1];
    DirectionDraw directions;
    const int last = std::min(static_cast<int>(list.words.size()) - 1, kMaxPlacedWords);
    int leftOut = 0;
    for (int i = 1; i <= last && leftOut < giveUpAt; ++i) {
        ++run.attempted;
        const Word &word = list.words[std::size_t(i)];
        const auto length = static_cast<int>(word.size());
        if (const std::optional<Position> hidden
            = hiddenIn(i, length, list.hidden, laid, laidAt, hosts)) {
            run.placed.push_back({i, *hidden});
            continue;
        }
        if (masks.usable()) {
            int places[kLastDirection + 1];
            placesInEmptyGrid(sGrid.rows(), sGrid.cols(), length, places);
            directions.reset(places);
            for (int d = kFirstDirection; d <= kLastDirection; ++d) {
                if (DirectionAllowed(bounds, d))
                    directions.setStarts(d, masks.fits(word, d, fit[d]));
            }
        }
        bool placed = false;
        for (int attempt = 0; attempt < kTriesPerWord && !placed; ++attempt) {
            if (masks.usable() && !directions.any())
                break;
            ++run.tries;
            Position pos;
            if (masks.usable()) {
                random.reseed();
                const double r1 = random.draw();
                const double r2 = random.draw();
                const double r3 = random.draw();
                pos = {ScaleDraw(r1, bounds.rows, 1), ScaleDraw(r2, bounds.cols, 1),
                       directions.pick(r3)};
                if (pos.iRow < 1 || pos.iRow > sGrid.rows() || pos.iCol < 1
                    || pos.iCol > sGrid.cols()
                    || ((fit[pos.iDirection][std::size_t(pos.iRow)] >> pos.iCol) & 1) == 0)
                    continue;
            } else {
                pos = randPos(random, bounds);
            }
            if (!tryWord(sGrid, word, pos, list.listed)) {
                // The same start fails the same way while the grid stands as it is.
                if (masks.usable()) {
                    fit[pos.iDirection][std::size_t(pos.iRow)] &= ~(Mask(1) << pos.iCol);
                    directions.removeStart(pos.iDirection);
                }
                continue;
            }
            run.placed.push_back({i, pos});
            laidAt[std::size_t(i)] = static_cast<int>(laid.size());
            laid.push_back({pos, length, i});
            if (masks.usable()) {
                const Step step = DirectionStep(pos.iDirection);
                for (int k = 0; k < length; ++k) {
                    const int r = pos.iRow + k * step.row;
                    const int c = pos.iCol + k * step.col;
                    masks.set(r, c, sGrid.at(r, c));
                }
            }
            placed = true;
        }
        leftOut += placed ? 0 : 1;
    }
    return run;
}

template<typename Source>
PlacementRun runOnce(Grid &sGrid, const QStringList &sWords, const PlacementBounds &bounds,
                     Source &random)
{
    return runPlacement(sGrid, ListFacts(sWords), bounds, random, std::numeric_limits<int>::max());
}

template<typename Source>
Arrangement arrange(int rows, int cols, const QStringList &sWords, const PlacementBounds &bounds,
                    Source &random)
{
    const ListFacts list(sWords);
    Arrangement best;
    for (int r = 0; r < kMaxRuns; ++r) {
        Grid grid(rows, cols, kEmptyCell);
        // A run that leaves out as many words as the best one cannot take its place.
        const int giveUpAt = r == 0 ? std::numeric_limits<int>::max()
                                    : best.run.attempted - int(best.run.placed.size());
        PlacementRun run = runPlacement(grid, list, bounds, random, giveUpAt);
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
