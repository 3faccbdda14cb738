// The wall, the earth shield in front of it, and the bar that shows both.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "framework/core/ZrString.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr int Z_WALL_BAR = 2; // on the board

} // namespace

void BattleLayer::makeWallBar()
{
    const Vec2 position{winCenter().x, 940};
    wallHpBarBg = addSprite(diceBoard, "wallHpBarDi.png", position, Z_WALL_BAR);
    wallHpBar = addSprite(diceBoard, "wallHpBar.png", position, Z_WALL_BAR);
    wallHpBarWidth = wallHpBar->getWidth();
}

// Takes damage, not a new health value. The shield absorbs it first, and only what is left over
// reaches the wall.
void BattleLayer::setHp(int damage)
{
    if (earthShieldOn) {
        shieldHp -= damage;
        if (shieldHp > 0) {
            updateShieldHpBar();
            return;
        }
        // The overflow must be read before the timer is finished, because shieldDisappear runs
        // from there and sets shieldHp to zero. A shield of 30 hit for 50 stands at -20 and passes
        // 20 on to the wall.
        damage = -shieldHp;
        timerMap.finish(BATTLE_TIMER_EARTH_SHIELD);
    }
    wallHp = std::max(0, wallHp - damage);
    // With a maximum of 100 the stages change at 75, 50 and 25. Above three quarters no branch
    // applies, so the present picture stays.
    if (wallHp <= wallHpMax / 4)
        makeWall(4);
    else if (wallHp <= wallHpMax / 2)
        makeWall(3);
    else if (wallHp <= wallHpMax * 3 / 4)
        makeWall(2);
    updateWallHpBar();
    if (wallHp < 1)
        battleEnd(false);
}

void BattleLayer::addWallHp(int amount)
{
    // The number floats at the end of the bar as it was before the healing, so it is made before
    // the width changes. It shows the full amount even where the maximum cuts the healing short.
    makeWallCureFont(amount);
    wallHp = std::min(wallHpMax, wallHp + amount);
    updateWallHpBar();
    // The shield's part begins where the wall's part ends, so it has to be laid out again after
    // the wall's width.
    if (earthShieldOn)
        updateShieldHpBar();
}

void BattleLayer::makeWall(int stage)
{
    // Records the new stage and compares the old one in a single step, so repeated hits within one
    // stage don't rebuild the sprite.
    if (std::exchange(wallStage, stage) == stage)
        return;
    discard(wallSprite);
    wallSprite = addSprite(diceBoard, ZrFormat("battle_wall_%d.png", stage), topOf(diceBoard));
}

void BattleLayer::updateWallHpBar()
{
    wallHpBarWidth = wallHpBar->getWidth() * shareOf(wallHp, wallHpMax);
    fillBar(wallHpBar, wallHpBarBg, wallHpBarWidth);
}

// The shield fills the part of the bar that the wall has lost.
void BattleLayer::updateShieldHpBar()
{
    // With a bar of 400, a wall at 300 and half the shield left, the width is 50 and the centre
    // lies at 325. While the wall is whole the shield's part has no width.
    const float width = (wallHpBarBg->getWidth() - wallHpBarWidth) * shareOf(shieldHp, shieldHpMax);
    shieldHpBar->setTextureWidth(width);
    shieldHpBar->setPosition(wallHpBarWidth + width / 2, wallHpBarBg->getPositionY());
}

void BattleLayer::makeWallCureFont(int amount)
{
    const Vec2 barEnd{wallHpBarWidth, wallHpBar->getPositionY() + 50};
    anchored(ANCHOR_RIGHT, addFloatingNumber(this, amount, HEAL_COLOR, barEnd, Z_MASTERS));
}

// A new shield replaces the old one and its remaining health instead of adding to it, and its time
// starts from the beginning.
void BattleLayer::raiseShield(int hp, int seconds)
{
    earthShieldOn = true;
    shieldHp = shieldHpMax = hp;
    shieldSeconds = seconds;
    discard(shieldHpBar);
    shieldHpBar = addSprite(diceBoard, "ShieldHpBar.png", wallHpBarBg->getPosition(), Z_WALL_BAR);
    updateShieldHpBar();
    discard(earthShieldSpine);
    earthShieldSpine = addSkeleton(this, "soil_shiled", "tu_hold", Play::Loop, {winCenter().x, 1260}, Z_ULTIMATE);
    timerMap.start(BATTLE_TIMER_EARTH_SHIELD, {.endFrame = timerLength(static_cast<float>(shieldSeconds)),
                                               .endCallback = {this, &BattleLayer::shieldDisappear}});
}

// Reached both when the time runs out and when setHp finishes the timer early. The skeletons stay
// until their closing animation has played, while the bar goes at once.
void BattleLayer::shieldDisappear()
{
    earthShieldOn = false;
    shieldHp = shieldHpMax = shieldSeconds = 0;
    for (SpineModel* skeleton : {earthShieldHoldSpine.get(), earthShieldSpine.get()}) {
        if (!skeleton)
            continue;
        skeleton->playAnimation(0, "tu_disappear", false);
        removeWhenPlayed(skeleton);
    }
    discard(shieldHpBar);
    updateWallHpBar();
}

} // namespace pipwall
