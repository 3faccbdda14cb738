// What each monster skill does. MonsterSkill.h gives the layout of their numbers.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace pipwall {
namespace {

// Area buffs pass over bosses. A boss's cast is known by the size that its animation reports, and buffs him as well.
constexpr int BOSS_RAGE_SIZE = 940;
constexpr int BOSS_ATK_PLUS_SIZE = 840;

// Value of entry 3 in a summoner's numbers that asks for the calling effect.
constexpr int SUMMON_WITH_EFFECT = 2;

} // namespace

// Finds the method for the monster's skill in a table. Casting code calls this at each moment of a
// cast or chant, whatever the skill, and a moment without a matching row does nothing. Traits such
// as giant or swift have no row, since they are applied at setup. A new active skill needs a row
// with the right moment.
void DiceMonster::applySkill(SkillMoment moment)
{
    struct Skill {
        MonsterSkillType type;
        SkillMoment moment;
        void (DiceMonster::*perform)();
    };
    static constexpr Skill SKILLS[] = {
        {SKILL_RAGE, SkillMoment::CastTrigger, &DiceMonster::spreadRage},
        {SKILL_SHIELD, SkillMoment::CastTrigger, &DiceMonster::spreadShield},
        {SKILL_ATK_PLUS, SkillMoment::CastTrigger, &DiceMonster::spreadAtkPlus},
        {SKILL_HP_LIMIT, SkillMoment::CastTrigger, &DiceMonster::spreadHpLimit},
        {SKILL_SACRIFICE, SkillMoment::CastTrigger, &DiceMonster::sacrifice},
        {SKILL_SPRINT, SkillMoment::CastEnd, &DiceMonster::sprint},
        {SKILL_INVINCIBLE, SkillMoment::CastEnd, &DiceMonster::becomeInvincible},
        {SKILL_PACK_ATK, SkillMoment::CastEnd, &DiceMonster::drawOnPack},
        {SKILL_SUMMON, SkillMoment::ChantPeriod, &DiceMonster::doCallMonster},
        {SKILL_STEADFAST_SUMMON, SkillMoment::ChantPeriod, &DiceMonster::doCallMonster},
        {SKILL_SELF_HEAL, SkillMoment::ChantPeriod, &DiceMonster::healSelf},
        {SKILL_BLOCK_ATTACK, SkillMoment::ChantPeriod, &DiceMonster::blockMasterAttack},
        {SKILL_AREA_HEAL, SkillMoment::ChantPeriod, &DiceMonster::healArea},
        {SKILL_DRAIN, SkillMoment::Release, &DiceMonster::drainWall},
        {SKILL_BLOCK_ULTIMATE, SkillMoment::Release, &DiceMonster::blockMasterUltimate},
        {SKILL_SPRING, SkillMoment::Release, &DiceMonster::openSpring},
        {SKILL_FIELD_HEAL, SkillMoment::Release, &DiceMonster::healField},
        {SKILL_SIEGE_SHOT, SkillMoment::Release, &DiceMonster::fireSiegeShot},
    };
    for (const Skill& skill : SKILLS) {
        if (skill.type == skillType && skill.moment == moment)
            (this->*skill.perform)();
    }
}

// A fixed area from the skill table, unlike rage and attack bonus, whose size comes from the
// animation through _castSize.
Rect DiceMonster::triggerArea(Vec2 center) const
{
    return areaAround(center, skillTrigger[0].asInt(), skillTrigger[1].asInt());
}

void DiceMonster::spreadRage()
{
    const float rate = fractionOf(effect(0));
    const float seconds = skillEffect[1].asFloat();
    battleLayer->monsterAoeRage(areaAround(getBodyCenter(), _castSize, _castSize), rate, seconds);
    if (_castSize == BOSS_RAGE_SIZE)
        playRage(rate, seconds);
}

void DiceMonster::spreadAtkPlus()
{
    const float rate = fractionOf(effect(0));
    const float seconds = skillEffect[1].asFloat();
    battleLayer->monsterAtkPlus(areaAround(getBodyCenter(), _castSize, _castSize), rate, seconds);
    if (_castSize == BOSS_ATK_PLUS_SIZE)
        playAtkPlus(rate, seconds);
}

void DiceMonster::spreadShield()
{
    battleLayer->monsterAddHpShiled(triggerArea(getBodyCenter()), effect(0));
}

void DiceMonster::spreadHpLimit()
{
    battleLayer->monsterAddHpLimit(triggerArea(getBodyCenter()), effect(0));
}

void DiceMonster::sacrifice()
{
    // The boss may have died or recovered since the cast began, and getHpLeastBoss() may then
    // return null.
    if (!canSacrifice())
        return;
    // Never more than the monster has left: with 30 of 200 hit points and a share of 25 percent,
    // it gives 30 instead of 50.
    const int amount = std::min(hp, percentOf(hpMax, effect(0)));
    // Paid as ordinary damage, so a shield absorbs it first, and giving the last hit points kills
    // the monster.
    setHp(amount);
    battleLayer->getHpLeastBoss()->doAddHp(amount);
}

void DiceMonster::sprint()
{
    speedUpRate = fractionOf(effect(0));
    // The rate must be set before this, so that the walking animation already runs at the new
    // pace.
    updateMoveSpeedScale();
    playRun();
    startStatus(TIMER_SPEED_UP, skillEffect[1].asFloat(), &DiceMonster::speedUpOver);
}

void DiceMonster::speedUpOver()
{
    speedUpRate = 0;
    // A sprint may also be ended by a freeze, a whirlwind or a dispel. A monster that is held,
    // casting or no longer walking must then be left as it is.
    if (!inSkillControl() && !isCasting && state == MONSTER_STATE_WALKING)
        updateStatusAfterSkill();
}

void DiceMonster::becomeInvincible()
{
    isInvincible = true;
    startStatus(TIMER_INVINCIBLE, skillEffect[0].asFloat(), &DiceMonster::invincibleOver);
    // A renewed cast while the effect still shows extends the time but adds no second skeleton.
    if (!invincibleEffect)
        invincibleEffect = addSkeleton(this, skillSpineName, "play", Play::Loop, {0, _hitRect.minY()});
}

void DiceMonster::invincibleOver()
{
    isInvincible = false;
    discard(invincibleEffect);
}

void DiceMonster::drawOnPack()
{
    // Replaced and not added to at each cast, so the bonus follows the present count: four
    // matching monsters at 10 percent each give 40 percent.
    atkCountPlusRate = fractionOf(battleLayer->getNeedMonstersCount(skillEffect[1]) * effect(0));
    showIcon(atkPlusIcon, "atkBuff.png");
}

void DiceMonster::doCallMonster()
{
    // For summoners skillSpineName is the key of a configuration entry that holds the group to
    // call, not a skeleton.
    const JsonView group = gameConfig(skillSpineName);
    for (int i = 0; i < effect(1); ++i) {
        // Even numbers go to the right and odd ones to the left. For a body 120 wide they land 11
        // to 60 from the middle, so several called at once do not all stand on one spot.
        const float aside = getWidth() / 2 - static_cast<float>(Random::below(50));
        const Vec2 offset{i % 2 == 0 ? aside : -aside, hpBarOffsetY - Random::below(100)};
        battleLayer->makeCallMonster(group, getPosition() + offset, effect(3) == SUMMON_WITH_EFFECT);
    }
}

void DiceMonster::healSelf()
{
    // Entry 1, because entry 0 holds the period of the chant.
    doAddHpWithRate(effect(1));
}

void DiceMonster::blockMasterAttack()
{
    battleLayer->blockMasterAtk(skillSpineName, getPosition() + Vec2{0, 328}, effect(3));
}

void DiceMonster::healArea()
{
    // Centred on the monster's origin and not on its body, to match the ring that playSkillLast()
    // places there.
    battleLayer->checkPeaceRange(triggerArea(getPosition()), effect(1));
}

void DiceMonster::drainWall()
{
    // Entry 2 is the monster's own gain and entry 1 the effect on the master. Entry 0 is the
    // length of the chant, as in the other release skills.
    doAddHpWithRate(effect(2));
    battleLayer->makeEffectOnMaster(skillSpineName, SKILL_DRAIN, effect(1));
}

void DiceMonster::blockMasterUltimate()
{
    battleLayer->blockMasterSkill(effect(1));
}

void DiceMonster::openSpring()
{
    // Entry 3 is the duration, entry 1 the interval and entry 2 the share healed. The amount is
    // fixed when the spring opens: 5 percent of 1000 stays 50 a tick even if hpMax rises later.
    // intArg carries it to doAddHp().
    statusTimers.start(TIMER_SPRING, {.endFrame = timerLength(skillEffect[3].asFloat()),
                                      .tickCallback = {this, &DiceMonster::doAddHp},
                                      .endCallback = {this, &DiceMonster::springOver},
                                      .interval = skillEffect[1].asFloat(),
                                      .intArg = percentOf(hpMax, effect(2))});
    showIcon(springIcon, "springBuff.png");
}

void DiceMonster::springOver()
{
    discard(springIcon);
}

void DiceMonster::healField()
{
    battleLayer->allMonsterAddHp(effect(1));
}

void DiceMonster::fireSiegeShot()
{
    // The damage is a share of the wall's full hit points, so neither the monster's attack nor the
    // wall's present state matters.
    shoot(percentOf(battleLayer->getWallHpMax(), effect(1)), skillSpineName, {});
}

} // namespace pipwall
