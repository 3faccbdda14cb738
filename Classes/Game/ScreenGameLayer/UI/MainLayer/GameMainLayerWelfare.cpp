/*
 * Builds the welfare page with its two kinds of boxes, the ten-box button and the diamond
 * exchange. makeFuli creates the panel once, and updateFuliContent refills it whole, so a change
 * of stock, keys or waiting times is shown by calling it again. Both countdown callbacks end in
 * such a rebuild. The box methods return whether they have something free to offer, which decides
 * the red point on the tab, and tags on the buttons tell the shared handlers what was tapped.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/Countdown.h"
#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/TutStep.h"

namespace pipwall {
namespace {

constexpr Vec2 NORMAL_BOX{300, 1210};
constexpr Vec2 BETTER_BOX{920, 1210};
// These follow NORMAL_BOX: the stock label comes to {490, 1370} and the button row to y 965.
constexpr Vec2 STOCK_LABEL = NORMAL_BOX + Vec2{190, 160};
constexpr float BUTTON_ROW_Y = NORMAL_BOX.y - 245;
constexpr int EXCHANGE_OFFER_COUNT = 3;

int keyCount()
{
    return GameModel::shared()->getItemCntByIndex(BOX_KEY_ITEM);
}

void markAsFree(Node* button)
{
    // The mark is added in either case but stays hidden while red points are not shown.
    addRedPoint(button, {10, 10})->setVisible(areRedPointsShown());
}

} // namespace

Node* GameMainLayer::makeFuli()
{
    Node* page = MainPage::create(TAB_WELFARE);
    welfare.fuliPanel = addPicture(page, "fuli_dikuang.png", centerOf(page) - Vec2{0, 52});
    updateFuliContent();
    return page;
}

void GameMainLayer::updateFuliContent()
{
    Node* panel = welfare.fuliPanel;
    // The countdown labels in the panel go as well; makeNormalBox and makeBetterBox assign both
    // pointers in welfare anew below.
    panel->removeAllChildren();
    addSprite(panel, "fuli_putongbaoxiang.png", NORMAL_BOX);
    addSprite(panel, "fuli_gaojibaoxiang.png", BETTER_BOX);

    bool offersSomethingFree = makeNormalBox();
    // The |= matters: with || a first true would skip the later calls, and their buttons would be
    // missing.
    offersSomethingFree |= makeBetterBox();
    offersSomethingFree |= makeTenShot();
    addControl(panel, RULES_BUTTON, &GameMainLayer::boxTipsBtnDown, topRightOf(panel) - Vec2{100, 70});
    addControl(panel, "fuli_baoxiangbumananniu.png", &GameMainLayer::toFullBoxBtnDown, STOCK_LABEL + Vec2{0, 100});
    makeExchangeOffers();

    if (areRedPointsShown())
        showRedPoint(RedPoint::WelfareTab, offersSomethingFree);
}

bool GameMainLayer::makeNormalBox()
{
    Node* panel = welfare.fuliPanel;
    const JsonView player = GameModel::shared()->userData;
    addArtText(panel, ZrFormat("%d/%d", player["normalBoxcnt"].asInt(), gameConfig("normalBoxMaxCnt").asInt()), 0.4f,
               STOCK_LABEL);

    const bool hasFreeOpening = player["normalBoxFreeLeft"].asInt() > 0;
    // The gold button stands alone at x 300, or moves to 425 and leaves 175 to the ad button.
    const float spread = hasFreeOpening ? 125 : 0;
    ZrButton* forGold = addControl(panel, "fuli_jinbigoumaianniu.png", &GameMainLayer::boxBtnDown,
                                   {NORMAL_BOX.x + spread, BUTTON_ROW_Y});
    forGold->setTag(BOX_KIND_NORMAL);
    addArtText(forGold, gameConfig("normalBoxCost").asInt(), 0.4f, centerOf(forGold) + Vec2{40, 15});
    if (hasFreeOpening) {
        ZrButton* forAd = addControl(panel, "fuli_mianfeianniu.png", &GameMainLayer::boxFreeBtnDown,
                                     {NORMAL_BOX.x - spread, BUTTON_ROW_Y});
        markAsFree(tagged(BOX_KIND_NORMAL, forAd));
    }

    welfare.boxSupplyLabel = Countdown::start(panel, "normalBoxSupplyTs", STOCK_LABEL - Vec2{0, 60},
                                              {this, &GameMainLayer::countDonwBoxSupply});
    return hasFreeOpening;
}

bool GameMainLayer::makeBetterBox()
{
    Node* panel = welfare.fuliPanel;
    welfare.betterBoxFreeLabel = Countdown::start(panel, "betterBoxFreeTs", BETTER_BOX - Vec2{0, 150},
                                                  {this, &GameMainLayer::countDonwBetterBoxFree}, "免费");
    // A null label is read as no wait left, so the countdown has to be started before the button
    // is chosen.
    const bool isFree = !welfare.betterBoxFreeLabel;
    const bool hasKey = keyCount() > 0;
    const ZrButton::TapCallback onTap{this, isFree ? &GameMainLayer::boxFreeBtnDown : &GameMainLayer::boxBtnDown};

    ZrButton* button = isFree   ? addControl(panel, "fuli_gaojibaoxiangmianfeianniu.png", onTap, {})
                       : hasKey ? addKeyButton(1, onTap)
                                : addControl(panel, "baoxiang_60chuyici.png", onTap, {});
    button->setTag(BOX_KIND_BETTER);
    // Set only now, since the place depends on the width of the chosen picture: a button 200 wide
    // goes to x 810 and ends 10 left of the box's centre.
    button->setPosition(BETTER_BOX.x - button->getWidth() / 2 - 10, BUTTON_ROW_Y);
    if (isFree) {
        markAsFree(button);
        pushTutStandIn(TutStep::OpenFreeBox, button, onTap);
    }
    return isFree || hasKey;
}

bool GameMainLayer::makeTenShot()
{
    const bool hasKeys = keyCount() >= TEN_SHOT_BOXES;
    const ZrButton::TapCallback onTap{this, &GameMainLayer::betterBoxTenShot};
    ZrButton* button = hasKeys ? addKeyButton(TEN_SHOT_BOXES, onTap)
                               : addControl(welfare.fuliPanel, "baoxiang_600chushici.png", onTap, {});
    button->setPosition(BETTER_BOX.x + button->getWidth() / 2, BUTTON_ROW_Y);
    return hasKeys;
}

// The button comes back without a position, as the caller places it by its width. With 3 keys and
// 10 needed, the label reads 3/10.
ZrButton* GameMainLayer::addKeyButton(int keysNeeded, ZrButton::TapCallback onTap)
{
    ZrButton* button = addControl(welfare.fuliPanel, "baoxiang_yaoshikaiqianniu.png", std::move(onTap), {});
    BitmapLabel* keys = addArtText(button, "", 1, centerOf(button) + Vec2{28, 20});
    setFittedText(keys, ZrFormat("%d/%d", keyCount(), keysNeeded), 0.5f, 150);
    markAsFree(button);
    return button;
}

void GameMainLayer::makeExchangeOffers()
{
    for (int row = 0; row < EXCHANGE_OFFER_COUNT; ++row) {
        // An offer is a pair: the diamonds to pay and the gold to get. The button's tag keeps the
        // row, by which diamondToGoldBtnDown finds the same offer again.
        const JsonView offer = gameConfig("diamondsConvertGold")[row];
        const int x = 210 + 400 * row;
        ZrButton* button = addControl(welfare.fuliPanel, "fuli_zuanshigoumaianniu.png",
                                      &GameMainLayer::diamondToGoldBtnDown, {x, 140});
        button->setTag(row);
        addArtText(button, offer[0].asInt(), 0.4f, centerOf(button) + Vec2{32, 20});
        addArtText(welfare.fuliPanel, offer[1].asInt(), 0.5f, {x, 560});
    }
}

void GameMainLayer::countDonwBoxSupply()
{
    if (welfare.boxSupplyLabel->showTimeLeft())
        return;
    // The model is updated first, because the rebuild reads the stock from it.
    GameModel::shared()->updateBoxSupplyLocaly();
    updateFuliContent();
}

// There is no model update here: the rebuild asks Countdown::start again and shows the free button
// if it gets no label.
void GameMainLayer::countDonwBetterBoxFree()
{
    if (!welfare.betterBoxFreeLabel->showTimeLeft())
        updateFuliContent();
}

} // namespace pipwall
