#pragma once

#include <cstdint>

/// The one source of wall-clock time. Safe on any thread.
namespace pipwall::Clock {

/// Since the epoch.
std::int64_t nowMilliseconds();
std::int64_t nowSeconds();

/// Moves the clock ahead of the system's, for the test driver.
void advance(std::int64_t seconds);

} // namespace pipwall::Clock
