#include "Game/ScreenGameLayer/UI/common/TouchItem.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "framework/core/ZrString.h"

namespace pipwall {
namespace {

struct RewardLook {
    std::string icon;
    std::string amount;
    std::string description;
};

std::string amountText(JsonView minimum, JsonView maximum)
{
    if (minimum.asInt() < maximum.asInt())
        return ZrFormat("%d~%d", minimum.asInt(), maximum.asInt());
    return std::to_string(minimum.asInt());
}

RewardLook lookOf(JsonView reward)
{
    const int id = reward[1].asInt();
    switch (reward[0].asInt()) {
    case REWARD_GOLD:
        return {"goldIcon.png", amountText(reward[1], reward[2]), tipText(Tip::GoldDescription)};
    case REWARD_DIAMOND:
        return {"diamondIcon.png", amountText(reward[1], reward[2]), tipText(Tip::DiamondDescription)};
    case REWARD_ITEM:
        return {ZrFormat("%d_icon.png", id), amountText(reward[2], reward[3]),
                GameStatic::shared()->getItemCfg(id)["clickDes"].asString()};
    case REWARD_EQUIP: {
        const JsonView row = GameStatic::shared()->equipmentCfg[id];
        return {ZrFormat("equip_%d_%d.png", row["type"].asInt(), row["quality"].asInt()), "1",
                row["clickDes"].asString()};
    }
    default:
        return {};
    }
}

} // namespace

TouchItem* TouchItem::create(JsonView reward, int touchPriority)
{
    auto* cell = makeAutoreleased<TouchItem>();
    return cell->initWithReward(reward, touchPriority) ? cell : nullptr;
}

bool TouchItem::initWithReward(JsonView reward, int touchPriority)
{
    if (!ZrLayer::init())
        return false;
    setTouchPriority(touchPriority);
    setTouchEnabled(true);

    Sprite* background = anchored(ANCHOR_BOTTOM_LEFT, addSprite(this, "itemDi.png", {}));
    setContentSize(background->getContentSize());

    const RewardLook look = lookOf(reward);
    if (!look.icon.empty())
        addSprite(background, look.icon, centerOf(background));
    addStrokeText(background, look.amount, 45, COLOR_CREAM, bottomOf(background) - Vec2{0, 20});
    makeDescriptionBox(look.description);
    return true;
}

TouchItem::~TouchItem()
{
    if (_descriptionBox)
        _descriptionBox->removeFromParent();
}

void TouchItem::makeDescriptionBox(const std::string& description)
{
    _descriptionBox = hidden(addSprite(GameLayer::instance(), "daojushuoming_dikuang.png", {}, RootZ::Description));
    anchored(ANCHOR_TOP_LEFT,
             addTextBox(_descriptionBox, description, 36, COLOR_CREAM, {340, 0}, HAlign::Left, VAlign::Top, {25, 210}));
}

void TouchItem::showDes()
{
    _descriptionBox->setPosition(_touchPoint + Vec2{0, _descriptionBox->getHeight() - 50});
    _descriptionBox->setVisible(true);
}

void TouchItem::hideDes()
{
    _descriptionBox->setVisible(false);
}

bool TouchItem::onTouchBegan(const Touch& touch)
{
    if (isTouchInside(touch)) {
        _touchPoint = touch.location;
        showDes();
    }
    return true;
}

} // namespace pipwall
