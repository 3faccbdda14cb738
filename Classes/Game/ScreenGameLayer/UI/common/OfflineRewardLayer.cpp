/*
 * Takes gold, diamonds and items from the last rewards once, in `init`, and draws from these
 * members, so that the contents can be built again with a multiplier. A tap on the ad button only
 * starts the ad; the message that it was shown sends the request, and the server's answer rebuilds
 * the contents with the larger amounts. `_askedForMore` links that request to its answer.
 */
#include "Game/ScreenGameLayer/UI/common/OfflineRewardLayer.h"

#include "Game/ScreenGameLayer/UI/common/TouchItem.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ZrPlatform.h"
#include "Game/shell/ZrPlatformDelegate.h"

namespace pipwall {
namespace {

constexpr int CELLS_PER_ROW = 3;
constexpr Vec2 FIRST_CELL{280, 1200};
constexpr Size CELL_PITCH{230, 218};

int adMultiplier()
{
    return gameConfig("offlineRewardTimes").asInt();
}

} // namespace

bool OfflineRewardLayer::init()
{
    if (!UIPopup::init())
        return false;
    use("TP/Item.plist");
    // Comes after the base `init`, which sets the popup priority, and before `makeContent`,
    // because the cells and buttons take their priority from this layer when they are made.
    setTouchPriority(TouchPriority::Overlay);
    _frame = addPicture(this, "offlineRewardBg.png", winCenter());

    const JsonView rewards = GameModel::shared()->lastRewards;
    _gold = rewards[REWARDS_GOLD].asInt();
    _diamonds = rewards[REWARDS_DIAMONDS].asInt();
    _items = rewards[REWARDS_ITEMS];
    makeContent(1);
    return true;
}

void OfflineRewardLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_OFFLINE_REWARD, &OfflineRewardLayer::onClose); // its opener shows the newer earnings in a new popup
    observe(MSG_TIMES_REWARD_OK, &OfflineRewardLayer::timesRewardOk);
    observe(MSG_SHOW_ADS_OK, &OfflineRewardLayer::showAdsOK);
}

void OfflineRewardLayer::onExit()
{
    UIPopup::onExit();
    ZrMessageManager::shared()->postMessage(MSG_OFFLINE_REWARD_CLOSED);
}

void OfflineRewardLayer::makeContent(int multiplier)
{
    // The second call, after the ad, would otherwise lay its cells and buttons over the first
    // ones.
    _frame->removeAllChildren();

    const JsonView user = GameModel::shared()->userData;
    const std::string headline =
        tipText(Tip::OfflineHeadline, user["user_offlineHours"].asInt(), user["user_offlineMin"].asInt());
    addStrokeText(_frame, headline, 50, COLOR_CREAM, bottomOf(_frame) + Vec2{0, 1435});
    makeRewardCells(multiplier);

    const Vec2 buttonRow = bottomOf(_frame) + Vec2{0, 150};
    // Multiplied rewards leave nothing more to ask for, so the confirm button stands alone in the
    // middle.
    if (multiplier > 1) {
        addCloseButton(_frame, buttonRow, CONFIRM_BUTTON);
        return;
    }
    addCloseButton(_frame, buttonRow - Vec2{260, 0}, CONFIRM_BUTTON);
    addButton(_frame, "sanbeianniu.png", {this, &OfflineRewardLayer::timesRewardBtnDown}, buttonRow + Vec2{260, 0});
}

void OfflineRewardLayer::makeRewardCells(int multiplier)
{
    int count = 0;
    const auto addCell = [&](const Json::Value& reward) {
        // Cells fill a row from the left, then go down. The fifth has `count` 4, so column 1 and
        // row 1: its offset is {230, -218} and it stands at {510, 982}.
        const Vec2 offset{count % CELLS_PER_ROW * CELL_PITCH.width, -(count / CELLS_PER_ROW) * CELL_PITCH.height};
        place(_frame, TouchItem::create(reward, getTouchPriority()), FIRST_CELL + offset);
        ++count;
    };
    // The 64-bit parameter makes the product 64-bit too, so a large amount does not overflow `int`
    // here.
    const auto multiplied = [&](Json::Int64 amount) { return amount * multiplier; };

    if (_gold > 0)
        addCell(jsonList(REWARD_GOLD, multiplied(_gold)));
    if (_diamonds > 0)
        addCell(jsonList(REWARD_DIAMOND, multiplied(_diamonds)));
    for (const JsonView item : _items)
        addCell(jsonList(REWARD_ITEM, item[0].asInt(), multiplied(item[1].asInt())));
}

void OfflineRewardLayer::timesRewardBtnDown()
{
    ZrPlatformDelegate::shared()->showAds(AD_POS_OFFLINE_REWARD_TIMES);
}

void OfflineRewardLayer::showAdsOK(const std::string& position)
{
    // The message carries the place of the ad, and an ad shown for another place must not multiply
    // these rewards.
    if (position != adPositionId(AD_POS_OFFLINE_REWARD_TIMES))
        return;
    _askedForMore = true;
    // The request carries the multiplier less one: with 3 configured it sends 2, while the popup
    // later shows the amounts times 3.
    ServerProtocol::user_timesReward(adMultiplier() - 1, jsonList(_gold, _diamonds, _items.value(), 0));
    ZrPlatform::shared()->recordEvent("event_offlineRewardsTimes");
}

// The battle's result popup is answered with the same message.
void OfflineRewardLayer::timesRewardOk()
{
    // Reading the flag also clears it, so one request redraws the popup once and an answer that it
    // did not ask for changes nothing.
    if (std::exchange(_askedForMore, false))
        makeContent(adMultiplier());
}

} // namespace pipwall
