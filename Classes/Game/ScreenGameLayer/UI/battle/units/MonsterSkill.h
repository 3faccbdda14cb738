#pragma once

namespace pipwall {

/// The skill table's "mode": how a skill is performed.
enum MonsterSkillMode {
    MONSTER_SKILL_MODE_NONE = 0,
    MONSTER_SKILL_MODE_CAST = 1,          ///< one animation
    MONSTER_SKILL_MODE_CHANT = 2,         ///< works again and again while the chant lasts
    MONSTER_SKILL_MODE_CHANT_RELEASE = 3, ///< works once, when the chant has not been broken
};

/// The skill table's "type", with the layout of its "effect". Shares are percentages and times are seconds.
enum MonsterSkillType {
    SKILL_NONE = 0,

    // Casts
    SKILL_RAGE = 9,        ///< [faster attacks, time] for those around
    SKILL_SHIELD = 11,     ///< [share of their hit points] for those around
    SKILL_SPRINT = 12,     ///< [more speed, time]
    SKILL_ATK_PLUS = 13,   ///< [more attack, time] for those around
    SKILL_INVINCIBLE = 19, ///< [time]
    SKILL_PACK_ATK = 26,   ///< [more attack for each, [monster ids]]
    SKILL_HP_LIMIT = 27,   ///< [more hit points] for those around
    SKILL_SACRIFICE = 30,  ///< [share of its hit points] for the weakest boss

    // Chants: [period, ..., length of the chant, ...]
    SKILL_SUMMON = 14,           ///< [period, monsters, length, 2 for an effect on them]
    SKILL_SELF_HEAL = 15,        ///< [period, share, length]
    SKILL_STEADFAST_SUMMON = 22, ///< as SKILL_SUMMON, and it cannot be slowed
    SKILL_BLOCK_ATTACK = 24,     ///< [period, -, length, time]
    SKILL_AREA_HEAL = 25,        ///< [period, share, length]

    // Releases: [length of the chant, ...]
    SKILL_DRAIN = 16,          ///< [length, share of the wall, share healed]
    SKILL_BLOCK_ULTIMATE = 18, ///< [length, time]
    SKILL_SPRING = 23,         ///< [length, period, share healed, time]
    SKILL_FIELD_HEAL = 29,     ///< [length, share]
    SKILL_SIEGE_SHOT = 31,     ///< [length, share of the wall]

    // Traits
    SKILL_MULTI_ATTACK = 10, ///< [speed factor, further attacks], every cool-down at the wall
    SKILL_SLOW_IMMUNE = 17,
    SKILL_GIANT = 20, ///< [more hit points, more attack]
    SKILL_SWIFT = 21, ///< [more speed]
    SKILL_CONTROL_IMMUNE = 28,
};

} // namespace pipwall
