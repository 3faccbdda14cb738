/*
 * Opens display popups straight from code and checks their layout, texts, timing and closing,
 * without playing up to the point where the game would show them. What a popup shows is prepared
 * first, in lastRewards or in the configuration tables, because the popup reads it when it opens.
 * Positions are compared relative to the middle of the screen or to another node, and animations
 * are checked shortly before and after they should end.
 */
#include "PopupTest.h"

#include "Game/ScreenGameLayer/UI/common/OfflineRewardLayer.h"
#include "Game/ScreenGameLayer/UI/popups/BoxDropLayer.h"
#include "Game/ScreenGameLayer/UI/popups/BoxTipsLayer.h"
#include "Game/ScreenGameLayer/UI/popups/EquipInfosLayer.h"
#include "Game/ScreenGameLayer/UI/popups/JtAlertView.h"
#include "Game/ScreenGameLayer/UI/popups/LevelUpDetailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/MailDetailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/MailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/MapMonsterDesLayer.h"
#include "Game/ScreenGameLayer/UI/popups/PowerChangeTip.h"
#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/GameLayer.h"

// The popups that only show something, opened directly.

namespace pipwall {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DisplayTest : public PopupTest {
protected:
    void SetUp() override { play({veteran(), server::withLevels(3)}); }

    // Gold makes one cell whatever its amount, and each piece makes a cell of its own, so 5 gold
    // and 10 pieces give 11 cells. No gold gives no cell.
    static void setLastRewards(int gold, int pieces)
    {
        Json::Value equips(Json::arrayValue);
        for (int piece = 0; piece < pieces; ++piece)
            equips.append(701001);
        GameModel::shared()->lastRewards = jsonList(gold, 0, Json::Value(), equips);
    }

    /// The lower left corners of the reward cells, from the middle of the screen.
    std::vector<Vec2> cellCorners()
    {
        std::vector<Vec2> corners;
        for (const NodeInfo& cell : game().findAll(byClass("TouchItem")))
            corners.push_back(cell.rect.origin - GameLayer::winSize.center());
        return corners;
    }
};

TEST_F(DisplayTest, UpToSixRewardsAreCentredInRowsOfThree)
{
    // Neighbours in a row are 230 apart and rows are 220 apart. 5 gold with 5 pieces are six
    // cells, so the second row lies at 150 - 220 = -70.
    const struct {
        int gold;
        int pieces;
        std::vector<Vec2> corners;
    } cases[] = {
        {0, 0, {}},
        {0, 1, {{-100, 150}}},
        {5, 1, {{-200, 150}, {30, 150}}},
        {5, 5, {{-310, 150}, {-80, 150}, {150, 150}, {-310, -70}, {-80, -70}, {150, -70}}},
    };
    for (const auto& [gold, pieces, corners] : cases) {
        setLastRewards(gold, pieces);
        ShowRewardsLayer::open(ShowRewardsLayer::Others::Stay);
        EXPECT_EQ(cellCorners(), corners) << gold << " gold, " << pieces << " pieces";
        confirmRewards();
    }
}

TEST_F(DisplayTest, RewardsThatComeLateCanBeClosedAboveAnyPopup)
{
    // By their priorities, these and their lists would be asked about a touch before the rewards popup.
    openPopup<BoxTipsLayer>();
    openPopup<MailLayer>();
    openPopup<MailDetailLayer>(JsonTree());
    openPopup<OfflineRewardLayer>();

    for (int priority : {-2, int{TouchPriority::Popup}}) { // as the home screen and the mail list open it
        ShowRewardsLayer::open(ShowRewardsLayer::Others::Hide, priority);
        confirmRewards();
        // The tap on the confirm button must close the rewards alone and not reach the popups
        // below.
        EXPECT_TRUE(isOpen("BoxTipsLayer"));
    }
}

TEST_F(DisplayTest, ABoxShowsItsRewardsAtTheBurstAndManyOfThemScroll)
{
    setLastRewards(5, 10);
    openPopup<BoxDropLayer>(BOX_KIND_BETTER);
    // The rewards are emptied while the box is still closed: the popup has to show the ones it was
    // opened with.
    setLastRewards(0, 0);
    EXPECT_FALSE(sees(CONFIRM));
    game().waitUntilGone(byImage("gaojibaoxiang").inside(byClass("BoxDropLayer")));
    ASSERT_EQ(cellCorners().size(), 11u);
    shot("box-rewards");

    const Rect list = game().waitFor(byClass("MyScrollView").inside(byClass("BoxDropLayer"))).rect;
    const auto lastAmount = [this] { return game().waitFor(byText("1").inside(byClass("BoxDropLayer"))).rect; };
    // The last row starts out below the visible part of the list, so it can be read only after the
    // drag.
    EXPECT_LT(lastAmount().maxY(), list.minY());
    game().drag(list.center(), list.center() + Vec2{0, 300});
    wait(1);
    EXPECT_GT(lastAmount().center().y, list.minY() + 15) << "the last row can be read whole";
    shot("box-rewards-end");
    tap(CONFIRM);
    EXPECT_FALSE(isOpen("BoxDropLayer"));
}

TEST_F(DisplayTest, ALevelUpShowsTheValuesBeforeAndAfterUntilAnyTap)
{
    // Simple numbers make the growth easy to follow. At level 3 a value is its base times 1 + 2 *
    // growth, and one level earlier times 1 + growth: health goes from 1250 to 1500, attack from
    // 22.5, shown as 22, to 30.
    Json::Value& row = GameStatic::shared()->magicianCfg.edit(GameModel::shared()->getMasterIndex(ELEMENT_WATER));
    row["hpBase"] = 1000;
    row["hpGrowth"] = 0.25;
    row["atkBase"] = 15;
    row["atkGrowth"] = 0.5;
    openPopup<LevelUpDetailLayer>(LevelUpDetailLayer::KIND_MAGE, ELEMENT_WATER);
    EXPECT_THAT(textsIn("LevelUpDetailLayer"), ElementsAre("生命:1250", "1500", "攻击:22", "30"));
    shot("level-up-mage");
    game().tap(Vec2{20, 20});

    // The list starts at index 0 while the elements start at 1. The bonus is 2.5 for each level
    // above the first, giving 2.5 and then 5.0.
    GameStatic::shared()->configCfg.edit("diceAtkGrows")[ELEMENT_WIND - 1] = 2.5;
    openPopup<LevelUpDetailLayer>(LevelUpDetailLayer::KIND_DICE, ELEMENT_WIND);
    EXPECT_THAT(textsIn("LevelUpDetailLayer"), ElementsAre("攻击:+2.5%", "攻击:+5.0%"));
    shot("level-up-dice");
    tap("fashishengji_quedinganniu.png");
    EXPECT_FALSE(isOpen("LevelUpDetailLayer"));
}

TEST_F(DisplayTest, TheCatalogueFillsInEveryEffectWithTheBestQualityOnTop)
{
    openPopup<EquipInfosLayer>();
    shot("catalogue");
    tap("zhuangbei_shipinyeqianan.png");
    shot("catalogue-accessories");
    // The first number in the image name is the kind and the second the quality. Quality 6 is in
    // view on the accessories tab, while quality 1 is further down and kind 1 is on another tab.
    EXPECT_TRUE(sees("equip_4_6.png") && sees("zhuangbei_fazhangyeqianan.png"));
    EXPECT_FALSE(sees("equip_1_6.png") || sees("equip_4_1.png"));
    // An @ left in a text would be a placeholder that was not filled in.
    EXPECT_THAT(textsIn("EquipInfosLayer"), Each(Not(HasSubstr("@"))));
    tap(CLOSE);

    openPopup<BoxTipsLayer>();
    shot("box-rules");
    EXPECT_THAT(textsIn("BoxTipsLayer"), ElementsAre(tipText(Tip::NormalBoxRules), tipText(Tip::BetterBoxRules)));
}

TEST_F(DisplayTest, AMapListsEachMonsterOnceWithItsSkillInTheCurrentMode)
{
    GameStatic* tables = GameStatic::shared();
    // The mode is set before getFirstMapId is called, because the map looked up must belong to
    // that mode. The skill's text is taken from another column in nightmare mode.
    for (const auto& [mode, skillText] : {std::pair{MAP_MODE_NORMAL, "des"}, {MAP_MODE_NIGHTMARE, "des3"}}) {
        tables->setCurrentMapMode(mode);
        openPopup<MapMonsterDesLayer>(tables->getFirstMapId() + 4);
        std::vector<NodeInfo> buttons = game().findAll(byClass("ZrButton").inside(byClass("MapMonsterDesLayer")));
        // Without the close button, one button is left for each kind of monster, the boss being
        // last. Its tag holds the monster's id.
        std::erase_if(buttons, [](const NodeInfo& button) { return button.image == CLOSE; });
        ASSERT_EQ(buttons.size(), 4u);

        const NodeInfo& boss = buttons.back();
        game().tap(boss.rect.center());
        const int skillId = tables->getMonsterCfg(boss.node->getTag())["skillId"].asInt();
        EXPECT_THAT(textsIn("MapMonsterDesLayer"), Contains(tables->getMonsterSkillCfg(skillId)[skillText].asString()));
        shot(std::string("map-") + skillText);
        tap(CLOSE);
    }
}

TEST_F(DisplayTest, ThePowerTipShowsTheTotalAndGoes)
{
    PowerChangeTip::openNotice(false);
    // The two waits enclose the end of the tip: it is still there after 2.8 seconds and gone after
    // 3.2.
    wait(2.8f);
    EXPECT_TRUE(sees("zhnadouli_xiajiang.png"));
    EXPECT_THAT(textsIn("PowerChangeTip"), ElementsAre(std::to_string(GameModel::shared()->totalAtkPower)));
    wait(0.4f);
    EXPECT_FALSE(isOpen("PowerChangeTip"));
}

TEST_F(DisplayTest, TheDropInAlertFallsToTheMiddleAndClosesAfterSlidingBack)
{
    ScreenUI::instance()->addGameLayerChild(JtAlertView::create("100%"), false);
    EXPECT_FALSE(seesText("100%"));
    wait(0.6f);
    EXPECT_TRUE(seesText("100%"));
    EXPECT_EQ(game().waitFor(byImage("alertViewBg.png")).rect.center(), GameLayer::winSize.center());
    shot("drop-in-alert");

    game().tap(byImage("okBtn.png"));
    wait(0.3f);
    // Closing takes a slide of more than 0.3 seconds, and the alert is removed only after it.
    EXPECT_TRUE(isOpen("JtAlertView"));
    wait(0.3f);
    EXPECT_FALSE(isOpen("JtAlertView"));
}

} // namespace
} // namespace pipwall
