// Automatic merging: one pair at a time, the fewest pips first.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/platform/Vibration.h"

namespace pipwall {
namespace {

/// The dice of one element and number of pips.
struct Candidates {
    std::vector<DiceItem*> own; ///< under the mage of their element
    std::vector<DiceItem*> other;
};

/// The die that moves and the die that stays, or two nulls. Where it can, a die moves under its own mage.
std::pair<DiceItem*, DiceItem*> pickPair(Candidates dice)
{
    if (dice.own.size() + dice.other.size() < 2)
        return {};
    DiceItem* mover = Random::take(dice.other.empty() ? dice.own : dice.other);
    return {mover, Random::take(dice.own.empty() ? dice.other : dice.own)};
}

} // namespace

void BattleLayer::makeAutoCombineSwitch()
{
    autoCombineSwitch = ZrButton::buttonWithStatus("zidonghecheng_guan.png", "zidonghecheng_kai.png", "", "",
                                                   getTouchPriority(), {this, &BattleLayer::autoCombineSwitchBtnDown});
    place(this, anchored(ANCHOR_RIGHT, autoCombineSwitch.get()), {GameLayer::winSize.width - 20, 185}, Z_HUD);
    autoCombineOn = true;
    autoCombineSwitch->setStatus(true);
}

void BattleLayer::autoCombineSwitchBtnDown()
{
    autoCombineOn = !autoCombineOn;
    autoCombineSwitch->setStatus(autoCombineOn);
    if (autoCombineOn)
        checkAutoMakeDice();
}

void BattleLayer::startAutoCombineDice()
{
    if (!autoCombineOn)
        return;
    cancelDrag(); // from here on the dice are not the player's to move
    autoCombining = true;
    timerMap.start(BATTLE_TIMER_AUTO_COMBINE, {.endFrame = timerLength(autoCombineInterval),
                                               .endCallback = {this, &BattleLayer::autoCombineDice}});
}

void BattleLayer::autoCombineDice()
{
    for (int pips = 1; pips < MAX_PIPS; ++pips) {
        if (pickCombineDice(pips))
            return;
    }
    autoCombining = false;
    needAutoCombine = false;
    checkAutoMakeDice();
}

bool BattleLayer::pickCombineDice(int pips)
{
    std::map<int, Candidates> byElement;
    for (const auto& [cell, dice] : diceMap) {
        if (dice->getNum() != pips)
            continue;
        Candidates& alike = byElement[dice->getType()];
        (dice->getType() == dice->getMaster()->getMasterType() ? alike.own : alike.other).push_back(dice);
    }
    for (const auto& [element, candidates] : byElement) {
        std::tie(combineMover, combineTarget) = pickPair(candidates);
        if (!combineMover)
            continue;
        combineMover->toTopDice();
        combineMover->runAction(
            act::sequence(act::moveTo(autoCombineMoveInterval, combineTarget->getPosition(), ease::bounceOut()),
                          act::call({this, &BattleLayer::autoCombineMoveEnd})));
        return true;
    }
    return false;
}

void BattleLayer::autoCombineMoveEnd()
{
    vibrateShot();
    mergeDice(combineMover, combineTarget);
    combineMover = nullptr;
    combineTarget = nullptr;
    autoCombining = false;
    checkAutoMakeDice();
}

} // namespace pipwall
