/*
 * Holds the state, look and aim of one projectile, while its owner drives it frame by frame. The
 * owner asks getAngle() for the direction, calls moveTo(), and on a hit calls playBoom() or, for a
 * sprite shot, toDisappear(). The state goes from flying through boom to done, and disappear()
 * then takes the bullet off the field. A shot is drawn either by a skeleton, which is a child of
 * this node, or by a sprite, which is not and must be moved and discarded separately.
 */
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "engine/actions/Actions.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrGeometry.h"

namespace pipwall {

DiceBullet* DiceBullet::createFromMaster(int atk, int atkType, JsonView atkEffect, int speed, int diceNum, int element)
{
    auto* bullet = makeAutoreleased<DiceBullet>();
    bullet->atk = atk;
    bullet->speed = speed;
    bullet->initFromMaster(atkType, atkEffect, diceNum, element);
    return bullet;
}

DiceBullet* DiceBullet::createFromMonster(int monsterId, int atk, int speed, const std::string& fileName)
{
    auto* bullet = makeAutoreleased<DiceBullet>();
    bullet->atk = atk;
    bullet->speed = speed;
    bullet->initFromMonster(monsterId, fileName);
    return bullet;
}

void DiceBullet::initFromMaster(int type, JsonView effect, int pips, int element)
{
    const GameModel* model = GameModel::shared();
    bulletFrom = BULLET_FROM_MASTER;
    atkType = type;
    atkEffect = effect;
    diceNum = pips;
    atkFileName = model->getDiceShap(element);
    bulletScale = effect[0].asFloat();

    // A twist flies as a bare thorn; its shape is what then grows on the monster.
    showSkeleton(atkType == ATTACK_TWIST ? "jingji" : atkFileName);
    bulletSpine->setScale(bulletScale);

    // Comes after the skeleton has been scaled, so the ring enlarges the blast but not the flying
    // bullet. With a scale of 1, a ring factor of 1.5 and a talent size of 100 by 80, the blast
    // covers 150 by 120.
    if (atkType == ATTACK_BLAST) {
        bulletScale *= bonusFactor(model->getRingEquipEffect(RING_FIRE, 0));
        const JsonView blast = model->getTalentEffect(ELEMENT_FIRE, TALENT_BLAST_SIZE);
        boomSize = {blast[0].asFloat() * bulletScale, blast[1].asFloat() * bulletScale};
    }
}

void DiceBullet::initFromMonster(int monsterId, const std::string& fileName)
{
    const JsonView row = GameStatic::shared()->getMonsterCfg(monsterId);
    bulletFrom = BULLET_FROM_MONSTER;
    atkType = row["atkType"].asInt();
    bulletFileName = fileName == DEFAULT_FILE ? row["atkFileName"].asString() : fileName;

    // Other attack types get neither skeleton nor sprite: their content size is empty, and
    // playBoom() ends them at once.
    if (atkType == ATTACK_SKELETON_SHOT) {
        showSkeleton(bulletFileName);
    } else if (atkType == ATTACK_SPRITE_SHOT) {
        // Not added to this node, so whoever creates the bullet has to place the sprite in the
        // scene.
        sprite = anchored(ANCHOR_BOTTOM, Sprite::createWithFrameName(bulletFileName));
    }
}

void DiceBullet::showSkeleton(const std::string& name)
{
    bulletSpine = makeSkeleton(name);
    bulletSpine->setCompleteListener({this, &DiceBullet::aniOver});
    addChild(bulletSpine);
    playFly();
}

void DiceBullet::setSprite(Sprite* value)
{
    sprite = value;
}

Size DiceBullet::getContentSize() const
{
    return bulletSpine ? bulletSpine->getBoundingBox().size : Size{};
}

void DiceBullet::setBulletSound(JsonView sounds)
{
    // An empty entry means a silent shot: nothing is queued, and hitSound stays empty for
    // playBoom() to skip.
    if (sounds.empty())
        return;
    ZrSound::shared()->pushBattleSound(sounds[0].asString());
    hitSound = sounds[1].asString();
}

void DiceBullet::setTargetMonster(DiceMonster* monster)
{
    // Null drops the target but leaves the last angle, so the bullet flies straight on.
    targetMonster = monster;
    if (monster)
        aimAt(*monster);
}

DiceMonster* DiceBullet::getTargetMonster()
{
    // A dying target is forgotten for good, not just hidden from this call.
    if (targetMonster && targetMonster->isDying())
        targetMonster = nullptr;
    return targetMonster;
}

float DiceBullet::getAngle()
{
    // A homing bullet is turned again on each call. Once its target is gone, it keeps the last
    // angle.
    if (const DiceMonster* target = getTargetMonster())
        aimAt(*target);
    return flightAngle;
}

// The angle is taken from the vertical without regard to up or down, so a bullet never turns back.
void DiceBullet::aimAt(const DiceMonster& monster)
{
    const Vec2 goal = monster.getBodyCenter();
    const float fromVertical = getRotationAngle(getPosition(), goal);
    // The side of the target gives the sign: 30 degrees off to the left becomes -30, stored as
    // about -0.52 radians.
    const float degrees = getPositionX() <= goal.x ? fromVertical : -fromVertical;
    flightAngle = static_cast<float>(degrees * ROUGH_PI / 180);
    setRotation(degrees);
}

Rect DiceBullet::getBoomColliderRect() const
{
    // Centred on the bullet. The size is set for blast shots alone, so for others the rectangle is
    // empty.
    return {getPosition() - boomSize.center(), boomSize};
}

void DiceBullet::moveTo(Vec2 position)
{
    setPosition(position);
    // The sprite does not follow this node by itself, and without this line it would stay where it
    // was.
    if (sprite)
        sprite->setPosition(position);
}

void DiceBullet::playFly()
{
    bulletSpine->playAnimation(0, "fly", true);
}

void DiceBullet::playBoom()
{
    if (!hitSound.empty())
        ZrSound::shared()->pushBattleSound(hitSound);
    // A twist has no burst of its own, and a bullet without a skeleton has nothing to play. No
    // animation would report an end, so they are done at once.
    if (atkType == ATTACK_TWIST || !bulletSpine) {
        invaild();
        return;
    }
    state = BULLET_STATE_BOOM;
    // The flight turned the node towards its target; the burst is drawn upright.
    setRotation(0);
    restartAnimation(bulletSpine, "boom", false);
}

void DiceBullet::toDisappear()
{
    state = BULLET_STATE_BOOM;
    // Needs a sprite. The state stays at boom for the second of fading, and the call at the end
    // sets it to done.
    sprite->runAction(act::sequence(act::fadeOut(1), act::call({this, &DiceBullet::invaild})));
}

void DiceBullet::disappear()
{
    // Removing the node would leave the sprite behind, as it has another parent.
    discard(sprite);
    removeFromParent();
}

void DiceBullet::aniOver(SpineModel*, const std::string& animation)
{
    // The looping flight animation reports its rounds here too, and they must not end the bullet.
    if (animation == "boom")
        invaild();
}

} // namespace pipwall
