#pragma once

#include "framework/widgets/ZrClippingNode.h"

namespace pipwall {

class MyScrollView;

class MyScrollViewDelegate {
public:
    virtual ~MyScrollViewDelegate() = default;

    virtual void scrollViewDidScrollBegin(MyScrollView* /*view*/) {}
    /// The view has chosen where to settle; `currentIndex` already refers to that place.
    virtual void scrollViewDidScroll(MyScrollView* /*view*/) {}
    virtual void scrollViewDidMove(MyScrollView* /*view*/) {}
};

/// A clipped container that is dragged, coasts, and snaps to whole cells. Its limits follow from `cellSize` and
/// `cellCount`, not from what it holds. Children go into the container, placed by their lower left corner.
class MyScrollView : public ZrClippingNode {
public:
    enum Direction : int { HORIZONTAL = 1, VERTICAL = 2, BOTH = HORIZONTAL | VERTICAL };
    enum Alignment : int {
        FROM_FAR_EDGE = 1,  ///< a list whose first row is at the top; offsets run up from 0
        FROM_NEAR_EDGE = -1 ///< a pager whose first page is at the left; offsets run down from 0
    };

    static MyScrollView* create(Size size = {200, 200}, Node* container = nullptr);
    /// A vertical list with its first row at the top.
    static MyScrollView* createList(Size size, float rowHeight, int rowCount, int touchPriority, bool swallows);
    bool initWithViewSize(Size size, Node* givenContainer);

    /// Sets the size of the view.
    void setContentOffSize(Size size);
    void setContentOffset(Vec2 offset, bool animated);
    /// Takes no touches meanwhile, and does not tell the delegate.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    void showChildInCenter(int index, bool animated);
    /// Brings the container within its limits or onto a whole cell, and tells the delegate.
    void relocateContainer(bool animated);

    Vec2 maxContainerOffset() const;
    Vec2 minContainerOffset() const;
    Rect getRect() const { return {getPosition(), getContentSize()}; }

    /// Empties the container.
    void removeAllChildren() override;
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    int direction = BOTH;
    int alignment = FROM_FAR_EDGE;
    float cellSize = 1;
    int cellCount = 0;
    /// The cell at the view's centre when it last settled.
    int currentIndex = 0;
    /// With false, a drag ends where the finger leaves the view.
    bool keepTouchOutside = false;
    /// Not owned; as a rule the screen that holds the view.
    MyScrollViewDelegate* delegate = nullptr;
    RefPtr<Node> container;
    Size viewSize;

protected:
    void attachChild(Node* child) override;

private:
    Vec2 alongDirection(Vec2 vector) const;
    Vec2 overhang() const;
    Vec2 withinLimits(Vec2 offset) const;
    void resetInset();
    void dragTo(const Touch& touch);
    void deaccelerateScrolling();
    void stoppedAnimatedScroll();

    bool dragging = false;
    bool touchMoved = false;
    Vec2 maxInset; // the limits of coasting
    Vec2 minInset;
    Vec2 scrollDistance; // per frame
    Vec2 touchPoint;
};

} // namespace pipwall
