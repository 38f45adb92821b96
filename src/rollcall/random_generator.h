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
    // Inline: the shuffled draw calls it once per name.
    std::uint32_t draw(std::uint32_t n)
    {
        m_state = m_state * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_state) * n) >> 32);
    }

    // Seeds from the high-resolution clock and the process id, as a shuffled
    // order needs a fresh start each cycle.
    void reseed();

    // Half the process id, rounded to the nearest integer with ties to even.
    static std::uint32_t halfProcessId(std::uint32_t pid);

private:
    std::uint32_t m_state = 0;
};

} // namespace rollcall
