// What kills earn: coins, which buy rolls, and the drops that the player keeps.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "engine/text/BitmapLabel.h"
#include "framework/core/ZrString.h"
#include "framework/widgets/ZrProgressBar.h"

#include <algorithm>

namespace pipwall {

void BattleLayer::initCoinPower()
{
    // Starting coins fill the bar like earned ones, so they can buy rolls at once. This calls
    // updateCoinBar and not updateBattleCoin because init has not built the board yet, and no dice
    // may be made automatically before that.
    updateCoinBar(gameConfig("battleCoin").asInt() + GameModel::shared()->getAchieveEffect(ACHIEVE_START_COINS));
}

// A bar that cost nothing would fill without end.
int BattleLayer::barCost() const
{
    // The price grows in a straight line: a base of 10 and a rate of 0.5 give 10, 15, 20 for the
    // first three bars.
    const float cost = static_cast<float>(rollDiceCostBase) * (1 + rollDiceCostRate * static_cast<float>(barsFilled));
    return std::max(1, static_cast<int>(cost));
}

void BattleLayer::updateCoinBar(int coins)
{
    const int barsBefore = barsFilled;
    coinsInBar += coins;
    // The cost depends on barsFilled, so it must be paid before the count goes up. With costs of
    // 10, 15 and 20, 30 coins fill two bars and leave 5.
    while (coinsInBar >= barCost()) {
        coinsInBar -= barCost();
        ++barsFilled;
    }
    coinBar->setProgressMax(barCost());
    coinBar->setProgress(coinsInBar);
    addRolls(barsFilled - barsBefore);
}

void BattleLayer::updateBattleCoin(int coins)
{
    updateCoinBar(coins);
    checkAutoMakeDice();
}

void BattleLayer::addRolls(int count)
{
    diceCount += count;
    diceCountLabel->setString(ZrStringFromInteger(diceCount));
}

void BattleLayer::monsterDrop(JsonView dropTable)
{
    // A special battle pays no coins, but its drops still count.
    if (!isSpecialBattle())
        updateBattleCoin(monsterDropCoin);
    rollDrop(dropTable, battleRewards, dropMultiplier);
}

} // namespace pipwall
