// The battle's life: its pauses, its end, the revive and the way out.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLoading.h"
#include "Game/ScreenGameLayer/UI/battle/popups/BattlePauseLayer.h"
#include "Game/ScreenGameLayer/UI/battle/popups/BattleResultLayer.h"
#include "Game/ScreenGameLayer/UI/battle/popups/BattleReviveLayer.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/ScreenGameLayer/UI/common/OfflineRewardLayer.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/ScreenUI.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {

bool isSpecialBattle()
{
    return GameStatic::shared()->getSpecialBattleMode() != SPECIAL_BATTLE_MODE_NONE;
}

void BattleLayer::onEnter()
{
    ZrLayer::onEnter();
    observeMessages();
}

void BattleLayer::observeMessages()
{
    observe(MSG_OFFLINE_REWARD, &BattleLayer::showOfflineReward);
}

void BattleLayer::showOfflineReward()
{
    // The pause popup comes first and the reward opens after it. Once the battle has ended there
    // is no pause popup, but the reward is still shown.
    backBtnDown();
    openPopup<OfflineRewardLayer>();
}

void BattleLayer::backBtnDown()
{
    if (!battleEnded)
        _interruptions.emplace_back(openPopup<BattlePauseLayer>(this));
}

void BattleLayer::playBattleSound()
{
    ZrSound::shared()->playBattleSound();
}

void BattleLayer::pauseBattle()
{
    // Stops the layer's own timers and actions; the message is for those who observe it, such as
    // the skeletons.
    pauseSchedulerAndActions();
    ZrMessageManager::shared()->postMessage(MSG_BATTLE_PAUSE);
}

void BattleLayer::resumeBattle()
{
    // Closing a popup must not set the battle going after its end or while a buff is being chosen.
    if (battleEnded || _choosingBuff)
        return;
    resumeSchedulerAndActions();
    ZrMessageManager::shared()->postMessage(MSG_BATTLE_RESUME);
}

void BattleLayer::closeInterruptions()
{
    _choosingBuff = false;
    // The list is emptied before the loop, so an onClose that touches it does not disturb the
    // walk. Popups that are gone or already off the screen are skipped.
    for (const WeakRef<UIPopup>& popup : std::exchange(_interruptions, {})) {
        if (const RefPtr<UIPopup> open = popup.lock(); open && open->getParent())
            open->onClose();
    }
}

bool BattleLayer::stopPlay()
{
    // Sets the flag and tests its old value in one step, so only the first of several calls gets
    // true until a revive clears it.
    if (std::exchange(battleEnded, true))
        return false;
    // battleEnded is already set, so a popup that calls resumeBattle as it closes has no effect.
    closeInterruptions();
    pauseBattle();
    return true;
}

void BattleLayer::battleEnd(bool win)
{
    // The first outcome counts: a loss reported after a win is ignored.
    if (!stopPlay())
        return;
    if (win)
        countWin();
    if (win || reviveTimesLeft < 1) {
        showResult(win);
        return;
    }
    // The revive is used up when it is offered. With one left, the first loss opens the offer and
    // the next goes straight to the result.
    --reviveTimesLeft;
    openPopup<BattleReviveLayer>(this);
}

void BattleLayer::showResult(bool win)
{
    openPopup<BattleResultLayer>(win, battleRewards, achieveCounters, this);
}

void BattleLayer::giveUpRevive()
{
    // Goes to the result directly, since battleEnd would return at once with battleEnded still
    // set.
    showResult(false);
}

void BattleLayer::reviveOk()
{
    speedUpRowsLeft = gameConfig("swapQuickTimes").asInt();
    // Takes the monsters' bullets off the field and out of the list in one pass; the player's own
    // stay in flight.
    std::erase_if(bullets, [](DiceBullet* bullet) {
        const bool hostile = bullet->getBulletFrom() == BULLET_FROM_MONSTER;
        if (hostile)
            bullet->disappear();
        return hostile;
    });
    for (DiceMaster* master : masterMap) {
        liftBlocks(master);
        master->makeFullPower();
    }
    // Restored before the wall and its bar are brought up to date.
    wallHp = wallHpMax;
    makeWall(1);
    updateWallHpBar();

    // The battle stays paused until the wave breaks.
    addPassingEffect(this, "reviveWave", {winCenter().x, ATTACK_LINE_Y}, Z_ULTIMATE)
        ->setEventListener({this, &BattleLayer::spineKeyFrameTrigger});
    // Must be cleared before the wave's event arrives, or resumeBattle would refuse.
    battleEnded = false;
}

void BattleLayer::spineKeyFrameTrigger(SpineModel*, const std::string& event)
{
    if (event != "wind_boom")
        return;
    resumeBattle();
    timerMap.finish(BATTLE_TIMER_WIND_AOYI);
    // Monsters on the line or below it are pushed back. If the line came to 700, one at 700 would
    // be pushed and one at 701 would not.
    const int line = ATTACK_LINE_Y + gameConfig("revivePushRange").asInt();
    for (DiceMonster* monster : targetableMonsters()) {
        if (monster->getPositionY() <= static_cast<float>(line))
            monster->clearStatusAndPlayWave(pushBackGoal(line));
    }
}

void BattleLayer::leaveBattle()
{
    // Removing the layer from ScreenUI may drop its last reference while this method is still
    // running.
    const RefPtr<BattleLayer> keepAlive = this;
    closeInterruptions();
    ScreenUI::instance()->removeScreenUIChild(this);
    // The skeletons and effects are released only after the layer that shows them has left the
    // screen.
    GameStatic::shared()->removeBattleLayerSpine();
    GameStatic::shared()->removeBattleEffect();
    ZrSound::shared()->clearBattleSound();
    BattleLoading::open(BattleLoading::BACK_TO_MAIN);
}

} // namespace pipwall
