/*
 * Small helpers that measure angles and distances, sort rectangles and swap nodes.
 */
#include "framework/core/ZrGeometry.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace pipwall {

float getRotationAngle(Vec2 a, Vec2 b)
{
    // The battle's angles are all measured with this value, so a right angle is 90.05 degrees.
    constexpr double ROUGH_PI = 3.14;
    if (a == b)
        return 0;
    // Level points divide by zero, which gives infinity and so the full right angle. Equal points
    // would give NaN, hence the check above. A slope of 1 gives about 45.02 degrees.
    const double slope = std::abs(a.x - b.x) / std::abs(a.y - b.y);
    const auto radians = static_cast<float>(std::atan(slope));
    return static_cast<float>(radians * 180 / ROUGH_PI);
}

float getDisBetweenPoint(Vec2 a, Vec2 b)
{
    return static_cast<float>(std::hypot(double{a.x} - b.x, double{a.y} - b.y));
}

float ZrPointDistance(Vec2 a, Vec2 b)
{
    return getDisBetweenPoint(a, b);
}

void ZrSliceRects(std::vector<Rect>& rects, std::vector<Rect>& sliced)
{
    std::ranges::sort(rects, {}, &Rect::minX);
    sliced = rects;
}

void ZrReplaceControlWithSamePosition(Node* newNode, Node* oldNode)
{
    // Position and parent are read before the removal, which may free the old node.
    newNode->setPosition(oldNode->getPosition());
    if (Node* parent = oldNode->getParent())
        parent->addChild(newNode);
    oldNode->removeFromParent();
}

} // namespace pipwall
