#include "hiddenwords.h"

#include <algorithm>

namespace vg {

namespace {

// The same cells read from the other end.
Position readBackwards(const Position &place, int length)
{
    const Step step = DirectionStep(place.iDirection);
    return {place.iRow + (length - 1) * step.row, place.iCol + (length - 1) * step.col,
            OppositeDirection(place.iDirection)};
}

} // namespace

HiddenPlaces::HiddenPlaces(const std::vector<Word> &words)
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

std::optional<Position> HiddenWords::take(const HiddenPlaces::Place &at, const Position &host,
                                          const Word &letters)
{
    const auto length = static_cast<int>(letters.size());
    const Step step = DirectionStep(host.iDirection);
    const Position forwards
        = {host.iRow + at.offset * step.row, host.iCol + at.offset * step.col, host.iDirection};
    // Read backwards, the word starts at its last cell along the host.
    const Position place = at.reverse ? readBackwards(forwards, length) : forwards;
    if (std::find(m_taken.begin(), m_taken.end(), Taken{place, length}) != m_taken.end())
        return std::nullopt;
    // A palindrome reads the same from either end: two hosts laid over the same cells in opposite
    // directions (TESORO one way, TESORO the other, sharing ORO) hold it at one place, not two.
    const bool palindrome = std::equal(letters.begin(), letters.end(), letters.rbegin());
    if (palindrome
        && std::find(m_taken.begin(), m_taken.end(), Taken{readBackwards(place, length), length})
               != m_taken.end())
        return std::nullopt;
    m_taken.push_back({place, length});
    return place;
}

} // namespace vg
