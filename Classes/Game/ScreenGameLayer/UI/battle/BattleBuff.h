#pragma once

namespace pipwall {

/// The two pools of the buff table.
enum BuffPool { BUFF_POOL_BEFORE_BATTLE = 0, BUFF_POOL_IN_BATTLE = 1 };

/// The buff table's "effectType". The comments give the meaning of the first number of its "effectValue".
enum BuffType {
    // Before the battle
    BUFF_AUTO_COMBINE = 1,
    BUFF_KILL_COINS = 2,      ///< percent more
    BUFF_DROP_MULTIPLIER = 3, ///< factor

    // During the battle
    BUFF_FIRE_ULTIMATE = 4, ///< and on, in the order of the elements, to
    BUFF_EARTH_ULTIMATE = 8,
    BUFF_SPEED_UP = 9,       ///< seconds
    BUFF_WATER_BULLETS = 10, ///< bullets more a shot; and on to
    BUFF_EARTH_BULLETS = 12,
    BUFF_EXTRA_DICE = 13, ///< rolls
    BUFF_FIRE_ATK = 14,   ///< percent more; and on to
    BUFF_EARTH_ATK = 18,
};

} // namespace pipwall
