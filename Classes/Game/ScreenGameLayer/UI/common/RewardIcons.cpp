#include "Game/ScreenGameLayer/UI/common/RewardIcons.h"

#include "Game/data/GameStatic.h"
#include "framework/core/ZrString.h"

namespace pipwall {

std::string itemIconName(int itemIndex)
{
    return ZrFormat("%d_icon.png", itemIndex);
}

std::string equipIconName(int slot, int quality)
{
    return ZrFormat("equip_%d_%d.png", slot, quality);
}

std::string rewardIconName(JsonView reward)
{
    switch (reward[0].asInt()) {
    case REWARD_GOLD:
        return "goldIcon.png";
    case REWARD_DIAMOND:
        return "diamondIcon.png";
    case REWARD_ITEM:
        return itemIconName(reward[1].asInt());
    case REWARD_EQUIP: {
        const JsonView row = GameStatic::shared()->equipmentCfg[reward[1].asInt()];
        return equipIconName(row["type"].asInt(), row["quality"].asInt());
    }
    default:
        return {};
    }
}

int rewardAmount(JsonView reward)
{
    switch (reward[0].asInt()) {
    case REWARD_GOLD:
    case REWARD_DIAMOND:
        return reward[1].asInt();
    case REWARD_ITEM:
        return reward[2].asInt();
    case REWARD_EQUIP:
        return 1;
    default:
        return 0;
    }
}

} // namespace pipwall
