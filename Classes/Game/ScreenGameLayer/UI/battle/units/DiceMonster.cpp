// A monster's round of walking and attacking, and what its skeleton's events set off.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"

#include "Game/ScreenGameLayer/UI/MainLayer/SpineModel.h"
#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <string_view>

namespace pipwall {
namespace {

// Drives a monster tick by tick: it walks down to its attack line, then alternates attacks and
// pauses, with bursts of quick attacks for those that have the multi-attack skill. The state and
// the control flags decide whether a tick moves it, while the timers run on regardless. Much of
// the rest is led by the skeleton: events within an animation deal damage or trigger skills, and
// the end of an animation calls the step that follows.
constexpr int TWO_ATTACK_MONSTERS[] = {400004, 400037};
constexpr int SIDE_THROWING_MONSTER = 400002;

} // namespace

Size DiceMonster::getContentSize() const
{
    return monsterSpine->getBoundingBox().size;
}

void DiceMonster::updateAction()
{
    if (++actionFrameCount < FRAMES_PER_TICK)
        return;
    actionFrameCount = 0;

    // Ice and wind stop all movement here, and a fire wave's push-back takes the place of walking.
    // The timers below are updated even so, or a freeze could never run out.
    if (!isFrozen && !isInWind) {
        if (isInFireWave)
            stepPushBack();
        else if (state == MONSTER_STATE_WALKING && !isCasting)
            walk();
    }
    timers.update();
    statusTimers.update();
}

void DiceMonster::beginMove()
{
    // Without this check, a monster killed while appearing could be set walking again and leave
    // the dying state.
    if (isDying())
        return;
    state = MONSTER_STATE_WALKING;
    playWalk();
    startSkillCooldown();
}

void DiceMonster::walk()
{
    // The step is cut to whole points: a speed of 5 slowed by half moves 2, not 2.5.
    doMove(-static_cast<int>(static_cast<float>(speed) * walkRate()));
    if (!isAtAttackLine())
        return;
    state = MONSTER_STATE_ATTACKING;
    playAttack();
    if (skillType == SKILL_MULTI_ATTACK)
        startMultiAtkTimer();
}

bool DiceMonster::isAtAttackLine() const
{
    // The comparison also accepts a step past the line. With an atkTrigger of 100 the monster
    // attacks from 100 points above the wall's line downwards.
    return getPositionY() - static_cast<float>(atkTrigger) <= ATTACK_LINE_Y;
}

void DiceMonster::updateStatusAfterSkill()
{
    if (isDying())
        return;
    // A push-back may have moved the monster off its line, so the position decides, not the
    // earlier state. If it must walk again the burst timer stops, and walk starts it anew on
    // arrival.
    if (isAtAttackLine()) {
        state = MONSTER_STATE_ATTACKING;
        playAttack();
    } else {
        state = MONSTER_STATE_WALKING;
        playWalk();
        stopMultiAtkTimer();
    }
}

std::array<Sprite*, 6> DiceMonster::batchSprites() const
{
    return {hpBarBg, hpBar, shieldBar, shieldIcon, atkPlusIcon, springIcon};
}

void DiceMonster::doMove(int dy)
{
    moveTo(getPosition() + Vec2{0, dy});
}

void DiceMonster::moveTo(Vec2 position)
{
    // The bars and icons are not children of the monster, so they are shifted by the same offset,
    // which must be taken before its own position changes.
    const Vec2 offset = position - getPosition();
    for (Sprite* sprite : batchSprites()) {
        if (sprite)
            sprite->setPosition(sprite->getPosition() + offset);
    }
    setPosition(position);
    setZOrder(depthAt(position.y));
}

void DiceMonster::disappear()
{
    for (Sprite* sprite : batchSprites()) {
        if (sprite)
            sprite->removeFromParent();
    }
    removeFromParent();
}

void DiceMonster::makeAppearEffect()
{
    stretchSkeleton(addPassingEffect(this, "appear_effect", {0, _halfHeight}), {effectWidth, effectHeight});
}

void DiceMonster::animate(const std::string& animation, bool loop)
{
    // Guards the death animation against being replaced; playDie goes round this check by calling
    // restartAnimation itself.
    if (!isDying())
        restartAnimation(monsterSpine, animation, loop);
}

void DiceMonster::appear()
{
    animate("appear", false);
}

void DiceMonster::playWalk()
{
    updateMoveSpeedScale();
    animate("walk", true);
}

void DiceMonster::playRun()
{
    animate("run", true);
}

void DiceMonster::playHold(bool loop)
{
    animate("hold", loop);
}

void DiceMonster::playAttack()
{
    // This must come before the speed is set, or a late attack timer would change the pace of the
    // death animation.
    if (isDying())
        return;
    monsterSpine->setSpeedScale(rageRate * multiAtkSpeed);
    const bool second = std::ranges::count(TWO_ATTACK_MONSTERS, monsterId) > 0 && Random::below(2) == 1;
    animate(second ? "attack2" : "attack", false);
}

void DiceMonster::playDie()
{
    monsterSpine->setSpeedScale(1); // a complete slow would hold it for ever
    restartAnimation(monsterSpine, "die", false);
}

int DiceMonster::getRealAtk() const
{
    // The two bonuses add up rather than multiply: an atk of 100 with rates of 0.5 and 0.25 gives
    // 175.
    return static_cast<int>(static_cast<float>(atk) * (1 + atkPlusRate + atkCountPlusRate));
}

void DiceMonster::attackOver()
{
    playHold(true);
    if (multiAtkCount < 1) {
        // Rage shortens the pause: 2 seconds at a rageRate of 2 become 1. The pause lasts at least
        // one tick.
        const auto ticks = static_cast<int>(atkInterval * BATTLE_TICKS_PER_SECOND / rageRate);
        statusTimers.start(TIMER_ATTACK,
                           {.endFrame = std::max(1, ticks), .endCallback = {this, &DiceMonster::playAttack}});
        return;
    }
    playAttack();
    // With a count of 3, three attacks follow without a pause. The speed is reset only after the
    // last has started, so that one still runs at burst speed, and the cooldown begins anew.
    if (--multiAtkCount == 0) {
        multiAtkSpeed = 1;
        startMultiAtkTimer();
    }
}

void DiceMonster::shoot(int damage, const std::string& fileName, Vec2 offset)
{
    DiceBullet* bullet = DiceBullet::createFromMonster(monsterId, damage, bulletSpeed, fileName);
    bullet->moveTo(getPosition() + offset);
    battleLayer->makeBullet(bullet);
}

void DiceMonster::startMultiAtkTimer()
{
    statusTimers.start(TIMER_MULTI_ATTACK, {.endFrame = skillCd * BATTLE_TICKS_PER_SECOND,
                                            .endCallback = {this, &DiceMonster::doMultiAtk}});
}

void DiceMonster::doMultiAtk()
{
    // Only sets the burst up; attackOver plays it. If an attack is pending in its pause, that one
    // already runs at the new speed and the counted ones come after it.
    multiAtkSpeed = skillEffect[0].asFloat();
    multiAtkCount = effect(1);
}

void DiceMonster::stopMultiAtkTimer()
{
    multiAtkCount = 0;
    multiAtkSpeed = 1;
    statusTimers.cancel(TIMER_MULTI_ATTACK);
}

void DiceMonster::keyFrameTrigger(SpineModel*, const std::string& event, int intValue, float floatValue,
                                  const std::string& text)
{
    if (event == "jinzhan_hit") {
        battleLayer->setHp(getRealAtk());
    } else if (event == "fire") {
        const bool fromSide = atkType == ATTACK_SPRITE_SHOT && monsterId == SIDE_THROWING_MONSTER;
        shoot(getRealAtk(), DiceBullet::DEFAULT_FILE, {fromSide ? getWidth() / 2 : 0, 0});
    } else if (event == "400038_fire") {
        // Here the event itself brings the bullet's file and offset, and the damage is the plain
        // atk without the bonuses of getRealAtk.
        shoot(atk, text, {intValue, floatValue});
    } else if (event == "xiaoguaiSkill_trigger") {
        dealCommonSkillTrigger(intValue);
    } else if (event == "chant_trigger") {
        doChantTirgger();
    }
}

void DiceMonster::aniOver(SpineModel*, const std::string& animation)
{
    static constexpr std::pair<std::string_view, void (DiceMonster::*)()> SEQUELS[] = {
        {"appear", &DiceMonster::beginMove},
        {"attack", &DiceMonster::attackOver},
        {"attack2", &DiceMonster::attackOver},
        {"xiaoguai_skill", &DiceMonster::dealCommonSkillOver},
        {"skill_qianyao", &DiceMonster::playSkillLast},
        {"skill_shifang", &DiceMonster::releaseOver},
        {"die", &DiceMonster::dieOver},
    };
    // Animations without an entry, such as the looping walk and hold, end without consequence.
    for (const auto& [name, sequel] : SEQUELS) {
        if (name == animation)
            return (this->*sequel)();
    }
}

} // namespace pipwall
