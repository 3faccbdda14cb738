#pragma once

#include "Game/ScreenGameLayer/UI/common/MyScrollView.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"

namespace pipwall {

inline constexpr Color COLOR_MAUVE{116, 91, 95}; ///< text on letter paper

/// The water mage leaning on a box that fills the picture's lower half.
inline constexpr char MAGE_BOX_FRAME[] = "tishikuang_shuifashi.png";
inline constexpr char SEPARATOR_FRAME[] = "youjian_xian.png";

/// The rays that turn behind a title.
void addTurningGlow(Node* parent, Vec2 position);

/// Scales a label down if it is wider than that.
template <std::derived_from<Node> T>
T* shrunkTo(float width, T* label)
{
    if (label->getWidth() * label->getScale() > width)
        label->setScale(width / label->getWidth());
    return label;
}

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
