#pragma once

#include <chrono>
#include <cstdint>

#if defined(__linux__)
#include <time.h>
#endif

namespace vg {

// Where the engine's random draws come from. The program uses ClockRandom; tests script the draws
// (tests/scriptedrandom.h).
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
    // A fixed seed, and the clock left out: the same seed gives the same draws in every run, so
    // that a benchmark measures the same work and a test that failed can be replayed.
    explicit ClockRandom(std::uint64_t seed);

    // Both are defined inline below: placement calls them four times a try.
    double draw() override;
    void reseed() override;

private:
    void seedFrom(std::uint64_t seed);
    void foldTick(std::uint64_t tick);
    std::uint64_t next();

    std::uint64_t m_state[4] = {};
    std::uint64_t m_lastTick = 0;
    unsigned m_reseeds = 0;
    bool m_foldsClock = true;
};

namespace detail {

inline std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// A clock that only has to move now and then: the kernel's coarse clock is read from shared
// memory without touching the hardware, about 5 ns against 20 for a fine clock.
inline std::uint64_t coarseTick()
{
#if defined(__linux__) && defined(CLOCK_MONOTONIC_COARSE)
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ULL
         + static_cast<std::uint64_t>(ts.tv_nsec);
#else
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

} // namespace detail

inline std::uint64_t ClockRandom::next()
{
    using detail::rotl;
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

inline double ClockRandom::draw()
{
    // The top 53 bits give every multiple of 2^-53 in [0, 1) with equal chance.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

inline void ClockRandom::reseed()
{
    // The coarse clock moves every few milliseconds, and a try takes some tens of nanoseconds:
    // reading it at every eighth reseed still folds in every tick, at an eighth of the cost.
    if (!m_foldsClock || (++m_reseeds & 7) != 0)
        return;
    const std::uint64_t tick = detail::coarseTick();
    // Within one tick there is nothing new to fold in; the draws since the last reseed have
    // moved the state on.
    if (tick != m_lastTick)
        foldTick(tick);
}

// floor(r * n + b) for a draw r in [0, 1) and a whole b. The floor is taken before b is added:
// r * n never rounds up to n, but r * n + b can (the largest draw times 26, plus 65, rounds to
// exactly 91), which would give one past the top of the range.
inline int ScaleDraw(double r, double n, int b)
{
    const double x = r * n;
    // floor() without a library call: truncation is the floor for x >= 0, as for every draw
    // times a size; only below 0 does a fraction take it one lower.
    const int whole = static_cast<int>(x);
    return (x < 0 && x != double(whole) ? whole - 1 : whole) + b;
}

// The largest double below 1: the top of the range of every draw.
inline constexpr double kLargestDraw = 1.0 - 0x1.0p-53;

} // namespace vg
