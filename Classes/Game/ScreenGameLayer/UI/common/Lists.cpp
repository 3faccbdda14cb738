/*
 * Builds scrolling lists on MyScrollView and does the small sums that go with them.
 */
#include "Game/ScreenGameLayer/UI/common/Lists.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"

#include <cmath>

namespace pipwall {

MyScrollView* addList(Node* parent, Rect area, float rowHeight, int rowCount, int touchPriority)
{
    return place(parent, MyScrollView::createList(area.size, rowHeight, rowCount, touchPriority, true), area.origin);
}

void addScrollingText(Node* parent, Node* text, Rect area, int touchPriority)
{
    // A list snaps to whole rows, so each point is a row.
    MyScrollView* list = addList(parent, area, 1, static_cast<int>(std::ceil(text->getHeight())), touchPriority);
    // The top of the text meets the top of the area. A text 500 high in an area of 300 starts at
    // -200, and scrolling raises the rest into view.
    place(list, text, {10, area.size.height - text->getHeight()});
}

void clearList(MyScrollView* list)
{
    list->removeAllChildren();
    // The offset outlives the rows, so new ones would otherwise appear already scrolled. The
    // list's cell count stays as it was.
    list->setContentOffset({}, false);
}

Rect visibleRectOf(const MyScrollView* list)
{
    return {worldPositionOf(list), list->viewSize};
}

int rowsFor(int cells, int columns)
{
    // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows, and no cells give none. `columns` must
    // not be 0.
    return (cells + columns - 1) / columns;
}

} // namespace pipwall
