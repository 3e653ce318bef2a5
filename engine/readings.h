#pragma once

#include "directions.h"
#include "grid.h"

#include <QStringList>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vg {

// Where a listed word reads in a grid: from a start cell along a direction code (1 to 8).
struct Reading
{
    int row = 0;
    int col = 0;
    int direction = 0;
    int length = 0;

    friend bool operator==(const Reading &, const Reading &) = default;
};

// The letters of a set of words as small numbers, so that tables indexed by letter take the place
// of hash look-ups in the innermost loops. A letter outside the set has none.
class LetterIds
{
public:
    static constexpr int kNone = -1;

    // Numbers the letter, if it has none yet.
    void add(Cell letter);
    int id(Cell letter) const
    {
        if (letter < kDirect)
            return m_direct[letter];
        const auto found = m_other.find(letter);
        return found == m_other.end() ? kNone : found->second;
    }
    int count() const { return m_count; }

private:
    // Every Latin letter, accented ones included, lies below this.
    static constexpr Cell kDirect = 0x250;
    std::vector<int> m_direct = std::vector<int>(kDirect, kNone);
    std::unordered_map<Cell, int> m_other;
    int m_count = 0;
};

// The listed words, indexed by their letters, to find where they read in a grid. A word reads
// backwards along a direction when it reads forwards along the opposite one, so forwards along
// the eight directions covers both.
class ListedWords
{
public:
    explicit ListedWords(const QStringList &words);

    // Calls visit(reading) for every reading of a listed word that passes through (row, col),
    // forwards along any of the eight directions (or those whose bits are set in directions: bit
    // d for direction code d), with every cell of it holding a character ("." holds none), until
    // visit returns true. Returns whether it did. Adds to looked, when given, the candidates the
    // letters around the cell pick out (all of them, even where the first one reads): what the
    // search cost, within a little, for a caller that keeps a budget.
    template<typename Visit>
    bool readingsThrough(const Grid &grid, int row, int col, Visit visit,
                         unsigned directions = kAllDirections, long *looked = nullptr) const;

    static constexpr unsigned kAllDirections = 0x1FE;
    // The bits of a direction and its opposite: the two ways along one line.
    static constexpr unsigned lineOf(int direction)
    {
        return (1u << direction) | (1u << OppositeDirection(direction));
    }

private:
    struct Letter
    {
        int word;     // in m_words
        int position; // of the letter in the word
    };
    // Whether the word reads from the start cell along the step, and if so, whether visit stops.
    template<typename Visit>
    bool readsAt(const Grid &grid, int word, int startRow, int startCol, int direction,
                 Visit &visit) const;
    // The places of a pair of letters, first to last, one table after another: the places of
    // pair p run from starts[p] to starts[p + 1]. Two numbers a pair keep the look-up within a
    // few cache lines.
    struct PairTable
    {
        std::vector<std::uint32_t> starts;
        std::vector<Letter> places;

        // From the places of each pair, by pair.
        void fill(const std::vector<std::vector<Letter>> &byPair);
        std::uint32_t count(std::size_t pair) const { return starts[pair + 1] - starts[pair]; }
        template<typename Each> bool any(std::size_t pair, Each each) const
        {
            for (std::uint32_t i = starts[pair]; i < starts[pair + 1]; ++i) {
                if (each(places[i]))
                    return true;
            }
            return false;
        }
    };
    std::size_t pair(int first, int second) const
    {
        return std::size_t(first) * std::size_t(m_ids.count()) + std::size_t(second);
    }

    std::vector<Word> m_words;
    LetterIds m_ids;
    // By two letters side by side: every place in a word where they stand, by the first one's
    // position; and the words that end in them, by their last position.
    PairTable m_pairs;
    PairTable m_lastPairs;
    // Whether the letter is a listed word of its own, by letter.
    std::vector<char> m_single;
};

// The cells a reading covers in the grid, from its start along its direction.
Word CellsAlong(const Grid &grid, const Reading &reading);

// Every reading of the word in the grid, forwards along any of the eight directions.
std::vector<Reading> ReadingsOf(const Grid &grid, WordView word);

// Where the answer key shows the listed words: every reading of each word in the solution grid
// (whose other cells hold "."), one for each run of cells (a palindrome read back over itself is
// one), read forwards: the word's first letter at the reading's start. A word listed twice
// counts once; its places are all there. A word that does not read in the grid has none.
std::vector<Reading> KeyReadings(const Grid &solution, const QStringList &words);

template<typename Visit>
bool ListedWords::readsAt(const Grid &grid, int word, int startRow, int startCol, int direction,
                          Visit &visit) const
{
    const Word &letters = m_words[std::size_t(word)];
    const auto length = static_cast<int>(letters.size());
    const Step step = DirectionStep(direction);
    if (!grid.isPuzzleCell(startRow, startCol)
        || !grid.isPuzzleCell(startRow + (length - 1) * step.row,
                              startCol + (length - 1) * step.col))
        return false;
    for (int k = 0; k < length; ++k) {
        if (grid.at(startRow + k * step.row, startCol + k * step.col) != letters[std::size_t(k)])
            return false;
    }
    return visit(Reading{startRow, startCol, direction, length});
}

template<typename Visit>
bool ListedWords::readingsThrough(const Grid &grid, int row, int col, Visit visit,
                                  unsigned directions, long *looked) const
{
    const int here = m_ids.id(grid.at(row, col));
    if (here == LetterIds::kNone)
        return false;
    if (m_single[std::size_t(here)]) {
        for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
            if ((directions >> direction & 1) != 0 && visit(Reading{row, col, direction, 1}))
                return true;
        }
    }
    // A reading of two letters or more through this cell holds it either with the next cell
    // along (any letter of the word but its last) or with the one before (its last letter), so
    // the letters around the cell pick out the few candidates, and a blank neighbour none.
    for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
        if ((directions >> direction & 1) == 0)
            continue;
        const Step step = DirectionStep(direction);
        const int next = grid.isPuzzleCell(row + step.row, col + step.col)
                           ? m_ids.id(grid.at(row + step.row, col + step.col))
                           : LetterIds::kNone;
        const int before = grid.isPuzzleCell(row - step.row, col - step.col)
                             ? m_ids.id(grid.at(row - step.row, col - step.col))
                             : LetterIds::kNone;
        const auto reads = [&](const Letter &letter) {
            return readsAt(grid, letter.word, row - letter.position * step.row,
                           col - letter.position * step.col, direction, visit);
        };
        if (next != LetterIds::kNone) {
            if (looked != nullptr)
                *looked += m_pairs.count(pair(here, next));
            if (m_pairs.any(pair(here, next), reads))
                return true;
        }
        if (before != LetterIds::kNone) {
            if (looked != nullptr)
                *looked += m_lastPairs.count(pair(before, here));
            if (m_lastPairs.any(pair(before, here), reads))
                return true;
        }
    }
    return false;
}

} // namespace vg
