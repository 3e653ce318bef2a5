#pragma once

#include "directions.h"
#include "placement.h"
#include "random.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace vg {

// A try's reseed and three draws: the row and column over the bounds, and the direction that
// direction gives for the third. Over the concrete source type, so that placement with the
// (final) ClockRandom makes direct, inlined calls for the four of every try.
template<typename Source, typename Direction>
Position DrawPosition(Source &random, const PlacementBounds &bounds, Direction direction)
{
    random.reseed();
    const double r1 = random.draw();
    const double r2 = random.draw();
    const double r3 = random.draw();
    return {ScaleDraw(r1, bounds.rows, 1), ScaleDraw(r2, bounds.cols, 1), direction(r3)};
}

template<typename Source> Position DrawRandPos(Source &random, const PlacementBounds &bounds)
{
    return DrawPosition(random, bounds, [&bounds](double r3) {
        if (bounds.forwardOnly)
            return r3 < 0.5 ? 1 : 3;
        const double k = bounds.easy ? kLastEasyDirection : kLastDirection;
        return ScaleDraw(r3, k, 1);
    });
}

// The direction of a try, drawn so that every direction the word still fits in comes with the
// share of the word's places it has in an empty grid: in hard mode a diagonal takes about two
// fifths of them. Drawn uniformly, as a plain position draw does, a crowded grid would squeeze
// diagonals out: a diagonal crosses more words than a line along an edge, so fewer of its starts
// stay free, and a try that fails is drawn again from all directions. Weighing each direction by
// its places in an empty grid over the start cells where the word fits now, and keeping the row
// and column uniform, makes a try land in a direction at the empty-grid share, and on each fitting
// start of it alike. In an empty grid every weight is one: the plain uniform draw.
class DirectionDraw
{
public:
    // For a new word, by direction: its start cells in an empty grid of that size, and those
    // where it fits now.
    void reset(const int (&places)[kLastDirection + 1], const int (&starts)[kLastDirection + 1])
    {
        std::copy(std::begin(places), std::end(places), m_places);
        std::copy(std::begin(starts), std::end(starts), m_starts);
        update();
    }
    // One start cell of the direction failed for good.
    void removeStart(int direction)
    {
        --m_starts[direction];
        update();
    }
    bool any() const { return m_total > 0; }

    // The direction for a draw r, 0 <= r < 1: the first whose running total passes r times the
    // whole. Counted without branches, since which one it is cannot be foreseen.
    int pick(double r) const
    {
        const double x = r * m_total;
        int before = 0;
        for (int d = kFirstDirection; d < kLastDirection; ++d)
            before += m_upTo[d] <= x ? 1 : 0;
        // Rounding could leave x at the whole, past the last direction that has a weight.
        return std::min(kFirstDirection + before, m_lastWeighted);
    }

private:
    void update()
    {
        m_total = 0;
        m_lastWeighted = kFirstDirection;
        for (int d = kFirstDirection; d <= kLastDirection; ++d) {
            if (m_starts[d] > 0) {
                m_total += double(m_places[d]) / m_starts[d];
                m_lastWeighted = d;
            }
            m_upTo[d] = m_total;
        }
    }

    int m_places[kLastDirection + 1] = {};
    int m_starts[kLastDirection + 1] = {};
    // The running total of the weights, by direction.
    double m_upTo[kLastDirection + 1] = {};
    double m_total = 0;
    int m_lastWeighted = kFirstDirection;
};

// A word's start cells in an empty rows x cols grid, by direction.
inline void PlacesInEmptyGrid(int rows, int cols, int length, int (&places)[kLastDirection + 1])
{
    places[0] = 0;
    for (int d = kFirstDirection; d <= kLastDirection; ++d) {
        const Step step = DirectionStep(d);
        const int across = rows - (length - 1) * std::abs(step.row);
        const int along = cols - (length - 1) * std::abs(step.col);
        places[d] = across > 0 && along > 0 ? across * along : 0;
    }
}

} // namespace vg
