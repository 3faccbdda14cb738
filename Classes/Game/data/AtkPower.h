#pragma once

// What the player's growth adds to the total attack power.

namespace pipwall {

/// Reaching level n of a mage or a die adds n times this.
inline constexpr int POWER_PER_LEVEL = 8;
inline constexpr int POWER_PER_TALENT_POINT = 1000;
inline constexpr int POWER_PER_ACHIEVE_BONUS = 500;

} // namespace pipwall
