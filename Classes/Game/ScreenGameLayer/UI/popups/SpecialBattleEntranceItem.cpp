/*
 * Builds the banner of one special battle and handles its buttons. init makes the shared parts and
 * then either opens the banner for the gold battle or greys it out. On an open banner the
 * challenge and refresh buttons share one spot, and offerRefresh decides which of them is seen. A
 * refresh takes three steps: the press shows an ad, showAdsOK sends the request, and refreshOk
 * brings the challenge button back. The counts are read from the user data at each use and not
 * kept here.
 */
#include "Game/ScreenGameLayer/UI/popups/SpecialBattleEntranceItem.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ZrPlatform.h"
#include "Game/shell/ZrPlatformDelegate.h"

namespace pipwall {
namespace {

/// Ahead of the list, which swallows its touches.
constexpr int BUTTON_PRIORITY = TouchPriority::Popup - 1;

int challengesLeft()
{
    return GameModel::shared()->userData["user_goldBattleChallengeLeft"].asInt();
}

int refreshesLeft()
{
    return GameModel::shared()->userData["user_goldBattleRefreshLeft"].asInt();
}

// Challenges left over the configured limit, such as "2/3".
std::string challengeCountText()
{
    return ZrFormat("%d/%d", challengesLeft(), gameConfig("goldBattleChallengeLimit").asInt());
}

} // namespace

SpecialBattleEntranceItem* SpecialBattleEntranceItem::create(int battleId)
{
    return createObject<SpecialBattleEntranceItem>(battleId);
}

bool SpecialBattleEntranceItem::init(int id)
{
    battleId = id;
    Sprite* banner = anchored(ANCHOR_TOP_LEFT, addSprite(this, ZrFormat("specialBattle_%d.png", id), {}));
    ZrButton* tipsButton = addButton(banner, "guankatishi_tishianniu.png", BUTTON_PRIORITY,
                                     {this, &SpecialBattleEntranceItem::tipsBtnDown}, {110, 450});
    addText(banner, tipText(Tip::GoldBattleCaption), 45, COLOR_WHITE, {200, 250});
    Sprite* rewardFrame = addSprite(banner, "itemRewardBg.png", {200, 150});
    // Has to exist before the branch below: makeOpen takes its position for the refresh button,
    // and both branches hang the count label on it.
    challengeBtn = addButton(banner, "tiaozhananniu.png", BUTTON_PRIORITY,
                             {this, &SpecialBattleEntranceItem::beginBattleBtnDown}, {980, 150});

    if (isGoldBattle())
        makeOpen(banner, rewardFrame);
    else
        makeClosed(tipsButton, rewardFrame);
    return true;
}

void SpecialBattleEntranceItem::onEnter()
{
    Node::onEnter();
    // Both messages are also heard by the closed banners, so the handlers check for themselves
    // whether they are meant.
    ZrMessageManager::shared()->observe(this, MSG_SPECIAL_BATTLE_REFRESH_OK, &SpecialBattleEntranceItem::refreshOk);
    ZrMessageManager::shared()->observe(this, MSG_SHOW_ADS_OK, &SpecialBattleEntranceItem::showAdsOK);
}

bool SpecialBattleEntranceItem::isGoldBattle() const
{
    return battleId == SPECIAL_BATTLE_MODE_GOLD;
}

void SpecialBattleEntranceItem::makeOpen(Node* banner, Node* rewardFrame)
{
    addSprite(banner, "refreshTip.png", topOf(banner) - Vec2{0, 150});
    scaled(0.6f, addSprite(rewardFrame, "goldIcon.png", centerOf(rewardFrame)));
    refreshBtn = addButton(banner, "shuaxinanniu.png", BUTTON_PRIORITY,
                           {this, &SpecialBattleEntranceItem::refreshBattleBtnDown}, challengeBtn->getPosition());
    addCountLabel(challengeCountText());
    // With no challenges but 2 refreshes left, the refresh button shows. With neither left, the
    // challenge button stays, and pressing it explains by a toast that there are no challenges.
    offerRefresh(challengesLeft() == 0 && refreshesLeft() > 0);
}

// What is added after the switch to grey keeps its colour.
void SpecialBattleEntranceItem::makeClosed(ZrButton* tipsButton, Node* rewardFrame)
{
    setIsGrayScale(true, true);
    addSprite(rewardFrame, "wenhao_reward.png", centerOf(rewardFrame));
    addCountLabel("?/?");
    // Without this the greyed buttons would still take touches, and a press on the challenge
    // button could send a begin request for a closed battle.
    tipsButton->setTouchEnabled(false);
    challengeBtn->setTouchEnabled(false);
}

void SpecialBattleEntranceItem::addCountLabel(const std::string& text)
{
    countLabel = addArtText(challengeBtn, text, 0.4f, bottomOf(challengeBtn) + Vec2{0, 85});
}

void SpecialBattleEntranceItem::offerRefresh(bool offer)
{
    refreshBtn->setVisible(offer);
    challengeBtn->setVisible(!offer);
}

void SpecialBattleEntranceItem::tipsBtnDown()
{
    if (isGoldBattle())
        showToast(Tip::GoldBattleRules);
}

void SpecialBattleEntranceItem::beginBattleBtnDown()
{
    // A used-up count is answered here without asking the server.
    if (challengesLeft() > 0)
        ServerProtocol::specialBattle_begin(battleId);
    else
        showToast(Tip::NoChallengeLeft);
}

void SpecialBattleEntranceItem::refreshBattleBtnDown()
{
    // The press does not refresh anything yet. The request is sent by showAdsOK once the ad is
    // done.
    if (refreshesLeft() > 0)
        ZrPlatformDelegate::shared()->showAds(AD_POS_REFRESH_GOLD_BATTLE);
    else
        showToast(Tip::NoRefreshLeft);
}

void SpecialBattleEntranceItem::showAdsOK(const std::string& position)
{
    // The message is shared by the ads of other places, so the position id has to match before a
    // refresh is asked for.
    if (isGoldBattle() && position == adPositionId(AD_POS_REFRESH_GOLD_BATTLE))
        ServerProtocol::specialBattle_refresh(battleId);
}

void SpecialBattleEntranceItem::refreshOk(int id)
{
    // Also keeps closed banners away from offerRefresh, which would use their null refreshBtn.
    if (id != battleId || !isGoldBattle())
        return;
    offerRefresh(false);
    // Reads the count anew, so the reply must be in the user data before this message is sent.
    countLabel->setString(challengeCountText());
    ZrPlatform::shared()->recordEvent("event_refeshGoldBattle");
}

} // namespace pipwall
