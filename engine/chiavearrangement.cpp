#include "chiavearrangement.h"

#include "cellmasks.h"
#include "copycheck.h"
#include "hiddenwords.h"
#include "listfacts.h"
#include "positiondraw.h"
#include "puzzlelimits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace vg {

std::vector<std::pair<int, int>> FreeCells(const Grid &grid)
{
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int col = 1; col <= grid.cols(); ++col) {
            if (grid.at(row, col) == kEmptyCell)
                cells.emplace_back(row, col);
        }
    }
    return cells;
}

namespace {

// The grid with the phrase's letters in its free cells (as many as the letters).
Grid withPhrase(const Grid &grid, const std::vector<std::pair<int, int>> &cells, WordView phrase)
{
    Grid written = grid;
    for (std::size_t k = 0; k < cells.size(); ++k)
        written.set(cells[k].first, cells[k].second, phrase[k]);
    return written;
}

} // namespace

bool PhraseFits(const Grid &grid, WordView phrase, const ListedWords &listed)
{
    const std::vector<std::pair<int, int>> cells = FreeCells(grid);
    if (cells.size() != phrase.size())
        return false;
    const Grid written = withPhrase(grid, cells, phrase);
    // No word was laid across a free cell, so any reading through one is a copy.
    return std::none_of(cells.begin(), cells.end(), [&](const std::pair<int, int> &cell) {
        return listed.readingsThrough(written, cell.first, cell.second,
                                      [](const Reading &) { return true; });
    });
}

QString CompleteWithPhrase(Grid &sGrid, Grid &sGridTemp, WordView phrase)
{
    std::size_t next = 0;
    for (int row = 1; row <= sGrid.rows(); ++row) {
        for (int col = 1; col <= sGrid.cols(); ++col) {
            sGridTemp.set(row, col, sGrid.at(row, col));
            if (sGrid.at(row, col) == kEmptyCell && next < phrase.size())
                sGrid.set(row, col, phrase[next++]);
        }
    }
    return GridText(sGrid);
}

namespace {

// How much a search may do before it gives up, in cells read and words looked up: within a
// tenth of a second.
constexpr long kSearchWork = 30'000'000;
// What a run costs at the least, whatever it lays: making its layout. A run that finds nothing
// to read (no word has a place in the grid) still uses up the search.
constexpr long kLeastRunWork = 1'000;
// The runs that find the most crossings a list allows.
constexpr int kMostRuns = 4;
// Moves of one laid word that bring a run to the count, or give the phrase other cells.
constexpr int kMovesPerRun = 150;
// The words a run may leave out and lay later, making room for each, and the tries at it.
constexpr int kMostLeftOut = 4;
constexpr int kRoomAttempts = 24;
// Cells more than the target that a run aims to cover, beside a third of the phrase's letters.
constexpr int kMargin = 5;
// The most cells short of the target that moves set out to make up.
constexpr int kFewestShort = 4;

struct Candidate
{
    Position position;
    int overlap; // cells it shares with words laid before
};

// One arrangement in the making: the words laid, and how many words cover each cell.
class Layout
{
public:
    Layout(int rows, int cols, const std::vector<Word> &words, const ListedWords &listed,
           const HiddenPlaces &hiddenPlaces, const LetterIds &letters,
           const PlacementBounds &bounds)
        : grid(rows, cols, kEmptyCell), m_words(words), m_listed(listed), m_places(hiddenPlaces),
          m_bounds(bounds), m_hidden(hiddenPlaces), m_cover(cellCount(), 0), m_laid(words.size()),
          m_hosting(words.size(), 0), m_masks(grid, letters)
    { }

    Grid grid;
    PlacementRun run;
    int covered = 0;
    long work = 0;

    int last() const { return std::min(int(m_words.size()) - 1, kMaxPlacedWords); }
    int length(int i) const { return int(m_words[std::size_t(i)].size()); }

    // Hides the word inside a laid word, where one holds it; returns whether it did.
    bool hide(int i)
    {
        const auto laidAt = [this](int host) -> const Position * {
            const auto &at = m_laid[std::size_t(host)];
            return at ? &*at : nullptr;
        };
        const std::optional<HiddenWords::Hidden> hidden
            = m_hidden.hide(i, m_words[std::size_t(i)], laidAt);
        if (!hidden)
            return false;
        run.placed.push_back({i, hidden->position});
        ++m_hosting[std::size_t(hidden->host)];
        return true;
    }

    // Every place the word fits as FitWord has it, adding at least one letter.
    std::vector<Candidate> candidates(int i)
    {
        std::vector<Candidate> found;
        const Word &word = m_words[std::size_t(i)];
        const int n = length(i);
        m_masks.prepare(word);
        for (int d = kFirstDirection; d <= kLastDirection; ++d) {
            if (DirectionAllowed(m_bounds, d))
                candidatesAlong(word, n, d, found);
        }
        return found;
    }

    // The places along the direction, for a word the masks were prepared for: the masks pick
    // out the start cells where it fits, and only their letters are read for the overlap.
    void candidatesAlong(const Word &word, int n, int d, std::vector<Candidate> &found)
    {
        // A word of no cell adds no letter anywhere.
        if (n == 0)
            return;
        const Step step = DirectionStep(d);
        const std::ptrdiff_t along = std::ptrdiff_t(step.row) * grid.stride() + step.col;
        if (m_masks.usable()) {
            m_masks.fits(d, m_fit);
            work += n * grid.rows();
            for (int row = 1; row <= grid.rows(); ++row) {
                for (CellMasks::Mask bits = m_fit[std::size_t(row)]; bits != 0; bits &= bits - 1) {
                    const int col = std::countr_zero(bits);
                    const Cell *start = grid.cellPointer(row, col);
                    int overlap = 0;
                    for (int k = 0; k < n; ++k)
                        overlap += start[k * along] == kEmptyCell ? 0 : 1;
                    work += n;
                    if (overlap < n)
                        found.push_back({{row, col, d}, overlap});
                }
            }
            return;
        }
        const int rowFirst = step.row < 0 ? n : 1;
        const int rowLast = step.row > 0 ? grid.rows() - n + 1 : grid.rows();
        const int colFirst = step.col < 0 ? n : 1;
        const int colLast = step.col > 0 ? grid.cols() - n + 1 : grid.cols();
        const std::ptrdiff_t delta = std::ptrdiff_t(step.row) * grid.stride() + step.col;
        for (int row = rowFirst; row <= rowLast; ++row) {
            for (int col = colFirst; col <= colLast; ++col) {
                const Cell *start = grid.cellPointer(row, col);
                int overlap = 0;
                int k = 0;
                for (; k < n; ++k) {
                    const Cell held = start[k * delta];
                    if (held == kEmptyCell)
                        continue;
                    if (held != word[std::size_t(k)])
                        break;
                    ++overlap;
                }
                work += k + 1;
                if (k == n && overlap < n)
                    found.push_back({{row, col, d}, overlap});
            }
        }
    }

    // Lays the word at the first of the candidates closest to the overlap wanted, drawn at
    // random, whose copy check passes.
    bool layNear(int i, std::vector<Candidate> candidates, int wanted, RandomSource &random)
    {
        while (!candidates.empty()) {
            int best = std::numeric_limits<int>::max();
            for (const Candidate &c : candidates)
                best = std::min(best, std::abs(c.overlap - wanted));
            std::vector<std::size_t> closest;
            for (std::size_t k = 0; k < candidates.size(); ++k) {
                if (std::abs(candidates[k].overlap - wanted) == best)
                    closest.push_back(k);
            }
            const std::size_t pick
                = closest[std::size_t(ScaleDraw(random.draw(), double(closest.size()), 0))];
            const Position pos = candidates[pick].position;
            if (LayWithoutCopy(grid, m_words[std::size_t(i)], pos, m_listed, run.looked)) {
                ++run.tries;
                laid(i, pos);
                return true;
            }
            ++run.tries;
            candidates[pick] = candidates.back();
            candidates.pop_back();
        }
        return false;
    }

    // Lays the word at the overlap closest to wanted that any direction offers, in a direction
    // drawn among those that offer it at that direction's share of its places in an empty grid.
    bool layInDirection(int i, int wanted, RandomSource &random)
    {
        const int n = length(i);
        int places[kLastDirection + 1];
        PlacesInEmptyGrid(grid.rows(), grid.cols(), n, places);
        std::vector<Candidate> byDirection[kLastDirection + 1];
        m_masks.prepare(m_words[std::size_t(i)]);
        for (int d = kFirstDirection; d <= kLastDirection; ++d) {
            if (DirectionAllowed(m_bounds, d))
                candidatesAlong(m_words[std::size_t(i)], n, d, byDirection[d]);
        }
        while (true) {
            int best = std::numeric_limits<int>::max();
            for (int d = kFirstDirection; d <= kLastDirection; ++d) {
                for (const Candidate &c : byDirection[d])
                    best = std::min(best, std::abs(c.overlap - wanted));
            }
            if (best == std::numeric_limits<int>::max())
                return false;
            double total = 0;
            bool offers[kLastDirection + 1] = {};
            for (int d = kFirstDirection; d <= kLastDirection; ++d) {
                offers[d] = std::any_of(
                    byDirection[d].begin(), byDirection[d].end(),
                    [&](const Candidate &c) { return std::abs(c.overlap - wanted) == best; });
                if (offers[d])
                    total += places[d];
            }
            double r = random.draw() * total;
            int d = kLastDirection;
            for (int e = kFirstDirection; e <= kLastDirection; ++e) {
                if (!offers[e])
                    continue;
                d = e;
                if (r < places[e])
                    break;
                r -= places[e];
            }
            // Only the candidates at the best overlap go: the others stay for another round.
            std::vector<Candidate> closest;
            std::vector<Candidate> rest;
            for (const Candidate &c : byDirection[d])
                (std::abs(c.overlap - wanted) == best ? closest : rest).push_back(c);
            byDirection[d] = std::move(rest);
            if (layNear(i, std::move(closest), wanted, random))
                return true;
        }
    }

    void laid(int i, const Position &pos)
    {
        m_laid[std::size_t(i)] = pos;
        run.placed.push_back({i, pos});
        const Step step = DirectionStep(pos.iDirection);
        for (int k = 0; k < length(i); ++k) {
            const int r = pos.iRow + k * step.row;
            const int c = pos.iCol + k * step.col;
            if (m_cover[cellIndex(r, c)]++ == 0) {
                ++covered;
                m_masks.set(r, c, grid.at(r, c));
            }
        }
    }

    void lift(int i)
    {
        const Position pos = *m_laid[std::size_t(i)];
        const Step step = DirectionStep(pos.iDirection);
        for (int k = 0; k < length(i); ++k) {
            const int r = pos.iRow + k * step.row;
            const int c = pos.iCol + k * step.col;
            if (--m_cover[cellIndex(r, c)] == 0) {
                m_masks.clear(r, c, grid.at(r, c));
                grid.set(r, c, kEmptyCell);
                --covered;
            }
        }
        m_laid[std::size_t(i)].reset();
        run.placed.erase(std::find_if(run.placed.begin(), run.placed.end(),
                                      [i](const PlacedWord &p) { return p.index == i; }));
    }

    void putBack(int i, const Position &pos)
    {
        const Word &word = m_words[std::size_t(i)];
        const Step step = DirectionStep(pos.iDirection);
        for (int k = 0; k < length(i); ++k)
            grid.set(pos.iRow + k * step.row, pos.iCol + k * step.col, word[std::size_t(k)]);
        laid(i, pos);
    }

    // Lays a word that found no room: a laid word, drawn at random, is lifted for it and laid
    // again elsewhere, at the overlap nearest to leaving covered at target.
    bool makeRoom(int i, int target, RandomSource &random)
    {
        for (int attempt = 0; attempt < kRoomAttempts; ++attempt) {
            const std::vector<int> words = movable();
            if (words.empty())
                return false;
            const int x = words[std::size_t(ScaleDraw(random.draw(), double(words.size()), 0))];
            const Position was = *m_laid[std::size_t(x)];
            lift(x);
            if (layNear(i, candidates(i), 0, random)) {
                const int wanted = std::clamp(length(x) - (target - covered), 0, length(x) - 1);
                if (layNear(x, candidates(x), wanted, random))
                    return true;
                lift(i);
            }
            putBack(x, was);
        }
        return false;
    }

    // The laid words that can move: none that hides another, or that another reads inside
    // (laid again elsewhere, that one would read twice); and none whose every cell other words
    // cover, which, lifted, would still read where it was.
    std::vector<int> movable() const
    {
        std::vector<int> words;
        for (int i = 1; i <= last(); ++i) {
            if (m_laid[std::size_t(i)] && m_hosting[std::size_t(i)] == 0 && !m_places.holdsOther(i)
                && shared(i) < length(i))
                words.push_back(i);
        }
        return words;
    }

    // Moves one laid word to a place that brings covered nearer to target, or, at target, to
    // another place that keeps it there. The words are tried in random order (only those that
    // cover one of the cells near, when given); the first that can move does. Returns whether
    // one moved.
    bool move(int target, RandomSource &random, const std::vector<int> &near = {})
    {
        std::vector<int> words = movable();
        if (!near.empty()) {
            std::vector<int> covering;
            for (const int w : words) {
                bool covers = false;
                forCells(*m_laid[std::size_t(w)], length(w), [&](int at) {
                    covers = covers || std::find(near.begin(), near.end(), at) != near.end();
                });
                if (covers)
                    covering.push_back(w);
            }
            words = std::move(covering);
        }
        const int off = std::abs(covered - target);
        while (!words.empty()) {
            const auto pick = std::size_t(ScaleDraw(random.draw(), double(words.size()), 0));
            const int i = words[pick];
            words[pick] = words.back();
            words.pop_back();
            // Short of the count, only a word that shares cells can give some up.
            if (covered < target && shared(i) == 0)
                continue;
            const Position was = *m_laid[std::size_t(i)];
            lift(i);
            const int n = length(i);
            // The cells it should add, as an overlap: all of its letters less those.
            const int wanted = std::clamp(n - (target - covered), 0, n - 1);
            std::vector<Candidate> better = candidates(i);
            better.erase(std::remove_if(better.begin(), better.end(),
                                        [&](const Candidate &c) {
                                            const int after = covered + n - c.overlap;
                                            return c.position == was
                                                || std::abs(after - target) > off
                                                || (off > 0 && std::abs(after - target) == off);
                                        }),
                         better.end());
            if (layNear(i, std::move(better), wanted, random))
                return true;
            putBack(i, was);
        }
        return false;
    }

    // The cells of the readings that the phrase, written into the free cells, makes a listed
    // word read at; none when it fits.
    std::vector<int> copies(WordView phrase)
    {
        const std::vector<std::pair<int, int>> cells = FreeCells(grid);
        std::vector<int> found;
        if (cells.size() != phrase.size())
            return found;
        const Grid written = withPhrase(grid, cells, phrase);
        for (const auto &[row, col] : cells) {
            m_listed.readingsThrough(written, row, col, [&](const Reading &reading) {
                const Step step = DirectionStep(reading.direction);
                for (int k = 0; k < reading.length; ++k)
                    found.push_back(
                        int(cellIndex(reading.row + k * step.row, reading.col + k * step.col)));
                return false;
            });
        }
        return found;
    }

private:
    // How many of a laid word's cells other words cover too.
    int shared(int i) const
    {
        int count = 0;
        forCells(*m_laid[std::size_t(i)], length(i),
                 [&](int at) { count += m_cover[std::size_t(at)] > 1 ? 1 : 0; });
        return count;
    }

    std::size_t cellCount() const
    {
        return std::size_t(grid.rows() + 1) * std::size_t(grid.stride());
    }
    std::size_t cellIndex(int row, int col) const
    {
        return std::size_t(row) * std::size_t(grid.stride()) + std::size_t(col);
    }
    template<typename Visit> void forCells(const Position &pos, int n, Visit visit) const
    {
        const Step step = DirectionStep(pos.iDirection);
        for (int k = 0; k < n; ++k)
            visit(int(cellIndex(pos.iRow + k * step.row, pos.iCol + k * step.col)));
    }

    const std::vector<Word> &m_words;
    const ListedWords &m_listed;
    const HiddenPlaces &m_places;
    const PlacementBounds &m_bounds;
    HiddenWords m_hidden;
    std::vector<int> m_cover;
    std::vector<std::optional<Position>> m_laid;
    std::vector<int> m_hosting;
    CellMasks m_masks;
    std::vector<CellMasks::Mask> m_fit;
};

// A place inside a host that a hidden word took.
struct TakenPlace
{
    int host, offset;
    bool reverse;
    std::size_t length;
    friend bool operator==(const TakenPlace &, const TakenPlace &) = default;
};

// Which words a run that lays every word hides inside another, by place in the placement list:
// each word that reads inside one laid before it, at a place that no equal word took first.
// Words laid before it, longer or as long (ARE before ERA), are all laid when every word is.
std::vector<char> hiddenWhenAllLaid(const ListFacts &list)
{
    const int last = std::min(int(list.words.size()) - 1, kMaxPlacedWords);
    std::vector<char> hidden(list.words.size(), 0);
    std::vector<TakenPlace> taken;
    for (int i = 1; i <= last; ++i) {
        const Word &word = list.words[std::size_t(i)];
        // A palindrome read either way holds the same cells.
        const bool palindrome = std::equal(word.begin(), word.end(), word.rbegin());
        for (const HiddenPlaces::Place &at : list.hidden.of(i)) {
            const TakenPlace place{at.host, at.offset, at.reverse && !palindrome, word.size()};
            if (at.host < i && hidden[std::size_t(at.host)] == 0
                && std::find(taken.begin(), taken.end(), place) == taken.end()) {
                taken.push_back(place);
                hidden[std::size_t(i)] = 1;
                break;
            }
        }
    }
    return hidden;
}

// Whether every word of the placement list could be laid on an empty grid of rows x cols: none
// of no cell, or longer than placement lays, or longer than every line the bounds allow. A word
// hidden inside another is shorter than its host, and goes wherever the host could.
bool allLayable(int rows, int cols, const ListFacts &list, const PlacementBounds &bounds)
{
    const int last = std::min(int(list.words.size()) - 1, kMaxPlacedWords);
    for (int i = 1; i <= last; ++i) {
        const int n = int(list.words[std::size_t(i)].size());
        if (n == 0 || n > kMaxLaidLength)
            return false;
        int places[kLastDirection + 1];
        PlacesInEmptyGrid(rows, cols, n, places);
        bool somewhere = false;
        for (int d = kFirstDirection; d <= kLastDirection; ++d)
            somewhere = somewhere || (DirectionAllowed(bounds, d) && places[d] > 0);
        if (!somewhere)
            return false;
    }
    return true;
}

// The letters the list lays in cells of their own: those of every word but the hidden ones.
int lettersLaid(const ListFacts &list, const std::vector<char> &hidden)
{
    int letters = 0;
    const int last = std::min(int(list.words.size()) - 1, kMaxPlacedWords);
    for (int i = 1; i <= last; ++i) {
        if (hidden[std::size_t(i)] == 0)
            letters += int(list.words[std::size_t(i)].size());
    }
    return letters;
}

// The least cells the list leaves free, and the most that runs laying each word at its place of
// most crossings left.
FreeCellRange range(int rows, int cols, const ListFacts &list, const PlacementBounds &bounds,
                    long &work)
{
    FreeCellRange range;
    const int cells = rows * cols;
    range.least = std::max(0, cells - lettersLaid(list, hiddenWhenAllLaid(list)));
    range.most = range.least;
    // A fixed seed: the same list on the same grid says the same range every time.
    ClockRandom random(0x51A7E);
    for (int r = 0; r < kMostRuns; ++r) {
        Layout layout(rows, cols, list.words, list.listed, list.hidden, list.letters, bounds);
        bool whole = true;
        for (int i = 1; i <= layout.last() && whole; ++i)
            whole = layout.hide(i)
                 || layout.layNear(i, layout.candidates(i), layout.length(i), random);
        work += layout.work;
        if (whole)
            range.most = std::max(range.most, cells - layout.covered);
    }
    return range;
}

} // namespace

FreeCellRange FreeCellsFor(int rows, int cols, const QStringList &sWords,
                           const PlacementBounds &bounds)
{
    const ListFacts list(sWords);
    long work = 0;
    return range(rows, cols, list, bounds, work);
}

ChiaveArrangement ArrangeForChiave(int rows, int cols, const QStringList &sWords,
                                   const PlacementBounds &bounds, WordView phrase,
                                   RandomSource &random)
{
    ChiaveArrangement result;
    const ListFacts list(sWords);
    long work = 0;
    result.range = range(rows, cols, list, bounds, work);
    const int letters = int(phrase.size());
    if (letters < result.range.least) {
        result.outcome = ChiaveArrangement::Outcome::TooManyFree;
        return result;
    }
    // No arrangement leaves more cells free than the grid has, or lays a word that fits nowhere.
    if (letters > std::max(0, rows) * std::max(0, cols)) {
        result.outcome = ChiaveArrangement::Outcome::TooFewFree;
        return result;
    }
    if (!allLayable(rows, cols, list, bounds)) {
        result.outcome = ChiaveArrangement::Outcome::NotFound;
        return result;
    }
    // The most is what a few runs found, not a bound: past it, a shorter search may still find
    // an arrangement, before the phrase is said too long.
    const bool pastMost = letters > result.range.most;
    const long budget = pastMost ? kSearchWork / 4 : kSearchWork;
    const int target = rows * cols - letters;
    const std::vector<char> hidden = hiddenWhenAllLaid(list);
    // A run aims at a few cells more than the target: a crowded grid leaves its last words no
    // room but across others, and a word moved later finds a crossing more easily than a
    // place of its own.
    const int margin = kMargin + letters / 3;
    while (work < budget) {
        Layout layout(rows, cols, list.words, list.listed, list.hidden, list.letters, bounds);
        const int aim = std::min(rows * cols, target + margin);
        const int last = layout.last();
        // The letters each word may lay in cells of its own, from it to the last.
        std::vector<int> lettersFrom(std::size_t(last) + 2, 0);
        for (int i = last; i >= 1; --i)
            lettersFrom[std::size_t(i)] = lettersFrom[std::size_t(i) + 1]
                                        + (hidden[std::size_t(i)] == 0 ? layout.length(i) : 0);
        std::vector<int> leftOut;
        for (int i = 1; i <= last; ++i) {
            if (layout.hide(i))
                continue;
            // The crossings still wanted, shared among the words left by their lengths.
            const int left = lettersFrom[std::size_t(i)];
            const int crossings = left - (aim - layout.covered);
            const double share = left > 0 ? double(crossings) * layout.length(i) / left : 0;
            const int wanted = int(std::floor(share + random.draw()));
            if (!layout.layInDirection(i, std::max(0, wanted), random))
                leftOut.push_back(i);
            // Each word left out costs a search for room: a run that leaves out many is better
            // started over.
            if (int(leftOut.size()) > kMostLeftOut)
                break;
        }
        bool whole = int(leftOut.size()) <= kMostLeftOut;
        for (const int i : leftOut) {
            if (!whole)
                break;
            // A word that another reads inside would read again, laid late.
            whole = !list.hidden.holdsOther(i) && layout.makeRoom(i, target, random);
        }
        ++result.runs;
        // Far short of the count, moves that give up crossings one by one seldom get there: a
        // run afresh costs less.
        if (whole && layout.covered >= target - kFewestShort) {
            for (int m = 0; m < kMovesPerRun; ++m) {
                if (layout.covered != target) {
                    if (!layout.move(target, random))
                        break;
                    continue;
                }
                const std::vector<int> near = layout.copies(phrase);
                if (near.empty() || !layout.move(target, random, near))
                    break;
            }
        }
        work += std::max(layout.work + layout.run.looked, kLeastRunWork);
        result.tries += layout.run.tries;
        if (whole && layout.covered == target && PhraseFits(layout.grid, phrase, list.listed)) {
            result.outcome = ChiaveArrangement::Outcome::Found;
            result.grid = std::move(layout.grid);
            result.run = std::move(layout.run);
            result.run.attempted = layout.last();
            return result;
        }
    }
    result.outcome
        = pastMost ? ChiaveArrangement::Outcome::TooFewFree : ChiaveArrangement::Outcome::NotFound;
    return result;
}

} // namespace vg
