/*
 * Turns a drag over the grid into a reading (start cell, direction, length) and keeps score of the
 * hidden words found. A selection is compared by its cells with the puzzle's answer key; the
 * indexes of the targets found are the only progress kept, and the words' states and the places
 * left are worked out from them on each call.
 */
#include "play.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vg {

namespace {

// The length counts the first cell, so the last one lies length - 1 steps away.
Step endOf(const Reading &reading)
{
    const Step step = DirectionStep(reading.direction);
    return {reading.row + (reading.length - 1) * step.row,
            reading.col + (reading.length - 1) * step.col};
}

} // namespace

std::optional<Reading> SelectionBetween(QPointF from, QPointF to, int rows, int cols, bool easy)
{
    // Only the start must lie in the grid; the end may overshoot, as the length is cut back below.
    // Written as a negated test, it also refuses NaN.
    if (!(from.x() >= 0 && from.y() >= 0 && from.x() < cols && from.y() < rows))
        return std::nullopt;
    const int row = int(std::floor(from.y())) + 1;
    const int col = int(std::floor(from.x())) + 1;
    // Measured from the centre of the start cell, so where in the cell the drag began does not
    // matter.
    const QPointF drag = to - QPointF(col - 0.5, row - 0.5);
    if (std::hypot(drag.x(), drag.y()) < 0.5)
        return Reading{row, col, 1, 1};

    // The nearest allowed direction by angle, counted clockwise from rightwards (y grows down).
    constexpr int byEighth[8] = {1, 5, 3, 7, 2, 6, 4, 8};
    const int sectors = easy ? 4 : 8;
    const double turn = std::atan2(drag.y(), drag.x()) / (2 * std::numbers::pi);
    // The second remainder makes negative turns positive: straight up is -0.25, so -2 of 8 sectors
    // becomes 6, direction 4. With 4 sectors it is -1, then 3, and the index 3 * 2 is again 6.
    const int sector = (int(std::lround(turn * sectors)) % sectors + sectors) % sectors;
    const int direction = byEighth[sector * (8 / sectors)];

    const Step step = DirectionStep(direction);
    // Projects the drag on the direction, in steps: a drag of (3, 3) on a diagonal gives 6 / 2 =
    // 3, so a length of 4.
    const double along = (drag.x() * step.col + drag.y() * step.row)
                       / double(step.col * step.col + step.row * step.row);
    int length = std::max(0, int(std::lround(along))) + 1;
    while (length > 1
           && (row + (length - 1) * step.row < 1 || row + (length - 1) * step.row > rows
               || col + (length - 1) * step.col < 1 || col + (length - 1) * step.col > cols))
        --length;
    return Reading{row, col, direction, length};
}

bool SameCells(const Reading &one, const Reading &other)
{
    if (one.length != other.length)
        return false;
    if (one.row == other.row && one.col == other.col
        && (one.direction == other.direction || one.length == 1))
        return true;
    // The same cells taken from the other end: one must end where the other starts, with opposite
    // steps.
    const Step a = DirectionStep(one.direction);
    const Step b = DirectionStep(other.direction);
    const Step end = endOf(one);
    return end.row == other.row && end.col == other.col && a.row == -b.row && a.col == -b.col;
}

Play::Play(const Puzzle &puzzle) : m_puzzle(puzzle), m_targets(puzzle.answerKey())
{
    // Kept in the order of m_targets, so one index serves both.
    for (const Reading &target : m_targets)
        m_targetWords.push_back(CellsAlong(puzzle.grid(), target));
}

Play::Mark Play::mark(const Reading &selection)
{
    for (int t = 0; t < total(); ++t) {
        if (!SameCells(selection, m_targets[std::size_t(t)]))
            continue;
        if (std::find(m_found.begin(), m_found.end(), t) != m_found.end())
            return {Outcome::AlreadyFound, t};
        m_found.push_back(t);
        return {Outcome::Found, t};
    }
    return {};
}

void Play::restart()
{
    m_found.clear();
}

std::vector<Reading> Play::remaining() const
{
    std::vector<Reading> left;
    for (int t = 0; t < total(); ++t) {
        if (std::find(m_found.begin(), m_found.end(), t) == m_found.end())
            left.push_back(m_targets[std::size_t(t)]);
    }
    return left;
}

std::vector<Play::WordState> Play::wordStates() const
{
    const QStringList &words = m_puzzle.words();
    std::vector<WordState> states;
    for (int i = 0; i < words.size(); ++i) {
        if (m_puzzle.notInGrid(i)) {
            states.push_back(WordState::NotInGrid);
            continue;
        }
        const Word word = CellsOf(words[i]);
        // This word's turn among the equal ones listed before it, against its places found.
        int earlier = 0;
        for (int j = 0; j < i; ++j)
            earlier += !m_puzzle.notInGrid(j) && CellsOf(words[j]) == word ? 1 : 0;
        const auto foundHere = std::count_if(m_found.begin(), m_found.end(), [&](int t) {
            return m_targetWords[std::size_t(t)] == word;
        });
        // Equal words are marked in list order, whichever place was found: with one of two places
        // found, the first is Found (0 < 1) and the second ToFind.
        states.push_back(earlier < foundHere ? WordState::Found : WordState::ToFind);
    }
    return states;
}

} // namespace vg
