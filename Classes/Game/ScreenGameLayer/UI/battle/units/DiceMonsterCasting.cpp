// The cycle of a monster's skill: cool-down, then a cast, or a wind-up, a chant and perhaps a release.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {
namespace {

// Both the interval of the chant timer and the time that updateChantProgress() adds in each tick.
// The two must stay equal, or chantElapsed drifts from the real time.
constexpr float CHANT_STEP_SECONDS = 0.5f;

} // namespace

bool DiceMonster::isChanter() const
{
    return skillMode == MONSTER_SKILL_MODE_CHANT || skillMode == MONSTER_SKILL_MODE_CHANT_RELEASE;
}

// Modes other than cast and chant start no timer, so such a monster never reaches doCommonSkill()
// or doChantSkill() from here.
void DiceMonster::startSkillCooldown()
{
    const int ticks = skillCd * BATTLE_TICKS_PER_SECOND;
    if (skillMode == MONSTER_SKILL_MODE_CAST)
        statusTimers.start(TIMER_CAST_COOLDOWN,
                           {.endFrame = ticks, .endCallback = {this, &DiceMonster::doCommonSkill}});
    else if (isChanter())
        statusTimers.start(TIMER_CHANT_COOLDOWN,
                           {.endFrame = ticks, .endCallback = {this, &DiceMonster::doChantSkill}});
}

void DiceMonster::stopSkillTimer()
{
    for (const StatusTimer key : {TIMER_CAST_COOLDOWN, TIMER_SPEED_UP, TIMER_CHANT_COOLDOWN, TIMER_CHANT})
        statusTimers.cancel(key);
    // The ring is discarded here as well as in chantOver(), since the chant's own timer is
    // cancelled above.
    statusTimers.finish(TIMER_SPRING);
    discard(peaceEffect);
}

// Common entry of casts and chants. A held monster only notes the wish in isSkillDelayed, and
// endControl() takes it up later. Otherwise isCasting stays set until the cast or chant ends,
// which keeps others from calling updateStatusAfterSkill() in between.
void DiceMonster::beginCasting(const std::string& animation)
{
    if (inSkillControl()) {
        isSkillDelayed = true;
        return;
    }
    isCasting = true;
    statusTimers.cancel(TIMER_ATTACK);
    animate(animation, false);
}

void DiceMonster::playDelaySkill()
{
    // Cleared before the new attempt, because beginCasting() may set it again.
    isSkillDelayed = false;
    if (isChanter())
        doChantSkill();
    else
        doCommonSkill();
}

// Asked twice: before the cast, and again in sacrifice(), since the boss may have died or been
// healed meanwhile.
bool DiceMonster::canSacrifice() const
{
    const DiceMonster* boss = battleLayer->getHpLeastBoss();
    return boss && !boss->isDying() && boss->hp < boss->hpMax;
}

void DiceMonster::doCommonSkill()
{
    // A sprint starts only out of a walk. In another state the call ends without a cast.
    if (skillType == SKILL_SPRINT && state != MONSTER_STATE_WALKING)
        return;
    // With no wounded boss to help, the monster waits for another cool-down instead of casting in
    // vain.
    if (skillType == SKILL_SACRIFICE && !canSacrifice())
        startSkillCooldown();
    else
        beginCasting("xiaoguai_skill");
}

void DiceMonster::dealCommonSkillTrigger(int size)
{
    // Kept in a field because the skill methods in the table of applySkill() take no arguments.
    _castSize = size;
    applySkill(SkillMoment::CastTrigger);
}

void DiceMonster::dealCommonSkillOver()
{
    isCasting = false;
    // The cool-down counts from the end of the cast, not from its start.
    startSkillCooldown();
    applySkill(SkillMoment::CastEnd);
    if (skillType != SKILL_SPRINT) // a sprinter is running already
        updateStatusAfterSkill();
}

void DiceMonster::doChantSkill()
{
    beginCasting("skill_qianyao");
}

// A chant's bar runs down, and that of a chant before a release fills up.
void DiceMonster::playSkillLast()
{
    animate("skill_last", true);
    const bool runsDown = skillMode == MONSTER_SKILL_MODE_CHANT;
    // A plain chant has its period in entry 0 and its length in entry 2. A chant before a release
    // has its length in entry 0.
    chantTime = skillEffect[runsDown ? 2 : 0].asFloat();
    chantElapsed = 0;

    discard(chantBar);
    chantBar = makePlainBar("hp_barBg.png", "mp_bar.png", chantTime);
    chantBar->setProgress(runsDown ? chantTime : 0);
    chantBar->setPosition({0, hpBarOffsetY - 20});
    addChild(chantBar);
    if (skillType == SKILL_AREA_HEAL)
        peaceEffect = battleLayer->makePeaceEffect(skillSpineName, getPosition(), static_cast<int>(chantTime));

    BattleTimer& chant = statusTimers.start(TIMER_CHANT, {.endFrame = timerLength(chantTime),
                                                          .tickCallback = {this, &DiceMonster::updateChantProgress},
                                                          .endCallback = {this, &DiceMonster::chantOver},
                                                          .interval = CHANT_STEP_SECONDS});
    // The reason handed to chantOver(), preset to the normal end. breakChant() overwrites it when
    // the chant is cut short.
    chant.intArg = CHANT_FINISHED;
}

void DiceMonster::updateChantProgress()
{
    chantElapsed += CHANT_STEP_SECONDS;
    if (skillMode != MONSTER_SKILL_MODE_CHANT) {
        chantBar->setProgress(chantElapsed);
        return;
    }
    chantBar->setProgress(chantBar->getProgress() - CHANT_STEP_SECONDS);
    // With a period of 2 seconds the skill works on every fourth step. The count restarts from
    // zero, so a period of 0.7 is rounded up to two steps, or 1 second.
    if (chantElapsed >= skillEffect[0].asFloat()) {
        chantElapsed = 0;
        applySkill(SkillMoment::ChantPeriod);
    }
}

void DiceMonster::breakChant()
{
    if (BattleTimer* chant = statusTimers.find(TIMER_CHANT)) {
        // The reason must be in place before the timer stops, as chantOver() reads it. With no
        // chant running, nothing happens.
        chant->intArg = CHANT_BROKEN;
        chant->stopTimer(true);
    }
}

// A ring that outlived its chant would promise heals that no longer come.
void DiceMonster::chantOver(int reason)
{
    discard(chantBar);
    discard(peaceEffect);
    chantElapsed = 0;
    startSkillCooldown();
    // Only a completed chant goes on to the release animation, during which isCasting stays set. A
    // broken one, or one without a release, ends at once.
    if (reason == CHANT_FINISHED && skillMode == MONSTER_SKILL_MODE_CHANT_RELEASE)
        animate("skill_shifang", false);
    else
        releaseOver();
}

void DiceMonster::doChantTirgger()
{
    applySkill(SkillMoment::Release);
}

void DiceMonster::releaseOver()
{
    isCasting = false;
    // A chant broken by a freeze or whirlwind must not set the body moving again. endControl()
    // updates it when the hold ends.
    if (!inSkillControl())
        updateStatusAfterSkill();
}

} // namespace pipwall
