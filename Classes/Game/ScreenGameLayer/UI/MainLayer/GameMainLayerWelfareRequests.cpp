/*
 * Turns taps on the welfare page into server requests. The handlers check stock and balance
 * locally but change neither; boxRewardOK later redraws the page from the model. Two offers are
 * paid for with an ad, so their requests are sent from showAdsOK, and the exchange is split by a
 * question between diamondToGoldBtnDown and sendDiamondToGold.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/popups/BoxDropLayer.h"
#include "Game/ScreenGameLayer/UI/popups/BoxTipsLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/TutorialManager.h"
#include "Game/shell/ZrPlatform.h"
#include "Game/shell/ZrPlatformDelegate.h"

namespace pipwall {
namespace {

/// 0 for a player who has never had a key.
int keyItemId()
{
    return GameModel::shared()->getItemDataByIndex(BOX_KEY_ITEM)["itemId"].asInt();
}

int normalBoxStock()
{
    return GameModel::shared()->userData["normalBoxcnt"].asInt();
}

// The request is the same for keys and for diamonds: the server takes keys when there are enough.
bool checkBetterBoxesAffordable(int boxes)
{
    const GameModel* model = GameModel::shared();
    // Keys and diamonds are not added up. With 4 keys, ten boxes at a cost of 60 each still need
    // 600 diamonds.
    if (model->getItemCntByIndex(BOX_KEY_ITEM) >= boxes ||
        model->enoughDiamond(boxes * gameConfig("betterBoxCost").asInt()))
        return true;
    showToast(Tip::NotEnoughDiamonds);
    return false;
}

} // namespace

void GameMainLayer::boxBtnDown(Node* sender)
{
    if (sender->getTag() == BOX_KIND_BETTER) {
        if (!checkBetterBoxesAffordable(1))
            return;
        ServerProtocol::betterBox_reward(ServerProtocol::BETTER_BOX_PAID, keyItemId());
        ZrPlatform::shared()->recordEvent("event_betterBoxOpenWithDiamond");
    } else if (normalBoxStock() < 1) {
        // Tested before the gold, so an empty stock is what the player hears of, however much gold
        // there is.
        showToast(Tip::NoNormalBoxLeft);
    } else if (checkGoldEnough(gameConfig("normalBoxCost").asInt())) {
        ServerProtocol::normalBox_reward(ServerProtocol::NORMAL_BOX_FOR_GOLD);
        ZrPlatform::shared()->recordEvent("event_normalBoxOpenWithGold");
    }
}

void GameMainLayer::boxFreeBtnDown(Node* sender)
{
    // The normal box costs an ad, so its request waits for showAdsOK; the better one is asked for
    // at once.
    if (sender->getTag() == BOX_KIND_NORMAL)
        return ZrPlatformDelegate::shared()->showAds(AD_POS_FREE_NORMAL_BOX);
    ServerProtocol::betterBox_reward(ServerProtocol::BETTER_BOX_FREE, keyItemId());
    ZrPlatform::shared()->recordEvent("event_betterBoxFreeReward");
}

void GameMainLayer::betterBoxTenShot()
{
    if (checkBetterBoxesAffordable(TEN_SHOT_BOXES))
        ServerProtocol::betterBox_tenShot(keyItemId());
}

void GameMainLayer::toFullBoxBtnDown()
{
    // Checked before the ad, so that nobody watches one for a stock that is already full.
    if (normalBoxStock() >= gameConfig("normalBoxMaxCnt").asInt())
        return showToast(Tip::NormalBoxesFull);
    ZrPlatformDelegate::shared()->showAds(AD_POS_FULL_NORMAL_BOX);
}

void GameMainLayer::diamondToGoldBtnDown(Node* sender)
{
    // Kept for sendDiamondToGold, which gets no argument to tell it the offer.
    welfare.diamondToGoldIndex = sender->getTag();
    const JsonView offer = gameConfig("diamondsConvertGold")[welfare.diamondToGoldIndex];
    const int diamonds = offer[0].asInt();
    if (!GameModel::shared()->enoughDiamond(diamonds))
        return showToast(Tip::NotEnoughDiamonds);
    showQuestion(EXCHANGE_ALERT, tipText(Tip::ConfirmDiamondToGold, diamonds, offer[1].asInt()), this);
}

void GameMainLayer::sendDiamondToGold()
{
    // The index is sent without the amounts, so it must still be the row chosen in
    // diamondToGoldBtnDown.
    ServerProtocol::diamond_toGold(welfare.diamondToGoldIndex);
    ZrPlatform::shared()->recordEventWIthLable("event_diamondToGold", ZrStringFromInteger(welfare.diamondToGoldIndex));
}

void GameMainLayer::boxTipsBtnDown()
{
    openPopup<BoxTipsLayer>();
}

void GameMainLayer::showAdsOK(const std::string& position)
{
    // The position arrives as a string and is compared with the ids of both offers; another one is
    // ignored.
    if (position == adPositionId(AD_POS_FULL_NORMAL_BOX)) {
        ServerProtocol::full_normalBox();
        ZrPlatform::shared()->recordEvent("event_fullNormalBox");
    } else if (position == adPositionId(AD_POS_FREE_NORMAL_BOX)) {
        ServerProtocol::normalBox_reward(ServerProtocol::NORMAL_BOX_FOR_AD);
        ZrPlatform::shared()->recordEvent("event_normalBoxFreeReward");
    }
}

// The page is rebuilt before the popup opens, since stock, keys and free openings may have changed
// too.
void GameMainLayer::boxRewardOK(int boxKind)
{
    updateMoneyNode(); // the model announces only gains, and the box may have cost gold or diamonds
    updateFuliContent();
    makeBoxReward(boxKind);
    // The popup ends the step once the box has opened, which is not to happen behind the overlay.
    TutorialManager::shared()->preRemoveTuTController();
}

void GameMainLayer::makeBoxReward(int boxKind)
{
    openPopup<BoxDropLayer>(boxKind);
}

} // namespace pipwall
