/*
 * Runs the countdown popup that stands between a fallen wall and the end of the battle. Both ways
 * of paying meet in battleReviveOK: the ad through MSG_SHOW_ADS_OK, the diamonds through
 * MSG_BATTLE_REVIVE_OK. The close button and a countdown that runs out both go through
 * closeBtnDown, which gives the battle up. The battle is told first in either case, and then the
 * popup closes.
 */
#include "Game/ScreenGameLayer/UI/battle/popups/BattleReviveLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ZrPlatform.h"
#include "Game/shell/ZrPlatformDelegate.h"
#include "framework/core/ZrString.h"

namespace pipwall {

void BattleReviveLayer::makeContent(BattleLayer* lost)
{
    battle = lost;
    bgSprite = addPicture(this, "fuhuo_beiditupian.png", winCenter());
    addButton(bgSprite, "fuhuo_mianfeianniu.png", {this, &BattleReviveLayer::adFreeBtnDown}, {200, 170});
    ZrButton* pay =
        addButton(bgSprite, "fuhuo_zuanshianniu.png", {this, &BattleReviveLayer::diamondCostBtnDown}, {510, 170});
    addArtText(pay, gameConfig("reviveCost").asInt(), 0.5f, centerOf(pay) + Vec2{40, 20});
    addButton(bgSprite, CLOSE_BUTTON, {this, &BattleReviveLayer::closeBtnDown}, topRightOf(bgSprite) - Vec2{80, 50});

    countDown = gameConfig("reviveCountDown").asInt();
    countDownLabel = addArtText(bgSprite, countDown, 1, centerOf(bgSprite) + Vec2{0, 70});
    schedule(&BattleReviveLayer::closeCountDown, 1);
}

void BattleReviveLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_BATTLE_REVIVE_OK, &BattleReviveLayer::battleReviveOK);
    observe(MSG_SHOW_ADS_OK, &BattleReviveLayer::showAdsOK);
}

void BattleReviveLayer::closeCountDown()
{
    // The count drops before it is drawn. A start of 5 shows 5 at once, 4 after a second, and
    // gives up on the fifth tick.
    countDownLabel->setString(ZrStringFromInteger(--countDown));
    if (countDown < 1)
        closeBtnDown();
}

void BattleReviveLayer::stopCountDown()
{
    countDownLabel->setVisible(false);
    unschedule(&BattleReviveLayer::closeCountDown);
}

void BattleReviveLayer::closeBtnDown()
{
    battle->giveUpRevive();
    onClose();
}

void BattleReviveLayer::adFreeBtnDown()
{
    // Without this the countdown could give the battle up while the ad is still playing. Nothing
    // here starts it again.
    stopCountDown();
    ZrPlatformDelegate::shared()->showAds(AD_POS_REVIVE);
}

void BattleReviveLayer::diamondCostBtnDown()
{
    // Tested before the countdown stops, so a player short of diamonds still has it running after
    // the toast.
    if (!GameModel::shared()->enoughDiamond(gameConfig("reviveCost").asInt())) {
        showToast(Tip::NotEnoughDiamonds);
        return;
    }
    stopCountDown();
    ServerProtocol::battle_revive();
}

void BattleReviveLayer::showAdsOK(const std::string& position)
{
    // Other ad offers answer with the same message, so a position that is not this popup's must be
    // ignored.
    if (position != adPositionId(AD_POS_REVIVE))
        return;
    battleReviveOK();
    ServerProtocol::show_adsOver();
    ZrPlatform::shared()->recordEvent("event_battleRevive");
}

void BattleReviveLayer::battleReviveOK()
{
    battle->reviveOk();
    onClose();
}

} // namespace pipwall
