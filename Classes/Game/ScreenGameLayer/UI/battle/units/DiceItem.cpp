/*
 * Keeps one die of the board: its element, its pips, its cell and the mage it triggers. Both
 * factories set type and pips before initWithPosInfo(), because the face is drawn from them there.
 * A merge is tested with canMergeInto(), carried out by updateNum() and shown by playCombineAni().
 * The resting place is worked out from the cell once, so a dragged die can return to it.
 */
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameEnums.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/core/ZrString.h"

namespace pipwall {
namespace {

constexpr int TWO_PIPS_PERCENT = 11;

} // namespace

// Column first: column 3, row 2 gives "3-2", the form that initWithPosInfo() takes apart again.
std::string cellKey(int column, int row)
{
    return ZrFormat("%d-%d", column, row);
}

DiceItem* DiceItem::createDiceItem(const std::string& coordinate, int num, int type)
{
    auto* dice = makeAutoreleased<DiceItem>();
    dice->num = num;
    dice->type = type;
    dice->initWithPosInfo(coordinate);
    return dice;
}

DiceItem* DiceItem::createDiceItemWithPos(const std::string& coordinate)
{
    auto* dice = makeAutoreleased<DiceItem>();
    dice->rollType();
    dice->rollNum();
    dice->initWithPosInfo(coordinate);
    return dice;
}

void DiceItem::rollType()
{
    // Elements are numbered from 1, hence the + 1.
    type = Random::below(ELEMENT_COUNT) + 1;
}

void DiceItem::rollNum()
{
    // Draws 0 to 99, so 0 to 10 give two pips: 11 in 100.
    num = Random::below(100) < TWO_PIPS_PERCENT ? 2 : 1;
}

void DiceItem::initWithPosInfo(const std::string& cell)
{
    coordinate = cell;
    master = nullptr;
    showFace();

    const std::vector<std::string> numbers = ZrSplit(cell, "-");
    coordinateX = ZrLeadingInteger(numbers.front());
    coordinateY = ZrLeadingInteger(numbers.back());
    originPos = {columnX(coordinateX), rowY(coordinateY)};
    setPosition(originPos);
}

void DiceItem::setMaster(DiceMaster* value)
{
    master = value;
}

void DiceItem::showFace()
{
    discard(diceSprite);
    diceSprite = addSprite(this, ZrFormat("dice_%d_%d.png", type, num), {});
}

bool DiceItem::canMergeInto(const DiceItem& other) const
{
    // The die itself is ruled out, as it would match its own type and pips. Dice at MAX_PIPS do
    // not merge, which keeps updateNum() within the range, as it does not check.
    return &other != this && other.type == type && other.num == num && num < MAX_PIPS;
}

void DiceItem::updateNum()
{
    ++num;
    showFace();
}

void DiceItem::playCombineAni()
{
    // Earth rises behind the die and cracks in front of it.
    const bool isEarth = type == ELEMENT_EARTH;
    removeWhenPlayed(addSkeleton(this, ZrFormat("%d_hecheng", type), "hecheng", Play::Once, {}, isEarth ? -1 : 1));
    if (isEarth)
        removeWhenPlayed(addSkeleton(this, "5_hecheng_lie", "hecheng", Play::Once, {}, 1));
    // Six shakes of 0.02 seconds each, 0.12 in all, ending at full size.
    runAction(act::repeat(act::sequence(act::scaleTo(0.01f, 0.7f), act::scaleTo(0.01f, 1.0f)), 6));
}

void DiceItem::swapTrigger()
{
    // A die has no mage until setMaster() is called, and until then a trigger does nothing.
    if (master)
        master->attack(num, type);
}

void DiceItem::toTopDice()
{
    setScale(1.5f);
    setZOrder(Z_LIFTED);
}

void DiceItem::resetPos()
{
    // Undoes toTopDice() and brings the die back to its cell, wherever it was dragged.
    setScale(1);
    setPosition(originPos);
    setZOrder(Z_RESTING);
}

} // namespace pipwall
