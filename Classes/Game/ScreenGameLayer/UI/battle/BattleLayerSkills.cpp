// What a monster's skill does to other monsters, to the mages and to the wall.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

namespace pipwall {
namespace {

// The id is worked out from the master, so liftBlocks can find the timer again without a stored
// handle.
int skillBlockTimerId(const DiceMaster* master)
{
    return master->getMasterIndex();
}

int atkBlockTimerId(const DiceMaster* master)
{
    return master->getMasterIndex() * 10;
}

} // namespace

// Returns a fresh list, so callers may sort it or erase from it without disturbing monsters, as
// makeLightChain does. The pointers do not own their monsters and should not be kept beyond the
// frame.
std::vector<DiceMonster*> BattleLayer::targetableMonsters() const
{
    std::vector<DiceMonster*> found;
    found.reserve(monsters.size());
    for (DiceMonster* monster : monsters) {
        if (monster->isTargetable())
            found.push_back(monster);
    }
    return found;
}

// Touching is enough: a monster counts as soon as its collider overlaps the area, even if its
// centre lies outside.
std::vector<DiceMonster*> BattleLayer::monstersIn(const Rect& area) const
{
    std::vector<DiceMonster*> found = targetableMonsters();
    std::erase_if(found, [&area](const DiceMonster* monster) { return !monster->getColliderRect().intersects(area); });
    return found;
}

void BattleLayer::monsterAoeRage(const Rect& area, float rate, float seconds)
{
    for (DiceMonster* monster : monstersIn(area)) {
        // Bosses are left out of rage and of the attack bonus below, whereas shields, health
        // limits and healing reach them too.
        if (!monster->getIsBoss())
            monster->playRage(rate, seconds);
    }
}

void BattleLayer::monsterAtkPlus(const Rect& area, float rate, float seconds)
{
    for (DiceMonster* monster : monstersIn(area)) {
        if (!monster->getIsBoss())
            monster->playAtkPlus(rate, seconds);
    }
}

void BattleLayer::monsterAddHpShiled(const Rect& area, int percent)
{
    for (DiceMonster* monster : monstersIn(area))
        monster->addHpShield(percent);
}

void BattleLayer::monsterAddHpLimit(const Rect& area, int percent)
{
    for (DiceMonster* monster : monstersIn(area))
        monster->addHpLimit(percent);
}

void BattleLayer::checkPeaceRange(const Rect& area, int percent)
{
    for (DiceMonster* monster : monstersIn(area))
        monster->doAddHpWithRate(percent);
}

// Heals like checkPeaceRange but ignores position, so every targetable monster gets its share.
void BattleLayer::allMonsterAddHp(int percent)
{
    for (DiceMonster* monster : targetableMonsters())
        monster->doAddHpWithRate(percent);
}

SpineModel* BattleLayer::makePeaceEffect(const std::string& skeletonName, Vec2 position, int seconds)
{
    SpineModel* effect = addSkeleton(monsterLayer, skeletonName, "play", Play::Loop, position);
    // The effect removes itself when the time is up, so the returned pointer is good only until
    // then.
    removeAfter(effect, static_cast<float>(seconds));
    return effect;
}

DiceMaster* BattleLayer::randomMaster() const
{
    // Draws a column from 0 to BOARD_SIZE - 1. The callers use the result without a null check, so
    // every column must have a master.
    return getMaster(Random::below(BOARD_SIZE));
}

void BattleLayer::makeEffectOnMaster(const std::string& skeletonName, int skillType, int percent)
{
    addPassingEffect(this, skeletonName, randomMaster()->getPosition(), Z_MASTERS);
    // The effect plays for any skill, but only a drain costs health. It is measured against the
    // wall's full health and not what is left: 25 percent of 2000 takes 500, however damaged the
    // wall is.
    if (skillType == SKILL_DRAIN)
        setHp(static_cast<int>(static_cast<float>(wallHpMax) * fractionOf(percent)));
}

void BattleLayer::blockMasterAtk(const std::string& skeletonName, Vec2 from, int seconds)
{
    DiceMaster* master = randomMaster();
    // Aims half the master's height above its position.
    const Vec2 chest = master->getPosition() + Vec2{0, master->getMasterHeigh() / 2};
    // The block begins when the skeleton arrives after half a second, not when the skill is cast.
    // The skeleton then stays on the master for the length of the block. The lambda copies master
    // and seconds because it runs long after this method has returned.
    addSkeleton(this, skeletonName, "fly", Play::Loop, from, Z_MASTERS)
        ->runAction(act::sequence(act::moveTo(0.5f, chest),
                                  act::call({this, [this, master, seconds] { doBlockMasterAtk(master, seconds); }}),
                                  act::delay(static_cast<float>(seconds)), act::removeSelf()));
}

void BattleLayer::doBlockMasterAtk(DiceMaster* master, int seconds)
{
    master->blockAtk();
    // The timer carries the master's column as a plain number, and blockMasterAtkOver looks the
    // master up again from it.
    timerMap.start(atkBlockTimerId(master), {.endFrame = timerLength(static_cast<float>(seconds)),
                                             .endCallback = {this, &BattleLayer::blockMasterAtkOver},
                                             .intArg = master->getCoordinateX()});
}

void BattleLayer::blockMasterAtkOver(int column)
{
    getMaster(column)->blockAtkOver();
}

void BattleLayer::blockMasterSkill(int seconds)
{
    DiceMaster* master = randomMaster();
    // Nothing flies here, so the skill is blocked at once. The end works as for attacks: a timer
    // hands the column to blockMasterSkillOver.
    master->blockSkill();
    timerMap.start(skillBlockTimerId(master), {.endFrame = timerLength(static_cast<float>(seconds)),
                                               .endCallback = {this, &BattleLayer::blockMasterSkillOver},
                                               .intArg = master->getCoordinateX()});
}

void BattleLayer::blockMasterSkillOver(int column)
{
    getMaster(column)->blockSkillOver();
}

void BattleLayer::liftBlocks(const DiceMaster* master)
{
    // Both blocks are ended through their timers, so the ids must be the ones that
    // blockMasterSkill and doBlockMasterAtk started them with.
    timerMap.finish(skillBlockTimerId(master));
    timerMap.finish(atkBlockTimerId(master));
}

} // namespace pipwall
