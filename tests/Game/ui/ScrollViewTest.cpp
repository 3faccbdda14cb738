/*
 * Drags, flicks and taps a pager of five pages and a vertical list, and checks where they come to
 * rest and what the delegate hears. The position of the container tells how far a view has
 * scrolled: page n lies at -n * PAGE, and a list moves upwards from 0.
 */
#include "RootFixture.h"

#include "Game/ScreenGameLayer/UI/common/MyScrollView.h"

namespace pipwall {
namespace {

constexpr float PAGE = 1000;

class ScrollViewTest : public RootFixture, public MyScrollViewDelegate {
protected:
    MyScrollView* addPager()
    {
        MyScrollView* pager = MyScrollView::create({PAGE, 1000});
        pager->direction = MyScrollView::HORIZONTAL;
        pager->alignment = MyScrollView::FROM_NEAR_EDGE;
        pager->cellSize = PAGE;
        pager->cellCount = 5;
        pager->delegate = this;
        return place(root(), pager);
    }

    /// Slows down at the end, so that the view hardly coasts.
    void dragGently(Vec2 from, Vec2 by)
    {
        finger().press(from);
        // The first move ends two points short of the goal and the second covers the rest. For a
        // drag by 900 that is 898, then 2. The distance must not be zero, as it is a divisor.
        for (const Vec2 point : {from + by - by * (2 / by.length()), from + by}) {
            step();
            finger().move(point);
        }
        step();
        finger().release(from + by);
        wait(1);
    }

    void scrollViewDidScrollBegin(MyScrollView*) override { calls += "begin "; }
    void scrollViewDidMove(MyScrollView*) override { calls += "move "; }
    void scrollViewDidScroll(MyScrollView* view) override
    {
        calls += "page" + std::to_string(view->currentIndex) + ' ';
    }

    std::string calls;
};

TEST_F(ScrollViewTest, AQuickSlideReplacesASlowOne)
{
    MyScrollView* pager = addPager();
    pager->setContentOffsetInDuration({-PAGE, 0}, 0.5f);
    pager->setContentOffsetInDuration({-3 * PAGE, 0}, 0.1f);
    // Longer than both slides, so the slower one would have the last word if it were still
    // running.
    wait(1);
    EXPECT_EQ(pager->container->getPositionX(), -3 * PAGE);
}

TEST_F(ScrollViewTest, APagerSettlesOnTheNearestPageThatItHas)
{
    struct Case {
        int from;
        float drag;
        int to;
    };
    MyScrollView* pager = addPager();
    // From page 2, -300 leads to -2300 and back to page 2, -600 to -2600 and on to page 3. The
    // last two cases pull past an end and return.
    for (const auto [from, drag, to] :
         {Case{2, -300, 2}, Case{2, -600, 3}, Case{2, 600, 1}, Case{0, 700, 0}, Case{4, -700, 4}}) {
        pager->setContentOffset({-from * PAGE, 0}, false);
        dragGently({drag > 0 ? 100 : 900, 500}, {drag, 50});
        EXPECT_EQ(pager->currentIndex, to) << from << ' ' << drag;
        EXPECT_NEAR(pager->container->getPositionX(), -to * PAGE, 1);
        EXPECT_EQ(pager->container->getPositionY(), 0);
    }
}

TEST_F(ScrollViewTest, AFlickCoastsFurtherThanTheFingerWent)
{
    MyScrollView* pager = addPager();
    // 240 points are less than half a page, so without its speed the view would fall back to page
    // 0.
    drag({900, 500}, {660, 500}, 3);
    wait(1);
    EXPECT_EQ(pager->currentIndex, 1);
}

TEST_F(ScrollViewTest, TheDelegateHearsOfTapsAndRealMovesOnly)
{
    addPager()->setContentOffset({-2 * PAGE, 0}, false);
    // The view is 1000 wide, so this tap misses it and leaves no call. The short drag of 3 points
    // begins and ends without counting as a move.
    tap(Vec2{1100, 500});
    drag({500, 500}, {503, 500}, 3);
    EXPECT_EQ(std::exchange(calls, {}), "begin page2 ");
    dragGently({500, 500}, {600 - PAGE, 0});
    EXPECT_EQ(calls, "begin move move page2 ");
}

TEST_F(ScrollViewTest, LeavingTheViewEndsTheDrag)
{
    MyScrollView* pager = addPager();
    finger().press({900, 990});
    // The first point lies above the view, 1000 high, and ends the drag. The long way back inside
    // is then not followed.
    for (const Vec2 point : {Vec2{895, 1010}, Vec2{100, 900}}) {
        step();
        finger().move(point);
    }
    wait(1);
    EXPECT_NEAR(pager->container->getPositionX(), 0, 1);
}

TEST_F(ScrollViewTest, AListStopsAtItsLastRowAndAShortOneAtItsFirst)
{
    MyScrollView* list = place(root(), MyScrollView::createList({800, 1000}, 283, 5, -1, true));
    Sprite* row = addSprite(list, "itemDi.png", {0, 717});
    EXPECT_EQ(row->getWorldBoundingBox().origin, Vec2(0, 717));

    dragGently({400, 50}, {0, 900});
    // Five rows of 283 make 1415, so a view of 1000 can scroll by 415 at most. From there, 100
    // back gives 315, and the nearest row starts at 283.
    EXPECT_EQ(list->container->getPosition(), Vec2(0, 5 * 283 - 1000));
    dragGently({400, 500}, {0, -100});
    EXPECT_NEAR(list->container->getPositionY(), 283, 1);

    list->cellSize = 320; // the nearest whole row now lies past the end
    // 283 + 250 = 533, nearest to the row at 640, but 1600 - 1000 allows only 600.
    dragGently({400, 500}, {0, 250});
    EXPECT_EQ(list->container->getPosition(), Vec2(0, 5 * 320 - 1000));

    // Two rows of 320 fit into the view, so the list has nowhere to scroll and returns to 0.
    list->cellCount = 2;
    dragGently({400, 500}, {0, -200});
    EXPECT_EQ(list->container->getPosition(), Vec2(0, 0));

    // Empties the container but must leave it in place, since later rows go into it.
    list->removeAllChildren();
    EXPECT_EQ(list->container->getParent(), list);
    EXPECT_TRUE(list->container->getChildren().empty());
}

TEST_F(ScrollViewTest, CellsBelowOnePointDoNotDivideByZero)
{
    MyScrollView* list = place(root(), MyScrollView::createList({800, 1000}, 0.5f, 4000, -1, true));
    dragGently({400, 500}, {0, 100});
    EXPECT_NEAR(list->container->getPositionY(), 100, 10);
}

} // namespace
} // namespace pipwall
