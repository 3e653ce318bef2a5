#pragma once

// A random source for tests: it replays a fixed list of draws in a loop and counts the reseeds.
// With one draw it gives that draw forever.
#include "random.h"

#include <stdexcept>
#include <vector>

namespace vg {

class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::vector<double> draws) { replay(std::move(draws)); }

    // From the next draw on, these draws in a loop (a test that changes them between two
    // set-ups of one window).
    void replay(std::vector<double> draws)
    {
        if (draws.empty())
            throw std::invalid_argument("ScriptedRandom needs at least one draw");
        for (const double d : draws) {
            if (!(d >= 0.0 && d < 1.0))
                throw std::invalid_argument("ScriptedRandom draws must lie in [0, 1)");
        }
        m_draws = std::move(draws);
        m_next = 0;
    }

    double draw() override
    {
        const double d = m_draws[m_next];
        m_next = (m_next + 1) % m_draws.size();
        ++m_drawn;
        return d;
    }
    void reseed() override { ++m_reseeds; }

    long reseeds() const { return m_reseeds; }
    long draws() const { return m_drawn; }

private:
    std::vector<double> m_draws;
    std::size_t m_next = 0;
    long m_drawn = 0;
    long m_reseeds = 0;
};

} // namespace vg
