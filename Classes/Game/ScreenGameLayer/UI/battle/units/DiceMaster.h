#pragma once

#include "Game/data/JsonView.h"
#include "engine/scene/Node.h"

#include <string>

namespace pipwall {

class BattleLayer;
class DiceBullet;
class DiceMonster;
class SpineModel;
class Sprite;
class ZrButton;
class ZrProgressBar;

/// A mage above one column of the board. He fires for every cell of it that the sweep line passes, and each shot
/// charges his power; at full power a tap on him starts his ultimate.
class DiceMaster : public Node {
public:
    static DiceMaster* create(int masterId, int masterIndex, int column, BattleLayer* battle);
    bool init(int id, int index, int column, BattleLayer* owner);

    /// Starts the attack animation, whose key frame fires. An empty cell asks for one pip of `ELEMENT_NONE`.
    /// A second request before that key frame replaces the first.
    void attack(int pips, int element);
    void attackWithSkill();

    bool isCrazy() const { return power >= maxPower; }
    void makeZeroPower();
    void makeFullPower();

    // What monsters' skills and the player's buffs do to him
    void blockSkill();
    void blockSkillOver();
    void blockAtk();
    void blockAtkOver();
    void setSpeedUp(float scale);
    void addAtkBuffRate(int percent) { atkBuffRate += percent; }

    Size getContentSize() const override;
    int getCoordinateX() const { return coordinateX; }
    void setCoordinateX(int value) { coordinateX = value; }
    /// His share of the wall's hit points.
    int getHp() const { return hp; }
    void setHp(int value) { hp = value; }
    int getMasterIndex() const { return masterIndex; }
    void setMasterIndex(int value) { masterIndex = value; }
    float getMasterHeigh() const { return masterHeigh; }
    void setMasterHeigh(float value) { masterHeigh = value; }
    bool getAtkBlocked() const { return atkBlocked; }
    void setAtkBlocked(bool value) { atkBlocked = value; }
    int getMaxPower() const { return maxPower; }
    void setMaxPower(int value) { maxPower = value; }
    int getPower() const { return power; }
    void setPower(int value) { power = value; }
    /// The element.
    int getMasterType() const { return masterType; }
    void setMasterType(int value) { masterType = value; }
    int getGrayDiceDamage() const { return grayDiceDamage; }
    void setGrayDiceDamage(int value) { grayDiceDamage = value; }
    int getMasterId() const { return masterId; }
    void setMasterId(int value) { masterId = value; }

private:
    // DiceMaster.cpp
    void readStats();
    void makeContent();
    void showPower(int value);
    void stayNormal();
    void attackNormal();
    void stayCrazy();
    void attackCrazy();
    void aniOver(SpineModel* model, const std::string& animation);

    // DiceMasterShot.cpp
    void keyFrameTrigger(SpineModel* model, const std::string& event);
    float baseDamage(JsonView diceRow, int element) const;
    int diceDamage(JsonView diceRow) const;
    void calGrayDamage();
    DiceBullet* makeShot() const;
    DiceMonster* mainTarget() const;
    DiceMonster* extraTarget(int index) const;
    void launch(DiceBullet* bullet, float offsetX, DiceMonster* target);

    int coordinateX = 0;
    int hp = 0;
    int masterIndex = 0;
    float masterHeigh = 0;
    bool atkBlocked = false;
    int maxPower = 0;
    int power = 0;
    int masterType = 0;
    int grayDiceDamage = 0;
    int masterId = 0;
    RefPtr<SpineModel> skeleton;
    BattleLayer* battle = nullptr; ///< his parent
    int atkBase = 0;
    float atkGrowth = 0;
    int ringAtkRate = 0; ///< percent
    int lastPips = 0;
    int lastElement = 0;
    int masterLevel = 0;
    RefPtr<ZrProgressBar> powerBar;
    RefPtr<ZrButton> skillBtn;
    bool skillBlocked = false;
    RefPtr<Sprite> blockSprite;
    RefPtr<SpineModel> atkLockSkeleton;
    int atkBuffRate = 0; ///< percent
};

} // namespace pipwall
