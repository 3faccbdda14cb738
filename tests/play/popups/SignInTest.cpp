/*
 * Walks through the seven-day sign-in by moving the game's clock, logging in again and claiming
 * cards from the side menu's popup. A claim taps a day's button, then the plain or the multiplied
 * choice, and reads the amounts from the rewards popup. Missed days are re-signed from the
 * earliest on, and the red point stays as long as something is left to claim.
 */
#include "PopupTest.h"

#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char SIGN[] = "qitianqiandao_qiandaoanniu.png";
constexpr char RE_SIGN[] = "qiriqiandao_buqiananniu.png";
constexpr char PLAIN[] = "qiridenglu_lingqu.png";
constexpr char MULTIPLIED[] = "qiridenglu_lingqushibei.png";

class SignInTest : public PopupTest {
protected:
    void comeBackAfter(int days)
    {
        game().advanceClock(days * 24 * 3600);
        logInAgain();
        // The time away brings up the offline earnings, which are closed before the side menu is
        // used.
        tap(byImage(CONFIRM).inside(byClass("OfflineRewardLayer")));
        EXPECT_TRUE(hasRedPoint(SIGN_IN));
        openFromMenu(SIGN_IN);
    }

    Texts claim(const char* dayButton, const char* choice)
    {
        tap(dayButton);
        tap(choice);
        return confirmRewards();
    }

    int unclaimedDays() { return countOf(byImage("itemRewardBg.png")); }
};

TEST_F(SignInTest, AWeekIsClaimedBySigningAndReSigning)
{
    play({veteran()});
    const int gold = user("user_gold");
    openFromMenu(SIGN_IN);
    shot("sign-in-first-day");
    EXPECT_THAT(claim(SIGN, PLAIN), ElementsAre("300"));
    EXPECT_EQ(user("user_gold"), gold + 300);
    EXPECT_FALSE(sees(SIGN) || hasRedPoint(SIGN_IN));

    comeBackAfter(1);
    // The second day is worth 10, and the multiple of 10 makes it 100.
    EXPECT_THAT(claim(SIGN, MULTIPLIED), ElementsAre("100"));

    comeBackAfter(5);
    shot("sign-in-last-day");
    // Five days after the second is the seventh, so the third to the sixth were missed: four
    // re-signings, then the seventh day's own signing.
    for (const char* amount : {"5", "1000", "1", "30"}) {
        EXPECT_EQ(countOf(byImage(RE_SIGN)), 1) << "only the earliest missed day";
        EXPECT_THAT(claim(RE_SIGN, PLAIN), ElementsAre(amount));
        EXPECT_TRUE(hasRedPoint(SIGN_IN));
    }
    tap(SIGN);
    tap(MULTIPLIED);
    shot("rewards-ten");
    tap(CONFIRM);
    EXPECT_EQ(unclaimedDays(), 0);
    EXPECT_FALSE(hasRedPoint(SIGN_IN));
    shot("sign-in-complete");

    EXPECT_THAT(takeEvents(),
                testing::IsSupersetOf({"event_sevenDaySign 第2天,倍数10", "event_sevenDayReSign 第3天,倍数1"}));
}

TEST_F(SignInTest, AFailedAdClaimsNothing)
{
    play({veteran(), [](server::Player& player) { player.signInDay = 2; }});
    failAds();
    openFromMenu(SIGN_IN);
    tap(RE_SIGN);
    EXPECT_FALSE(isOpen("AdsForTimesRewardLayer"));

    wait(4);
    tap(SIGN);
    shot("sign-in-multiplier");
    tap(MULTIPLIED);
    // Neither failed ad has used up a card. The choice is still open, so the plain reward can be
    // taken from it.
    EXPECT_EQ(unclaimedDays(), 7);
    tap(PLAIN);
    EXPECT_THAT(confirmRewards(), ElementsAre("10"));
}

TEST_F(SignInTest, ARewardOfAnUnknownKindShowsABareCard)
{
    play({veteran()});
    // Replaces the first day's 300 gold by kind 9, before the popup is built from the table.
    GameStatic::shared()->configCfg.edit("sevenDaysRewards")[0] = jsonList(9, 300, 0);
    openFromMenu(SIGN_IN);
    EXPECT_EQ(unclaimedDays(), 7);
    EXPECT_THAT(textsFromTop("SevenDaysLayer", "300"), IsEmpty());
    EXPECT_EQ(countOf(byImage("goldIcon.png").inside(byClass("SevenDaysLayer"))), 1) << "that of the fourth day";
}

} // namespace
} // namespace pipwall
