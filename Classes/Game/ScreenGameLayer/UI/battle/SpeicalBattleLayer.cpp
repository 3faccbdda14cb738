/*
 * Turns the ordinary battle into one against the clock. Once the base class has built the layer,
 * init adjusts the buttons, the coin bar and the masters' power, then starts a timer whose tick
 * callback takes one second off the time left. When none is left, that callback ends the battle as
 * a win.
 */
#include "Game/ScreenGameLayer/UI/battle/SpeicalBattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "framework/core/ZrTime.h"
#include "framework/widgets/ZrProgressBar.h"

#include <algorithm>

namespace pipwall {

bool SpeicalBattleLayer::init()
{
    if (!BattleLayer::init())
        return false;
    nextWaveBtnNode->setVisible(true);
    nextWaveBtn->setVisible(true);
    scaled(0.6f, addSprite(diceCountBg, "infinite_icon.png", centerOf(diceCountBg)));
    diceCountLabel->setVisible(false);
    coinBar->setProgress(coinBar->getProgressMax());
    swapSpeedBonus = 0;

    for (int column = 0; column < BOARD_SIZE; ++column) {
        getMaster(column)->makeZeroPower();
        getMaster(column)->setMaxPower(gameConfig("goldBattleMasterMaxPower").asInt());
    }

    // At least one second, because a timer with a length of zero ticks counts as stopped and the
    // countdown would never run.
    battleTimeLeft = std::max(1, gameConfig("goldBattleTimeLimit").asInt());
    battleTimeLabel = addArtText(this, ZrStringFromSecondsClockStyle1(battleTimeLeft), 0.5f,
                                 coinBar->getPosition() - Vec2{coinBar->getWidth() / 2, 50}, Z_HUD);
    timers.add({.endFrame = battleTimeLeft * BATTLE_TICKS_PER_SECOND,
                .tickCallback = {this, &SpeicalBattleLayer::countDownBattleTime}});
    return true;
}

void SpeicalBattleLayer::countDownBattleTime()
{
    battleTimeLabel->setString(ZrStringFromSecondsClockStyle1(--battleTimeLeft));
    if (battleTimeLeft < 1)
        battleEnd(true);
}

void SpeicalBattleLayer::battleEnd(bool win)
{
    // When stopPlay returns false, no result is shown.
    if (stopPlay())
        showResult(win);
}

} // namespace pipwall
