/*
 * Draws a reward as a background with an icon and an amount, and keeps its description in a
 * separate box on the root layer. The box stays hidden until a touch begins inside the cell; it is
 * then moved to the touch and shown, and the end or cancelling of the touch hides it.
 */
#include "Game/ScreenGameLayer/UI/common/TouchItem.h"

#include "Game/ScreenGameLayer/UI/common/RewardIcons.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "framework/core/ZrString.h"

namespace pipwall {
namespace {

std::string amountText(JsonView reward)
{
    const int minimum = rewardAmount(reward);
    const int kind = reward[0].asInt();
    // The upper end follows the lower one: element 3 for an item, 2 for gold and diamonds. Gold
    // with 100 and 200 reads "100~200"; an upper end that is not above the lower one leaves just
    // the lower number.
    const int maximum = kind == REWARD_EQUIP ? minimum : reward[kind == REWARD_ITEM ? 3 : 2].asInt();
    return minimum < maximum ? ZrFormat("%d~%d", minimum, maximum) : std::to_string(minimum);
}

std::string descriptionOf(JsonView reward)
{
    switch (reward[0].asInt()) {
    case REWARD_GOLD:
        return tipText(Tip::GoldDescription);
    case REWARD_DIAMOND:
        return tipText(Tip::DiamondDescription);
    case REWARD_ITEM:
        return GameStatic::shared()->getItemCfg(reward[1].asInt())["clickDes"].asString();
    case REWARD_EQUIP:
        return GameStatic::shared()->equipmentCfg[reward[1].asInt()]["clickDes"].asString();
    default:
        return {};
    }
}

} // namespace

TouchItem* TouchItem::create(JsonView reward, int touchPriority)
{
    return createObject<TouchItem>(reward, touchPriority);
}

bool TouchItem::init(JsonView reward, int touchPriority)
{
    if (!ZrLayer::init())
        return false;
    setTouchPriority(touchPriority);
    setTouchEnabled(true);

    // Anchored at the lower left, the picture covers the same area as the layer, which takes its
    // size from it.
    Sprite* background = anchored(ANCHOR_BOTTOM_LEFT, addSprite(this, "itemDi.png", {}));
    setContentSize(background->getContentSize());

    if (const std::string icon = rewardIconName(reward); !icon.empty())
        addSprite(background, icon, centerOf(background));
    addStrokeText(background, amountText(reward), 45, COLOR_CREAM, bottomOf(background) - Vec2{0, 20});
    makeDescriptionBox(descriptionOf(reward));
    return true;
}

TouchItem::~TouchItem()
{
    // The box is not a child of this layer, so it would stay on the root layer. It is null if
    // `init` failed before making it.
    if (_descriptionBox)
        _descriptionBox->removeFromParent();
}

void TouchItem::makeDescriptionBox(const std::string& description)
{
    _descriptionBox = hidden(addSprite(GameLayer::instance(), "daojushuoming_dikuang.png", {}, RootZ::Description));
    // The height of 0 lets the text decide, and the top left anchor makes longer descriptions grow
    // downwards from a fixed corner.
    anchored(ANCHOR_TOP_LEFT,
             addTextBox(_descriptionBox, description, 36, COLOR_CREAM, {340, 0}, HAlign::Left, VAlign::Top, {25, 210}));
}

void TouchItem::showDes()
{
    // The offset grows with the box: one 240 high is placed 190 above the touch.
    _descriptionBox->setPosition(_touchPoint + Vec2{0, _descriptionBox->getHeight() - 50});
    _descriptionBox->setVisible(true);
}

void TouchItem::hideDes()
{
    _descriptionBox->setVisible(false);
}

bool TouchItem::onTouchBegan(const Touch& touch)
{
    // A touch outside is accepted as well, but leaves the box hidden.
    if (isTouchInside(touch)) {
        _touchPoint = touch.location;
        showDes();
    }
    return true;
}

} // namespace pipwall
