#pragma once

#include "directions.h"
#include "grid.h"
#include "readings.h"

#include <cstdint>
#include <vector>

namespace vg {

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
    // unused), and how many there are: none for a word of no cell, which adds no letter.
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
        // A word of no cell starts nowhere, and one longer than the grid is wide goes across it
        // nowhere: every shift below stays under the grid's width, within the mask.
        if (n == 0 || (ColStep != 0 && n > m_cols))
            return 0;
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

} // namespace vg
