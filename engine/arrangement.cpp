#include "arrangement.h"

#include "cellmasks.h"
#include "copycheck.h"
#include "hiddenwords.h"
#include "listfacts.h"
#include "positiondraw.h"
#include "readings.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace vg {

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
          m_laidAt(list.words.size(), -1), m_hidden(list.hidden), m_masks(grid, list.letters)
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
        const auto laidAt = [this](int host) -> const Position * {
            const int at = m_laidAt[std::size_t(host)];
            return at < 0 ? nullptr : &m_laid[std::size_t(at)].position;
        };
        if (const std::optional<HiddenWords::Hidden> hidden = m_hidden.hide(i, word, laidAt)) {
            m_run.placed.push_back({i, hidden->position});
            m_laid[std::size_t(m_laidAt[std::size_t(hidden->host)])].hosting = true;
            return true;
        }
        if (m_masks.usable()) {
            int places[kLastDirection + 1];
            PlacesInEmptyGrid(m_grid.rows(), m_grid.cols(), length, places);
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
                pos = DrawPosition(m_random, m_bounds,
                                   [this](double r3) { return m_directions.pick(r3); });
                if (pos.iRow < 1 || pos.iRow > m_grid.rows() || pos.iCol < 1
                    || pos.iCol > m_grid.cols()
                    || ((m_fit[pos.iDirection][std::size_t(pos.iRow)] >> pos.iCol) & 1) == 0)
                    continue;
            } else {
                pos = DrawRandPos(m_random, m_bounds);
            }
            if (!LayWithoutCopy(m_grid, word, pos, m_list.listed, m_run.looked)) {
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
            if (LayWithoutCopy(m_grid, word, move.position, m_list.listed, m_run.looked)) {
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
    HiddenWords m_hidden;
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
        best.looked += run.result().looked;
        if (ahead) {
            const long tries = best.tries;
            const long looked = best.looked;
            const int runs = best.runs;
            best = {std::move(grid), std::move(run.result()), runs, tries, looked};
            bestLeftOut = run.leftOut();
        }
        if (bestLeftOut == 0)
            break;
        if (best.tries >= kMaxSetUpTries
            || best.tries + best.looked / kLookUpsPerTry >= kMaxSetUpWork)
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
