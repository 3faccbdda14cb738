// Rewarded ads, by way of the offline earnings, and the desktop's other answers.
#include "play_support/PlayTest.h"

#include "Game/ScreenGameLayer/UI/common/OfflineRewardLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/JavaCalls.h"
#include "Game/shell/ZrPlatformDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "framework/audio/ZrSound.h"
#include "framework/platform/ZrDevice.h"
#include "host/desktop/DesktopPlatform.h"

namespace pipwall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

// Starts each test on the home screen with no popup open and with music playing, so that an ad's
// effect on either can be seen.
class PlatformTest : public PlayTest {
protected:
    void SetUp() override
    {
        play({server::pastTutorial()});
        ScreenUI::instance()->closeScreenChildrens();
        ZrSound::shared()->pushMusic("sound/zhujiemian_beijing.mp3");
    }

    /// Returns the gold earned.
    int openOfflineEarnings()
    {
        // 7500 seconds away, which the popup's headline gives as 2 hours and 5 minutes.
        editPlayer([](server::Player& player) { player.secondsAway = 2 * 3600 + 5 * 60; });
        ServerProtocol::check_offlineReward();
        // The server's answer has to arrive before the popup opens and the rewards are read.
        settle();
        openPopup<OfflineRewardLayer>();
        return GameModel::shared()->lastRewards[REWARDS_GOLD].asInt();
    }

    void leaveAdsUnanswered()
    {
        // The request is taken but no result follows, so the ad stays pending until a test sends
        // one itself.
        platform().setHandler("showRewardAds", [](const std::string&) { return ""; });
    }
};

TEST_F(PlatformTest, AWatchedAdTriplesTheOfflineEarnings)
{
    const int earned = openOfflineEarnings();
    const int gold = user("user_gold");
    shot("offline-earnings");
    EXPECT_TRUE(seesText(tipText(Tip::OfflineHeadline, 2, 5)));

    // Neither another screen's ad nor its multiplied reward concerns this popup.
    ZrMessageManager::shared()->postMessage(MSG_SHOW_ADS_OK, adPositionId(AD_POS_BATTLE_REWARD_TIMES));
    ZrMessageManager::shared()->postMessage(MSG_TIMES_REWARD_OK);
    settle();
    EXPECT_TRUE(seesText(std::to_string(earned)));

    tap("sanbeianniu.png");
    // The balance was read with the popup already open, and the ad adds two more shares: for 100
    // earned it grows by 200, while the popup shows 300.
    EXPECT_EQ(user("user_gold"), gold + 2 * earned);
    EXPECT_TRUE(seesText(std::to_string(3 * earned)));
    EXPECT_FALSE(sees("sanbeianniu.png"));
    EXPECT_FALSE(Audio::shared().isMusicPaused());
    const std::string userId = std::to_string(GameLayer::instance()->get_userId());
    // The request carries the user's id and the ad position, joined by the field separator; the
    // position is what ties the later answer to this popup.
    EXPECT_THAT(sent("showRewardAds"),
                ElementsAre(userId + JAVA_FIELD_SEPARATOR + adPositionId(AD_POS_OFFLINE_REWARD_TIMES)));
    EXPECT_THAT(takeEvents(), Contains("event_offlineRewardsTimes"));

    tap("sureBtn.png");
    EXPECT_TRUE(ScreenUI::instance()->isClearOnGamelayer());
}

TEST_F(PlatformTest, AFailedAdGrantsNothing)
{
    openOfflineEarnings();
    const int gold = user("user_gold");
    failAds();
    tap("sanbeianniu.png");
    EXPECT_TRUE(seesText(tipText(Tip::AdFailed)));
    EXPECT_FALSE(isOpen("PlatformLoadingDialog"));
    // The button is still there, so the player can try the ad again.
    EXPECT_TRUE(sees("sanbeianniu.png"));
    EXPECT_EQ(user("user_gold"), gold);
}

TEST_F(PlatformTest, AnUnansweredAdBlocksTheGameForTwentySecondsAndStillCountsLater)
{
    openOfflineEarnings();
    leaveAdsUnanswered();
    tap("sanbeianniu.png");
    shot("ad-loading");
    // Falls on the loading dialog, which must keep the tap from closing the earnings beneath it:
    // the late answer below still needs that popup.
    tap("sureBtn.png");
    // With the next half second this makes the full twenty: the dialog stands at 19.5 and is gone
    // at 20.
    wait(19.5f);
    EXPECT_THAT(textsIn("PlatformLoadingDialog"), ElementsAre(tipText(Tip::AdLoading)));
    wait(0.5f);
    EXPECT_FALSE(isOpen("PlatformLoadingDialog"));
    EXPECT_TRUE(seesText(tipText(Tip::AdFailed)));
    // The dialog has given up, but the ad itself has not been answered, so the music stays paused.
    EXPECT_TRUE(Audio::shared().isMusicPaused());

    const int gold = user("user_gold");
    // A success that comes after the time limit still pays, because the ad was watched after all.
    platform().send("showAdsSuccess", adPositionId(AD_POS_OFFLINE_REWARD_TIMES));
    settle();
    EXPECT_GT(user("user_gold"), gold);
}

TEST_F(PlatformTest, ThereIsOneAdOverlayAndANewOneAfterAChangeOfState)
{
    leaveAdsUnanswered();
    // The second round shows that removing the overlay with the old state also lets a new one be
    // made.
    for (int round = 0; round < 2; ++round) {
        ZrPlatformDelegate::shared()->showAds(AD_POS_REVIVE);
        ZrPlatformDelegate::shared()->showAds(AD_POS_REVIVE);
        EXPECT_THAT(game().findAll(byClass("PlatformLoadingDialog")), SizeIs(1));
        logInAgain();
        EXPECT_FALSE(isOpen("PlatformLoadingDialog"));
    }
}

TEST_F(PlatformTest, TheBackKeyAsksBeforeQuitting)
{
    game().pressBack();
    // The second press takes the question away again, so it needs a third to stand.
    game().pressBack();
    EXPECT_FALSE(isOpen("MyAlertView"));
    game().pressBack();
    tap("alertCancle.png");
    EXPECT_FALSE(Director::shared().hasEnded());
    game().pressBack();
    shot("quit");
    tap("alertSure.png");
    EXPECT_TRUE(Director::shared().hasEnded());
}

TEST_F(PlatformTest, VibrationFollowsThePlayersSetting)
{
    // One round with the setting on and one with it off: a single call of each kind means that the
    // second round sent nothing.
    for (const bool wanted : {true, false}) {
        GameStatic::shared()->setIsShakeOn(wanted);
        vibrateShot();
        sysTermVibrate();
    }
    EXPECT_THAT(sent("vibrateShot"), SizeIs(1));
    EXPECT_THAT(sent("sysTermVibrate"), SizeIs(1));
}

TEST_F(PlatformTest, TextIsMeasuredInTheRealFontEvenIfItHoldsTheSeparator)
{
    const std::string word = JAVA_FIELD_SEPARATOR;
    const auto width = [](const std::string& text) {
        // The length is given in bytes, which is nine for three Chinese characters in UTF-8.
        return ZrMeasureStringWidth(text, text.size(), "FZYHJW.ttf", 40);
    };
    // Three full-width characters at size 40 are 3 * 40 = 120.
    EXPECT_EQ(width("魔法师"), 120);
    // The same three characters take 120, so the separator inside them must add more than 40; a
    // text cut at the separator would come out shorter.
    EXPECT_GT(width("魔法" + word + "师"), 160);
}

} // namespace
} // namespace pipwall
