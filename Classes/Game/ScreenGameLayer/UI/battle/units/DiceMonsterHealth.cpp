// A monster's hit points and shield, their bars, and its death.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"

#include "Game/ScreenGameLayer/UI/MainLayer/SpineModel.h"
#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/data/GameStatic.h"
#include "engine/render/Sprite.h"
#include "framework/audio/ZrSound.h"

#include <algorithm>

namespace pipwall {
namespace {

/// Casters that raise each other do so at compound interest, which must not wrap round to a negative number.
constexpr int HP_CEILING = 500'000'000;

} // namespace

void DiceMonster::setHpBarBg(Sprite* value)
{
    hpBarBg = value;
}

void DiceMonster::setHpBar(Sprite* value)
{
    hpBar = value;
}

// Takes the damage to subtract, not the new hit points. The shield pays first, and dying or
// invincible monsters lose nothing.
void DiceMonster::setHp(int damage)
{
    if (isInvincible || isDying())
        return;
    if (shieldHp < 1) {
        hp = std::max(0, hp - damage);
        updateHpBar();
    } else if (shieldHp > damage) {
        shieldHp -= damage;
        updateShieldBar();
    } else {
        // A shield of 30 hit for 50 is removed, and the remaining 20 go through this method again,
        // now without a shield. A hit equal to the shield passes on 0.
        const int rest = damage - shieldHp;
        removeShield();
        setHp(rest);
    }
    battleLayer->makeDamageFont(damage, hpBarBg->getPosition());
    // The nested call may have killed the monster already. The second test keeps die(), and with
    // it the drop and the boss count, from running twice.
    if (hp < 1 && !isDying())
        die();
}

void DiceMonster::die()
{
    statusTimers.cancel(TIMER_ATTACK);
    stopIceTimer();
    stopSkillTimer();
    stopMultiAtkTimer();
    // Set after the timers have stopped. From here on setHp(), the heals and startPushBack() turn
    // this monster away.
    state = MONSTER_STATE_DYING;
    // A held monster has its animation paused, which would keep the death animation from playing.
    monsterSpine->resumeAniAfterControll();
    playDie();

    battleLayer->monsterDrop(dropInfo);
    if (isBoss)
        battleLayer->updateSomeAchieve(COUNTER_BOSS_KILLS, 1);
    ZrSound::shared()->pushBattleSound(gameConfig("monsterDieSound").asString());
}

void DiceMonster::doAddHp(int amount)
{
    if (isDying())
        return;
    // Capped at hpMax, though the number shown is the full amount, even if less was missing.
    hp = std::min(hpMax, hp + amount);
    showHeal(amount);
}

void DiceMonster::doAddHpWithRate(int percent)
{
    doAddHp(percentOf(hpMax, percent));
}

void DiceMonster::addHpLimit(int percent)
{
    if (isDying())
        return;
    // At 400 million, a gain of 50 percent is cut from 200 to 100 million. The inner minimum keeps
    // the headroom at zero, not below, for a monster that began above the ceiling.
    const int gain = std::min(percentOf(hpMax, percent), HP_CEILING - std::min(hpMax, HP_CEILING));
    // Both rise by the same amount, so the missing hit points stay as they were.
    hp += gain;
    hpMax += gain;
    showHeal(gain);
}

void DiceMonster::showHeal(int amount)
{
    // This comes first, because updateShieldBar() builds on the hpBarWidth computed here.
    updateHpBar();
    if (shieldBar)
        updateShieldBar();
    playBodyEffect("cureBuff");
    battleLayer->makeMonsterCureFont(amount, hpBarBg->getPosition());
}

void DiceMonster::addHpShield(int percent)
{
    const int value = shieldHp + percentOf(hpMax, percent);
    if (value < 1)
        return;
    // Shields add up, and the sum becomes the new full value. With hpMax 1000, a 20 percent shield
    // worn down to 50 becomes 250 of 250, not 250 of 200.
    shieldHp = shieldHpMax = std::min(value, HP_CEILING);
    if (!shieldBar) {
        shieldBar = Sprite::createWithFrameName("hp_shieldBar.png");
        battleLayer->addBatchChild(shieldBar);
        showIcon(shieldIcon, "shieldBuff.png");
    }
    updateShieldBar();
}

void DiceMonster::removeShield()
{
    shieldHp = shieldHpMax = 0;
    discard(shieldBar);
    discard(shieldIcon);
    // At full health the shield had narrowed the hit point bar, which now needs its whole width
    // back.
    updateHpBar();
}

void DiceMonster::updateHpBar()
{
    hpBarWidth = hpBar->getWidth() * shareOf(hp, hpMax);
    fillBar(hpBar, hpBarBg, hpBarWidth);
}

// The shield fills the gap to the right of the hit points. Where they leave none, the two share the bar.
void DiceMonster::updateShieldBar()
{
    const float fullWidth = hpBarBg->getWidth();
    float width = shareOf(shieldHp, shieldHpMax) * (fullWidth - hpBarWidth);
    // Full hit points leave no gap. With 300 hit points, a shield of 100 and a bar 80 wide, the
    // hit points get 60 and the shield 20.
    if (hp == hpMax) {
        hpBarWidth = fullWidth * shareOf(hp, hp + shieldHp);
        fillBar(hpBar, hpBarBg, hpBarWidth);
        width = fullWidth - hpBarWidth;
    }
    shieldBar->setTextureWidth(width);
    // The position is that of the middle. In the example above, 60 + (20 - 80) / 2 puts it 30 to
    // the right of the background's middle, so the shield ends flush with the right edge.
    shieldBar->setPosition(hpBarBg->getPosition() + Vec2{hpBarWidth + (width - fullWidth) / 2, 0});
}

void DiceMonster::showIcon(RefPtr<Sprite>& icon, const std::string& frame)
{
    // One icon per slot: a renewed effect keeps the one on show.
    if (icon)
        return;
    icon = Sprite::createWithFrameName(frame);
    icon->setPosition(hpBarBg->getPosition() + Vec2{0, 30});
    battleLayer->addBatchChild(icon);
}

void DiceMonster::playBodyEffect(const std::string& skeleton)
{
    SpineModel* effect = addPassingEffect(this, skeleton, {0, _halfHeight});
    // Stretched to the width of the body only; the height stays the effect's own.
    stretchSkeleton(effect, {bodyWidth, effect->getBoundingBox().size.height});
}

} // namespace pipwall
