// The sweep line, which fires the board row by row, and its spells of double speed.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "framework/core/ZrString.h"
#include "framework/widgets/ZrProgressBar.h"

#include <algorithm>
#include <cstdlib>

namespace pipwall {
namespace {

constexpr int COUNTDOWN_TAG = 555;
constexpr float COUNTDOWN_STEP = 0.1f;

std::string countdownText(double seconds)
{
    // The clamp keeps the last step from showing "-0.0": 0.1 less the float COUNTDOWN_STEP comes
    // out a hair below zero.
    return ZrFormat("%.1f", std::max(0.0, seconds));
}

} // namespace

// Rows fire from 4 at the top down to 0. After row 0 swapRow is -1, so the next call wraps round
// and puts the line back at BOARD_TOP. The speed is worked out again after every row, so a change
// takes hold from the next row on.
void BattleLayer::checkFire()
{
    if (swapRow < 0) {
        swapRow = BOARD_SIZE - 1;
        swapLine->setPositionY(BOARD_TOP);
    }
    for (int column = 0; column < BOARD_SIZE; ++column) {
        if (DiceItem* dice = getDiceWithCoordinate(cellKey(column, swapRow)))
            dice->swapTrigger();
        else if (emptyCellsFire())
            getMaster(column)->attack(1, ELEMENT_NONE);
    }
    --swapRow;
    updateSwapStatus();
}

float BattleLayer::ticksPerRow(bool spedUp) const
{
    return (1 - swapSpeedBonus) * BATTLE_TICKS_PER_SECOND * (spedUp ? 0.5f : 1);
}

void BattleLayer::updateSwapStatus()
{
    const bool spedUp = speedUpRowsLeft > 0;
    // Without a bonus a row takes 20 ticks, or 10 when sped up, which gives steps of 8.25 or 16.5
    // pixels. The floor of one tick keeps stepsPerRow from becoming zero, since the step length is
    // divided by it.
    const float ticks = std::max(1.0f, ticksPerRow(spedUp));
    stepsPerRow = static_cast<int>(ticks);
    swapStepPixels = static_cast<float>(CELL_SIZE) / static_cast<float>(stepsPerRow);
    for (DiceMaster* master : masterMap)
        master->setSpeedUp(BATTLE_TICKS_PER_SECOND / ticks);

    if (!spedUp) {
        discard(speedUpNode);
        return;
    }
    // showSpeedUp multiplies stepsPerRow by speedUpRowsLeft, so it has to run after the first is
    // set and before the second is reduced: 10 steps and 5 rows make 50 ticks, shown as 2.5
    // seconds.
    if (!speedUpNode)
        showSpeedUp();
    --speedUpRowsLeft;
}

void BattleLayer::showSpeedUp()
{
    speedUpNode = addNode(this, {}, Z_HUD);
    stretchToWindow(addSkeleton(speedUpNode, "jiasu_screen", "play", Play::Loop, {}), {2454, 3709});

    Sprite* clock = addSprite(speedUpNode, "speedClock.png", {});
    const float clockRadius = clock->getHeight() / 2;
    clock->setPosition(coinBar->getPosition() + Vec2{30 - coinBar->getWidth() / 2, -clockRadius - 40});

    const int ticks = stepsPerRow * speedUpRowsLeft;
    const std::string seconds = countdownText(static_cast<double>(ticks) / BATTLE_TICKS_PER_SECOND);
    const Vec2 belowClock = clock->getPosition() + Vec2{0, 10 - clockRadius};
    tagged(COUNTDOWN_TAG, anchored(ANCHOR_TOP, addArtText(speedUpNode, seconds, 0.3f, belowClock)));
    timers.add({.endFrame = ticks,
                .tickCallback = {this, &BattleLayer::countDownSpeepUpTimeLeft},
                .interval = COUNTDOWN_STEP});
}

void BattleLayer::countDownSpeepUpTimeLeft()
{
    // The timer runs on its own count, so it can still tick after updateSwapStatus has discarded
    // the node.
    if (!speedUpNode)
        return;
    auto* label = speedUpNode->getChildByTag<BitmapLabel>(COUNTDOWN_TAG);
    // The label's text is itself the store of the time left: it is parsed, reduced and written
    // back every second tick.
    label->setString(countdownText(std::atof(label->getString().c_str()) - COUNTDOWN_STEP));
}

} // namespace pipwall
