// The board: rolling dice onto it, and dragging one die onto another.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/core/ZrGeometry.h"
#include "framework/core/ZrString.h"
#include "framework/platform/Vibration.h"

namespace pipwall {

// Keeps each cell's key moving between `freeCells` and `diceMap` as dice are rolled, land and
// merge. `checkAutoMakeDice` drives the automatic part: it launches one die or starts one merge,
// and the end of either calls it again, so waiting rolls go out one after another. Dragging by
// hand ends in the same `mergeDice` as the automatic merge. A touch becomes a cell key first, and
// an empty key finds no die.
std::string BattleLayer::getCoordinateWithPoint(Vec2 point)
{
    constexpr Rect BOARD{BOARD_LEFT, BOARD_BOTTOM, BOARD_SIZE * CELL_SIZE, BOARD_SIZE * CELL_SIZE};
    if (!BOARD.contains(point))
        return {};
    const Vec2 cell = (point - BOARD.origin) / CELL_SIZE;
    return cellKey(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

DiceItem* BattleLayer::getDiceWithCoordinate(const std::string& key) const
{
    const auto found = diceMap.find(key);
    return found == diceMap.end() ? nullptr : found->second.get();
}

DiceMaster* BattleLayer::getMaster(int column) const
{
    return masterMap.at(column);
}

// The caller must make sure that `freeCells` is not empty.
std::string BattleLayer::randomFreeCell() const
{
    return freeCells[Random::below(static_cast<int>(freeCells.size()))];
}

// Takes the cell out of `freeCells` at once, so that no later roll can pick it while the die is
// still in flight. The caller enters the die in `diceMap`.
void BattleLayer::addToBoard(DiceItem* dice)
{
    std::erase(freeCells, dice->getCoordinate());
    dice->setMaster(getMaster(dice->getCoordinateX()));
    diceBoard->addChild(dice, DiceItem::Z_RESTING);
}

void BattleLayer::placeDice(DiceItem* dice)
{
    addToBoard(dice);
    diceMap.emplace(dice->getCoordinate(), dice);
}

void BattleLayer::checkAutoMakeDice()
{
    if (battleEnded || diceFlying || autoCombining)
        return;
    if (!freeCells.empty() && diceCount > 0) {
        rollDice();
        // The new die may complete a pair, so the search that `autoCombineDice` gave up for lack
        // of one is worth repeating.
        needAutoCombine = true;
    } else if (needAutoCombine) {
        startAutoCombineDice();
    }
}

void BattleLayer::rollDice()
{
    launchDice(DiceItem::createDiceItemWithPos(randomFreeCell()));
}

void BattleLayer::launchDice(DiceItem* dice)
{
    addToBoard(hidden(dice));
    diceFlying = true;

    // The flight is a child of the board, so its start must be in the board's coordinates.
    const Vec2 start = diceBoard->convertToNodeSpace(worldPositionOf(diceCountBg));
    SpineModel* flight =
        addSkeleton(diceBoard, "diceFly", ZrFormat("fly_%d", dice->getType()), Play::Loop, start, DiceItem::Z_RESTING);
    flight->setRotation(getRotationAngle(start, dice->getOriginPos()));
    flight->runAction(act::sequence(act::moveTo(diceFlyBornInterval, dice->getOriginPos()),
                                    act::call({dice, [this, flight, dice] { diceBornDown(flight, dice); }})));
    vibrateShot();
    if (!isSpecialBattle())
        addRolls(-1);
}

// `landDice` must come first: it clears `diceFlying`, without which the check would return at
// once.
void BattleLayer::diceBornDown(SpineModel* flight, DiceItem* dice)
{
    landDice(flight, dice);
    checkAutoMakeDice();
}

void BattleLayer::landDice(SpineModel* flight, DiceItem* dice)
{
    restartAnimation(flight, ZrFormat("boom_%d", dice->getType()), false);
    removeWhenPlayed(flight);
    diceMap.emplace(dice->getCoordinate(), dice);
    dice->setVisible(true);
    diceFlying = false;
}

DiceItem* BattleLayer::diceUnder(const Touch& touch) const
{
    return getDiceWithCoordinate(getCoordinateWithPoint(touch.location));
}

bool BattleLayer::onTouchBegan(const Touch& touch)
{
    if (autoCombineOn || autoCombining || dragDice || getCoordinateWithPoint(touch.location).empty())
        return false;
    dragDice = diceUnder(touch);
    if (dragDice) {
        dragDice->toTopDice();
        vibrateShot();
    }
    // A touch on an empty cell is accepted too; `dragDice` then stays null, and moving or lifting
    // the finger does nothing.
    return true;
}

void BattleLayer::onTouchMoved(const Touch& touch)
{
    if (dragDice)
        dragDice->setPosition(touch.location);
}

void BattleLayer::moveEnd(const Touch& touch)
{
    // Also null when automatic merging was switched on during the drag, since
    // `startAutoCombineDice` cancels it.
    if (!dragDice)
        return;
    vibrateShot();
    // The dragged die keeps its entry in `diceMap`, so over its own cell this finds the die
    // itself.
    DiceItem* target = diceUnder(touch);
    if (!target || !dragDice->canMergeInto(*target)) {
        cancelDrag();
        return;
    }
    mergeDice(dragDice, target);
    checkAutoMakeDice();
}

void BattleLayer::cancelDrag()
{
    if (dragDice)
        dragDice->resetPos();
    dragDice = nullptr;
}

// Doesn't check that the two dice match; `moveEnd` and `pickPair` see to that beforehand.
void BattleLayer::mergeDice(DiceItem* mover, DiceItem* target)
{
    target->playCombineAni();
    target->updateNum();
    // Counts the pips after the merge: two fire dice of one pip make a two, which raises counter 1
    // + 2 - 2 = 1.
    updateCombineAchieve(target->getType(), target->getNum());

    dragDice = nullptr;
    freeCells.push_back(mover->getCoordinate());
    mover->removeFromParent();
    // Uses the copy of the key in `freeCells`, because erasing the entry may release the mover and
    // its own key with it.
    diceMap.erase(freeCells.back());
}

} // namespace pipwall
