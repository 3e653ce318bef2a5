#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace vg {

// Where the engine's random draws come from. The program uses ClockRandom; tests script the draws.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A real r with 0 <= r < 1.
    virtual double draw() = 0;
    // Called at the start of every position draw: mixes fresh entropy (the clock) into the state.
    virtual void reseed() = 0;
};

// xoshiro256** (Blackman and Vigna): 256 bits of state, period 2^256 - 1, passes BigCrush, and a
// draw costs a few nanoseconds.
//
// reseed() folds a coarse clock reading into the current state instead of replacing the state.
// Placement calls it before every try, up to 100,100 times in a tight loop; replacing the state
// from the clock would hand out the same positions for every try within one clock tick, and a fine
// clock read costs more than the rest of a try. Folding keeps the sequence moving whatever the
// clock says, and still brings the clock in whenever it moves on.
class ClockRandom final : public RandomSource
{
public:
    // Seeded from the wall clock, a fine monotonic clock and the address space layout.
    ClockRandom();
    // A fixed seed, for reproducible runs (benchmarks). reseed() still folds the clock in.
    explicit ClockRandom(std::uint64_t seed);

    double draw() override;
    void reseed() override;

private:
    void seedFrom(std::uint64_t seed);
    std::uint64_t next();

    std::uint64_t m_state[4] = {};
    std::uint64_t m_lastTick = 0;
};

// A source that replays a fixed list of draws in a loop and counts the reseeds. With one draw it
// gives that draw forever.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::vector<double> draws);

    double draw() override;
    void reseed() override { ++m_reseeds; }

    long reseeds() const { return m_reseeds; }
    long draws() const { return m_drawn; }

private:
    std::vector<double> m_draws;
    std::size_t m_next = 0;
    long m_drawn = 0;
    long m_reseeds = 0;
};

// floor(r * n + b) for a draw r in [0, 1) and a whole b. The floor is taken before b is added:
// r * n never rounds up to n, but r * n + b can (the largest draw times 26, plus 65, rounds to
// exactly 91), which would give one past the top of the range.
inline int ScaleDraw(double r, double n, int b)
{
    return static_cast<int>(std::floor(r * n)) + b;
}

// The largest double below 1: the top of the range of every draw.
inline constexpr double kLargestDraw = 1.0 - 0x1.0p-53;

} // namespace vg
