/*
 * Builds the home screen and holds what its pages share: the background, the message table, red
 * points, the gold check and the popups shown on arrival. `init` puts the parts together, and
 * `onEnter` then registers the message handlers and picks a first step by the way the player came
 * in. From there control moves by messages: a request goes out or a popup opens, and the handler
 * of the message that follows takes the next step.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/OfflineRewardLayer.h"
#include "Game/ScreenGameLayer/UI/popups/ActViewLayer.h"
#include "Game/ScreenGameLayer/UI/popups/AnnoncementLayer.h"
#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"
#include "Game/ScreenGameLayer/UI/popups/SupplyGoldLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/TutorialManager.h"
#include "framework/audio/ZrSound.h"

namespace pipwall {
namespace {

const char* backgroundOf(int mapMode)
{
    switch (mapMode) {
    case MAP_MODE_HARD:
        return "zhujiemian_beiditupianhard.jpg";
    case MAP_MODE_NIGHTMARE:
        return "zhujiemian_beiditupianemeng.jpg";
    default:
        return "zhujiemian_beiditupian.jpg";
    }
}

} // namespace

GameMainLayer* GameMainLayer::create(int enterMode)
{
    return createObject<GameMainLayer>(enterMode);
}

bool GameMainLayer::init(int mode)
{
    if (!ZrLayer::init())
        return false;
    for (const char* sheet : SHEETS)
        use(sheet);
    enterMode = mode;
    // Read before the background is made, since `backgroundOf` picks the picture by it.
    mapMode = GameStatic::shared()->getCurrentMapMode();

    makeBackground();
    makeTopBar();
    makeTabs();
    makePager();
    jumpToPage(TAB_WORLD);
    ZrSound::shared()->pushMusic("sound/zhujiemian_beijing.mp3");
    return true;
}

void GameMainLayer::makeBackground()
{
    // The old picture goes first, so this can be called again after `mapMode` has changed. The new
    // one is placed at -1 to stay behind the rest.
    if (bgSprite)
        bgSprite->removeFromParent();
    bgSprite = anchored(ANCHOR_BOTTOM_LEFT, addPicture(this, backgroundOf(mapMode), {}, -1));
}

void GameMainLayer::onEnter()
{
    ZrLayer::onEnter();
    observeMessages();
    TutorialManager::shared()->startTut();

    // The handlers are registered by now, so the reply to the login request finds them in place.
    // After a battle the chain begins one link later, at the activity. After a special battle it
    // is not started here at all, and a mode outside these three does nothing.
    switch (enterMode) {
    case ENTER_AFTER_LOGIN:
        return ServerProtocol::check_offlineReward();
    case ENTER_AFTER_BATTLE:
        return showAct();
    case ENTER_AFTER_SPECIAL_BATTLE:
        return extraBtnDown();
    }
}

void GameMainLayer::observeMessages()
{
    observe(MSG_MASTER_LEVEL_UP, &GameMainLayer::masterLevelUpOk);
    observe(MSG_DICE_LEVEL_UP, &GameMainLayer::diceLevelUpOk);
    observe(MSG_DIAMOND_ADD, &GameMainLayer::diamondAdd);
    observe(MSG_MONEY_CHANGED, &GameMainLayer::coinChanged);
    observe(MSG_ITEM_CHANGED, &GameMainLayer::itemChanged);
    observe(MSG_BOX_REWARD_OK, &GameMainLayer::boxRewardOK);
    observe(MSG_NORMAL_BOX_FULL, &GameMainLayer::updateFuliContent);
    observe(MSG_GOLD_ADD, &GameMainLayer::goldAdd);
    observe(MSG_PHOTO_CHANGED, &GameMainLayer::photoChanged);
    observe(MSG_TUT_STEP_CHANGED, &GameMainLayer::showTutObj);
    observe(MSG_NAME_GENERATED, &GameMainLayer::generateNameOk);
    // The normal and the special battle share this handler; `doBeginBattle` tells them apart by
    // the special battle mode, not by the message.
    observe(MSG_BATTLE_BEGIN_OK, &GameMainLayer::doBeginBattle);
    observe(MSG_FULL_PS_OK, &GameMainLayer::fullPsOk);
    observe(MSG_OFFLINE_REWARD, &GameMainLayer::showOfflineReward);
    observe(MSG_OFFLINE_REWARD_CLOSED, &GameMainLayer::offlineRewardLayerClose);
    observe(MSG_SPECIAL_BATTLE_BEGIN_OK, &GameMainLayer::doBeginBattle);
    observe(MSG_RED_POINT_CHANGED, &GameMainLayer::checkMenuRedPoint);
    observe(MSG_SHOW_ADS_OK, &GameMainLayer::showAdsOK);
    observe(MSG_NO_OFFLINE_REWARD, &GameMainLayer::showAct);
    observe(MSG_ACT_VIEW_CLOSED, &GameMainLayer::showAnnounce);
    observe(MSG_TALENT_ADJUSTED, &GameMainLayer::updateTalentPointsLeft);
    observe(MSG_TALENT_POINTS_CHANGED, &GameMainLayer::updateTalentPointsLeft);
    observe(MSG_EQUIP_ON_OK, &GameMainLayer::equipOneOk);
    observe(MSG_EQUIP_OFF_OK, &GameMainLayer::equipOffOneOk);
    observe(MSG_EQUIP_AUTO_COMBINE_OK, &GameMainLayer::equipAutoCombineOk);
    observe(MSG_EQUIP_AUTO_PACK_OK, &GameMainLayer::equipAutoPackOk);
    observe(MSG_TOTAL_POWER_CHANGED, &GameMainLayer::updateTotalPower);
    observe(MSG_BATTLE_SWAP_OK, &GameMainLayer::battleSwapOK);
    observe(MSG_LIMIT_BOX_REWARD_OK, &GameMainLayer::limitBoxRewardOk);
    observe(MSG_BOX_KEY_GOT, &GameMainLayer::boxKeyGot);
    observe(MSG_NEW_EQUIP_GOT, &GameMainLayer::newEquipGot);
}

void GameMainLayer::AlertViewButtDown(MyAlertView* alert)
{
    // A button other than the sure one drops the question. The alert carries just its name, so the
    // send methods take the details from the page's state as it is when the answer comes, not as
    // it was when the question was asked.
    if (alert->buttTag != MyAlertView::TAG_SURE)
        return;
    if (alert->alertName == EXCHANGE_ALERT)
        sendDiamondToGold();
    else if (alert->alertName == EQUIP_ALERT)
        sendEquipOn();
}

ZrButton* GameMainLayer::addControl(Node* parent, const std::string& frame, ZrButton::TapCallback onTap, Vec2 position,
                                    int z)
{
    return addButton(parent, frame, controlPriority(), std::move(onTap), position, z);
}

void GameMainLayer::showRedPoint(int key, bool visible)
{
    // A key without a red point is passed over, so a check may run before the page that owns the
    // point has been built.
    if (const auto found = redPoints.find(key); found != redPoints.end())
        found->second->setVisible(visible);
}

bool GameMainLayer::checkGoldEnough(int cost)
{
    const GameModel* model = GameModel::shared();
    if (model->enoughGold(cost))
        return true;

    // The ways to get gold are tried in a fixed order: a supply that is still left, then the
    // special battle, then `addGold`, which on the welfare page gives way to a plain toast. The
    // result is false even when a popup has opened, so the caller has to drop its request and the
    // player has to tap again.
    if (model->userData["user_goldSupplyLeft"].asInt() > 0)
        openPopup<SupplyGoldLayer>();
    else if (model->haveSpecialBattleRedPoint())
        extraBtnDown();
    else if (curPage == TAB_WELFARE)
        showToast(Tip::NotEnoughGold);
    else
        addGold();
    return false;
}

void GameMainLayer::showLastRewards()
{
    ShowRewardsLayer::open(ShowRewardsLayer::Others::Hide, controlPriority());
}

// On arrival come the offline earnings, then the activity, then the announcement, each when the one before has closed.

void GameMainLayer::showOfflineReward()
{
    // During the tutorial nothing opens, so no closing message follows and the chain ends here.
    // The check comes before the top bar is hidden, because `offlineRewardLayerClose` is what
    // brings the bar back.
    if (!TutorialManager::shared()->tutOver)
        return;
    topBar->setVisible(false);
    openPopup<OfflineRewardLayer>();
}

void GameMainLayer::offlineRewardLayerClose()
{
    topBar->setVisible(true);
    showAct();
}

void GameMainLayer::showAct()
{
    if (!TutorialManager::shared()->tutOver)
        return;
    GameStatic* preferences = GameStatic::shared();
    // With no activity to show, or one shown already, no popup will close and send its message, so
    // the announcement has to be called directly.
    if (!preferences->showAct || preferences->getActShowed())
        return showAnnounce();
    openPopup<ActViewLayer>();
    // Noted at once, so the next arrival goes straight on to the announcement.
    preferences->setActShowed(true);
}

void GameMainLayer::showAnnounce()
{
    if (GameStatic::shared()->annShowed)
        return;
    openPopup<AnnoncementLayer>();
    GameStatic::shared()->setAnnShowed(true);
}

} // namespace pipwall
