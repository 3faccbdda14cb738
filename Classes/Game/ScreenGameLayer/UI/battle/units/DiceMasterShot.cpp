// The mage's shot: its damage, its bullets and what they aim at. All arithmetic is in single precision.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"

#include "Game/ScreenGameLayer/UI/MainLayer/SpineModel.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

// Turns the pips and element remembered by the last attack into bullets when the animation reaches
// its key frame. Each bullet gets its damage from the die's config row or, for an empty cell, from
// the battle's gray damage; it is then placed above the mage's column, given a target and handed
// to the battle. The mage's own gray damage is worked out beforehand, during init, from the same
// base formula as a coloured shot.
float levelFactor(float growth, int level)
{
    return 1 + growth * static_cast<float>(level - 1);
}

int talentPercent(int element)
{
    return GameModel::shared()->getTalentEffect(element, TALENT_ATK_PERCENT).asInt();
}

} // namespace

// Adds two parts that grow separately: the mage's attack by his own level and equipment, and the
// die's by the level of its element. With both growths at 0.5, an equipped 100 at level 3 and a
// die's 20 at level 1 give 200 + 20 = 220.
float DiceMaster::baseDamage(JsonView diceRow, int element) const
{
    const GameModel* model = GameModel::shared();
    const float equipped =
        static_cast<float>(atkBase) * bonusFactor(model->getEquipEffect(masterType, EQUIP_EFFECT_ATK));
    return equipped * levelFactor(atkGrowth, masterLevel) +
           diceRow["atkBase"].asFloat() * levelFactor(diceRow["atkGrowth"].asFloat(), model->getDiceLevel(element));
}

int DiceMaster::diceDamage(JsonView diceRow) const
{
    float damage = baseDamage(diceRow, lastElement);
    if (lastElement == masterType) {
        // The bonus grows with the pips: a rate of 0.5 and 2 pips double the damage. The ring
        // counts only inside this branch.
        const float ownElement = 1 + gameConfig("elementBuffRate").asFloat() * static_cast<float>(lastPips);
        damage = damage * ownElement * bonusFactor(ringAtkRate);
    }
    return static_cast<int>(damage * fractionOf(talentPercent(lastElement)) *
                            bonusFactor(battle->getMapDamageBuff(lastElement)) * bonusFactor(atkBuffRate));
}

// Reckons with a one-pip die of his own element. A onePip of 200, a talent of 150 percent, a map
// factor of 1 and a gray rate of 0.5 give 150. The talent scales the whole, so 0 percent would
// leave nothing. Buffs from addAtkBuffRate do not enter.
void DiceMaster::calGrayDamage()
{
    const float onePip = baseDamage(GameStatic::shared()->getDiceCfg(masterType, 1), masterType) *
                         (1 + gameConfig("elementBuffRate").asFloat()) * bonusFactor(ringAtkRate);
    grayDiceDamage =
        static_cast<int>(onePip * static_cast<float>(talentPercent(masterType)) / 100 *
                         bonusFactor(battle->getMapDamageBuff(masterType)) * gameConfig("grayDamageRate").asFloat());
}

void DiceMaster::keyFrameTrigger(SpineModel*, const std::string& event)
{
    // The target is checked again because the last monster may have died since attack started the
    // animation.
    if (event != "fire_normal" || !battle->hasLiveTarget())
        return;
    DiceBullet* first = makeShot();
    launch(first, 0, mainTarget());

    // Extra bullets fan out: left, right, further left, further right.
    const int extras = battle->getExtraBulletCount(lastElement);
    for (int i = 0; i < extras; ++i) {
        // For i from 0 to 3 the places are -1, 1, -2 and 2, in steps of the first bullet's scaled
        // width.
        const int place = (i % 2 == 0 ? -1 : 1) * (i / 2 + 1);
        launch(makeShot(), static_cast<float>(place) * first->getWidth() * first->getBulletScale(), extraTarget(i));
    }
}

DiceBullet* DiceMaster::makeShot() const
{
    if (lastElement == ELEMENT_NONE) {
        const JsonView info = gameConfig("grayBulletInfo");
        return DiceBullet::createFromMaster(battle->getGrayDiceDamage(), ATTACK_PLAIN, info, info[1].asInt(), lastPips,
                                            ELEMENT_NONE);
    }
    const JsonView row = GameStatic::shared()->getDiceCfg(lastElement, lastPips);
    return DiceBullet::createFromMaster(diceDamage(row), row["atkType"].asInt(), row["atkEffect"],
                                        row["bulletSpeed"].asInt(), lastPips, lastElement);
}

// Thunder finishes off the weakest; wind interrupts whoever is chanting.
DiceMonster* DiceMaster::mainTarget() const
{
    if (lastElement == ELEMENT_THUNDER)
        return battle->getHpLeastMonster();
    return lastElement == ELEMENT_WIND ? battle->getInChantMonster() : nullptr;
}

// The result may still be null; launch then falls back on the battle's own target.
DiceMonster* DiceMaster::extraTarget(int index) const
{
    DiceMonster* chanting = lastElement == ELEMENT_WIND ? battle->geTRandomMonsterInChant(index) : nullptr;
    return chanting ? chanting : battle->getRandomMonsterToHit();
}

// A bullet with no target of its own goes for the foremost monster.
void DiceMaster::launch(DiceBullet* bullet, float offsetX, DiceMonster* target)
{
    bullet->moveTo({getPositionX() + offsetX, ATTACK_LINE_Y});
    bullet->setBulletSound(gameConfig("diceBulletSound")[lastElement]);
    bullet->setTargetMonster(target ? target : battle->getTargetMonster());
    battle->makeBullet(bullet);
}

} // namespace pipwall
