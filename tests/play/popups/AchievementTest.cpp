/*
 * Follows achievements from progress to claim, and from the claim to its effect. withProgress puts
 * a player just before or past a tier, and the tests then watch the red points on the menu button
 * and on the two tabs, the order of the rows and the reward. Basic achievements are checked by the
 * diamonds they pay, the functional one by the rolls of the next battle.
 */
#include "PopupTest.h"

#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

constexpr char BASIC_TAB[] = "chengjiu_jichuchengjiu.png";
constexpr char FUNCTIONAL_TAB[] = "chengjiu_gongnengchengjiu.png";
constexpr char CLAIM[] = "chengjiu_lingquanniu.png";

// Achievement types
constexpr int FIRE_TWOS = 1;   // basic, pays diamonds
constexpr int FIRE_THREES = 2; // functional, adds coins at the start of a battle
constexpr int WINS = 28;       // basic, pays diamonds

server::PlayerEdit withProgress(int type, int progress, int tiersClaimed = 0)
{
    return [=](server::Player& player) { player.achievements[type] = {progress, tiersClaimed}; };
}

class AchievementTest : public PopupTest {
protected:
    static std::string nameOf(int type) { return GameStatic::shared()->achievementCfg[type]["name"].asString(); }

    std::string topRow() { return textsFromTop("AchievementItem", "").front(); }

    /// Begins a battle, and returns the number of rolls that it starts with.
    int beginBattle()
    {
        tap("zhujiemian_zhandouanniu.png");
        game().waitFor(byClass("BattleBuffSelectLayer"));
        return std::stoi(*game().waitFor(byTextContaining("").inside(byImage("diceCntDi.png"))).text);
    }
};

TEST_F(AchievementTest, OneEarnedInABattleIsClaimedAndWorksInTheNext)
{
    // A progress of 9 is one short of the first tier, so there is no red point until the battle
    // adds to it.
    play({veteran(), server::withLevels(25), withProgress(FIRE_THREES, 9)});
    EXPECT_FALSE(hasRedPoint(ACHIEVEMENTS));
    const int rolls = beginBattle();
    playBattle();

    EXPECT_TRUE(hasRedPoint(ACHIEVEMENTS));
    openFromMenu(ACHIEVEMENTS);
    tap(FUNCTIONAL_TAB);
    ASSERT_EQ(topRow(), nameOf(FIRE_THREES));
    tap(CLAIM);
    tap(CLOSE);
    EXPECT_EQ(beginBattle(), rolls + 1);
}

TEST_F(AchievementTest, ClaimsReorderTheListAndClearOnlyTheirOwnRedPoint)
{
    // Five wins reach two tiers, paying 20 and 30 diamonds. The twos have all their tiers claimed,
    // and the threes leave one claim on the other tab.
    play({veteran(), withProgress(FIRE_TWOS, 300, 5), withProgress(WINS, 5), withProgress(FIRE_THREES, 10)});
    const int diamonds = user("user_diamond");
    openFromMenu(ACHIEVEMENTS);
    shot("achievements");
    EXPECT_EQ(topRow(), nameOf(WINS));

    tap(CLAIM);
    EXPECT_TRUE(hasRedPoint(BASIC_TAB)) << "the second tier is reached too";
    tap(CLAIM);
    EXPECT_EQ(user("user_diamond"), diamonds + 20 + 30);
    EXPECT_FALSE(sees(CLAIM) || hasRedPoint(BASIC_TAB));
    EXPECT_TRUE(hasRedPoint(FUNCTIONAL_TAB) && hasRedPoint(ACHIEVEMENTS));

    // The finished one comes last, at its last tier.
    const Vec2 middle = game().waitFor(byClass("MyScrollView").inside(byClass("AchievementLayer"))).rect.center();
    // Each drag moves the list up by as much as 1200; six of them bring it to its end.
    for (int flick = 0; flick < 6; ++flick) {
        game().drag(middle - Vec2{0, 600}, middle + Vec2{0, 600});
        wait(1);
    }
    shot("achievements-end");
    EXPECT_TRUE(sees("chengjiu_yiwancheng.png"));
    EXPECT_EQ(textsFromTop("AchievementItem", "钻石+").back(), "钻石+60");

    tap(FUNCTIONAL_TAB);
    shot("achievements-functional");
    tap(CLAIM);
    EXPECT_FALSE(hasRedPoint(FUNCTIONAL_TAB) || hasRedPoint(ACHIEVEMENTS));
}

} // namespace
} // namespace pipwall
