// The timed effects that others put on a monster: slow, twist, rage and attack bonus.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"

#include "Game/ScreenGameLayer/UI/MainLayer/SpineModel.h"
#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "engine/render/Sprite.h"

namespace pipwall {
namespace {

constexpr Color SLOW_TINT{113, 193, 255};
constexpr Color RAGE_TINT{236, 91, 91};

} // namespace

// For effects that exist once per monster, each under its own key. Effects that may overlap with
// themselves, such as the twist, go to the plain timers instead.
void DiceMonster::startStatus(StatusTimer key, float seconds, void (DiceMonster::*onEnd)())
{
    statusTimers.start(key, {.endFrame = timerLength(seconds), .endCallback = {this, onEnd}});
}

void DiceMonster::playSlow(float rate, float seconds, int level, bool dispel)
{
    // Comes before the immunity test, so even a monster that cannot be slowed loses its shield and
    // buffs.
    if (dispel)
        dispelBuffs();
    // While level 2 runs, level 1 is ignored, and level 2 or 3 replaces it. slowRate must be
    // tested too, because slowOver() leaves the old slowLevel standing.
    if (isSlowImmune || isControlImmune || (slowRate > 0 && level < slowLevel))
        return;
    slowRate = rate;
    slowLevel = level;
    updateMoveSpeedScale();
    monsterSpine->setColor(SLOW_TINT);
    startStatus(TIMER_SLOW, seconds, &DiceMonster::slowOver);
}

void DiceMonster::dispelBuffs()
{
    if (shieldHp > 0) {
        removeShield();
        playBodyEffect("dispel_effect");
    }
    for (const StatusTimer buff : {TIMER_RAGE, TIMER_SPEED_UP, TIMER_ATK_PLUS, TIMER_INVINCIBLE, TIMER_SPRING})
        statusTimers.finish(buff);
}

void DiceMonster::updateMoveSpeedScale()
{
    // Only the walk is scaled; attack and skill animations keep their own pace.
    if (state == MONSTER_STATE_WALKING)
        monsterSpine->setSpeedScale(walkRate());
}

void DiceMonster::slowOver()
{
    slowRate = 0;
    updateMoveSpeedScale();
    // Slow and rage share one tint, and the later one covers the other. When one ends, the colour
    // falls back to the other if it still runs. A rageRate of 1 means no rage.
    monsterSpine->setColor(rageRate > 1 ? RAGE_TINT : COLOR_WHITE);
}

void DiceMonster::playRage(float rate, float seconds)
{
    // Kept as a factor, unlike atkPlusRate and speedUpRate, which rest at 0: a rate of 0.3 gives
    // 1.3.
    rageRate = 1 + rate;
    monsterSpine->setColor(RAGE_TINT);
    startStatus(TIMER_RAGE, seconds, &DiceMonster::rageOver);
}

void DiceMonster::rageOver()
{
    rageRate = 1;
    monsterSpine->setColor(slowRate > 0 ? SLOW_TINT : COLOR_WHITE);
}

void DiceMonster::playAtkPlus(float rate, float seconds)
{
    atkPlusRate = rate;
    showIcon(atkPlusIcon, "atkBuff.png");
    startStatus(TIMER_ATK_PLUS, seconds, &DiceMonster::atkPlusOver);
}

void DiceMonster::atkPlusOver()
{
    atkPlusRate = 0;
    discard(atkPlusIcon);
}

void DiceMonster::playTwist(int damage, int seconds, const std::string& skeleton)
{
    // Each twist gets a timer of its own, so several can hurt at once, each with its own damage.
    // They share one effect, and twistCount says how many still need it.
    timers.add({.endFrame = timerLength(static_cast<float>(seconds)),
                .tickCallback = {this, &DiceMonster::doTwistDamage},
                .endCallback = {this, &DiceMonster::twistOver},
                .intArg = damage});
    ++twistCount;
    if (twistEffect)
        return;
    twistEffect = makeSkeleton(skeleton);
    // A boss keeps the effect at its natural size.
    if (!isBoss)
        stretchSkeleton(twistEffect, {bodyWidth, colliderTop});
    twistEffect->playAnimation(0, "boom", false);
    twistEffect->setCompleteListener([](SpineModel* thorns) { thorns->playAnimation(0, "hold", true); });
    addChild(twistEffect);
}

void DiceMonster::doTwistDamage(int damage)
{
    // A twist whose damage came out as 0 still takes one hit point in each tick.
    setHp(damage == 0 ? 1 : damage);
}

void DiceMonster::twistOver()
{
    // With two twists overlapping, the first to end leaves a count of 1 and the effect stays. The
    // second removes it.
    if (--twistCount == 0)
        discard(twistEffect);
}

} // namespace pipwall
