// What achievements give at the start of a battle, and what the battle counts towards them.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/data/GameModel.h"
#include "Game/shell/ZrPlatform.h"
#include "engine/core/Random.h"

namespace pipwall {
namespace {

struct ElementAchievements {
    AchieveEffect fullPower;
    AchieveEffect startingDie;
    int firstMergeCounter; ///< for a die of two pips; the greater ones follow
};

const ElementAchievements& achievementsOf(int element)
{
    static constexpr std::array<ElementAchievements, ELEMENT_COUNT> BY_ELEMENT{{
        {ACHIEVE_FIRE_FULL_POWER, ACHIEVE_FIRE_DIE, 1},
        {ACHIEVE_THUNDER_FULL_POWER, ACHIEVE_THUNDER_DIE, 16},
        {ACHIEVE_WATER_FULL_POWER, ACHIEVE_WATER_DIE, 6},
        {ACHIEVE_WIND_FULL_POWER, ACHIEVE_WIND_DIE, 11},
        {ACHIEVE_EARTH_FULL_POWER, ACHIEVE_EARTH_DIE, 21},
    }};
    return BY_ELEMENT.at(element - 1);
}

// The hidden feats: five fire merges in a row that make three pips, five thunder ultimates in a row, five water merges
// in a row that make two pips, three whirlwinds that catch nobody, and the earth column full of two-pip dice.
constexpr int FEAT_STREAK = 5;
constexpr int FEAT_EMPTY_WINDS = 3;

} // namespace

bool BattleLayer::startsAtFullPower(int element)
{
    return GameModel::shared()->getAchieveEffect(achievementsOf(element).fullPower) != 0;
}

void BattleLayer::makeMasterDiceByAchieve()
{
    for (const int element : ELEMENTS) {
        if (GameModel::shared()->getAchieveEffect(achievementsOf(element).startingDie) != 0)
            placeDice(
                DiceItem::createDiceItem(cellKey(columnOfElement(element), Random::below(BOARD_SIZE)), 1, element));
    }
}

void BattleLayer::makeRandDiceByAchieve()
{
    const int count = GameModel::shared()->getAchieveEffect(ACHIEVE_RANDOM_DICE);
    for (int i = 0; i < count && !freeCells.empty(); ++i)
        placeDice(DiceItem::createDiceItemWithPos(randomFreeCell()));
}

void BattleLayer::updateSomeAchieve(int type, int amount)
{
    addToCounter(achieveCounters, type, amount);
}

void BattleLayer::updateCombineAchieve(int element, int pips)
{
    updateSomeAchieve(achievementsOf(element).firstMergeCounter + pips - 2, 1);
    countStreak(COUNTER_FIRE_FEAT, element == ELEMENT_FIRE && pips == 3);
    countStreak(COUNTER_WATER_FEAT, element == ELEMENT_WATER && pips == 2);
}

// A streak that is complete can no longer be broken.
void BattleLayer::countStreak(int feat, bool continues)
{
    if (const int length = eggCounters[feat].asInt(); length < FEAT_STREAK)
        eggCounters.edit(feat) = continues ? length + 1 : 0;
}

bool BattleLayer::isEarthFeatDone() const
{
    for (int row = 0; row < BOARD_SIZE; ++row) {
        const DiceItem* dice = getDiceWithCoordinate(cellKey(columnOfElement(ELEMENT_EARTH), row));
        if (!dice || dice->getNum() != 2)
            return false;
    }
    return true;
}

void BattleLayer::countWin()
{
    updateSomeAchieve(COUNTER_WINS, 1);

    const auto reached = [this](int feat, int goal) { return eggCounters[feat].asInt() >= goal; };
    const std::tuple<AchieveCounter, bool, const char*> feats[] = {
        {COUNTER_FIRE_FEAT, reached(COUNTER_FIRE_FEAT, FEAT_STREAK), "火彩蛋完成"},
        {COUNTER_THUNDER_FEAT, reached(COUNTER_THUNDER_FEAT, FEAT_STREAK), "雷彩蛋完成"},
        {COUNTER_WATER_FEAT, reached(COUNTER_WATER_FEAT, FEAT_STREAK), "水彩蛋完成"},
        {COUNTER_WIND_FEAT, reached(COUNTER_WIND_FEAT, FEAT_EMPTY_WINDS), "风彩蛋完成"},
        {COUNTER_EARTH_FEAT, isEarthFeatDone(), "土彩蛋完成"},
    };
    for (const auto& [counter, done, label] : feats) {
        if (!done)
            continue;
        updateSomeAchieve(counter, 1);
        ZrPlatform::shared()->recordEventWIthLable("event_colorEggs", label);
    }
}

} // namespace pipwall
