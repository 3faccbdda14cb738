#include "Game/data/AdPosition.h"

#include "Game/data/JsonTree.h"
#include "Game/shell/Settings.h"

#include <iterator>

namespace pipwall {
namespace {

struct AdRole {
    const char* setting;
    const char* description;
};

/// In the order of AdPosition.
constexpr AdRole AD_ROLES[] = {
    {"fullNormalBox", "补充普通宝箱"},        {"supplyGold", "补充金币"},    {"sevenDayResign", "补签"},
    {"refreshGoldBattle", "刷新赏金试炼"},    {"revive", "战斗复活"},        {"offlineRewardTimes", "离线奖励翻倍"},
    {"freeNormalBox", "普通宝箱免费领取"},    {"fullPs", "补充体力"},        {"battleRewardTimes", "战斗奖励翻倍"},
    {"allPreBattleBuffs", "战前3个buff全要"}, {"changeBuffs", "换一批buff"}, {"speedUpTimePlus", "加速buff时间翻倍"},
    {"signTimes", "签到或补签10倍"},          {"bigWheel", nullptr},
};
static_assert(std::size(AD_ROLES) == AD_POS_BIG_WHEEL + 1);

// Screens tell their ads apart by the id, so even one that is not set has to be unlike the others.
std::string idOf(const AdRole& role)
{
    const auto& ids = Settings::shared().adPositions;
    const auto found = ids.find(role.setting);
    return found == ids.end() ? role.setting : found->second;
}

} // namespace

std::string adPositionId(AdPosition position)
{
    return idOf(AD_ROLES[position]);
}

JsonTree describeAdPositions()
{
    JsonTree descriptions;
    for (const AdRole& role : AD_ROLES) {
        if (role.description)
            descriptions.edit(idOf(role)) = role.description;
    }
    return descriptions;
}

} // namespace pipwall
