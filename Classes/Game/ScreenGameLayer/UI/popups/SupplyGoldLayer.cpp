/*
 * Offers a supply of gold in a message box. The button starts an ad, adWatched then asks the
 * server for the gold, and supplyGoldOk swaps this popup for the one with the rewards. Nothing is
 * added to the player's gold here.
 */
#include "Game/ScreenGameLayer/UI/popups/SupplyGoldLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ZrPlatform.h"

namespace pipwall {

bool SupplyGoldLayer::init()
{
    if (!UIPopup::init())
        return false;
    Sprite* frame = addSprite(this, MAGE_BOX_FRAME, winCenter());
    // The places below are children of the frame, so they are measured from its size and not from
    // the window.
    const auto [width, height] = frame->getContentSize();
    addTextBox(frame, tipText(Tip::SupplyGoldOffer, gameConfig("goldSupplyBase").asInt()), MAGE_BOX_TEXT_SIZE,
               COLOR_BROWN, {width * 0.7f, height * 0.55f}, HAlign::Center, VAlign::Center, {width / 2, 400});
    addButton(frame, "fuli_mianfeianniu.png", {this, &SupplyGoldLayer::supplyBtnDown}, {width / 2, 200});
    addCloseButton(frame, {width - 80, height / 2 + 50});
    return true;
}

void SupplyGoldLayer::onEnter()
{
    AdOfferPopup::onEnter();
    observe(MSG_WHEEL_SUPPLY_GOLD_OVER, &SupplyGoldLayer::bigWheelRollOver);
    observe(MSG_SUPPLY_GOLD_OK, &SupplyGoldLayer::supplyGoldOk);
}

void SupplyGoldLayer::adWatched()
{
    ServerProtocol::user_supplyGold();
    // The count left is still the one from before this grant. With a limit of 5 and 3 left, 2 are
    // used and the event is labelled as number 3.
    const int used =
        gameConfig("goldSupplyLimit").asInt() - GameModel::shared()->userData["user_goldSupplyLeft"].asInt();
    ZrPlatform::shared()->recordEventWIthLable("event_supplyGold", ZrFormat("第%d次补充", used + 1));
}

void SupplyGoldLayer::supplyGoldOk()
{
    // The rewards are copied while the new popup opens, so closing this one afterwards does not
    // affect them.
    ShowRewardsLayer::open(ShowRewardsLayer::Others::Stay);
    onClose();
}

} // namespace pipwall
