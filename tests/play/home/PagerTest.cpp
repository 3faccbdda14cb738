/*
 * Tests how the pages of the home screen are turned, by tabs, drags and the gold plus, and whether
 * the controls on them fit the screen. shownPage() names a tab only when a single page is drawn in
 * place, so the turns are followed by a wait. The look test walks through the pages on two phone
 * sizes, takes pictures and checks the buttons' rectangles.
 */
#include "HomeFixture.h"

#include "Game/shell/GameLayer.h"
#include "server/player/Tutorial.h"

namespace pipwall {
namespace {

class PagerTest : public HomeTest {
protected:
    /// The pages that one drag after another leads to. The drags keep clear of the map and the lists.
    std::vector<int> dragPages(int direction, int times)
    {
        const float y = GameLayer::winSize.height - 15;
        std::vector<int> reached;
        for (int drag = 0; drag < times; ++drag) {
            // Direction 1 drags leftwards, from x 1171 to 471, and brings in the page on the
            // right; -1 drags from 71 to 771 and brings in the one on the left.
            game().drag({621 + direction * 550, y}, {621 - direction * 150, y}, 20);
            wait(1);
            reached.push_back(shownPage());
        }
        return reached;
    }
};

TEST_F(PagerTest, TabsAndDragsReachAllFivePages)
{
    playOn(TAB_WORLD);
    EXPECT_EQ(shownPage(), TAB_WORLD);
    for (MainTab tab : {TAB_EQUIPMENT, TAB_TALENTS, TAB_MAGES, TAB_WELFARE}) {
        openTab(tab);
        EXPECT_EQ(shownPage(), tab);
    }
    // From welfare at the left end four drags reach equipment; the fifth finds no further page and
    // stays there.
    EXPECT_THAT(dragPages(1, 5), testing::ElementsAre(TAB_TALENTS, TAB_WORLD, TAB_MAGES, TAB_EQUIPMENT, TAB_EQUIPMENT));
    EXPECT_TRUE(sees("zhuangbei")) << "the tab of the page shown is animated";
    EXPECT_THAT(dragPages(-1, 2), testing::ElementsAre(TAB_MAGES, TAB_WORLD));
}

TEST_F(PagerTest, LockedTalentsAreLeftOut)
{
    play({server::atTutorialStep(server::TutStep::Paused)});
    expectRefusal("zhujiemian_mofaanniu.png", Tip::TalentsLocked);
    EXPECT_EQ(shownPage(), TAB_WORLD);
    EXPECT_FALSE(tabHasRedPoint(TAB_TALENTS));

    openTab(TAB_EQUIPMENT);
    EXPECT_EQ(shownPage(), TAB_EQUIPMENT);
    // The third drag goes from the world straight to welfare, past the locked talents, and the
    // fourth stays at the end.
    EXPECT_THAT(dragPages(-1, 4), testing::ElementsAre(TAB_MAGES, TAB_WORLD, TAB_WELFARE, TAB_WELFARE));

    // The finger is not lifted, so the pages are caught halfway. A step after each touch lets the
    // game take it in.
    game().finger().press({1100, GameLayer::winSize.height - 15});
    game().step();
    game().finger().move({300, GameLayer::winSize.height - 15});
    game().step();
    EXPECT_TRUE(sees("zhujiemian_zhandouanniu.png")) << "the world slides in beside the welfare page";
}

TEST_F(PagerTest, TheGoldPlusLeadsToTheShopAndClosesTheSideMenu)
{
    playOn(TAB_WORLD);
    press("zhujiemian_youcetanchuanniu.png");
    wait(0.5f);
    EXPECT_TRUE(hasRedPoint("zhujiemian_youjiananniu.png"));

    tap(byImage("tongyong_jiahaoanniu.png").inside(byImage("zhujiemian_houbibeiditupian.png")));
    wait(0.5f);
    EXPECT_EQ(shownPage(), TAB_WELFARE);
    openTab(TAB_WORLD);
    // The menu has closed and hides the mail button, so the red point shows on the button that
    // opens the menu.
    EXPECT_FALSE(sees("zhujiemian_youjiananniu.png"));
    EXPECT_TRUE(hasRedPoint("zhujiemian_youcetanchuanniu.png"));
}

class PageLookTest : public HomeTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(PageLookTest, EveryControlLiesOnTheScreen)
{
    // Has to be set before playOn() starts the game.
    options.size = GetParam();
    playOn(
        TAB_WORLD,
        {server::rich(), server::withMapsCleared(3), server::withLevels(7),
         server::given({.items = {{BOX_KEY_ITEM, 3}},
                        .equips = {701001, 701001, 701002, 701003, 701004, 701005, 701006, 702003, 703002, 704005}})});
    const auto look = [&](const std::string& name) {
        wait(2.5f);
        shot("home_" + name + "_" + std::to_string(GetParam().height));
        // One unit larger on each side, to forgive small overhangs: a width of 1000 allows x from
        // -1 to 1001. A union that equals this area means that the button lies inside.
        const Rect screen{-1, -1, GameLayer::winSize.width + 2, GameLayer::winSize.height + 2};
        for (const NodeInfo& button : game().findAll(byClass("ZrButton").inside(byClass("MainPage"))))
            EXPECT_EQ(screen.unitedWith(button.rect), screen) << name << ": " << button.image;
    };
    look("world");
    press("zhujiemian_youcetanchuanniu.png");
    game().drag({621, 700}, {621, 1900}, 40);
    look("menu");
    openTab(TAB_WELFARE);
    look("welfare");
    openTab(TAB_TALENTS);
    press("mofa_2_bigIcon.png");
    look("talents");
    openTab(TAB_MAGES);
    for (int element : {ELEMENT_THUNDER, ELEMENT_WATER, ELEMENT_WIND, ELEMENT_EARTH, ELEMENT_FIRE}) {
        press(std::to_string(100000 + element) + "_icon.png");
        look("mage" + std::to_string(element));
    }
    press("fashi_shaiziyeqiananniu.png");
    look("dice");
    openTab(TAB_EQUIPMENT);
    press("zhuangbei_yijianzhuangbei.png");
    // Selecting a piece brings out its own button, which is then checked with the rest.
    press("equip_1_4.png");
    look("equipment");
}

// The height names both the test and its pictures, so two sizes of the same height would clash.
INSTANTIATE_TEST_SUITE_P(Phones, PageLookTest, testing::Values(PixelSize{540, 960}, PixelSize{540, 1170}),
                         [](const auto& info) { return "Height" + std::to_string(info.param.height); });

} // namespace
} // namespace pipwall
