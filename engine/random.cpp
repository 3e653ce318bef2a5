#include "random.h"

#include <chrono>
#include <stdexcept>

#if defined(__linux__)
#include <time.h>
#endif

namespace vg {

namespace {

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitmix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// A clock that only has to move now and then: the kernel's coarse clock is read from shared
// memory without touching the hardware, a few nanoseconds against tens for a fine clock.
std::uint64_t coarseTick()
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

} // namespace

ClockRandom::ClockRandom()
{
    const auto wall
        = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto fine = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seedFrom(wall ^ rotl(fine, 32) ^ reinterpret_cast<std::uintptr_t>(this));
}

ClockRandom::ClockRandom(std::uint64_t seed)
{
    seedFrom(seed);
}

void ClockRandom::seedFrom(std::uint64_t seed)
{
    for (auto &word : m_state)
        word = splitmix64(seed);
}

std::uint64_t ClockRandom::next()
{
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

double ClockRandom::draw()
{
    // The top 53 bits give every multiple of 2^-53 in [0, 1) with equal chance.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

void ClockRandom::reseed()
{
    std::uint64_t tick = coarseTick();
    if (tick == m_lastTick)
        return; // nothing new to fold in; the draws since the last reseed moved the state on
    m_lastTick = tick;
    m_state[0] ^= splitmix64(tick);
    // xoshiro must never reach the all-zero state.
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
        m_state[0] = 0x9e3779b97f4a7c15ULL;
}

ScriptedRandom::ScriptedRandom(std::vector<double> draws) : m_draws(std::move(draws))
{
    if (m_draws.empty())
        throw std::invalid_argument("ScriptedRandom needs at least one draw");
    for (double d : m_draws) {
        if (!(d >= 0.0 && d < 1.0))
            throw std::invalid_argument("ScriptedRandom draws must lie in [0, 1)");
    }
}

double ScriptedRandom::draw()
{
    const double d = m_draws[m_next];
    m_next = (m_next + 1) % m_draws.size();
    ++m_drawn;
    return d;
}

} // namespace vg
