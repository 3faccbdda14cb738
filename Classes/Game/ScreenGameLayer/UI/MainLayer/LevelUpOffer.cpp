/*
 * Puts together the cost of a level from the player's model and the tables. The two makers differ
 * in where the item's index comes from: the mage's own table row, or a list by dice type.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/LevelUpOffer.h"

#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"

namespace pipwall {

LevelUpOffer LevelUpOffer::forMaster(int masterId)
{
    const GameModel* model = GameModel::shared();
    const GameStatic* tables = GameStatic::shared();
    const int itemIndex = tables->magicianCfg[model->getMasterIndex(masterId)]["lvUpItemIndex"].asInt();
    return {model->getMasterType(masterId), model->getMasterLevel(masterId), tables->magicianExpCfg,
            model->getItemDataByIndex(itemIndex)};
}

LevelUpOffer LevelUpOffer::forDice(int diceType)
{
    const GameModel* model = GameModel::shared();
    return {diceType, model->getDiceLevel(diceType), GameStatic::shared()->diceExpCfg,
            model->getItemDataByIndex(gameConfig("diceLvUpItems")[diceType].asInt())};
}

bool LevelUpOffer::isAffordable() const
{
    // The level is checked first because goldNeeded reads the row of the present level. With 10
    // rows, level 10 is the maximum and has no row.
    return !isAtMaxLevel() && hasItems() && GameModel::shared()->enoughGold(goldNeeded());
}

} // namespace pipwall
