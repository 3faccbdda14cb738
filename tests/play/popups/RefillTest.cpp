/*
 * Opens the two refill offers directly with an empty purse and no stamina, then lets the ad
 * succeed or fail. The balances, the open layers and the logged events show which offer was paid.
 */
#include "PopupTest.h"

#include "Game/ScreenGameLayer/UI/popups/FullPsLayer.h"
#include "Game/ScreenGameLayer/UI/popups/SupplyGoldLayer.h"
#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

using testing::ElementsAre;

constexpr char STAMINA_AD[] = "tili_guankanguanggaoanniu.png";
const NodeQuery GOLD_AD = byImage("fuli_mianfeianniu.png").inside(byClass("SupplyGoldLayer"));

class RefillTest : public PopupTest {
protected:
    void SetUp() override
    {
        play({veteran(), [](server::Player& player) {
                  // Starting from zero makes a balance equal to what was paid, so it can be
                  // compared with the popup's amount as it stands.
                  player.gold = 0;
                  player.stamina = {0, player.lastSeenAt + 300};
              }});
    }
};

TEST_F(RefillTest, AWatchedAdPaysOnlyTheOfferThatAskedForIt)
{
    openPopup<FullPsLayer>();
    shot("stamina-offer");
    // The stamina offer was opened first and has not been answered; stamina still at zero after
    // the gold ad shows that it ignored that ad.
    openPopup<SupplyGoldLayer>();
    tap(GOLD_AD);
    EXPECT_THAT(confirmRewards(), ElementsAre(std::to_string(user("user_gold"))));
    EXPECT_EQ(user("user_ps"), 0);

    tap(STAMINA_AD);
    EXPECT_EQ(user("user_ps"), gameConfig("psMax").asInt());
    EXPECT_TRUE(ScreenUI::instance()->isClearOnGamelayer());
    EXPECT_THAT(takeEvents(), ElementsAre("event_login", "event_supplyGold 第1次补充", "event_supplyTs"));
}

TEST_F(RefillTest, AFailedAdLeavesTheOfferOpen)
{
    failAds();
    openPopup<SupplyGoldLayer>();
    shot("gold-offer");
    tap(GOLD_AD);
    EXPECT_TRUE(isOpen("SupplyGoldLayer"));
    EXPECT_EQ(user("user_gold"), 0);
}

} // namespace
} // namespace pipwall
