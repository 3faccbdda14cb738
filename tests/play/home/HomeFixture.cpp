/*
 * Gives the home screen tests their vocabulary: reaching a page, finding and pressing buttons by
 * picture, and comparing the screen with the model. Lookups go through the nodes that the driver
 * reports, and places count in that order. press() settles the game after its tap, so a test can
 * read the outcome on its next line.
 */
#include "HomeFixture.h"

#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"

#include <algorithm>
#include <cmath>

namespace pipwall {
namespace {

// Indexed by MainTab, so the order must follow that enum.
constexpr const char* TAB_PICTURES[] = {"zhujiemian_fulianniu.png", "zhujiemian_mofaanniu.png",
                                        "zhujiemian_shijieanniu.png", "zhujiemian_fashianniu.png",
                                        "zhujiemian_zhuangbeianniu.png"};

} // namespace

void HomeTest::playOn(MainTab tab, Edits edits)
{
    // Goes in front so that the caller's edits are applied later and can override it.
    edits.insert(edits.begin(), server::pastTutorial());
    play(edits);
    if (tab != TAB_WORLD)
        press(TAB_PICTURES[tab]);
    wait(0.5f);
}

void HomeTest::openTab(MainTab tab)
{
    press(TAB_PICTURES[tab]);
    wait(0.5f);
}

int HomeTest::shownPage()
{
    std::vector<NodeInfo> drawn = game().nodes();
    std::erase_if(drawn, [](const NodeInfo& info) { return info.className != "MainPage"; });
    // While pages slide, two are drawn or one is out of place, and then no tab is named. A left
    // edge within 1 of zero counts as in place.
    return drawn.size() == 1 && std::abs(drawn[0].rect.minX()) < 1 ? drawn[0].node->getTag() : Node::NO_TAG;
}

std::vector<NodeInfo> HomeTest::buttons(const std::string& image)
{
    return game().findAll(
        {image, [&](const NodeInfo& info) { return info.className == "ZrButton" && info.image == image; }});
}

void HomeTest::press(const std::string& image, std::size_t index)
{
    // Waits for one node with the picture; at() then throws if there are too few buttons for the
    // index.
    game().waitFor(byImage(image));
    game().tap(buttons(image).at(index).rect.center());
    settle();
}

void HomeTest::expectRefusal(const std::string& image, Tip tip, std::size_t index)
{
    SCOPED_TRACE(tipText(tip));
    // A notice left from an earlier press could otherwise pass for this one.
    game().waitUntilGone(byClass("MyMessageNotice"));
    const JsonTree before = model().userData;
    game().tap(buttons(image).at(index).rect.center());
    // Checked before settle(), which would give a request time to finish unnoticed.
    EXPECT_FALSE(WaitForNetwork::isWaiting());
    settle();
    EXPECT_THAT(textsIn("MyMessageNotice"), testing::Contains(tipText(tip)));
    EXPECT_FALSE(isOpen("MyAlertView"));
    EXPECT_EQ(model().userData.value(), before.value());
}

void HomeTest::takeRewards()
{
    game().waitFor(byImage("fuli_gongxihuode.png"));
    EXPECT_TRUE(isOpen("TouchItem"));
    tap(byClass("ZrButton").inside(byClass(isOpen("BoxDropLayer") ? "BoxDropLayer" : "ShowRewardsLayer")));
    EXPECT_TRUE(isTopBarCurrent());
}

void HomeTest::skipTime(int seconds)
{
    game().advanceClock(seconds);
    // A little over a second, so that a countdown that looks once a second does so.
    wait(1.1f);
}

bool HomeTest::isGray(const std::string& image, std::size_t index)
{
    return buttons(image).at(index).node->getIsGrayScale();
}

bool HomeTest::hasRedPoint(const std::string& image, std::size_t index)
{
    // A missing button makes at() throw, so false means a button without the point.
    return std::ranges::any_of(listVisibleNodes(buttons(image).at(index).node), byImage(RED_POINT).matches);
}

bool HomeTest::tabHasRedPoint(MainTab tab)
{
    return hasRedPoint(TAB_PICTURES[tab]);
}

testing::AssertionResult HomeTest::isTopBarCurrent()
{
    std::vector<std::string> shown;
    for (const NodeInfo& info :
         game().findAll(byClass("BitmapLabel").inside(byImage("zhujiemian_houbibeiditupian.png"))))
        shown.push_back(info.text.value());
    // In the order in which the labels are drawn. A missing or extra label fails the comparison as
    // well.
    const std::vector held{std::to_string(model().getCurGold()), std::to_string(model().getCurDiamond()),
                           std::to_string(model().totalAtkPower)};
    if (shown == held)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(shown) << " for " << testing::PrintToString(held);
}

} // namespace pipwall
