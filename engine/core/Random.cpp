/*
 * Draws all its numbers from one Mersenne Twister, which the random device seeds on first use.
 */
#include "engine/core/Random.h"

#include <random>

namespace pipwall::Random {
namespace {

std::mt19937& generator()
{
    static std::mt19937 instance{std::random_device()()};
    return instance;
}

} // namespace

std::uint32_t next()
{
    return static_cast<std::uint32_t>(generator()());
}

int below(int choices)
{
    // Drawn before the check, so the sequence advances even without choices. A value of 17 among 5
    // gives 2.
    const std::uint32_t value = next();
    return choices > 0 ? static_cast<int>(value % static_cast<std::uint32_t>(choices)) : 0;
}

void seed(std::uint32_t value)
{
    generator().seed(value);
}

} // namespace pipwall::Random
