/*
 * Scrolls a container of children within a clipped view, by finger or by call, and settles it on
 * whole cells. A drag moves the container and keeps the last move as its speed; after the finger
 * lifts, a function scheduled for each frame lets it coast, and `relocateContainer` then slides it
 * into place. The container's position is the scroll offset. Its limits come from `cellCount` and
 * `cellSize`, not from the children, so these have to match the content.
 */
#include "Game/ScreenGameLayer/UI/common/MyScrollView.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace pipwall {
namespace {

constexpr float SETTLE_SECONDS = 0.15f;
/// A move, or a speed per frame, of at most this many points counts as none.
constexpr float STILL_DISTANCE = 1;
/// What is left of the speed after one frame of coasting.
constexpr float FRICTION_OVER_CONTENT = 0.8f;
constexpr float FRICTION_BEYOND_CONTENT = 0.001f;

/// The limits cross when the content is shorter than the view; the lower one then wins.
Vec2 limited(Vec2 point, Vec2 lower, Vec2 upper)
{
    // Content of 100 in a view of 300, counted from the far edge, has the limits 0 and -200, and
    // so rests at 0.
    return {std::max(std::min(point.x, upper.x), lower.x), std::max(std::min(point.y, upper.y), lower.y)};
}

int wholePoints(float cellSize)
{
    // The result is used as a divisor, so it must not be 0.
    return std::max(1, static_cast<int>(cellSize));
}

/// From exactly half a cell on, away from zero.
float snappedToCell(float offset, float cellSize)
{
    // The remainder has the sign of the offset. With cells of 100, 130 goes back to 100, 150 goes
    // on to 200 and -170 to -200. Cells of 1 leave no remainder, so the offset stays as it is.
    const int past = static_cast<int>(offset) % wholePoints(cellSize);
    if (past == 0 || std::abs(past) < cellSize / 2)
        return offset - past;
    const int toNext = static_cast<int>(cellSize - std::abs(past));
    return offset + (past > 0 ? toNext : -toNext);
}

} // namespace

MyScrollView* MyScrollView::create(Size size, Node* container)
{
    auto* view = makeAutoreleased<MyScrollView>();
    return view->initWithViewSize(size, container) ? view : nullptr;
}

MyScrollView* MyScrollView::createList(Size size, float rowHeight, int rowCount, int touchPriority, bool swallows)
{
    MyScrollView* list = create(size);
    list->direction = VERTICAL;
    list->alignment = FROM_FAR_EDGE;
    list->cellSize = rowHeight;
    list->cellCount = rowCount;
    list->setTouchPriority(touchPriority);
    list->setIsSwallowTouch(swallows);
    return list;
}

bool MyScrollView::initWithViewSize(Size size, Node* givenContainer)
{
    const bool ready = initWithSize(size);
    // The member must be set before `addChild`, because `attachChild` compares with it to tell the
    // container from ordinary children.
    container = givenContainer ? givenContainer : Layer::create();
    container->setPosition({});
    addChild(container, 0, NO_TAG);
    setContentOffSize(size);
    setAnchorPoint({});
    setTouchEnabled(true);
    return ready;
}

void MyScrollView::attachChild(Node* child)
{
    if (child == container) {
        ZrClippingNode::attachChild(child);
        return;
    }
    // Ordinary children end up in the container, anchored at their lower left corner whatever they
    // had before. Their positions have to be given for that corner.
    child->setIgnoreAnchorForPosition(false);
    child->setAnchorPoint({});
    container->addChild(child);
}

void MyScrollView::removeAllChildren()
{
    // Only the container is emptied. It must itself stay in the view, as all scrolling works on
    // it.
    container->removeAllChildren();
}

void MyScrollView::setContentOffSize(Size size)
{
    // This is the size of the visible window, not the length of the content.
    viewSize = size;
    setContentSize(size);
}

void MyScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (animated)
        setContentOffsetInDuration(offset, SETTLE_SECONDS);
    else
        container->setPosition(offset);
}

void MyScrollView::setContentOffsetInDuration(Vec2 offset, float seconds)
{
    container->stopAllActions(); // or a longer slide that is under way would have the last word
    container->runAction(
        act::sequence(act::moveTo(seconds, offset), act::call({this, &MyScrollView::stoppedAnimatedScroll})));
    // No drag can begin during the slide and pull against it. The call at the end of the sequence
    // turns touches on again.
    setTouchEnabled(false);
}

void MyScrollView::stoppedAnimatedScroll()
{
    setTouchEnabled(true);
}

void MyScrollView::showChildInCenter(int index, bool animated)
{
    if (index >= cellCount)
        return;
    const float viewExtent = direction == HORIZONTAL ? viewSize.width : viewSize.height;
    // Brings the cell to the edge at which counting starts. With 10 cells of 100, a view of 300
    // and an alignment of 1, cell 2 gives 200. The last cell would give 900 and leave a gap, so
    // the rest of the view is taken off: 900 - 200 = 700, the furthest offset.
    int offset = static_cast<int>(index * cellSize * alignment);
    if (index == cellCount - 1)
        offset = static_cast<int>(offset - alignment * (viewExtent - cellSize));
    setContentOffset(direction == BOTH ? Vec2{} : alongDirection({offset, offset}), animated);
}

Vec2 MyScrollView::alongDirection(Vec2 vector) const
{
    return {direction & HORIZONTAL ? vector.x : 0, direction & VERTICAL ? vector.y : 0};
}

// How far the content reaches beyond the view. Cells count along one direction only.
Vec2 MyScrollView::overhang() const
{
    // 10 cells of 100 in a view of 300 reach 700 beyond it. Along the other axis the result is
    // negative and means nothing, so callers have to drop that axis.
    const float extent = cellCount * cellSize;
    const Vec2 content = direction == BOTH ? Vec2{} : alongDirection({extent, extent});
    return content - Vec2{viewSize.width, viewSize.height};
}

Vec2 MyScrollView::maxContainerOffset() const
{
    // Counted from the far edge the offsets run from 0 up to the overhang, and from the near edge
    // from minus the overhang up to 0.
    return alignment == FROM_FAR_EDGE ? overhang() : Vec2{};
}

Vec2 MyScrollView::minContainerOffset() const
{
    return alignment == FROM_NEAR_EDGE ? -overhang() : Vec2{};
}

void MyScrollView::resetInset()
{
    // The insets bound coasting and lie one content length outside the limits. Counted from the
    // far edge, an overhang of 700 and a length of 1000 give -1000 and 1700.
    const float extent = cellCount * cellSize;
    maxInset = alongDirection(maxContainerOffset() + Vec2{extent, extent});
    minInset = alongDirection(minContainerOffset() - Vec2{extent, extent});
}

Vec2 MyScrollView::withinLimits(Vec2 offset) const
{
    const Vec2 inside = limited(offset, minContainerOffset(), maxContainerOffset());
    // An axis that does not scroll keeps its value.
    return {direction & HORIZONTAL ? inside.x : offset.x, direction & VERTICAL ? inside.y : offset.y};
}

void MyScrollView::relocateContainer(bool animated)
{
    const Vec2 position = container->getPosition();
    // A container outside its limits goes to the nearest limit and is not snapped.
    Vec2 target = withinLimits(position);
    if (target == position) // the nearest whole cell may lie past the end of the content
        target = withinLimits({snappedToCell(position.x, cellSize), snappedToCell(position.y, cellSize)});
    setContentOffset(target, animated);

    if (direction != BOTH) {
        // The current cell is the one in the middle of the view, and the second factor of
        // `alignment` takes the sign away again. With cells of 100, a view of 300 and an alignment
        // of 1, a target of 200 has its middle at 350, which is cell 3.
        const Vec2 middle = target + viewSize.center() * alignment;
        currentIndex =
            alignment * static_cast<int>(direction == HORIZONTAL ? middle.x : middle.y) / wholePoints(cellSize);
    }
    // When animated, the slide has only begun at this point, but `currentIndex` already belongs to
    // its target.
    if (delegate)
        delegate->scrollViewDidScroll(this);
}

void MyScrollView::setTouchEnabled(bool enabled)
{
    ZrClippingNode::setTouchEnabled(enabled);
    // A drag that is cut off here does not coast, since `touchMoved` no longer asks for it.
    if (!enabled)
        dragging = touchMoved = false;
}

bool MyScrollView::onTouchBegan(const Touch& touch)
{
    // Worked out anew at each touch, because the cell count or size may have changed since the
    // last one.
    resetInset();
    if (!isVisible() || !getParent()->isVisible() || !isTouchInside(touch))
        return false;
    touchPoint = convertToNodeSpace(touch.location);
    touchMoved = false;
    // Also stops a coast under way: the function that runs each frame sees this and unschedules
    // itself.
    dragging = true;
    scrollDistance = {};
    if (delegate)
        delegate->scrollViewDidScrollBegin(this);
    return true;
}

void MyScrollView::onTouchMoved(const Touch& touch)
{
    const Vec2 delta = touch.delta();
    // A trembling finger still counts as a tap. These small moves are not lost, because
    // `touchPoint` stays put and the next real move is measured from it.
    if (!isVisible() || (std::abs(delta.x) <= STILL_DISTANCE && std::abs(delta.y) <= STILL_DISTANCE))
        return;
    if (dragging)
        dragTo(touch);
    if (delegate)
        delegate->scrollViewDidMove(this);
}

void MyScrollView::dragTo(const Touch& touch)
{
    touchMoved = true;
    const Vec2 point = convertToNodeSpace(touch.location);
    const Vec2 move = alongDirection(point - std::exchange(touchPoint, point));

    const Rect frame{getParent()->convertToWorldSpace(getPosition()), viewSize};
    // Leaving the view ends the drag and starts the coast. This last move is still carried out and
    // gives the coast its speed; later ones are ignored, as `dragging` is now false.
    if (!keepTouchOutside && !frame.contains(touch.location))
        onTouchCancelled(touch);

    const Vec2 position = container->getPosition() + move;
    container->setPosition(position);
    scrollDistance = move - (limited(position, minInset, maxInset) - position);
}

void MyScrollView::onTouchEnded(const Touch& touch)
{
    // A tap may have stopped a coast between two cells, so the container is put on a whole cell at
    // once.
    if (isVisible() && !touchMoved)
        relocateContainer(false);
    onTouchCancelled(touch);
}

void MyScrollView::onTouchCancelled(const Touch& /*touch*/)
{
    if (!isVisible())
        return;
    if (touchMoved)
        schedule(&MyScrollView::deaccelerateScrolling);
    dragging = touchMoved = false;
}

void MyScrollView::deaccelerateScrolling()
{
    if (dragging) {
        unschedule(&MyScrollView::deaccelerateScrolling);
        return;
    }
    // One frame of coasting: the speed is added to the offset, then reduced. Over the content, 20
    // points a frame drop to 16, then 12.8, and fall below 1 after 14 frames. Beyond it almost
    // nothing is left after one frame, so the container soon turns back.
    const Vec2 unbounded = container->getPosition() + scrollDistance;
    const Vec2 position = limited(unbounded, minInset, maxInset);
    const float friction = withinLimits(unbounded) == unbounded ? FRICTION_OVER_CONTENT : FRICTION_BEYOND_CONTENT;
    scrollDistance = (scrollDistance - (position - unbounded)) * friction;
    setContentOffset(position, false);

    if (direction == BOTH)
        return;
    const auto axis = direction == HORIZONTAL ? &Vec2::x : &Vec2::y;
    // Coasting ends when it is too slow to matter or has reached an inset. The slide to a whole
    // cell, or back to the content's edge, then takes over.
    if (std::abs(scrollDistance.*axis) <= STILL_DISTANCE || position.*axis == maxInset.*axis ||
        position.*axis == minInset.*axis) {
        unschedule(&MyScrollView::deaccelerateScrolling);
        relocateContainer(true);
    }
}

} // namespace pipwall
