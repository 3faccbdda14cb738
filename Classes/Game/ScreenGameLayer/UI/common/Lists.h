#pragma once

#include "Game/ScreenGameLayer/UI/common/MyScrollView.h"

// The short ways to build a scrolling list.
namespace pipwall {

/// A vertical list that swallows its touches, over an area of its parent.
MyScrollView* addList(Node* parent, Rect area, float rowHeight, int rowCount, int touchPriority);
/// A list that holds one text, and rests wherever it is left so that every line can be read.
void addScrollingText(Node* parent, Node* text, Rect area, int touchPriority);
/// Removes the rows and returns to the top.
void clearList(MyScrollView* list);
/// The part of the screen in which the list's rows may take touches.
Rect visibleRectOf(const MyScrollView* list);
/// The number of rows that a grid needs.
int rowsFor(int cells, int columns);

} // namespace pipwall
