// The mage's stats, power, stances and blocks.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrString.h"
#include "framework/widgets/ZrProgressBar.h"

#include <algorithm>

namespace pipwall {
namespace {

// Builds a mage from his config row and the player's model, then runs his cycle of charging and
// attacking. An attack adds power, remembers the pips and element and starts an animation; the
// shot leaves later, at the key frame, and is made from those remembered values. When the
// animation ends, the idle pose that fits his power follows. The power, the two block flags and
// the skill button are shared state, so a change to one has to keep the others in step.
constexpr int MASTER_Y = 979;

} // namespace

DiceMaster* DiceMaster::create(int masterId, int masterIndex, int column, BattleLayer* battle)
{
    return createObject<DiceMaster>(masterId, masterIndex, column, battle);
}

// The order matters: calGrayDamage needs the stats and asks the battle for its map buff, and
// makeContent builds the power bar from maxPower and masterType.
bool DiceMaster::init(int id, int index, int column, BattleLayer* owner)
{
    masterId = id;
    masterIndex = index;
    coordinateX = column;
    battle = owner;
    readStats();
    calGrayDamage();
    makeContent();
    setPosition({columnX(column), MASTER_Y});
    return true;
}

void DiceMaster::readStats()
{
    const GameModel* model = GameModel::shared();
    const JsonView row = GameStatic::shared()->getMagicianCfg(masterIndex);
    masterLevel = model->getMasterLevel(masterId);
    masterType = row["elementType"].asInt();
    masterHeigh = static_cast<float>(row["height"].asInt());
    atkBase = row["atkBase"].asInt();
    atkGrowth = row["atkGrowth"].asFloat();
    maxPower = row["maxPower"].asInt();
    if (masterType == ELEMENT_FIRE)
        ringAtkRate = model->getRingEquipEffect(RING_FIRE, 1);

    // Growth counts from level 1, where it adds nothing. An equipped value of 100 with an hpGrowth
    // of 0.5 gives 100 * (1 + 0.5 * 2) = 200 at level 3; any fraction is dropped.
    const float equipped = row["hpBase"].asFloat() * bonusFactor(model->getEquipEffect(masterType, EQUIP_EFFECT_HP));
    hp = static_cast<int>(equipped * (1 + row["hpGrowth"].asDouble() * (masterLevel - 1)));
}

void DiceMaster::makeContent()
{
    powerBar = makePlainBar(ZrFormat("%d_master_power_di.png", masterType), ZrFormat("%d_master_power.png", masterType),
                            maxPower);
    addChild(powerBar);

    skeleton = makeSkeleton(ZrStringFromInteger(masterIndex));
    skeleton->setCompleteListener({this, &DiceMaster::aniOver});
    skeleton->setEventListener({this, &DiceMaster::keyFrameTrigger});
    addChild(skeleton);
    stayNormal();

    skillBtn = ZrButton::buttonWithSize({158, getHeight()}, 0, {this, &DiceMaster::attackWithSkill});
    skillBtn->setTouchEnabled(false);
    place(this, anchored(ANCHOR_BOTTOM, skillBtn.get()), {0, -30});
}

Size DiceMaster::getContentSize() const
{
    return skeleton->getBoundingBox().size;
}

void DiceMaster::attack(int pips, int element)
{
    if (atkBlocked || !battle->hasLiveTarget())
        return;
    // With a powerBase of 10, a powerRate of 0.5 and 3 pips, a die of his own element gives 10 * 3
    // * 1.5 = 45 and another element 30. From 80 of 100 the cap stops the 45 at 100.
    const float ownElement = element == masterType ? 1 + gameConfig("powerRate").asFloat() : 1;
    const float gain = static_cast<float>(gameConfig("powerBase").asInt() * pips) * ownElement;
    showPower(std::min(maxPower, static_cast<int>(static_cast<float>(power) + gain)));
    lastPips = pips;
    lastElement = element;

    // The power is already raised here, so the very shot that fills the bar plays the crazy
    // attack.
    if (!isCrazy()) {
        attackNormal();
        return;
    }
    attackCrazy();
    // While the skill is blocked the button stays off; blockSkillOver turns it on if the power is
    // full by then.
    if (!skillBlocked)
        skillBtn->setTouchEnabled(true);
}

void DiceMaster::attackWithSkill()
{
    makeZeroPower();
    battle->doAoyiPre(masterId);
    ZrSound::shared()->playEffect(skillSound(masterType, SkillSound::Cry));
}

void DiceMaster::showPower(int value)
{
    power = value;
    powerBar->setProgress(power);
}

void DiceMaster::makeZeroPower()
{
    showPower(0);
    stayNormal();
    skillBtn->setTouchEnabled(false);
}

void DiceMaster::makeFullPower()
{
    showPower(maxPower);
    stayCrazy();
    skillBtn->setTouchEnabled(true);
}

void DiceMaster::blockSkill()
{
    skillBlocked = true;
    if (blockSprite)
        return;
    blockSprite = addSprite(this, "block.png", {0, masterHeigh + 30});
    skillBtn->setTouchEnabled(false);
}

void DiceMaster::blockSkillOver()
{
    skillBlocked = false;
    discard(blockSprite);
    if (isCrazy())
        skillBtn->setTouchEnabled(true);
}

void DiceMaster::blockAtk()
{
    atkBlocked = true;
    if (!atkLockSkeleton)
        atkLockSkeleton = addSkeleton(this, "lockAtkEffect", "play", Play::Loop, {0, -50});
}

void DiceMaster::blockAtkOver()
{
    atkBlocked = false;
    discard(atkLockSkeleton);
}

void DiceMaster::setSpeedUp(float scale)
{
    skeleton->setSpeedScale(scale);
}

void DiceMaster::stayNormal()
{
    restartAnimation(skeleton, "hold", true);
}

void DiceMaster::attackNormal()
{
    restartAnimation(skeleton, "attack", false);
}

void DiceMaster::stayCrazy()
{
    skeleton->playAnimation(0, "hold2", true);
}

void DiceMaster::attackCrazy()
{
    skeleton->playAnimation(0, "attack2", false);
}

void DiceMaster::aniOver(SpineModel*, const std::string& animation)
{
    // The crazy attack returns to the crazy pose without asking for the power, because
    // makeZeroPower has already replaced that animation with the normal pose.
    if (animation == "attack2" || (animation == "attack" && isCrazy()))
        stayCrazy();
    else if (animation == "attack")
        stayNormal();
}

} // namespace pipwall
