#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace pipwall {

class DiceMaster;
class Sprite;

/// The key of a board cell: "column-row".
std::string cellKey(int column, int row);

/// One die on the board. It is made for a cell and never changes it; the caller adds it to the board.
class DiceItem : public Node {
public:
    static constexpr int Z_RESTING = 1;
    static constexpr int Z_LIFTED = 2;

    static DiceItem* createDiceItem(const std::string& coordinate, int num, int type);
    /// A die of random element and pips.
    static DiceItem* createDiceItemWithPos(const std::string& coordinate);

    void rollType();
    void rollNum();
    void initWithPosInfo(const std::string& cell);

    /// Whether dropping this die on the other merges them.
    bool canMergeInto(const DiceItem& other) const;
    /// Gains a pip.
    void updateNum();
    void playCombineAni();
    /// The sweep line passes: the die fires through its mage.
    void swapTrigger();
    void toTopDice();
    void resetPos();

    const std::string& getCoordinate() const { return coordinate; }
    void setCoordinate(const std::string& value) { coordinate = value; }
    /// The element.
    int getType() const { return type; }
    void setType(int value) { type = value; }
    /// The pips.
    int getNum() const { return num; }
    void setNum(int value) { num = value; }
    Vec2 getOriginPos() const { return originPos; }
    void setOriginPos(Vec2 value) { originPos = value; }
    int getCoordinateX() const { return coordinateX; }
    void setCoordinateX(int value) { coordinateX = value; }
    int getCoordinateY() const { return coordinateY; }
    void setCoordinateY(int value) { coordinateY = value; }
    DiceMaster* getMaster() const { return master; }
    void setMaster(DiceMaster* value);

private:
    void showFace();

    std::string coordinate;
    int type = 0;
    int num = 0;
    Vec2 originPos;
    int coordinateX = 0;
    int coordinateY = 0;
    WeakRef<DiceMaster> master;
    RefPtr<Sprite> diceSprite;
};

} // namespace pipwall
