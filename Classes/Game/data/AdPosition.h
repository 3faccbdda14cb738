#pragma once

#include <string>

namespace pipwall {

class JsonTree;

/// The places where the game offers a rewarded ad.
enum AdPosition {
    AD_POS_FULL_NORMAL_BOX,
    AD_POS_SUPPLY_GOLD,
    AD_POS_SEVEN_DAY_RESIGN,
    AD_POS_REFRESH_GOLD_BATTLE,
    AD_POS_REVIVE,
    AD_POS_OFFLINE_REWARD_TIMES,
    AD_POS_FREE_NORMAL_BOX,
    AD_POS_FULL_PS,
    AD_POS_BATTLE_REWARD_TIMES,
    AD_POS_ALL_PRE_BATTLE_BUFFS,
    AD_POS_CHANGE_BUFFS,
    AD_POS_SPEED_UP_TIME_PLUS,
    AD_POS_SIGN_TIMES,
    AD_POS_BIG_WHEEL,
};

/// The ad network's id of the position, from the settings.
std::string adPositionId(AdPosition position);

/// By position id: what the ad is shown for.
JsonTree describeAdPositions();

} // namespace pipwall
