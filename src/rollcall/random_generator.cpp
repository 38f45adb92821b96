/*
 * Seeds the generator from the clock's low 32 bits plus half the process id, wrapping on overflow.
 */
#include "rollcall/random_generator.h"

#include <QCoreApplication>

#include <chrono>

namespace rollcall {

void RandomGenerator::reseed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    m_state = static_cast<std::uint32_t>(ticks);
    m_state += halfProcessId(static_cast<std::uint32_t>(QCoreApplication::applicationPid()));
}

std::uint32_t RandomGenerator::halfProcessId(std::uint32_t pid)
{
    std::uint32_t half = pid >> 1;
    // Pid 7 (3.5) gives 4, pid 5 (2.5) gives 2.
    if ((pid & 1u) && (half & 1u))
        ++half; // x.5 goes to the even neighbour
    return half;
}

} // namespace rollcall
