/*
 * Seeds the four state words of the generator by running one 64-bit value through splitmix64, and
 * mixes later clock ticks into the first word alone.
 */
#include "random.h"

#include <chrono>

namespace vg {

namespace {

std::uint64_t splitmix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

ClockRandom::ClockRandom()
{
    const auto wall
        = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto fine = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Unrotated, two clocks that count alike would nearly cancel out in the XOR.
    seedFrom(wall ^ detail::rotl(fine, 32) ^ reinterpret_cast<std::uintptr_t>(this));
}

ClockRandom::ClockRandom(std::uint64_t seed) : m_foldsClock(false)
{
    seedFrom(seed);
}

void ClockRandom::seedFrom(std::uint64_t seed)
{
    for (auto &word : m_state)
        word = splitmix64(seed);
}

void ClockRandom::foldTick(std::uint64_t tick)
{
    // Stored before splitmix64 advances tick in place: reseed() compares later readings with the
    // raw one.
    m_lastTick = tick;
    m_state[0] ^= splitmix64(tick);
    // xoshiro must never reach the all-zero state.
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
        m_state[0] = 0x9e3779b97f4a7c15ULL;
}

} // namespace vg
