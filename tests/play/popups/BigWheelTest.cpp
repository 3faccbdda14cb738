/*
 * Spins the bonus wheel and checks the multiplier that it reports. The wheel is opened for one of
 * two purposes and posts its result as that purpose's message, so two observers are registered and
 * a result in the wrong one is noticed. Ads stand between the player and a spin, which is why one
 * test makes them fail.
 */
#include "PopupTest.h"

#include "Game/ScreenGameLayer/UI/popups/BigWheelLayer.h"
#include "Game/data/GameEnums.h"
#include "Game/data/JsonTree.h"

#include <map>
#include <set>

namespace pipwall {
namespace {

using testing::ElementsAre;

constexpr char FIRST_SPIN[] = "dazhuanpan_erdaoshibeianniu.png";

struct Results : Ref {
    void add(int multiplier) { multipliers.push_back(multiplier); }
    std::vector<int> multipliers;
};

class BigWheelTest : public PopupTest {
protected:
    void SetUp() override
    {
        play({veteran()});
        ZrMessageManager::shared()->registerObserver(MSG_WHEEL_SEVEN_DAY_OVER, forSignIn.get(), &Results::add);
        ZrMessageManager::shared()->registerObserver(MSG_WHEEL_SUPPLY_GOLD_OVER, forGold.get(), &Results::add);
    }

    static void open(int purpose) { openPopup<BigWheelLayer>(purpose, JsonTree(jsonList(REWARD_GOLD, 500))); }

    std::vector<NodeInfo> buttons() { return game().findAll(byClass("ZrButton").inside(byClass("BigWheelLayer"))); }

    void spin()
    {
        game().tap(buttons().back().rect.center());
        settle();
        EXPECT_TRUE(buttons().empty()) << "while the wheel turns";
        // The buttons return when the player may collect or spin again; landing on ten closes the
        // wheel instead.
        ASSERT_TRUE(game().stepUntil([this] { return !isOpen("BigWheelLayer") || !buttons().empty(); }));
    }

    RefPtr<Results> forSignIn = makeRef<Results>();
    RefPtr<Results> forGold = makeRef<Results>();
};

TEST_F(BigWheelTest, WithoutItsOwnAdTheMultiplierStaysOne)
{
    open(BigWheelLayer::FOR_GOLD_SUPPLY);
    shot("wheel");
    // An ad that was watched for another position must not be taken for the wheel's own.
    ZrMessageManager::shared()->postMessage(MSG_SHOW_ADS_OK, adPositionId(AD_POS_FULL_PS));
    failAds();
    tap(FIRST_SPIN);
    tap("dazhuanpan_shoujianniu.png");
    EXPECT_FALSE(isOpen("BigWheelLayer"));
    EXPECT_THAT(forGold->multipliers, ElementsAre(1));
    EXPECT_TRUE(forSignIn->multipliers.empty());
}

TEST_F(BigWheelTest, EverySpinRaisesTheMultiplierAndTenIsCollectedAtOnce)
{
    const std::map<std::string, int> multiplierOfButton{{"dazhuanpan_shouji2anniu.png", 2},
                                                        {"dazhuanpan_shouji5anniu.png", 5}};
    constexpr int ROUNDS = 24;
    std::set<std::vector<int>> roads;
    for (int round = 0; round < ROUNDS; ++round) {
        open(BigWheelLayer::FOR_SEVEN_DAY_SIGN);
        std::vector<int> stops;
        // The spin that closes the wheel adds no stop, so the road 2, 5 stands for three spins: to
        // 2, to 5 and to 10. The limit of 3 ends the loop should the wheel stay open.
        for (spin(); isOpen("BigWheelLayer") && stops.size() < 3; spin())
            stops.push_back(multiplierOfButton.at(buttons().front().image));
        roads.insert(stops);
    }
    // A set keeps its vectors in lexicographic order, hence 2, 5 before 5.
    EXPECT_THAT(roads, ElementsAre(ElementsAre(), ElementsAre(2), ElementsAre(2, 5), ElementsAre(5)));
    EXPECT_EQ(forSignIn->multipliers, std::vector(ROUNDS, 10));
}

} // namespace
} // namespace pipwall
