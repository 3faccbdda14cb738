#pragma once

#include <cstdint>

// What the player's growth adds to the total attack power. They are wide enough to multiply any count from the wire.

namespace pipwall {

/// Reaching level n of a mage or a die adds n times this.
inline constexpr std::int64_t POWER_PER_LEVEL = 8;
inline constexpr std::int64_t POWER_PER_TALENT_POINT = 1000;
inline constexpr std::int64_t POWER_PER_ACHIEVE_BONUS = 500;

} // namespace pipwall
