/*
 * Shows gold, diamonds and attack power in one bar. makeTopBar creates the three labels, and later
 * updates write the totals from GameModel to them, so the model has to change before they are
 * called. The boxes are children of one node, so a page can move the whole bar by moving that
 * node.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/popups/PowerChangeTip.h"
#include "Game/data/GameModel.h"

namespace pipwall {
namespace {

constexpr float AMOUNT_SCALE = 0.5f;
constexpr float MAX_GOLD_WIDTH = 150; // between the coin and the plus button
constexpr float MAX_MONEY_WIDTH = 170;
constexpr float MAX_POWER_WIDTH = 200;

/// Returns the box's empty label.
BitmapLabel* addAmountBox(Node* bar, float x, const std::string& icon, float labelShift)
{
    // The icon sits on the box's left edge, so the number is shifted right of the centre to make
    // up for it.
    Sprite* box = anchored(ANCHOR_LEFT, addSprite(bar, "zhujiemian_houbibeiditupian.png", {x, 0}));
    addSprite(box, icon, {0, box->getHeight() / 2});
    return addArtText(box, "", AMOUNT_SCALE, centerOf(box) + Vec2{labelShift, 18});
}

void showAmount(BitmapLabel* label, int amount, float maxWidth)
{
    setFittedText(label, ZrStringFromInteger(amount), AMOUNT_SCALE, maxWidth);
}

} // namespace

void GameMainLayer::makeTopBar()
{
    topBar = addNode(this, {}, 10);
    goldLabel = addAmountBox(topBar, 50, "zhujiemian_jinbitupian.png", 5);
    diamondLabel = addAmountBox(topBar, 405, "zhujiemian_zuanshitupian.png", 15);
    powerLabel = addAmountBox(topBar, 710, "zhujiemian_zhan.png", 15);

    Node* goldBox = goldLabel->getParent();
    addControl(goldBox, PLUS_BUTTON, &GameMainLayer::addGold, {goldBox->getWidth() + 20, goldBox->getHeight() / 2});
    // Has to wait until the labels exist, as it writes to two of them.
    updateMoneyNode();
    showAmount(powerLabel, GameModel::shared()->totalAtkPower, MAX_POWER_WIDTH);
}

void GameMainLayer::addGold()
{
    // On the welfare page itself a tap does nothing.
    if (curPage != TAB_WELFARE)
        slideToPage(TAB_WELFARE);
}

void GameMainLayer::updateMoneyNode()
{
    showAmount(goldLabel, GameModel::shared()->getCurGold(), MAX_GOLD_WIDTH);
    showAmount(diamondLabel, GameModel::shared()->getCurDiamond(), MAX_MONEY_WIDTH);
    checkFashiAndShaiziRedPoint();
}

// The amount is only for the message; the label shows the total read anew from the model.
void GameMainLayer::diamondAdd(int amount)
{
    showToast(Tip::DiamondsGained, amount);
    updateMoneyNode();
}

void GameMainLayer::goldAdd(int amount)
{
    showToast(Tip::GoldGained, amount);
    updateMoneyNode();
}

void GameMainLayer::updateTotalPower(int delta)
{
    powerLabel->setString(ZrStringFromInteger(GameModel::shared()->totalAtkPower));
    // The tip learns only whether the power rose: a delta of 0 counts as not risen.
    PowerChangeTip::openNotice(delta > 0);
}

} // namespace pipwall
