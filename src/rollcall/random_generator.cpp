#include "rollcall/random_generator.h"

#include <QCoreApplication>

#include <chrono>

namespace rollcall {

std::uint32_t RandomGenerator::draw(std::uint32_t n)
{
    m_state = m_state * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_state) * n) >> 32);
}

void RandomGenerator::reseed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    m_state = static_cast<std::uint32_t>(ticks);
    m_state += halfProcessId(static_cast<std::uint32_t>(QCoreApplication::applicationPid()));
}

std::uint32_t RandomGenerator::halfProcessId(std::uint32_t pid)
{
    std::uint32_t half = pid >> 1;
    if ((pid & 1u) && (half & 1u))
        ++half; // x.5 goes to the even neighbour
    return half;
}

} // namespace rollcall
