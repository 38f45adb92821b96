#pragma once

#include <cstdint>

namespace rollcall {

// The program's own linear congruential generator. One state for the whole
// run, 0 at every start, so that a given state always yields the same draw.
class RandomGenerator
{
public:
    std::uint32_t state() const { return m_state; }
    void setState(std::uint32_t state) { m_state = state; }

    // Steps the state and returns a value in 0 .. n-1 (0 when n is 0).
    std::uint32_t draw(std::uint32_t n);

    // Seeds from the high-resolution clock and the process id, as a shuffled
    // order needs a fresh start each cycle.
    void reseed();

    // Half the process id, rounded to the nearest integer with ties to even.
    static std::uint32_t halfProcessId(std::uint32_t pid);

private:
    std::uint32_t m_state = 0;
};

} // namespace rollcall
