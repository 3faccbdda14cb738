#pragma once

#include "Game/data/JsonView.h"
#include "engine/scene/Node.h"

#include <string>

namespace pipwall {

class DiceMonster;
class SpineModel;
class Sprite;

enum BulletState { BULLET_STATE_FLYING = 1, BULLET_STATE_BOOM = 2, BULLET_STATE_DONE = 3 };

enum BulletOrigin { BULLET_FROM_MASTER = 1, BULLET_FROM_MONSTER = 2 };

/// The "atkType" of the dice and monster tables.
enum AttackType {
    ATTACK_PLAIN = 0,
    ATTACK_SKELETON_SHOT = 1, ///< a monster's; bursts on the wall
    ATTACK_SPRITE_SHOT = 2,   ///< a monster's; sticks in the wall and fades
    ATTACK_BLAST = 4,
    ATTACK_CHAIN = 5,
    ATTACK_SLOW = 6,
    ATTACK_REPEL = 7,
    ATTACK_TWIST = 8,
};

/// A projectile of a mage or a monster. The battle moves it, tests it for hits and removes it when it is done.
class DiceBullet : public Node {
public:
    /// As a file name: the one that the monster table gives.
    static constexpr const char* DEFAULT_FILE = "null";

    /// `atkEffect` is [scale, strength of the effect]: a row of a table, which outlives the bullet.
    static DiceBullet* createFromMaster(int atk, int atkType, JsonView atkEffect, int speed, int diceNum, int element);
    static DiceBullet* createFromMonster(int monsterId, int atk, int speed, const std::string& fileName);

    /// Queues the first of the two sounds and keeps the second for the hit.
    void setBulletSound(JsonView sounds);
    void setTargetMonster(DiceMonster* monster);
    /// Null once the target is dying.
    DiceMonster* getTargetMonster();
    /// Aims anew, if there still is a target. In radians, clockwise from straight up.
    float getAngle();
    Rect getBoomColliderRect() const;

    /// Moves the bullet together with its sprite.
    void moveTo(Vec2 position);
    void playFly();
    void playBoom();
    /// The end of a sprite bullet: it fades.
    void toDisappear();
    void invaild() { state = BULLET_STATE_DONE; }
    void disappear();

    Size getContentSize() const override;
    int getAtk() const { return atk; }
    void setAtk(int value) { atk = value; }
    /// Points a frame.
    int getSpeed() const { return speed; }
    void setSpeed(int value) { speed = value; }
    BulletOrigin getBulletFrom() const { return bulletFrom; }
    void setBulletFrom(BulletOrigin value) { bulletFrom = value; }
    const std::string& getBulletFileName() const { return bulletFileName; }
    void setBulletFileName(const std::string& value) { bulletFileName = value; }
    const std::string& getAtkFileName() const { return atkFileName; }
    void setAtkFileName(const std::string& value) { atkFileName = value; }
    /// Only a sprite shot has one. It lies in the battle's sprite batch.
    Sprite* getSprite() const { return sprite; }
    void setSprite(Sprite* value);
    BulletState getState() const { return state; }
    void setState(BulletState value) { state = value; }
    int getAtkType() const { return atkType; }
    void setAtkType(int value) { atkType = value; }
    float getBulletScale() const { return bulletScale; }
    void setBulletScale(float value) { bulletScale = value; }
    int getDiceNum() const { return diceNum; }
    void setDiceNum(int value) { diceNum = value; }
    JsonView getAtkEffect() const { return atkEffect; }
    void setAtkEffect(JsonView value) { atkEffect = value; }

private:
    void initFromMaster(int type, JsonView effect, int pips, int element);
    void initFromMonster(int monsterId, const std::string& fileName);
    void showSkeleton(const std::string& name);
    void aimAt(const DiceMonster& monster);
    void aniOver(SpineModel* skeleton, const std::string& animation);

    int atk = 0;
    int speed = 0;
    BulletOrigin bulletFrom = BULLET_FROM_MASTER;
    std::string bulletFileName;
    std::string atkFileName;
    RefPtr<Sprite> sprite;
    BulletState state = BULLET_STATE_FLYING;
    int atkType = ATTACK_PLAIN;
    float bulletScale = 1;
    int diceNum = 1;
    JsonView atkEffect;
    RefPtr<SpineModel> bulletSpine;
    Size boomSize;
    WeakRef<DiceMonster> targetMonster;
    float flightAngle = 0;
    std::string hitSound;
};

} // namespace pipwall
