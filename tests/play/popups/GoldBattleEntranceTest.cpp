/*
 * Enters the gold battle from the special battles popup and refreshes its daily challenges with an
 * ad. withLeft sets how many battles and refreshes the player still has today, and the tests
 * compare the button's label, the red point and the player's data before and after.
 */
#include "PopupTest.h"

namespace pipwall {
namespace {

constexpr char CHALLENGE[] = "tiaozhananniu.png";
constexpr char REFRESH[] = "shuaxinanniu.png";

server::PlayerEdit withLeft(int battles, int refreshes)
{
    return [=](server::Player& player) {
        player.leftToday.goldBattles = battles;
        player.leftToday.goldBattleRefreshes = refreshes;
    };
}

using GoldBattleEntranceTest = PopupTest;

TEST_F(GoldBattleEntranceTest, TheLastChallengeIsPlayedAndAnAdBringsNewOnes)
{
    play({veteran(), server::withLevels(10), withLeft(1, 1)});
    const int gold = user("user_gold");
    EXPECT_TRUE(hasRedPoint(SPECIAL_BATTLES));
    openFromMenu(SPECIAL_BATTLES);
    shot("special-battles");
    // The refresh is offered only when the last challenge is spent, and one is still left here.
    EXPECT_FALSE(sees(REFRESH));
    tap(byText("1/2"));
    EXPECT_FALSE(isOpen("SpecialBattleEntranceLayer"));
    playBattle();
    EXPECT_GT(user("user_gold"), gold);

    ASSERT_TRUE(isOpen("SpecialBattleEntranceLayer")) << "it opens again after the battle";
    shot("special-battles-refresh");
    tap(REFRESH);
    EXPECT_FALSE(sees(REFRESH));
    EXPECT_TRUE(seesText("2/2"));
    EXPECT_EQ(user("user_goldBattleRefreshLeft"), 0);
    EXPECT_THAT(takeEvents(), testing::Contains("event_refeshGoldBattle"));
}

TEST_F(GoldBattleEntranceTest, AFailedAdRefreshesNothing)
{
    play({veteran(), withLeft(0, 1)});
    // Only a completed ad may use up the refresh, so the button and the count must both stay.
    failAds();
    openFromMenu(SPECIAL_BATTLES);
    tap(REFRESH);
    EXPECT_TRUE(sees(REFRESH));
    EXPECT_EQ(user("user_goldBattleRefreshLeft"), 1);
}

TEST_F(GoldBattleEntranceTest, NeitherASpentNorAClosedBattleBegins)
{
    play({veteran(), withLeft(0, 0)});
    EXPECT_FALSE(hasRedPoint(SPECIAL_BATTLES));
    openFromMenu(SPECIAL_BATTLES);
    // The second battle is closed and ignores the tap without a notice, whereas the spent gold
    // battle explains itself. Neither closes the popup.
    tap(byImage(CHALLENGE).inside(byImage("specialBattle_2.png")));
    EXPECT_FALSE(isOpen("MyMessageNotice"));
    tap(byText("0/2"));
    EXPECT_TRUE(seesText(tipText(Tip::NoChallengeLeft)));
    EXPECT_TRUE(isOpen("SpecialBattleEntranceLayer"));
}

} // namespace
} // namespace pipwall
