/*
 * Asks one question on behalf of the buff popup and hands back a yes or a no. An ad watched to its
 * message answers true, and the plain button answers false. Both go through answer(), which calls
 * the opener and does not close this popup itself.
 */
#include "Game/ScreenGameLayer/UI/battle/popups/SwapSpeedUpBuffTimePlus.h"

#include "Game/ScreenGameLayer/UI/battle/popups/BattleBuffSelectLayer.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ZrPlatformDelegate.h"

namespace pipwall {

void SwapSpeedUpBuffTimePlus::makeContent(BattleBuffSelectLayer* opener)
{
    buffLayer = opener;
    Sprite* box = addSprite(this, "sanxuanyibuff_guanggaotishikuang.png", winCenter());
    // The rate from the game config only fills in the offer's text here; the opener is told just
    // whether the ad was watched.
    const std::string offer = tipText(Tip::SpeedUpTimeOffer, gameConfig("buffSwapSpeedUpTimePlusRate").asInt());
    addText(box, offer, 45, COLOR_WHITE, centerOf(box) + Vec2{0, 100});
    addButton(box, "swapSpeed2Get.png", {this, &SwapSpeedUpBuffTimePlus::adsBtnDown}, bottomOf(box) + Vec2{160, 150});
    addButton(box, "swapSpeedGet.png", {this, &SwapSpeedUpBuffTimePlus::closeBtnDown}, bottomOf(box) + Vec2{-160, 150});
}

void SwapSpeedUpBuffTimePlus::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_SHOW_ADS_OK, &SwapSpeedUpBuffTimePlus::showAdsOK);
}

void SwapSpeedUpBuffTimePlus::adsBtnDown()
{
    ZrPlatformDelegate::shared()->showAds(AD_POS_SPEED_UP_TIME_PLUS);
}

void SwapSpeedUpBuffTimePlus::closeBtnDown()
{
    answer(false);
}

void SwapSpeedUpBuffTimePlus::showAdsOK(const std::string& position)
{
    // The message is shared by all ad positions, so an ad shown for something else must not
    // lengthen the buff.
    if (position != adPositionId(AD_POS_SPEED_UP_TIME_PLUS))
        return;
    answer(true);
    ServerProtocol::show_adsOver();
}

void SwapSpeedUpBuffTimePlus::answer(bool doubled)
{
    buffLayer.lock()->buffSwapSpeedUpDone(doubled);
}

} // namespace pipwall
