/*
 * Shows the sign-in days as cards and sends the claim for the one whose button is pressed. A press
 * stores the day in signDay and isReSign, which signWithTimes reads later, when the multiplier is
 * known. Today's button goes straight to the multiplier popup, while a missed day first passes
 * through an ad and adWatched. When the server confirms, signOk rebuilds the cards from the model
 * and shows what was granted.
 */
#include "Game/ScreenGameLayer/UI/popups/SevenDaysLayer.h"

#include "Game/ScreenGameLayer/UI/common/RewardIcons.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/ScreenGameLayer/UI/popups/AdsForTimesRewardLayer.h"
#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ZrPlatform.h"
#include "engine/core/Random.h"
#include "engine/files/UserDefaults.h"

namespace pipwall {
namespace {

constexpr int PICTURE_SET_COUNT = 5;

struct CardPlace {
    Vec2 center;       ///< on the background
    Vec2 rewardCorner; ///< on the card
};

// Indexed by day - 1: two rows of three cards, then day 7 alone below them.
constexpr CardPlace CARD_PLACES[SIGN_IN_DAY_COUNT] = {
    {{338, 1269}, {103, 125}}, {{651, 1269}, {115, 125}}, {{927, 1269}, {120, 125}}, {{338, 990}, {102, 137}},
    {{651, 990}, {115, 137}},  {{926, 990}, {121, 137}},  {{614, 680}, {420, 110}},
};

/// The cards are the pieces of one picture, which is drawn by lot once for each user.
int pictureSetOfUser()
{
    UserDefaults& defaults = UserDefaults::shared();
    const std::string key = ZrFormat("peaceType_%d", GameLayer::instance()->get_userId());
    // 0 means that no set has been drawn yet, so the stored numbers start at 1. The key holds the
    // user id, which gives each account on the device its own draw.
    if (defaults.getInt(key) == 0) {
        defaults.setInt(key, Random::below(PICTURE_SET_COUNT) + 1);
        defaults.flush();
    }
    return defaults.getInt(key);
}

/// A reward of an unknown kind leaves the frame empty.
void addReward(Node* frame, JsonView reward)
{
    const std::string icon = rewardIconName(reward);
    if (icon.empty())
        return;
    scaled(reward[0].asInt() == REWARD_EQUIP ? 0.75f : 0.6f, addSprite(frame, icon, centerOf(frame)));
    addArtText(frame, rewardAmount(reward), 0.4f, bottomOf(frame) + Vec2{0, 20}, 1);
}

} // namespace

bool SevenDaysLayer::init()
{
    if (!UIPopup::init())
        return false;
    use("TP/SevenDays.plist");
    bgSprite = addPicture(this, "qiriqiandao_ditu.png", winCenter());
    makeContent();
    addCloseButton(this, winCenter() + centerOf(bgSprite) - Vec2{100, 50});
    return true;
}

void SevenDaysLayer::onEnter()
{
    AdOfferPopup::onEnter();
    observe(MSG_WHEEL_SEVEN_DAY_OVER, &SevenDaysLayer::bigWheelRollOver);
    observe(MSG_SEVEN_DAY_SIGN_OK, &SevenDaysLayer::signOk);
}

void SevenDaysLayer::makeContent()
{
    // Makes the method repeatable, as signOk calls it again. The close button is a child of the
    // popup and not of the background, so it survives.
    bgSprite->removeAllChildren();
    const int pictureSet = pictureSetOfUser();
    for (int day = 1; day <= SIGN_IN_DAY_COUNT; ++day)
        addCard(day, pictureSet);
    addText(bgSprite, tipText(Tip::SignInRules), 31, COLOR_WHITE, bottomOf(bgSprite) + Vec2{0, 300});
}

void SevenDaysLayer::addCard(int day, int pictureSet)
{
    const CardPlace& cardPlace = CARD_PLACES[day - 1];
    // Day 1 gets 7 and day 7 gets 1.
    const int z = SIGN_IN_DAY_COUNT + 1 - day; // a card's button may reach over the later cards
    Sprite* card = addSprite(bgSprite, ZrFormat("%d_sevenDay_%d.png", pictureSet, day), cardPlace.center, z);
    // A claimed day is left as a bare piece of the picture in colour. The others turn grey and
    // carry their reward.
    if (GameModel::shared()->isRewardedSevenDay(day))
        return;
    card->setIsGrayScale(true, false);

    Sprite* frame = anchored(ANCHOR_BOTTOM_LEFT, addSprite(card, "itemRewardBg.png", cardPlace.rewardCorner));
    addSprite(card, ZrFormat("day_%d_label.png", day), cardPlace.rewardCorner + topOf(frame) + Vec2{0, 20});
    addReward(frame, gameConfig("sevenDaysRewards")[day - 1]);

    if (ZrButton* button = makeClaimButton(day)) {
        // The tag carries the day to the press handlers, which have no other way to tell the
        // buttons apart.
        place(card, tagged(day, button),
              cardPlace.rewardCorner + bottomOf(frame) - Vec2{0, button->getHeight() / 2 + 20});
        addSkeletonFromFiles(frame, "sign_liuguang", "play", Play::Loop, centerOf(frame));
        GameModel::shared()->sevenDayRedPoint = true;
    }
}

// Expects a day that is not claimed yet; addCard has returned before for the others. A missed day
// needs the day before it to be claimed, so missed days are made up in order. With today 5 and
// days 1 and 2 claimed, day 3 gets the make-up button, day 4 gets none until 3 is done, day 5 gets
// the normal button and day 6 none.
ZrButton* SevenDaysLayer::makeClaimButton(int day)
{
    const GameModel* model = GameModel::shared();
    const int today = model->userData["user_sevenDayIndex"].asInt();
    if (day == today)
        return ZrButton::buttonWithSpriteFrameName("qitianqiandao_qiandaoanniu.png", getTouchPriority(),
                                                   {this, &SevenDaysLayer::signBtnDown});
    if (day < today && (day == 1 || model->isRewardedSevenDay(day - 1)))
        return ZrButton::buttonWithSpriteFrameName("qiriqiandao_buqiananniu.png", getTouchPriority(),
                                                   {this, &SevenDaysLayer::delaySignBtnDown});
    return nullptr;
}

void SevenDaysLayer::signBtnDown(Node* sender)
{
    signDay = sender->getTag();
    isReSign = false;
    openPopup<AdsForTimesRewardLayer>(this);
}

void SevenDaysLayer::delaySignBtnDown(Node* sender)
{
    signDay = sender->getTag();
    isReSign = true;
    showAd();
}

// Follows the ad that delaySignBtnDown has asked for. signDay and isReSign still hold that press,
// so the multiplier popup goes on as it does for today's card.
void SevenDaysLayer::adWatched()
{
    openPopup<AdsForTimesRewardLayer>(this);
    ServerProtocol::show_adsOver();
}

void SevenDaysLayer::signWithTimes(int times)
{
    ServerProtocol::user_sevenDaysSign(signDay, times);
    // Recorded when the request goes out, not when the server accepts it.
    ZrPlatform::shared()->recordEventWIthLable(isReSign ? "event_sevenDayReSign" : "event_sevenDaySign",
                                               ZrFormat("第%d天,倍数%d", signDay, times));
}

// A card that can still be claimed raises the flag again.
void SevenDaysLayer::signOk()
{
    // Cleared before the rebuild, because addCard can raise the flag but never lowers it. The
    // other way round, a day that is still open would lose its mark.
    GameModel::shared()->sevenDayRedPoint = false;
    makeContent();
    ShowRewardsLayer::open(ShowRewardsLayer::Others::Stay);
}

} // namespace pipwall
