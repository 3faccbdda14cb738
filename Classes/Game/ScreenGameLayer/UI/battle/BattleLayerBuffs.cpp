// When buffs are offered, and what each does.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "Game/ScreenGameLayer/UI/battle/popups/BattleBuffSelectLayer.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

bool hasCards(BuffPool pool)
{
    return !GameStatic::shared()->battleBuffCfg[pool].empty();
}

} // namespace

void BattleLayer::readyToWork()
{
    // With cards in the pool the start is put off: selectBuffBeforeBattleOver or
    // allBuffBeforeBattleGet calls startPlay after the choice. Without cards nobody would make
    // that call, so it is made here.
    if (hasCards(BUFF_POOL_BEFORE_BATTLE))
        _interruptions.emplace_back(openPopup<BattleBuffSelectLayer>(this, BUFF_POOL_BEFORE_BATTLE));
    else
        startPlay();
}

void BattleLayer::selectBuffBeforeBattleOver(int type, int value)
{
    // A type outside these three changes nothing, yet the battle still starts below.
    if (type == BUFF_AUTO_COMBINE)
        makeAutoCombineSwitch();
    else if (type == BUFF_KILL_COINS)
        raiseKillCoins(value);
    else if (type == BUFF_DROP_MULTIPLIER)
        dropMultiplier = value;
    startPlay();
}

void BattleLayer::allBuffBeforeBattleGet(int coinRate, int dropMul)
{
    makeAutoCombineSwitch();
    raiseKillCoins(coinRate);
    dropMultiplier = dropMul;
    startPlay();
}

void BattleLayer::raiseKillCoins(int percent)
{
    // The raise builds on the current value, so repeated raises multiply. The cast drops the
    // fraction, so a small raise on a small amount may change nothing.
    monsterDropCoin = static_cast<int>(static_cast<float>(monsterDropCoin) * bonusFactor(percent));
}

void BattleLayer::startPlay()
{
    checkFire();
    checkAutoMakeDice();
    scheduleUpdate();
    beginWave();
}

void BattleLayer::offerBuff()
{
    // With buffPerWave at 3, offers fall on waves 4, 7 and 10. Wave 1 has to be excluded by hand
    // because 0 % 3 is also 0, and the test for 0 must stand before the remainder, which would
    // otherwise divide by zero.
    const bool due = currentWave > 1 && buffPerWave != 0 && (currentWave - 1) % buffPerWave == 0;
    if (due && !isSpecialBattle() && !_choosingBuff && hasCards(BUFF_POOL_IN_BATTLE))
        _interruptions.emplace_back(openPopup<BattleBuffSelectLayer>(this, BUFF_POOL_IN_BATTLE));
}

void BattleLayer::awaitBuffChoice()
{
    _choosingBuff = true;
    pauseBattle();
}

void BattleLayer::buffChosen()
{
    _choosingBuff = false;
    resumeBattle();
}

void BattleLayer::selectBuffInBattleOver(int type, int value)
{
    // This must come before the effects: an ultimate pauses the battle again in doAoyiPre, and a
    // resume after that could cut into its spell circle.
    buffChosen();
    if (type >= BUFF_FIRE_ULTIMATE && type <= BUFF_EARTH_ULTIMATE) {
        // The ultimates are numbered in column order, so the distance from the fire one is the
        // column: fire gives 0.
        doAoyiPre(getMaster(type - BUFF_FIRE_ULTIMATE)->getMasterId());
    } else if (type >= BUFF_WATER_BULLETS && type <= BUFF_EARTH_BULLETS) {
        // Bullet buffs begin at water, not fire, so the distance counts from ELEMENT_WATER.
        // Repeated picks add up.
        extraBullets[ELEMENT_WATER + type - BUFF_WATER_BULLETS] += value;
    } else if (type >= BUFF_FIRE_ATK && type <= BUFF_EARTH_ATK) {
        getMaster(type - BUFF_FIRE_ATK)->addAtkBuffRate(value);
    } else if (type == BUFF_EXTRA_DICE) {
        addRolls(value);
        checkAutoMakeDice();
    }
}

void BattleLayer::updateSwapSpeedUpRateByBuff(int seconds)
{
    buffChosen();
    const auto steps = static_cast<int>(ticksPerRow(true));
    // Converts seconds to ticks and then to whole rows, rounding down: 50 ticks at 4 a row give 12
    // rows. The result replaces any rows still left, and a row of no ticks gives 0 instead of a
    // division by zero.
    speedUpRowsLeft = steps > 0 ? seconds * BATTLE_TICKS_PER_SECOND / steps : 0;
}

int BattleLayer::getExtraBulletCount(int element) const
{
    const auto found = extraBullets.find(element);
    return found == extraBullets.end() ? 0 : found->second;
}

} // namespace pipwall
