#include "placement.h"

#include "readings.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iterator>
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

// A try's reseed and three draws: the row and column over the bounds, and the direction that
// direction gives for the third. Over the concrete source type, so that placement with the
// (final) ClockRandom makes direct, inlined calls for the four of every try.
template<typename Source, typename Direction>
Position drawPosition(Source &random, const PlacementBounds &bounds, Direction direction)
{
    random.reseed();
    const double r1 = random.draw();
    const double r2 = random.draw();
    const double r3 = random.draw();
    return {ScaleDraw(r1, bounds.rows, 1), ScaleDraw(r2, bounds.cols, 1), direction(r3)};
}

template<typename Source> Position randPos(Source &random, const PlacementBounds &bounds)
{
    return drawPosition(random, bounds, [&bounds](double r3) {
        if (bounds.forwardOnly)
            return r3 < 0.5 ? 1 : 3;
        const double k = bounds.easy ? kLastEasyDirection : kLastDirection;
        return ScaleDraw(r3, k, 1);
    });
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
    int index;    // in the words
    bool hosting; // a word is hidden inside it
};

// Where a word reads inside a longer word of the list, forwards or backwards (ORO in TESORO, ERA
// in ARE): the places where it could be hidden, found once for every run.
class HiddenPlaces
{
public:
    struct Place
    {
        int host;     // in the words
        int offset;   // of the hidden word's first cell in the host, read forwards
        bool reverse; // read backwards along the host
    };

    explicit HiddenPlaces(const std::vector<Word> &words)
        : m_places(words.size()), m_holds(words.size(), 0)
    {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const Word &word = words[i];
            const Word reversed(word.rbegin(), word.rend());
            const std::size_t n = word.size();
            if (n == 0)
                continue;
            // Hosts in placement order, which is the order a run lays them in, and offsets along
            // each in turn, forwards first: the first place free in that order is where the word
            // goes. A host of the same length reads it backwards (ERA in ARE).
            for (std::size_t j = 1; j < words.size(); ++j) {
                const Word &host = words[j];
                if (j == i || host == word || host.size() < n)
                    continue;
                for (std::size_t offset = 0; offset + n <= host.size(); ++offset) {
                    const WordView part = WordView(host).substr(offset, n);
                    if (part == word || part == reversed) {
                        m_places[i].push_back({int(j), int(offset), part != word});
                        m_holds[j] = 1;
                    }
                }
            }
        }
    }

    const std::vector<Place> &of(int word) const { return m_places[std::size_t(word)]; }
    // Whether another word of the list reads inside this one.
    bool holdsOther(int word) const { return m_holds[std::size_t(word)] != 0; }

private:
    std::vector<std::vector<Place>> m_places;
    std::vector<char> m_holds;
};

// The place of a word hidden inside a laid one: its first cell and direction, and its length (a
// shorter word hidden from the same cell along the same line holds other cells).
struct HiddenAt
{
    Position position;
    int length = 0;
    friend bool operator==(const HiddenAt &, const HiddenAt &) = default;
};

// The same cells read from the other end.
Position ReadBackwards(const Position &place, int length)
{
    const Step step = DirectionStep(place.iDirection);
    return {place.iRow + (length - 1) * step.row, place.iCol + (length - 1) * step.col,
            OppositeDirection(place.iDirection)};
}

// Where the word reads inside the cells of a laid word, at a place no other hidden word holds
// yet: there it is hidden, and reads once. An equal word listed twice is no word inside another:
// it gets a place of its own. laidAt gives, by word, its place in laid, or -1; host is set to the
// place in laid of the word that hides it.
std::optional<Position> hiddenIn(int word, const Word &letters, const HiddenPlaces &places,
                                 const std::vector<Laid> &laid, const std::vector<int> &laidAt,
                                 std::vector<HiddenAt> &hidden, int &host)
{
    const auto length = static_cast<int>(letters.size());
    // A palindrome reads the same from either end: two hosts laid over the same cells in opposite
    // directions (TESORO one way, TESORO the other, sharing ORO) hold it at one place, not two.
    const bool palindrome = std::equal(letters.begin(), letters.end(), letters.rbegin());
    for (const HiddenPlaces::Place &at : places.of(word)) {
        const int where = laidAt[std::size_t(at.host)];
        if (where < 0)
            continue;
        const Position &hostAt = laid[std::size_t(where)].position;
        const Step step = DirectionStep(hostAt.iDirection);
        const Position forwards = {hostAt.iRow + at.offset * step.row,
                                   hostAt.iCol + at.offset * step.col, hostAt.iDirection};
        // Read backwards, the word starts at its last cell along the host.
        const Position place = at.reverse ? ReadBackwards(forwards, length) : forwards;
        if (std::find(hidden.begin(), hidden.end(), HiddenAt{place, length}) != hidden.end())
            continue;
        if (palindrome
            && std::find(hidden.begin(), hidden.end(),
                         HiddenAt{ReadBackwards(place, length), length})
                   != hidden.end())
            continue;
        hidden.push_back({place, length});
        host = where;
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
            copy = listed.readingsThrough(sGrid, r, c, takesInFilled, along);
    }
    const auto isCopy = [](const Reading &) { return true; };
    for (std::uint64_t bits = filled; bits != 0 && !copy; bits &= bits - 1) {
        const int k = std::countr_zero(bits);
        copy = listed.readingsThrough(sGrid, pos.iRow + k * step.row, pos.iCol + k * step.col,
                                      isCopy, ListedWords::kAllDirections & ~along);
    }
    if (copy) {
        for (std::uint64_t bits = filled; bits != 0; bits &= bits - 1)
            start[std::countr_zero(bits) * delta] = kEmptyCell;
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

    // The cell, empty until now, holds the character (or stays empty). Masks of a grid wider than
    // they hold are not kept, and tries go the plain way.
    void set(int row, int col, Cell cell)
    {
        if (!usable())
            return;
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

    // The cell, which held the letter, is empty again.
    void clear(int row, int col, Cell was)
    {
        if (!usable())
            return;
        const Mask bit = Mask(1) << col;
        m_empty[std::size_t(row)] |= bit;
        if (const int id = m_letters.id(was); id != LetterIds::kNone)
            m_held[rowsOf(id + 1) + std::size_t(row)] &= ~bit;
    }

    // Takes the word whose start cells fits() then finds: for each of its letters, the cells
    // where it may go, row by row.
    void prepare(WordView word)
    {
        m_length = static_cast<int>(word.size());
        const std::size_t rows = std::size_t(m_rows) + 2;
        m_allowed.resize(word.size() * rows);
        for (std::size_t k = 0; k < word.size(); ++k) {
            const int id = m_letters.id(word[k]);
            // A letter no word holds stands nowhere in the grid: its rows are all clear.
            const Mask *held = m_held.data() + (id == LetterIds::kNone ? 0 : rowsOf(id + 1));
            for (std::size_t r = 0; r < rows; ++r)
                m_allowed[k * rows + r] = m_empty[r] | held[r];
        }
    }

    // The start cells where the prepared word fits along the direction, by rows 1..rows (index 0
    // unused), and how many there are.
    int fits(int direction, std::vector<Mask> &byRow) const
    {
        byRow.assign(std::size_t(m_rows) + 1, 0);
        const Step step = DirectionStep(direction);
        if (step.col > 0)
            return fitsAlong<+1>(step.row, byRow);
        if (step.col < 0)
            return fitsAlong<-1>(step.row, byRow);
        return fitsAlong<0>(step.row, byRow);
    }

private:
    // By the column step, so that the shift of each letter's row is known when compiled. Letter
    // by letter over all start rows at once: the inner loop runs over rows side by side in
    // memory, which the compiler turns into vector operations.
    template<int ColStep> int fitsAlong(int rowStep, std::vector<Mask> &byRow) const
    {
        const int n = m_length;
        // Start rows whose last letter's row lies in the grid too.
        const int first = rowStep < 0 ? n : 1;
        const int last = rowStep > 0 ? m_rows - n + 1 : m_rows;
        if (first > last)
            return 0;
        const auto rows = std::ptrdiff_t(m_rows) + 2;
        Mask *const fit = byRow.data();
        for (int row = first; row <= last; ++row)
            fit[row] = m_valid;
        for (int k = 0; k < n; ++k) {
            // Letter k's row for each start row: k rows further on, or back.
            const Mask *const allowed = m_allowed.data() + k * rows + k * rowStep;
            // Bit c of the result for letter k's cell in column c + k * step.col.
            for (int row = first; row <= last; ++row) {
                if constexpr (ColStep > 0)
                    fit[row] &= allowed[row] >> k;
                else if constexpr (ColStep < 0)
                    fit[row] &= allowed[row] << k;
                else
                    fit[row] &= allowed[row];
            }
        }
        int count = 0;
        for (int row = first; row <= last; ++row)
            count += bitCount(fit[row]);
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
    // The prepared word's length, and by letter, one mask a row: the cells where it may go (kept
    // between words so as not to allocate at every one).
    int m_length = 0;
    std::vector<Mask> m_allowed;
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
    // For a new word, by direction: its start cells in an empty grid of that size, and those
    // where it fits now.
    void reset(const int (&places)[kLastDirection + 1], const int (&starts)[kLastDirection + 1])
    {
        std::copy(std::begin(places), std::end(places), m_places);
        std::copy(std::begin(starts), std::end(starts), m_starts);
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

// One run over the placement list, and the repair of what it left out.
//
// A try draws a row and a column as a position draw does, and its direction as DirectionDraw
// has it. It tests its start cell in the masks first, and only a start cell that FitWord would
// take goes through the whole try; a start cell that failed it is taken out. A word that fits
// nowhere in the grid as it stands is given up at once: every one of its tries left could only
// fail, and the draws they would have used are left to the next word.
template<typename Source> class Run
{
public:
    using Mask = CellMasks::Mask;

    Run(Grid &grid, const ListFacts &list, const PlacementBounds &bounds, Source &random)
        : m_grid(grid), m_list(list), m_bounds(bounds), m_random(random),
          m_laidAt(list.words.size(), -1), m_masks(grid, list.letters)
    { }

    // Tries the words in placement order, giving up, with the rest untried, once giveUpAt
    // words are left out.
    void placeAll(int giveUpAt)
    {
        const int last = std::min(static_cast<int>(m_list.words.size()) - 1, kMaxPlacedWords);
        for (int i = 1; i <= last && int(m_leftOut.size()) < giveUpAt; ++i) {
            ++m_run.attempted;
            if (!place(i))
                m_leftOut.push_back(i);
        }
    }

    // Another go at each word left out: tries at the grid as it stands, then moves of one laid
    // word out of its way. Only once every word was tried.
    void repair()
    {
        // Each move places one word at most: a run that left out many is better started over.
        if (!m_masks.usable() || int(m_leftOut.size()) > kMostRepaired
            || m_run.attempted < std::min(int(m_list.words.size()) - 1, kMaxPlacedWords))
            return;
        countCover();
        std::vector<int> still;
        for (const int i : m_leftOut) {
            // Laid now, a word that another reads inside would make that one read again where
            // it already has a place of its own.
            if (m_list.hidden.holdsOther(i) || (!place(i) && !moveOneAside(i)))
                still.push_back(i);
        }
        m_leftOut = std::move(still);
    }

    int leftOut() const { return int(m_leftOut.size()); }
    PlacementRun &result() { return m_run; }

private:
    // Lays the word: hidden inside a laid word, or at the first of its tries that fits.
    bool place(int i)
    {
        const Word &word = m_list.words[std::size_t(i)];
        const auto length = static_cast<int>(word.size());
        int host = -1;
        if (const std::optional<Position> hidden
            = hiddenIn(i, word, m_list.hidden, m_laid, m_laidAt, m_hidden, host)) {
            m_run.placed.push_back({i, *hidden});
            m_laid[std::size_t(host)].hosting = true;
            return true;
        }
        if (m_masks.usable()) {
            int places[kLastDirection + 1];
            placesInEmptyGrid(m_grid.rows(), m_grid.cols(), length, places);
            int starts[kLastDirection + 1] = {};
            m_masks.prepare(word);
            for (int d = kFirstDirection; d <= kLastDirection; ++d) {
                if (DirectionAllowed(m_bounds, d))
                    starts[d] = m_masks.fits(d, m_fit[d]);
            }
            m_directions.reset(places, starts);
        }
        for (int attempt = 0; attempt < kTriesPerWord; ++attempt) {
            if (m_masks.usable() && !m_directions.any())
                return false;
            ++m_run.tries;
            Position pos;
            if (m_masks.usable()) {
                pos = drawPosition(m_random, m_bounds,
                                   [this](double r3) { return m_directions.pick(r3); });
                if (pos.iRow < 1 || pos.iRow > m_grid.rows() || pos.iCol < 1
                    || pos.iCol > m_grid.cols()
                    || ((m_fit[pos.iDirection][std::size_t(pos.iRow)] >> pos.iCol) & 1) == 0)
                    continue;
            } else {
                pos = randPos(m_random, m_bounds);
            }
            if (!tryWord(m_grid, word, pos, m_list.listed)) {
                // The same start fails the same way while the grid stands as it is.
                if (m_masks.usable()) {
                    m_fit[pos.iDirection][std::size_t(pos.iRow)] &= ~(Mask(1) << pos.iCol);
                    m_directions.removeStart(pos.iDirection);
                }
                continue;
            }
            laid(i, pos);
            return true;
        }
        return false;
    }

    // The bookkeeping of a word tryWord has just written into the grid.
    void laid(int i, const Position &pos)
    {
        m_run.placed.push_back({i, pos});
        const int length = static_cast<int>(m_list.words[std::size_t(i)].size());
        // A word lifted and laid again takes a new entry; the old one is no longer pointed at.
        const auto at = static_cast<int>(m_laid.size());
        m_laidAt[std::size_t(i)] = at;
        m_laid.push_back({pos, length, i, false});
        forCells(pos, length, [&](int r, int c) {
            m_masks.set(r, c, m_grid.at(r, c));
            if (!m_cover.empty()) {
                ++m_cover[cell(r, c)];
                m_owners[cell(r, c)] ^= at;
            }
        });
    }

    // Takes a laid word out of the grid: its cells that no other word crosses are empty again.
    void lift(int i)
    {
        const int at = m_laidAt[std::size_t(i)];
        const Laid &word = m_laid[std::size_t(at)];
        forCells(word.position, word.length, [&](int r, int c) {
            m_owners[cell(r, c)] ^= at;
            if (--m_cover[cell(r, c)] == 0) {
                m_masks.clear(r, c, m_grid.at(r, c));
                m_grid.set(r, c, kEmptyCell);
            }
        });
        const auto entry = std::find_if(m_run.placed.begin(), m_run.placed.end(),
                                        [i](const PlacedWord &p) { return p.index == i; });
        m_run.placed.erase(entry);
        m_laidAt[std::size_t(i)] = -1;
    }

    // Writes a lifted word back where it was.
    void putBack(int i, const Position &pos)
    {
        const Word &word = m_list.words[std::size_t(i)];
        const Step step = DirectionStep(pos.iDirection);
        for (std::size_t k = 0; k < word.size(); ++k)
            m_grid.set(pos.iRow + int(k) * step.row, pos.iCol + int(k) * step.col, word[k]);
        laid(i, pos);
    }

    // Places the word where it clashes with the letters of one laid word only, that word then
    // going to a place of its own. A word that another reads inside, or that hides one, stays
    // as it is: moved, it could make a listed word read twice, or leave a hidden one without
    // its host.
    bool moveOneAside(int i)
    {
        const Word &word = m_list.words[std::size_t(i)];
        const auto length = static_cast<int>(word.size());
        struct Move
        {
            Position position;
            int aside; // the word in the way
        };
        std::vector<Move> moves;
        for (int d = kFirstDirection; d <= kLastDirection; ++d) {
            if (!DirectionAllowed(m_bounds, d))
                continue;
            const Step step = DirectionStep(d);
            for (int row = 1; row <= m_grid.rows(); ++row) {
                for (int col = 1; col <= m_grid.cols(); ++col) {
                    if (!m_grid.isPuzzleCell(row + (length - 1) * step.row,
                                             col + (length - 1) * step.col))
                        continue;
                    int aside = -1;
                    bool possible = true;
                    for (int k = 0; k < length && possible; ++k) {
                        const int r = row + k * step.row;
                        const int c = col + k * step.col;
                        const Cell held = m_grid.at(r, c);
                        if (held == kEmptyCell || held == word[std::size_t(k)])
                            continue;
                        // Only a cell of one laid word can be cleared for it.
                        const int owner = m_owners[cell(r, c)];
                        possible = m_cover[cell(r, c)] == 1 && (aside < 0 || owner == aside);
                        aside = owner;
                    }
                    if (possible && aside >= 0) {
                        const Laid &other = m_laid[std::size_t(aside)];
                        if (!other.hosting && !m_list.hidden.holdsOther(other.index))
                            moves.push_back({{row, col, d}, other.index});
                    }
                }
            }
        }
        for (int attempt = 0; attempt < kMovesPerWord && !moves.empty(); ++attempt) {
            const auto pick = std::size_t(ScaleDraw(m_random.draw(), double(moves.size()), 0));
            const Move move = moves[pick];
            moves.erase(moves.begin() + std::ptrdiff_t(pick));
            const Position was = m_laid[std::size_t(m_laidAt[std::size_t(move.aside)])].position;
            lift(move.aside);
            if (tryWord(m_grid, word, move.position, m_list.listed)) {
                laid(i, move.position);
                if (place(move.aside))
                    return true;
                lift(i);
            }
            putBack(move.aside, was);
        }
        return false;
    }

    // How many laid words cover each cell, and which (for a cell of one word only, the place in
    // laid of that word: the places of all of them taken together by exclusive or).
    void countCover()
    {
        const auto cells = std::size_t(m_grid.rows() + 1) * std::size_t(m_grid.cols() + 1);
        m_cover.assign(cells, 0);
        m_owners.assign(cells, 0);
        for (std::size_t at = 0; at < m_laid.size(); ++at) {
            forCells(m_laid[at].position, m_laid[at].length, [&](int r, int c) {
                ++m_cover[cell(r, c)];
                m_owners[cell(r, c)] ^= int(at);
            });
        }
    }

    std::size_t cell(int row, int col) const
    {
        return std::size_t(row) * std::size_t(m_grid.cols() + 1) + std::size_t(col);
    }

    template<typename Visit> static void forCells(const Position &pos, int length, Visit visit)
    {
        const Step step = DirectionStep(pos.iDirection);
        for (int k = 0; k < length; ++k)
            visit(pos.iRow + k * step.row, pos.iCol + k * step.col);
    }

    // Of the moves that would clear a word's way, how many one repair draws and tries.
    static constexpr int kMovesPerWord = 8;
    // The most words left out that a repair takes on.
    static constexpr int kMostRepaired = 10;

    Grid &m_grid;
    const ListFacts &m_list;
    const PlacementBounds &m_bounds;
    Source &m_random;
    PlacementRun m_run;
    std::vector<Laid> m_laid;
    // By word, its place in m_laid, or -1.
    std::vector<int> m_laidAt;
    // The places of the words hidden inside laid ones.
    std::vector<HiddenAt> m_hidden;
    std::vector<int> m_leftOut;
    CellMasks m_masks;
    std::vector<Mask> m_fit[kLastDirection + 1];
    DirectionDraw m_directions;
    // Made for a repair only: by cell, how many laid words cover it, and which.
    std::vector<int> m_cover;
    std::vector<int> m_owners;
};

template<typename Source>
PlacementRun runOnce(Grid &sGrid, const QStringList &sWords, const PlacementBounds &bounds,
                     Source &random)
{
    const ListFacts list(sWords);
    Run<Source> run(sGrid, list, bounds, random);
    run.placeAll(std::numeric_limits<int>::max());
    return std::move(run.result());
}

template<typename Source>
Arrangement arrange(int rows, int cols, const QStringList &sWords, const PlacementBounds &bounds,
                    Source &random)
{
    const ListFacts list(sWords);
    Arrangement best;
    int bestLeftOut = 0;
    for (int r = 0; r < kMaxRuns; ++r) {
        Grid grid(rows, cols, kEmptyCell);
        Run<Source> run(grid, list, bounds, random);
        // A run that leaves out as many words as the best one cannot take its place.
        run.placeAll(r == 0 ? std::numeric_limits<int>::max() : bestLeftOut);
        // A run ahead of the best gives its words left out another go, before the search starts
        // over from an empty grid, and takes the best one's place.
        const bool ahead = r == 0 || run.leftOut() < bestLeftOut;
        if (ahead)
            run.repair();
        ++best.runs;
        best.tries += run.result().tries;
        if (ahead) {
            const long tries = best.tries;
            const int runs = best.runs;
            best = {std::move(grid), std::move(run.result()), runs, tries};
            bestLeftOut = run.leftOut();
        }
        if (bestLeftOut == 0)
            break;
        if (best.tries >= kMaxSetUpTries)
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
