#pragma once

#include "grid.h"
#include "placement.h"

#include <optional>
#include <vector>

namespace vg {

// Where a word reads inside a longer word of the list, forwards or backwards (ORO in TESORO, ERA
// in ARE): the places where it could be hidden, found once for every run over the list.
class HiddenPlaces
{
public:
    struct Place
    {
        int host;     // in the words
        int offset;   // of the hidden word's first cell in the host, read forwards
        bool reverse; // read backwards along the host
    };

    // By the words' places in the placement list (entry 0 unused).
    explicit HiddenPlaces(const std::vector<Word> &words);

    const std::vector<Place> &of(int word) const { return m_places[std::size_t(word)]; }
    // Whether another word of the list reads inside this one.
    bool holdsOther(int word) const { return m_holds[std::size_t(word)] != 0; }

private:
    std::vector<std::vector<Place>> m_places;
    std::vector<char> m_holds;
};

// The words one run has hidden inside the words it laid, each at a place of its own, so that a
// hidden word reads once.
class HiddenWords
{
public:
    explicit HiddenWords(const HiddenPlaces &places) : m_places(places) { }

    struct Hidden
    {
        Position position; // its first cell and direction
        int host;          // the laid word that hides it, in the words
    };

    // Where the word reads inside the cells of a laid word, at a place no other hidden word holds
    // yet: there it is hidden, from now on. An equal word listed twice is no word inside another:
    // it gets a place of its own. laidAt(host) gives the place of a laid word, or nullptr for a
    // word not laid.
    template<typename LaidAt>
    std::optional<Hidden> hide(int word, const Word &letters, LaidAt laidAt)
    {
        for (const HiddenPlaces::Place &at : m_places.of(word)) {
            if (const Position *host = laidAt(at.host)) {
                if (const std::optional<Position> place = take(at, *host, letters))
                    return Hidden{*place, at.host};
            }
        }
        return std::nullopt;
    }

private:
    // The place of a hidden word: its first cell and direction, and its length (a shorter word
    // hidden from the same cell along the same line holds other cells).
    struct Taken
    {
        Position position;
        int length = 0;
        friend bool operator==(const Taken &, const Taken &) = default;
    };

    // The place along the laid host, unless a hidden word holds it already.
    std::optional<Position> take(const HiddenPlaces::Place &at, const Position &host,
                                 const Word &letters);

    const HiddenPlaces &m_places;
    std::vector<Taken> m_taken;
};

} // namespace vg
