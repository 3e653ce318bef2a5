#pragma once

// Playing a finished puzzle with the class: what a drag across the grid selects, and which of the
// hidden words the class has found. The puzzle itself is never changed.

#include "puzzle.h"
#include "readings.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace vg {

// The cells a drag selects, from the point where it began to where it is: the cell it began on,
// then along the nearest direction the mode allows (8 in hard mode, the 4 straight ones in easy)
// as far as the drag reaches, stopping at the grid's edge. Points are in cells: x across (column
// c spans c - 1 to c), y down. A drag that stays within half a cell of its first cell's middle
// selects that cell alone; one that begins off the grid selects nothing.
std::optional<Reading> SelectionBetween(QPointF from, QPointF to, int rows, int cols, bool easy);

// Whether two readings cover the same cells, either way round.
bool SameCells(const Reading &one, const Reading &other);

class Play
{
public:
    explicit Play(const Puzzle &puzzle);

    // What marking a selection came to.
    enum class Outcome {
        Found,        // it reads a hidden word not found before
        AlreadyFound, // it reads one found before
        NotAWord,     // it reads no hidden word
    };
    struct Mark
    {
        Outcome outcome = Outcome::NotAWord;
        int target = -1; // the word's place among targets()
    };
    Mark mark(const Reading &selection);
    // Back to nothing found.
    void restart();

    // The places of the hidden words to find (the answer key's).
    const std::vector<Reading> &targets() const { return m_targets; }
    // The targets found, in the order they were found.
    const std::vector<int> &found() const { return m_found; }
    // The targets not found yet.
    std::vector<Reading> remaining() const;
    int total() const { return static_cast<int>(m_targets.size()); }
    bool complete() const { return !m_targets.empty() && m_found.size() == m_targets.size(); }

    // How each listed word stands, in list order: a word listed twice is found once for each
    // of its places found; a word the grid lacks is never found.
    enum class WordState { ToFind, Found, NotInGrid };
    std::vector<WordState> wordStates() const;

private:
    // A copy: the play goes on with the puzzle it began with.
    Puzzle m_puzzle;
    std::vector<Reading> m_targets;
    std::vector<Word> m_targetWords;
    std::vector<int> m_found;
};

} // namespace vg
