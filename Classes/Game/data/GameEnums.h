#pragma once

// These numbers travel in the tables and on the wire, so they are plain enumerations that mix with int.

namespace pipwall {

enum Element {
    ELEMENT_NONE = 0, ///< the plain shot of an empty cell
    ELEMENT_FIRE = 1,
    ELEMENT_THUNDER = 2,
    ELEMENT_WATER = 3,
    ELEMENT_WIND = 4,
    ELEMENT_EARTH = 5,
};
inline constexpr int ELEMENTS[] = {ELEMENT_FIRE, ELEMENT_THUNDER, ELEMENT_WATER, ELEMENT_WIND, ELEMENT_EARTH};
inline constexpr int ELEMENT_COUNT = 5;

enum MapMode { MAP_MODE_NORMAL = 1, MAP_MODE_HARD = 2, MAP_MODE_NIGHTMARE = 3 };

enum SpecialBattleMode { SPECIAL_BATTLE_MODE_NONE = 0, SPECIAL_BATTLE_MODE_GOLD = 1 };

enum BoxKind { BOX_KIND_NORMAL = 1, BOX_KIND_BETTER = 2 };

/// The first element of a reward descriptor.
enum RewardKind {
    REWARD_GOLD = 1,    ///< [kind, min, max]
    REWARD_DIAMOND = 2, ///< [kind, min, max]
    REWARD_ITEM = 3,    ///< [kind, item config id, min, max]
    REWARD_EQUIP = 4,   ///< [kind, equipment config id]
};

/// The elements of `GameModel::lastRewards` and of a mail's "mailRewards".
enum RewardsPart { REWARDS_GOLD = 0, REWARDS_DIAMONDS = 1, REWARDS_ITEMS = 2, REWARDS_EQUIPS = 3 };

enum MailType { MAIL_TYPE_REWARD = 1 };
enum MailStatus { MAIL_STATUS_UNREAD = 0, MAIL_STATUS_READ = 1 };

enum AchieveGroup { ACHIEVE_GROUP_BASIC = 1, ACHIEVE_GROUP_FUNCTIONAL = 2 };

/// The "rewardType"s that are paid out at once; every other one is a lasting effect.
enum AchieveRewardType { ACHIEVE_REWARD_DIAMOND = 1, ACHIEVE_REWARD_TALENT_POINT = 22 };

enum EquipSlot : int { SLOT_STAFF = 1, SLOT_ROBE = 2, SLOT_BOOTS = 3, SLOT_ACCESSORY = 4 };

/// The equipment effects that count for their wearer's element only.
enum EquipEffectType { EQUIP_EFFECT_ATK = 1, EQUIP_EFFECT_HP = 2 };

inline constexpr int EQUIP_SLOT_COUNT = 4;       ///< slots are numbered from 1
inline constexpr int BEST_QUALITY = 6;           ///< of equipment; qualities are numbered from 1
inline constexpr int SIGN_IN_DAY_COUNT = 7;      ///< days are numbered from 1
inline constexpr int BOX_KEY_ITEM = 303001;      ///< item config id of the advanced box's key
inline constexpr int THREE_ORB_MONSTER = 400038; ///< attacks with a black, a red and a green orb

/// The bullet that a mage fires for an empty cell.
inline constexpr char PLAIN_SHOT_SKELETON[] = "huizidan";

} // namespace pipwall
