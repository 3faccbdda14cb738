/*
 * Reads the system clock and adds an offset that `advance` can raise from any thread.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace pipwall::Clock {
namespace {

std::atomic<std::int64_t> secondsAhead{0};

} // namespace

std::int64_t nowMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch() + seconds(secondsAhead.load())).count();
}

std::int64_t nowSeconds()
{
    return nowMilliseconds() / 1000;
}

void advance(std::int64_t seconds)
{
    // Adds up: two calls with 60 put the clock 120 seconds ahead.
    secondsAhead += seconds;
}

} // namespace pipwall::Clock
