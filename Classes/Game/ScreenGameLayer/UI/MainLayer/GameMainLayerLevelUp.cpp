/*
 * Sends level-up requests for mages and dice and shows their results. A tap builds an offer,
 * checkLevelUp tests it, and only then does the request go to the server. Nothing on the sheet
 * changes until masterLevelUpOk or diceLevelUpOk runs, and both redraw through showLevelUp before
 * they record the new level as an event.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/LevelUpOffer.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/popups/LevelUpDetailLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/TutorialManager.h"
#include "Game/shell/ZrPlatform.h"

namespace pipwall {
namespace {

void recordLevel(const std::string& event, int level, const std::string& name)
{
    // Level 12 with the name X is recorded as "12级X".
    ZrPlatform::shared()->recordEventWIthLable(event, ZrFormat("%d级%s", level, name.c_str()));
}

} // namespace

// The level limit is tested first, so a maxed mage or die gets that message even when items are
// short as well. Gold is looked at only once both other conditions hold, and its check decides the
// result.
bool GameMainLayer::checkLevelUp(const LevelUpOffer& offer, Tip atMaxLevel, Tip shortOfItems)
{
    if (!offer.isAtMaxLevel() && offer.hasItems())
        return checkGoldEnough(offer.goldNeeded());
    showToast(offer.isAtMaxLevel() ? atMaxLevel : shortOfItems);
    return false;
}

void GameMainLayer::lvUpMaster(Node* button)
{
    const LevelUpOffer offer = LevelUpOffer::forMaster(button->getTag());
    if (checkLevelUp(offer, Tip::MasterAtMaxLevel, Tip::NotEnoughMasterItems))
        ServerProtocol::master_levelUp(button->getTag(), offer.itemId());
}

void GameMainLayer::lvUpDice(Node* button)
{
    const LevelUpOffer offer = LevelUpOffer::forDice(button->getTag());
    if (checkLevelUp(offer, Tip::DiceAtMaxLevel, Tip::NotEnoughDiceItems))
        ServerProtocol::dice_levelUp(button->getTag(), offer.itemId());
}

void GameMainLayer::masterLevelUpOk(int masterId)
{
    updateTotalLevel();
    showLevelUp(LevelUpDetailLayer::KIND_MAGE, masterId);
    const GameModel* model = GameModel::shared();
    recordLevel("event_masterLLevel", model->getMasterLevel(masterId),
                GameStatic::getMasterNameForEvent(model->getMasterType(masterId)));
}

void GameMainLayer::diceLevelUpOk(int diceType)
{
    showLevelUp(LevelUpDetailLayer::KIND_DICE, diceType);
    recordLevel("event_diceLevel", GameModel::shared()->getDiceLevel(diceType),
                GameStatic::getDiceNameForEvent(diceType));
}

void GameMainLayer::showLevelUp(int kind, int id)
{
    // A late reply may find the other sheet. Its own is built from the model when the player turns back to it.
    if (isMasterSheetShown() == (kind == LevelUpDetailLayer::KIND_MAGE)) {
        // The column still shows the old level and cost, so it is replaced. Selecting the id again
        // then rebuilds the details, which lvupSelected would skip for an id already chosen.
        makeLvUpContent(id);
        selectOnSheet(id);
    }
    showLevelUpDetail(kind, id);
    updateMoneyNode();
    TutorialManager::shared()->currentStepDone();
}

void GameMainLayer::showLevelUpDetail(int kind, int id)
{
    openPopup<LevelUpDetailLayer>(kind, id);
}

} // namespace pipwall
