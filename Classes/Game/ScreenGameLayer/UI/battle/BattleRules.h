#pragma once

// The numbers that the parts of a battle share. Those that the tables use are plain enumerations.

namespace pipwall {

// Time. The rules count ticks instead of seconds, so that holding the battle's loop holds all of them at once.
inline constexpr int FRAMES_PER_TICK = 3;
inline constexpr int BATTLE_TICKS_PER_SECOND = 20;
/// The owner of a `BattleTimer` updates it once a tick.
inline constexpr int TIMER_TICKS_PER_SECOND = BATTLE_TICKS_PER_SECOND;

constexpr int ticksOf(float seconds)
{
    return static_cast<int>(seconds * TIMER_TICKS_PER_SECOND);
}

// The board, in design points. Column 0 is at the left and row 0 at the bottom.
inline constexpr int BOARD_SIZE = 5;
inline constexpr int CELL_SIZE = 165;
inline constexpr int BOARD_LEFT = 211;
inline constexpr int BOARD_BOTTOM = 105;
inline constexpr int BOARD_RIGHT = BOARD_LEFT + BOARD_SIZE * CELL_SIZE;
inline constexpr int BOARD_TOP = BOARD_BOTTOM + BOARD_SIZE * CELL_SIZE;
inline constexpr int DIE_INSET = 79; ///< from a cell's lower left corner to its die
inline constexpr int MAX_PIPS = 6;

constexpr int columnX(int column)
{
    return BOARD_LEFT + CELL_SIZE * column + DIE_INSET;
}

constexpr int rowY(int row)
{
    return BOARD_BOTTOM + CELL_SIZE * row + DIE_INSET;
}

/// Every mage stands above the column of his element.
constexpr int columnOfElement(int element)
{
    return element - 1;
}

/// The wall's line: the mages' bullets start on it and the monsters' end on it.
inline constexpr int ATTACK_LINE_Y = 1060;

/// The game's angles are converted with this value, and its tables are tuned to it.
inline constexpr double ROUGH_PI = 3.14;

constexpr float fractionOf(int percent)
{
    return static_cast<float>(percent) / 100;
}

/// The factor of a bonus given in percent.
constexpr float bonusFactor(int percent)
{
    return 1 + fractionOf(percent);
}

/// Truncated.
constexpr int percentOf(int amount, int percent)
{
    return static_cast<int>(static_cast<long long>(amount) * percent / 100);
}

/// What claimed achievements give in a battle (`GameModel::getAchieveEffect`).
enum AchieveEffect {
    ACHIEVE_START_COINS = 2,
    ACHIEVE_KILL_COINS = 3,
    ACHIEVE_WAVE_COINS = 4,
    ACHIEVE_WIND_FULL_POWER = 5,
    ACHIEVE_EARTH_FULL_POWER = 6,
    ACHIEVE_WATER_FULL_POWER = 7,
    ACHIEVE_FIRE_FULL_POWER = 8,
    ACHIEVE_THUNDER_FULL_POWER = 9,
    ACHIEVE_QUICK_WAVE_COINS = 10,
    ACHIEVE_QUICK_WAVE_HEAL = 11,
    ACHIEVE_DIAMOND_PERCENT = 12,
    ACHIEVE_SWEEP_PERCENT = 14,
    ACHIEVE_RANDOM_DICE = 15,
    ACHIEVE_WATER_DIE = 16,
    ACHIEVE_THUNDER_DIE = 17,
    ACHIEVE_FIRE_DIE = 18,
    ACHIEVE_WIND_DIE = 19,
    ACHIEVE_EARTH_DIE = 20,
};

/// The effect types of the talents (`GameModel::getTalentEffect`).
enum TalentEffect {
    TALENT_ATK_PERCENT = 1,
    TALENT_BLAST_SIZE = 2, ///< [width, height]
    TALENT_CHAIN_LINKS = 3,
    TALENT_CHAIN_DECAY = 4,
    TALENT_SLOW_PERCENT = 5,
    TALENT_DISPEL_CHANCE = 6,
    TALENT_REPEL_CHANCE = 7,
    TALENT_TWIST_CHANCE = 8,
    TALENT_TWIST_SECONDS = 9,
};

/// The equipment effects that belong to one element: one number for its ultimate (`GameModel::getEquipEffect`), and
/// two for its bullets (`GameModel::getRingEquipEffect`).
enum ElementEquipEffect {
    EQUIP_FIRE_PUSH = 3,
    RING_FIRE = 4, ///< blast size percent, attack percent
    EQUIP_THUNDER_STRIKES = 5,
    RING_THUNDER = 6, ///< least chain damage percent, less decay
    EQUIP_FREEZE_PERCENT = 7,
    RING_WATER = 8, ///< dispel chance, slow time percent
    EQUIP_WIND_TIME_PERCENT = 9,
    RING_WIND = 10, ///< repel distance, repel chance
    EQUIP_SHIELD_PERCENT = 11,
    RING_EARTH = 12, ///< twist chance, twist damage percent
};

} // namespace pipwall
