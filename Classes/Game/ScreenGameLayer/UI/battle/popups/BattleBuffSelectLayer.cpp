/*
 * Shows the buff cards and hands the chosen effect to the battle. makeContent picks one of two
 * modes: before a battle the whole pool is laid out, while during a battle cards are drawn at
 * random from piles of row numbers. Each card carries its row as its tag, through which the
 * handlers find type and value. Choosing a card closes the popup, except for the speed-up card,
 * which waits for the answer of a second popup. Watched ads come back as a message and lead to
 * takeAll or to a redraw.
 */
#include "Game/ScreenGameLayer/UI/battle/popups/BattleBuffSelectLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/popups/SwapSpeedUpBuffTimePlus.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ZrPlatformDelegate.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

namespace pipwall {
namespace {

constexpr std::size_t CARDS_IN_BATTLE = 3;
constexpr float SHRUNK_SCALE = 0.1f;
constexpr float REDRAW_SECONDS = 0.2f;

Vec2 adButtonPosition()
{
    return {winCenter().x, GameLayer::winSize.height / 4};
}

} // namespace

bool BattleBuffSelectLayer::init()
{
    if (!UIPopup::init())
        return false;
    use("TP/BattleBuff.plist");
    addSprite(this, "sanxuanyibuff_biaoti.png", {winCenter().x, GameLayer::winSize.height * 0.8f});
    return true;
}

void BattleBuffSelectLayer::makeContent(BattleLayer* owner, BuffPool which)
{
    battle = owner;
    pool = GameStatic::shared()->battleBuffCfg[which];
    if (which == BUFF_POOL_BEFORE_BATTLE)
        selectBuffBeforeBattle();
    else
        selectBuffInBattle();
}

void BattleBuffSelectLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_SHOW_ADS_OK, &BattleBuffSelectLayer::showAdsOK);
}

void BattleBuffSelectLayer::onClose()
{
    // The reference is emptied before the offer is closed, so that a call coming back here finds
    // nothing left to close.
    if (const RefPtr<UIPopup> offer = std::exchange(_speedUpOffer, nullptr).lock())
        offer->onClose();
    UIPopup::onClose();
}

void BattleBuffSelectLayer::selectBuffBeforeBattle()
{
    for (int index = 0; index < pool.size(); ++index)
        makeOneBuff(index, &BattleBuffSelectLayer::buffBeforeBattleBtnDown, 1);
    addButton(this, "sanxuanyibuff_quandouyao.png", {this, &BattleBuffSelectLayer::allWantBtnDown}, adButtonPosition());
}

void BattleBuffSelectLayer::selectBuffInBattle()
{
    for (int index = 0; index < pool.size(); ++index)
        remaining.push_back(index);
    drawCards(1);
    addButton(this, "sanxuanyibuff_huanyipi.png", {this, &BattleBuffSelectLayer::changeBuffBtnDown},
              adButtonPosition());
    battle->awaitBuffChoice();
}

// Only a pool that is too small for three new cards shows one of the last three again.
void BattleBuffSelectLayer::drawCards(float scale)
{
    // The cards set aside are touched once the remaining ones have run out. With a pool of four,
    // the first draw leaves one; a redraw takes that one and then two of the three just shown.
    // With fewer than three rows in all, fewer cards appear.
    while (shown.size() < CARDS_IN_BATTLE && !(remaining.empty() && setAside.empty())) {
        shown.push_back(Random::take(remaining.empty() ? setAside : remaining));
        makeOneBuff(shown.back(), &BattleBuffSelectLayer::buffInBattleBtnDown, scale);
    }
}

void BattleBuffSelectLayer::makeOneBuff(int index, CardHandler onChosen, float scale)
{
    ZrButton* card =
        scaled(scale, tagged(index, addButton(this, "sanxuanyibuff_kapianditu.png", {this, onChosen}, {})));
    const auto [width, height] = card->getContentSize();
    // cardX is the left edge and the position is the centre. A card 300 wide goes to 5 + 150 =
    // 155, and the next one, starting at 355, to 505. The content size ignores the scale, so
    // shrunken cards are spaced for their full size.
    card->setPosition(cardX + width / 2, winCenter().y);
    cardX += width + cardGap;
    addSprite(card, pool[index]["picName"].asString(), {width / 2, height * 0.8f});
    addTextBox(card, pool[index]["des"].asString(), 30, {102, 40, 35}, {width * 0.8f, 0}, HAlign::Center, VAlign::Top,
               {width / 2, height * 0.2f - 10});
    cards.emplace_back(card);
}

void BattleBuffSelectLayer::buffBeforeBattleBtnDown(ZrButton* card)
{
    selected = card->getTag();
    battle->selectBuffBeforeBattleOver(typeOf(selected), valueOf(selected));
    onClose();
}

void BattleBuffSelectLayer::buffInBattleBtnDown(ZrButton* card)
{
    selected = card->getTag();
    if (typeOf(selected) == BUFF_SPEED_UP) {
        // The popup stays open, and the selected row is kept until buffSwapSpeedUpDone needs it.
        _speedUpOffer = openPopup<SwapSpeedUpBuffTimePlus>(this);
        return;
    }
    battle->selectBuffInBattleOver(typeOf(selected), valueOf(selected));
    onClose();
}

void BattleBuffSelectLayer::buffSwapSpeedUpDone(bool doubled)
{
    // With a configured rate of 2, a value of 20 becomes 40 when doubled.
    const int factor = doubled ? gameConfig("buffSwapSpeedUpTimePlusRate").asInt() : 1;
    battle->updateSwapSpeedUpRateByBuff(valueOf(selected) * factor);
    onClose();
}

void BattleBuffSelectLayer::allWantBtnDown()
{
    ZrPlatformDelegate::shared()->showAds(AD_POS_ALL_PRE_BATTLE_BUFFS);
}

void BattleBuffSelectLayer::changeBuffBtnDown()
{
    ZrPlatformDelegate::shared()->showAds(AD_POS_CHANGE_BUFFS);
}

// The message is shared by all ad positions, so those of other screens are passed over and not
// reported from here.
void BattleBuffSelectLayer::showAdsOK(const std::string& position)
{
    if (position == adPositionId(AD_POS_ALL_PRE_BATTLE_BUFFS))
        takeAll();
    else if (position == adPositionId(AD_POS_CHANGE_BUFFS))
        putCardsAway();
    else
        return;
    ServerProtocol::show_adsOver();
}

void BattleBuffSelectLayer::takeAll()
{
    // These values stand for no coins and no multiplication, in case the pool lacks one of the two
    // types. If a type occurs twice, the later row counts.
    int coinRate = 0;
    int dropMultiplier = 1;
    for (int index = 0; index < pool.size(); ++index) {
        if (typeOf(index) == BUFF_KILL_COINS)
            coinRate = valueOf(index);
        else if (typeOf(index) == BUFF_DROP_MULTIPLIER)
            dropMultiplier = valueOf(index);
    }
    battle->allBuffBeforeBattleGet(coinRate, dropMultiplier);
    onClose();
}

void BattleBuffSelectLayer::putCardsAway()
{
    for (ZrButton* card : cards)
        card->runAction(act::scaleTo(REDRAW_SECONDS, SHRUNK_SCALE));
    // The wait is as long as the shrinking, so the old cards are removed when they are at their
    // smallest.
    scheduleOnce(&BattleBuffSelectLayer::newBuffOccur, REDRAW_SECONDS);
}

void BattleBuffSelectLayer::newBuffOccur()
{
    // The older cards go back before the current ones are set aside. The other way round, the
    // cards just shown would return to the pile at once. Taking them out of shown also makes room,
    // as drawCards stops at three.
    remaining.insert(remaining.end(), setAside.begin(), setAside.end());
    setAside = std::exchange(shown, {});
    for (ZrButton* card : std::exchange(cards, {}))
        card->removeFromParent();
    // Back to the left edge, or the new row would continue where the old one ended.
    cardX = FIRST_CARD_X;
    drawCards(SHRUNK_SCALE);
    for (ZrButton* card : cards)
        card->runAction(act::scaleTo(REDRAW_SECONDS, 1, ease::bounceOut()));
}

} // namespace pipwall
