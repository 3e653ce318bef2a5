/*
 * Finds where listed words read in a grid, in two ways. ListedWords builds, once per list, tables
 * of neighbouring letter pairs, from which its search in the header picks the few candidates
 * through one cell. ReadingsOf needs no tables and scans the whole grid for one word; KeyReadings
 * calls it for each distinct word and drops a reading that runs back over cells already kept for
 * that word. CellsAlong goes the other way, from a reading to its cells.
 */
#include "readings.h"

#include <algorithm>

namespace vg {

// Ids run from 0 without gaps, in order of first arrival, so count() is both the next id and the
// size a table by letter needs.
void LetterIds::add(Cell letter)
{
    if (id(letter) != kNone)
        return;
    if (letter < kDirect)
        m_direct[letter] = m_count;
    else
        m_other.emplace(letter, m_count);
    ++m_count;
}

ListedWords::ListedWords(const QStringList &words)
{
    for (const QString &text : words) {
        const Word word = CellsOf(text);
        // A word listed twice reads where the other does.
        if (word.empty() || word.find(kEmptyCell) != Word::npos
            || std::find(m_words.begin(), m_words.end(), word) != m_words.end())
            continue;
        m_words.push_back(word);
        for (const Cell letter : word)
            m_ids.add(letter);
    }
    // The tables are sized by the full letter count, so pairs can only be filed in a second pass,
    // once the letters of every kept word have ids.
    const auto letters = std::size_t(m_ids.count());
    std::vector<std::vector<Letter>> pairs(letters * letters);
    std::vector<std::vector<Letter>> lastPairs(letters * letters);
    m_single.resize(letters, 0);
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        const Word &word = m_words[w];
        const auto index = static_cast<int>(w);
        if (word.size() == 1) {
            m_single[std::size_t(m_ids.id(word[0]))] = 1;
            continue;
        }
        for (std::size_t k = 0; k + 1 < word.size(); ++k) {
            const auto pair
                = std::size_t(m_ids.id(word[k])) * letters + std::size_t(m_ids.id(word[k + 1]));
            // CASA files CA at 0, AS at 1 and SA at 2; SA also goes to lastPairs at 3, the
            // position of the final A, from which the search steps back three cells to the start.
            pairs[pair].push_back({index, static_cast<int>(k)});
            if (k + 2 == word.size())
                lastPairs[pair].push_back({index, static_cast<int>(k + 1)});
        }
    }
    m_pairs.fill(pairs);
    m_lastPairs.fill(lastPairs);
}

void ListedWords::PairTable::fill(const std::vector<std::vector<Letter>> &byPair)
{
    starts.assign(byPair.size() + 1, 0);
    places.clear();
    for (std::size_t p = 0; p < byPair.size(); ++p) {
        places.insert(places.end(), byPair[p].begin(), byPair[p].end());
        // Pairs with 2, 0 and 1 places give starts of 0, 2, 2 and 3; the equal bounds of the empty
        // pair yield nothing.
        starts[p + 1] = static_cast<std::uint32_t>(places.size());
    }
}

std::vector<Reading> ReadingsOf(const Grid &grid, WordView word)
{
    std::vector<Reading> found;
    const auto n = static_cast<int>(word.size());
    if (n == 0)
        return found;
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int col = 1; col <= grid.cols(); ++col) {
            // Most cells hold another letter: no direction to try from them.
            if (!grid.isPuzzleCell(row, col) || grid.at(row, col) != word.front())
                continue;
            for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
                const Step step = DirectionStep(direction);
                int k = 0;
                // isPuzzleCell() is tested first, so a run that leaves the puzzle stops before
                // at() is called there.
                while (k < n && grid.isPuzzleCell(row + k * step.row, col + k * step.col)
                       && grid.at(row + k * step.row, col + k * step.col) == word[std::size_t(k)])
                    ++k;
                if (k == n)
                    found.push_back({row, col, direction, n});
            }
        }
    }
    return found;
}

Word CellsAlong(const Grid &grid, const Reading &reading)
{
    const Step step = DirectionStep(reading.direction);
    Word cells;
    for (int k = 0; k < reading.length; ++k)
        cells += grid.at(reading.row + k * step.row, reading.col + k * step.col);
    return cells;
}

std::vector<Reading> KeyReadings(const Grid &solution, const QStringList &words)
{
    std::vector<Reading> found;
    std::vector<Word> seen;
    for (const QString &text : words) {
        const Word word = CellsOf(text);
        if (std::find(seen.begin(), seen.end(), word) != seen.end())
            continue;
        seen.push_back(word);
        // Only this word's own readings are compared: ROMA and AMOR on the same cells each keep
        // theirs.
        const auto firstOfWord = static_cast<std::ptrdiff_t>(found.size());
        for (const Reading &reading : ReadingsOf(solution, word)) {
            const Step step = DirectionStep(reading.direction);
            const int endRow = reading.row + (reading.length - 1) * step.row;
            const int endCol = reading.col + (reading.length - 1) * step.col;
            // The same cells read the other way round: from this reading's end back to its start.
            const bool readBack
                = std::any_of(found.begin() + firstOfWord, found.end(), [&](const Reading &kept) {
                      return kept.row == endRow && kept.col == endCol
                          && DirectionStep(kept.direction).row == -step.row
                          && DirectionStep(kept.direction).col == -step.col;
                  });
            if (!readBack)
                found.push_back(reading);
        }
    }
    return found;
}

} // namespace vg
