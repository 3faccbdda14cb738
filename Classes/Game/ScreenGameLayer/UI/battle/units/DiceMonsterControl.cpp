// What stops or moves a monster against its will: freeze, whirlwind, push-back and repel.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"

#include "Game/ScreenGameLayer/UI/MainLayer/SpineModel.h"
#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/shell/GameLayer.h"

#include <algorithm>

namespace pipwall {
namespace {

/// A push-back covers a fifth of its way in each tick, and a rest shorter than this at once.
constexpr float PUSH_LAST_STEP = 50;

} // namespace

// Shared start of freeze, whirlwind and push-back. endControl() resumes the animation.
void DiceMonster::holdBody()
{
    statusTimers.cancel(TIMER_ATTACK);
    monsterSpine->pauseAniByControll();
}

// Ends a sprint and a chant. Callers set their own hold flag first, so that the end callbacks find
// the monster held and leave its body still.
void DiceMonster::breakStatusAfterSkill()
{
    statusTimers.finish(TIMER_SPEED_UP);
    breakChant();
}

// Shared end of the holds. Callers clear their flag first, or a delayed skill would meet the hold
// again in beginCasting().
void DiceMonster::endControl()
{
    if (isDying())
        return;
    monsterSpine->resumeAniAfterControll();
    // The delayed skill goes first: if it starts, isCasting is set and the update below is
    // skipped.
    if (isSkillDelayed)
        playDelaySkill();
    if (!isCasting)
        updateStatusAfterSkill();
}

// Immunity wards off the hold but not the damage.
void DiceMonster::playIce(int damage, float seconds)
{
    if (!isControlImmune && !isDying()) {
        startStatus(TIMER_FREEZE, seconds, &DiceMonster::iceAoyiOver);
        // A further freeze starts the timer anew, but the ice and the hold are made only once.
        if (!std::exchange(isFrozen, true)) {
            clearPushBack();
            isInWind = false;
            makeIce();
            holdBody();
            breakStatusAfterSkill();
        }
    }
    setHp(damage);
}

void DiceMonster::makeIce()
{
    iceEffect = makeSkeleton("iceBuff");
    stretchSkeleton(iceEffect, {effectWidth, effectHeight});
    iceEffect->playAnimation(0, "ice", false);
    addChild(iceEffect);
}

void DiceMonster::iceAoyiOver()
{
    discard(iceEffect);
    isFrozen = false;
    endControl();
}

void DiceMonster::stopIceTimer()
{
    statusTimers.cancel(TIMER_FREEZE);
}

void DiceMonster::playWind(int damage, Vec2 offset)
{
    // Ice outranks wind: a frozen monster takes the damage but is not carried off.
    if (isControlImmune || isFrozen || isDying()) {
        doWindDamage(damage);
        return;
    }
    clearPushBack();
    isInWind = true;
    windPos = offset;
    holdBody();
    doWindDamage(damage);
    breakStatusAfterSkill();
}

void DiceMonster::doWindDamage(int damage)
{
    // Only the first call gets through while windHurted is set, so repeated contact with one
    // whirlwind does not hurt again.
    if (!std::exchange(windHurted, true))
        setHp(damage);
}

void DiceMonster::doWindMove(Vec2 position)
{
    moveTo(position);
}

void DiceMonster::windOver()
{
    isInWind = false;
    endControl();
}

void DiceMonster::playFireWave(int damage, int targetY)
{
    if (!isControlImmune && !isFrozen && !isInWind)
        startPushBack(targetY);
    setHp(damage);
}

void DiceMonster::clearStatusAndPlayWave(int targetY)
{
    // Both earlier holds are ended first, so that isInFireWave is clear and startPushBack() holds
    // the body afresh. Unlike playFireWave(), this does not ask for control immunity.
    statusTimers.finish(TIMER_FREEZE);
    fireAoyiOver();
    startPushBack(targetY);
}

void DiceMonster::startPushBack(int targetY)
{
    if (isDying())
        return;
    // For a target of 900 and a monster at 650.5 the way is 249. A monster already beyond the
    // target gets 0, and the first step ends its push.
    fireWaveDistance = std::max(0, static_cast<int>(static_cast<float>(targetY) - getPositionY()));
    // A second wave only replaces the distance still to go, as the body is held already.
    if (std::exchange(isInFireWave, true))
        return;
    holdBody();
    breakStatusAfterSkill();
}

// From 300 it moves 60 and leaves 240, then 48 and leaves 192, then 38 and leaves 153. Fractions
// are cut off on both sides, so a step may lose up to one unit. Below 50 the rest goes at once.
void DiceMonster::stepPushBack()
{
    const auto rest = static_cast<float>(fireWaveDistance);
    const float step = rest < PUSH_LAST_STEP ? rest : rest / 5;
    fireWaveDistance = static_cast<int>(rest - step);
    doMove(static_cast<int>(step));
    if (fireWaveDistance < 1)
        fireAoyiOver();
}

// Clears without endControl(), because playIce() and playWind() replace the push with a hold of
// their own.
void DiceMonster::clearPushBack()
{
    isInFireWave = false;
    fireWaveDistance = 0;
}

void DiceMonster::fireAoyiOver()
{
    clearPushBack();
    endControl();
}

void DiceMonster::playRepel(int distance)
{
    if (isControlImmune || isFrozen || isInWind)
        return;
    // How far the monster can rise before its collider's top meets the window's. In a window 1148
    // high, at 1000 with a collider top of 100, a repel of 80 is cut to 48.
    const auto headroom =
        static_cast<int>(GameLayer::winSize.height - getPositionY() - static_cast<float>(colliderTop));
    statusTimers.cancel(TIMER_ATTACK);
    if (const int way = std::min(distance, headroom); way > 0)
        doMove(way);
    // A chanting monster still counts as casting here. It gets its update through breakChant(),
    // chantOver() and releaseOver() instead, so this must come before the chant is broken.
    if (!isCasting)
        updateStatusAfterSkill();
    breakChant();
}

} // namespace pipwall
