#pragma once

namespace pipwall {

/// What the message bus carries. A message has no argument unless one is noted here.
enum MessageId : int {
    MSG_BATTLE_PAUSE = 3,
    MSG_BATTLE_RESUME = 4,
    MSG_NET_STATE_CHANGED = 5,
    MSG_USER_CONNECTED = 6,
    MSG_USER_NEED_CREATE = 7,
    MSG_MASTER_LEVEL_UP = 8,    ///< int: the master id
    MSG_DICE_LEVEL_UP = 9,      ///< int: the dice type
    MSG_DIAMOND_ADD = 10,       ///< int: diamonds gained
    MSG_ACHIEVE_REWARD_OK = 11, ///< int: the achievement type
    MSG_BOX_REWARD_OK = 12,     ///< int: the box kind
    MSG_ITEM_CHANGED = 13,
    MSG_MONEY_CHANGED = 14,
    MSG_NORMAL_BOX_FULL = 15,
    MSG_GOLD_ADD = 16, ///< int: gold gained
    MSG_PHOTO_CHANGED = 17,
    MSG_TUT_STEP_CHANGED = 18,
    MSG_NAME_GENERATED = 19,
    MSG_BATTLE_REVIVE_OK = 20,
    MSG_BATTLE_BEGIN_OK = 21,
    MSG_FULL_PS_OK = 22,
    MSG_SEVEN_DAY_SIGN_OK = 23,    ///< int: the first value of the sign-in reply
    MSG_WHEEL_SEVEN_DAY_OVER = 24, ///< int: the multiplier
    MSG_TIMES_REWARD_OK = 25,
    MSG_OFFLINE_REWARD = 27,
    MSG_OFFLINE_REWARD_CLOSED = 28,
    MSG_SPECIAL_BATTLE_BEGIN_OK = 29,
    MSG_SPECIAL_BATTLE_REFRESH_OK = 30, ///< int: the special battle id
    MSG_RED_POINT_CHANGED = 31,
    MSG_WHEEL_SUPPLY_GOLD_OVER = 32, ///< int: the multiplier
    MSG_SUPPLY_GOLD_OK = 33,
    MSG_SHOW_ADS_OK = 34,  ///< string: the ad position id
    MSG_MAIL_READ_OK = 35, ///< int: the mail id
    MSG_MAIL_NEW = 36,
    MSG_MAIL_DELETE_OK = 37, ///< int: the mail id
    MSG_MAIL_DELETE_ALL_OK = 38,
    MSG_MAIL_REWARD_ALL_OK = 39,
    MSG_NO_OFFLINE_REWARD = 40,
    MSG_ACT_VIEW_CLOSED = 41,
    MSG_USE_CDKEY_OK = 42,
    MSG_TALENT_ADJUSTED = 43, ///< int: the talent id
    MSG_TALENT_POINTS_CHANGED = 44,
    MSG_EQUIP_ON_OK = 45,
    MSG_EQUIP_OFF_OK = 46,
    MSG_EQUIP_AUTO_COMBINE_OK = 47,
    MSG_EQUIP_AUTO_PACK_OK = 48,
    MSG_TOTAL_POWER_CHANGED = 49, ///< int: the change of the total attack power
    MSG_BATTLE_SWAP_OK = 50,
    MSG_LIMIT_BOX_REWARD_OK = 51,
    MSG_BOX_KEY_GOT = 52,
    MSG_NEW_EQUIP_GOT = 53,
    MSG_PLATFORM_LOGIN_OK = 54,
    MSG_PLATFORM_INITED = 55,
};

} // namespace pipwall
