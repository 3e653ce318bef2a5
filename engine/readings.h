#pragma once

#include "grid.h"
#include "placement.h"

#include <QStringList>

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

// The listed words, indexed by their letters, to find where they read in a grid. A word reads
// backwards along a direction when it reads forwards along the opposite one, so forwards along
// the eight directions covers both.
class ListedWords
{
public:
    explicit ListedWords(const QStringList &words);

    // Calls visit(reading) for every reading of a listed word that passes through (row, col),
    // forwards along any of the eight directions, with every cell of it holding a character ("."
    // holds none), until visit returns true. Returns whether it did.
    template<typename Visit>
    bool readingsThrough(const Grid &grid, int row, int col, Visit visit) const;

private:
    struct Letter
    {
        int word;     // in m_words
        int position; // of the letter in the word
    };
    std::vector<Word> m_words;
    std::unordered_map<Cell, std::vector<Letter>> m_byLetter;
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

// Whether the reading lies wholly within the cells of the word laid at the position, read along
// its line either way (ORO inside TESORO, or a palindrome read backwards over itself).
bool LiesWithin(const Reading &reading, const Position &laid, int laidLength);

template<typename Visit>
bool ListedWords::readingsThrough(const Grid &grid, int row, int col, Visit visit) const
{
    const auto found = m_byLetter.find(grid.at(row, col));
    if (found == m_byLetter.end())
        return false;
    // The neighbours along each direction: a reading must go on through them with its own next
    // and previous letters, which rules out nearly every candidate at a glance.
    Cell next[kLastDirection + 1] = {};
    for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
        const Step step = DirectionStep(direction);
        next[direction] = grid.isPuzzleCell(row + step.row, col + step.col)
                            ? grid.at(row + step.row, col + step.col)
                            : kEmptyCell;
    }
    for (const Letter &letter : found->second) {
        const Word &word = m_words[std::size_t(letter.word)];
        const auto length = static_cast<int>(word.size());
        for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
            // Codes come in opposite pairs: 1 and 2, 3 and 4, 5 and 6, 7 and 8.
            const int opposite = direction % 2 == 1 ? direction + 1 : direction - 1;
            const std::size_t at = std::size_t(letter.position);
            if ((letter.position + 1 < length && next[direction] != word[at + 1])
                || (letter.position > 0 && next[opposite] != word[at - 1]))
                continue;
            const Step step = DirectionStep(direction);
            const int startRow = row - letter.position * step.row;
            const int startCol = col - letter.position * step.col;
            if (!grid.isPuzzleCell(startRow, startCol)
                || !grid.isPuzzleCell(startRow + (length - 1) * step.row,
                                      startCol + (length - 1) * step.col))
                continue;
            int k = 0;
            while (k < length
                   && grid.at(startRow + k * step.row, startCol + k * step.col)
                          == word[std::size_t(k)])
                ++k;
            if (k == length && visit(Reading{startRow, startCol, direction, length}))
                return true;
        }
    }
    return false;
}

} // namespace vg
