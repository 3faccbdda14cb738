#pragma once

#include "Game/data/JsonView.h"
#include "engine/scene/Node.h"

#include <string>

namespace pipwall {

class BattleLayer;
class SpineModel;

/// One piece of an ultimate on the field: a fire wall, a lightning strike, an ice burst or the whirlwind. All but the
/// whirlwind remove themselves.
///
/// The mage table's "aoyiEffect" is, for
///   fire:    a row [scale, push-back, seconds of rising] for each wall
///   thunder: [width, height] of a strike
///   water:   [width, height, seconds frozen, further seconds a level]
///   wind:    [least angle, greatest angle, seconds, speed, width, height, greatest height above the wall]
///   earth:   [shield as a multiple of the wall, seconds]
class AoYi : public Node {
public:
    /// `atkBonus` is the map's damage bonus for the element, in percent.
    static AoYi* createFireAoyi(int masterId, JsonView row, int fireRise, BattleLayer* battleLayer, int atkBonus);
    static AoYi* createLightAoyi(int masterId, BattleLayer* battleLayer, int atkBonus);
    static AoYi* createIceAoyi(int masterId, BattleLayer* battleLayer, int atkBonus);
    static AoYi* createWindAoyi(int masterId, BattleLayer* battleLayer, int atkBonus);

    /// Shows a fire, thunder or water piece. The whirlwind shows from the start.
    void appear();
    void toAppear(float delay) { scheduleOnce(&AoYi::appear, delay); }
    /// One tick of the whirlwind's way.
    void updateWindPos();
    /// Empty for fire and water, which strike the whole field.
    Rect getColliderRect() const;
    void addHurtCount() { ++hurtCount; }

    void onEnter() override;
    void pauseAni() { pauseSchedulerAndActions(); }
    void resumeAni() { resumeSchedulerAndActions(); }

    int getAtk() const { return atk; }
    void setAtk(int value) { atk = value; }
    /// The element.
    int getType() const { return type; }
    void setType(int value) { type = value; }
    float getIceTime() const { return iceTime; }
    void setIceTime(float value) { iceTime = value; }
    /// Points a tick.
    Vec2 getWindSpeed() const { return windSpeed; }
    void setWindSpeed(Vec2 value) { windSpeed = value; }
    Size getWindSize() const { return windSize; }
    void setWindSize(Size value) { windSize = value; }
    /// How often the whirlwind has caught a monster.
    int getHurtCount() const { return hurtCount; }
    void setHurtCount(int value) { hurtCount = value; }
    /// Ticks since the whirlwind last hurt the monsters in it.
    int getWindMovedFrame() const { return windMovedFrame; }
    void setWindMovedFrame(int value) { windMovedFrame = value; }

private:
    void initPiece(int masterId, BattleLayer* battle, int atkBonus);
    void initFireAoyi(int masterId, JsonView row, int rise, BattleLayer* battle, int atkBonus);
    void initLightAoyi(int masterId, BattleLayer* battle, int atkBonus);
    void initIceAoyi(int masterId, BattleLayer* battle, int atkBonus);
    void initWindAoyi(int masterId, BattleLayer* battle, int atkBonus);
    void showSkeleton();
    void riseAsFireWall();
    Vec2 randomGridPoint() const;
    void playFly();
    void playLight();
    void playBoom();
    void playWindFly();
    void doFireWave();
    void keyFrameTrigger(SpineModel* skeleton, const std::string& event);
    void aniOver();

    int atk = 0;
    int type = 0;
    float iceTime = 0;
    Vec2 windSpeed;
    Size windSize;
    int hurtCount = 0;
    int windMovedFrame = 0;
    RefPtr<SpineModel> aoyiSpine;
    std::string aoyiFileName;
    JsonView aoyiEffect; ///< for fire, the wall's own row
    int fireRise = 0;
    JsonView waveArea;                  ///< [left, right]
    BattleLayer* battleLayer = nullptr; ///< an ancestor
};

} // namespace pipwall
