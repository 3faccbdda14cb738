#pragma once

#include "Game/ScreenGameLayer/UI/battle/BattleTimer.h"
#include "Game/ScreenGameLayer/UI/battle/units/MonsterSkill.h"
#include "Game/data/JsonTree.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace pipwall {

class BattleLayer;
class SpineModel;
class Sprite;
class ZrProgressBar;

enum MonsterState {
    MONSTER_STATE_WAITING = 1,
    MONSTER_STATE_WALKING = 2,
    MONSTER_STATE_ATTACKING = 3,
    MONSTER_STATE_DYING = 4,
    MONSTER_STATE_DEAD = 5,
};

/// An enemy. It waits at the top of the field, walks down to its attack line and attacks the wall until it dies. Its
/// position is that of its feet. Its bars and icons lie in the battle's sprite batch, where it moves and removes them.
///
/// The battle is won only when every monster has played its "die" to the end, so nothing replaces or holds that
/// animation, and nothing leads out of `MONSTER_STATE_DYING` but its completion.
class DiceMonster : public Node {
public:
    // Life, walking and attacking (DiceMonster.cpp)

    /// `group` is an entry of a wave and `index` the monster's place in it. At the zero position the monster chooses
    /// its own place at the top of the window.
    static DiceMonster* create(JsonView group, int index, BattleLayer* battle, Vec2 position);
    bool init(JsonView group, int index, BattleLayer* battle, Vec2 position);

    /// To be called in every frame; it acts once a tick.
    void updateAction();
    void doMove(int dy);
    void disappear();
    void makeAppearEffect();

    void appear();
    void playWalk();
    void playRun();
    void playHold(bool loop);
    void playAttack();
    void playDie();

    /// Only such monsters are aimed at, hit or buffed.
    bool isTargetable() const { return state == MONSTER_STATE_WALKING || state == MONSTER_STATE_ATTACKING; }
    /// True also when dead.
    bool isDying() const { return state >= MONSTER_STATE_DYING; }
    int getRealAtk() const;

    Rect getColliderRect() const { return {getPosition() + _hitRect.origin, _hitRect.size}; }
    /// The height of the body's centre above the feet.
    int getRealHalfHeiht() const { return _halfHeight; }
    Vec2 getBodyCenter() const { return getPosition() + Vec2{0, _halfHeight}; }

    // Hit points (DiceMonsterHealth.cpp). Percentages are of the monster's own maximum.

    /// Takes that much damage.
    void setHp(int damage);
    void doAddHp(int amount);
    void doAddHpWithRate(int percent);
    void addHpLimit(int percent);
    void addHpShield(int percent);
    int getHp() const { return hp; }
    int getHpMax() const { return hpMax; }
    int getShieldHp() const { return shieldHp; }

    // Control effects, which take the monster's legs and hold its skeleton (DiceMonsterControl.cpp)

    void playIce(int damage, float seconds);
    /// `offset` is its place in the whirlwind.
    void playWind(int damage, Vec2 offset);
    void doWindMove(Vec2 position);
    void windOver();
    void playFireWave(int damage, int targetY);
    /// The revive's push-back, which no monster withstands.
    void clearStatusAndPlayWave(int targetY);
    void playRepel(int distance);
    bool inSkillControl() const { return isFrozen || isInWind || isInFireWave; }
    bool getIsInWind() const { return isInWind; }

    // Timed effects (DiceMonsterStatus.cpp). Rates are fractions.

    /// A slow yields only to one of at least its level.
    void playSlow(float rate, float seconds, int level, bool dispel);
    /// The damage comes once a second. Twists add up.
    void playTwist(int damage, int seconds, const std::string& skeleton);
    void playRage(float rate, float seconds);
    void playAtkPlus(float rate, float seconds);

    // Its own skill (DiceMonsterCasting.cpp)

    void doCommonSkill();
    void doChantSkill();
    bool isInChant() const { return statusTimers.isRunning(TIMER_CHANT); }
    bool canSacrifice() const;

    Size getContentSize() const override;
    MonsterState getState() const { return state; }
    void setState(MonsterState value) { state = value; }
    Sprite* getHpBarBg() const { return hpBarBg; }
    void setHpBarBg(Sprite* value);
    Sprite* getHpBar() const { return hpBar; }
    void setHpBar(Sprite* value);
    /// A scratch value by which a lightning chain sorts.
    float getDisWeight() const { return disWeight; }
    void setDisWeight(float value) { disWeight = value; }
    bool getIsBoss() const { return isBoss; }
    void setIsBoss(bool value) { isBoss = value; }
    Vec2 getWindPos() const { return windPos; }
    void setWindPos(Vec2 value) { windPos = value; }
    int getMonsterId() const { return monsterId; }
    void setMonsterId(int value) { monsterId = value; }
    /// Whether the present whirlwind has hurt it yet.
    bool getWindHurted() const { return windHurted; }
    void setWindHurted(bool value) { windHurted = value; }

private:
    /// The keys of `statusTimers`, which also give the order of their updates.
    enum StatusTimer {
        TIMER_ATTACK = 1,
        TIMER_FREEZE = 2,
        TIMER_CAST_COOLDOWN = 7,
        TIMER_RAGE = 8,
        TIMER_SLOW = 9,
        TIMER_MULTI_ATTACK = 11,
        TIMER_SPEED_UP = 12,
        TIMER_ATK_PLUS = 13,
        TIMER_CHANT_COOLDOWN = 14,
        TIMER_CHANT = 15,
        TIMER_INVINCIBLE = 16,
        TIMER_SPRING = 17,
    };
    enum ChantEnd { CHANT_FINISHED = 1, CHANT_BROKEN = 2 };
    /// The moments of its performance at which a skill can take effect.
    enum class SkillMoment { CastTrigger, CastEnd, ChantPeriod, Release };

    // DiceMonsterSetup.cpp
    void readStats(JsonView group, JsonView row);
    void readSkill(JsonView row);
    void makeBody();
    Vec2 chooseSpawnPoint() const;
    void makeHpBar();
    void applyTraits();

    // DiceMonster.cpp
    void beginMove();
    void walk();
    void moveTo(Vec2 position);
    bool isAtAttackLine() const;
    float walkRate() const { return 1 - slowRate + speedUpRate; }
    void updateStatusAfterSkill();
    void animate(const std::string& animation, bool loop);
    void attackOver();
    void shoot(int damage, const std::string& fileName, Vec2 offset);
    void startMultiAtkTimer();
    void doMultiAtk();
    void stopMultiAtkTimer();
    void keyFrameTrigger(SpineModel* skeleton, const std::string& event, int intValue, float floatValue,
                         const std::string& text);
    void aniOver(SpineModel* skeleton, const std::string& animation);
    void dieOver() { state = MONSTER_STATE_DEAD; }
    /// Its sprites in the battle's batch; those that it lacks now are null.
    std::array<Sprite*, 6> batchSprites() const;

    // DiceMonsterHealth.cpp
    void die();
    void showHeal(int amount);
    void removeShield();
    void updateHpBar();
    void updateShieldBar();
    void showIcon(RefPtr<Sprite>& icon, const std::string& frame);
    void playBodyEffect(const std::string& skeleton);

    // DiceMonsterControl.cpp
    void holdBody();
    void breakStatusAfterSkill();
    void endControl();
    void makeIce();
    void iceAoyiOver();
    void stopIceTimer();
    void doWindDamage(int damage);
    void startPushBack(int targetY);
    void stepPushBack();
    void clearPushBack();
    void fireAoyiOver();

    // DiceMonsterStatus.cpp
    void startStatus(StatusTimer key, float seconds, void (DiceMonster::*onEnd)());
    void dispelBuffs();
    void updateMoveSpeedScale();
    void slowOver();
    void rageOver();
    void atkPlusOver();
    void doTwistDamage(int damage);
    void twistOver();

    // DiceMonsterCasting.cpp
    bool isChanter() const;
    void startSkillCooldown();
    void beginCasting(const std::string& animation);
    void playDelaySkill();
    void dealCommonSkillTrigger(int size);
    void dealCommonSkillOver();
    void playSkillLast();
    void updateChantProgress();
    void breakChant();
    void chantOver(int reason);
    void doChantTirgger();
    void releaseOver();
    void stopSkillTimer();

    // DiceMonsterSkills.cpp
    /// Does what the monster's skill does at that moment, if anything.
    void applySkill(SkillMoment moment);
    int effect(int index) const { return skillEffect[index].asInt(); }
    Rect triggerArea(Vec2 center) const;
    void spreadRage();
    void spreadAtkPlus();
    void spreadShield();
    void spreadHpLimit();
    void sacrifice();
    void sprint();
    void speedUpOver();
    void becomeInvincible();
    void invincibleOver();
    void drawOnPack();
    void doCallMonster();
    void healSelf();
    void blockMasterAttack();
    void healArea();
    void drainWall();
    void blockMasterUltimate();
    void openSpring();
    void springOver();
    void healField();
    void fireSiegeShot();

    BattleLayer* battleLayer = nullptr; ///< an ancestor
    MonsterState state = MONSTER_STATE_WAITING;
    int monsterId = 0;
    bool isBoss = false;
    JsonTree dropInfo;
    float disWeight = 0;
    int actionFrameCount = 0;
    TimerList timers; ///< the start delay and the twists
    TimerMap statusTimers;

    RefPtr<SpineModel> monsterSpine;
    Rect _hitRect; ///< from the feet
    int _halfHeight = 0;
    int colliderTop = 0;
    int bodyWidth = 0;
    int effectWidth = 0;
    int effectHeight = 0;
    int hpBarOffsetY = 0;

    int hp = 0;
    int hpMax = 0;
    int shieldHp = 0;
    int shieldHpMax = 0;
    RefPtr<Sprite> hpBarBg;
    RefPtr<Sprite> hpBar;
    float hpBarWidth = 0;
    RefPtr<Sprite> shieldBar;
    RefPtr<Sprite> shieldIcon;
    RefPtr<Sprite> atkPlusIcon;
    RefPtr<Sprite> springIcon;

    int speed = 0; ///< points a tick
    int atk = 0;
    int atkType = 0;
    int atkTrigger = 0;    ///< its attack line lies this far above the wall's
    float atkInterval = 0; ///< seconds from the end of an attack to the next
    int bulletSpeed = 0;
    int multiAtkCount = 0;
    float multiAtkSpeed = 1;

    bool isFrozen = false;
    RefPtr<SpineModel> iceEffect;
    bool isInWind = false;
    bool windHurted = false;
    Vec2 windPos;
    bool isInFireWave = false;
    int fireWaveDistance = 0; ///< still to go

    float slowRate = 0;
    int slowLevel = 0;
    float speedUpRate = 0;
    float rageRate = 1; ///< factor of the attack speed
    float atkPlusRate = 0;
    float atkCountPlusRate = 0;
    int twistCount = 0;
    RefPtr<SpineModel> twistEffect;
    bool isInvincible = false;
    RefPtr<SpineModel> invincibleEffect;
    bool isSlowImmune = false;
    bool isControlImmune = false;

    int skillType = SKILL_NONE;
    int skillMode = MONSTER_SKILL_MODE_NONE;
    int skillCd = 0; ///< seconds
    JsonView skillTrigger;
    JsonView skillEffect;
    std::string skillSpineName;
    bool isCasting = false;      ///< it stands still meanwhile
    bool isSkillDelayed = false; ///< its skill came due during a control effect
    int _castSize = 0;           ///< the side of the square that the cast's animation covers
    RefPtr<ZrProgressBar> chantBar;
    WeakRef<SpineModel> peaceEffect; ///< the healing ring, which lies on the battle's monster layer
    float chantTime = 0;
    float chantElapsed = 0;
};

} // namespace pipwall
