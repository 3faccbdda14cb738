#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace pipwall {

class Node;

/// How far the line through the points leans from the vertical, from 0 to about 90 degrees; the caller picks the
/// quadrant. 0 for equal points.
float getRotationAngle(Vec2 a, Vec2 b);

float getDisBetweenPoint(Vec2 a, Vec2 b);
float ZrPointDistance(Vec2 a, Vec2 b);

/// Sorts the rectangles from left to right and copies them to `sliced`.
void ZrSliceRects(std::vector<Rect>& rects, std::vector<Rect>& sliced);

/// Puts `newNode` in the place of `oldNode`, which is removed.
void ZrReplaceControlWithSamePosition(Node* newNode, Node* oldNode);

} // namespace pipwall
