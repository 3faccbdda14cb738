/*
 * Reads a reward descriptor by its element 0, the kind, which decides what the others mean. Gold
 * and diamonds have their amount in element 1; an item has its config id there and its amount in
 * element 2. Equipment has only an id, and its config row supplies the slot and quality for the
 * icon.
 */
#include "Game/ScreenGameLayer/UI/common/RewardIcons.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "framework/core/ZrString.h"

namespace pipwall {

std::string equipIconName(int slot, int quality)
{
    return ZrFormat("equip_%d_%d.png", slot, quality);
}

void addEquipName(Node* icon, int equipIndex)
{
    const std::string text = GameStatic::shared()->equipmentCfg[equipIndex]["name"].asString();
    Label* name = MyFont::createStroke(text, GAME_FONT, 25, COLOR_CREAM, 1);
    // Half the label's height is added so that a label anchored at its centre keeps its lower edge
    // 9 points above the icon's.
    place(icon, name, bottomOf(icon) + Vec2{0, name->getHeight() / 2 + 9});
}

std::string rewardIconName(JsonView reward)
{
    switch (reward[0].asInt()) {
    case REWARD_GOLD:
        return "goldIcon.png";
    case REWARD_DIAMOND:
        return "diamondIcon.png";
    case REWARD_ITEM:
        return ZrFormat("%d_icon.png", reward[1].asInt());
    case REWARD_EQUIP: {
        const JsonView row = GameStatic::shared()->equipmentCfg[reward[1].asInt()];
        // Type 2 with quality 3 gives "equip_2_3.png".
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
