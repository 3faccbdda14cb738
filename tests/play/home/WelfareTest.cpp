/*
 * Plays the welfare page, where boxes open for gold, an ad, keys or diamonds, diamonds turn into
 * gold, and a player short of gold is led to an offer. The tests set up stock and purse on the
 * server's player, press the button for one way of paying, and check purse, counters and events.
 * openBox() also confirms the rewards, so the popup is out of the way before the next press.
 */
#include "HomeFixture.h"

#include "engine/core/Clock.h"

namespace pipwall {
namespace {

using server::Player;
using testing::ElementsAre;

constexpr char NORMAL_FOR_GOLD[] = "fuli_jinbigoumaianniu.png";
constexpr char NORMAL_FOR_AD[] = "fuli_mianfeianniu.png";
constexpr char REFILL[] = "fuli_baoxiangbumananniu.png";
constexpr char BETTER_FREE[] = "fuli_gaojibaoxiangmianfeianniu.png";
constexpr char BETTER_FOR_DIAMONDS[] = "baoxiang_60chuyici.png";
constexpr char TEN_FOR_DIAMONDS[] = "baoxiang_600chushici.png";
constexpr char FOR_KEYS[] = "baoxiang_yaoshikaiqianniu.png";
constexpr char EXCHANGE[] = "fuli_zuanshigoumaianniu.png";

class WelfareTest : public HomeTest {
protected:
    void openBox(const std::string& button, std::size_t index = 0)
    {
        press(button, index);
        takeRewards();
    }
};

TEST_F(WelfareTest, NormalBoxesOpenForGoldOrAnAdAndComeBack)
{
    playOn(TAB_WELFARE, {server::rich(), [](Player& player) {
                             // One box in stock, and the next due in 600 seconds.
                             player.boxes = {1, Clock::nowSeconds() + 600};
                             player.leftToday.freeBoxes = 1;
                         }});
    openBox(NORMAL_FOR_AD);
    EXPECT_FALSE(sees(NORMAL_FOR_AD));
    // The box for the ad did not come out of the stock, which still has its 1.
    EXPECT_TRUE(seesText("1/5"));

    const int gold = user("user_gold");
    openBox(NORMAL_FOR_GOLD);
    // A box can hold gold itself, so the reward is added to what the cost leaves.
    EXPECT_EQ(user("user_gold"), gold - config("normalBoxCost") + model().lastRewards[REWARDS_GOLD].asInt());
    expectRefusal(NORMAL_FOR_GOLD, Tip::NoNormalBoxLeft);

    // The stock is at 0: 600 seconds bring one box, and a whole supply period the second.
    skipTime(600);
    EXPECT_TRUE(seesText("1/5"));
    skipTime(config("normalBoxSupplyCD"));
    EXPECT_TRUE(seesText("2/5"));
    openBox(NORMAL_FOR_GOLD);
    EXPECT_TRUE(seesText("1/5")) << "the server has counted the same";

    press(REFILL);
    EXPECT_TRUE(seesText("5/5"));
    EXPECT_FALSE(isOpen("Countdown"));
    expectRefusal(REFILL, Tip::NormalBoxesFull);
    EXPECT_THAT(takeEvents(), ElementsAre("event_login", "event_normalBoxFreeReward", "event_normalBoxOpenWithGold",
                                          "event_normalBoxOpenWithGold", "event_fullNormalBox"));
}

TEST_F(WelfareTest, AdvancedBoxesAreFreeThenTakeKeysThenDiamonds)
{
    // 11 keys pay for ten boxes and one more, and 660 diamonds do the same at 600 and 60.
    playOn(TAB_WELFARE, {server::given({.items = {{BOX_KEY_ITEM, 11}}}), [](Player& player) {
                             player.diamonds = 660;
                             player.leftToday.freeBoxes = 0;
                         }});
    // freeBoxes is 0 and this box still opens, so its free turn is counted apart from that of the
    // normal box.
    openBox(BETTER_FREE);
    EXPECT_TRUE(seesText("11/1") && seesText("11/10"));
    openBox(FOR_KEYS, 1);
    EXPECT_EQ(model().lastRewards[REWARDS_EQUIPS].size(), 10);
    EXPECT_TRUE(tabHasRedPoint(TAB_WELFARE));
    openBox(FOR_KEYS);
    EXPECT_EQ(user("user_diamond"), 660);
    EXPECT_FALSE(tabHasRedPoint(TAB_WELFARE));

    openBox(BETTER_FOR_DIAMONDS);
    openBox(TEN_FOR_DIAMONDS);
    EXPECT_EQ(user("user_diamond"), 0);
    expectRefusal(BETTER_FOR_DIAMONDS, Tip::NotEnoughDiamonds);
    expectRefusal(TEN_FOR_DIAMONDS, Tip::NotEnoughDiamonds);
    // Boxes opened with keys leave no event, and ten boxes for diamonds leave the same one as a
    // single box.
    EXPECT_THAT(takeEvents(), ElementsAre("event_login", "event_betterBoxFreeReward", "event_betterBoxOpenWithDiamond",
                                          "event_betterBoxOpenWithDiamond"));

    EXPECT_TRUE(game().sees(byTextContaining("免费0")));
    // Eight hours bring the free box back, and with it the red point that went with the last key.
    skipTime(8 * 3600);
    EXPECT_TRUE(tabHasRedPoint(TAB_WELFARE));
    openBox(BETTER_FREE);
}

TEST_F(WelfareTest, DiamondsAreExchangedOnlyOnceConfirmed)
{
    playOn(TAB_WELFARE, {[](Player& player) { player.diamonds = 60; }});
    const int gold = user("user_gold");
    // 60 diamonds pay for the offer at place 1, but not for the one at place 2.
    expectRefusal(EXCHANGE, Tip::NotEnoughDiamonds, 2);
    press(EXCHANGE, 0);
    press(CANCEL);
    EXPECT_EQ(user("user_diamond"), 60);

    press(EXCHANGE, 1);
    EXPECT_TRUE(seesText(tipText(Tip::ConfirmDiamondToGold, 60, 6600)));
    press(SURE);
    EXPECT_EQ(user("user_gold"), gold + 6600);
    EXPECT_TRUE(seesText(tipText(Tip::GoldGained, 6600)));
    EXPECT_THAT(takeEvents(), ElementsAre("event_login", "event_diamondToGold 1"));
    EXPECT_TRUE(isTopBarCurrent());
}

TEST_F(WelfareTest, MissingGoldBringsTheBestOfferThatIsLeft)
{
    const auto penniless = [](int supplies, int battles) {
        return [=](Player& player) {
            player.gold = 0;
            // Replaces the whole struct, so the counters not named here get their defaults.
            player.leftToday = {.goldBattles = battles, .goldSupplies = supplies};
        };
    };
    const auto comeBack = [&](const server::PlayerEdit& edit, MainTab tab) {
        editPlayer(edit);
        logInAgain();
        openTab(tab);
    };
    // rich() goes first, since penniless() has to take the gold away again. The offers then run
    // out one by one: a supply for an ad, a gold battle, and at last the shop.
    playOn(TAB_WELFARE, {server::rich(), penniless(1, 1)});
    press(NORMAL_FOR_GOLD);
    // The page's own box button can have the same picture, so the search is limited to the layer.
    tap(byImage(NORMAL_FOR_AD).inside(byClass("SupplyGoldLayer")));
    takeRewards();
    EXPECT_GE(user("user_gold"), config("goldSupplyBase"));

    comeBack(penniless(0, 1), TAB_WELFARE);
    press(NORMAL_FOR_GOLD);
    EXPECT_TRUE(isOpen("SpecialBattleEntranceLayer"));

    comeBack(penniless(0, 0), TAB_MAGES);
    press("mofa_jinbishengjianniu.png");
    wait(0.5f);
    EXPECT_EQ(shownPage(), TAB_WELFARE);
    // The player is in the shop already and no offer is left, so a tip is all that comes.
    expectRefusal(NORMAL_FOR_GOLD, Tip::NotEnoughGold);
}

} // namespace
} // namespace pipwall
