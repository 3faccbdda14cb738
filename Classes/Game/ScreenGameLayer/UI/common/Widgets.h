#pragma once

#include "Game/ScreenGameLayer/UI/MainLayer/SpineModel.h"
#include "Game/ScreenGameLayer/UI/common/MyFont.h"
#include "Game/ScreenGameLayer/UI/common/SharedFrames.h"
#include "Game/shell/GameLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/widgets/ZrButton.h"

#include <string>

// The short ways to build a screen. Each `add...` makes a node, puts it into a parent and returns it; the arguments
// always run: parent, what to show, position, z order.
//
//     Sprite* frame = addPicture(this, "mailBg.png", winCenter());
//     anchored(ANCHOR_LEFT, addStrokeText(frame, title, 45, COLOR_CREAM, {80, 900}));
//     addButton(frame, CONFIRM_BUTTON, {this, &MailLayer::sureBtnDown}, topOf(frame) - Vec2{0, 150});
namespace pipwall {

class ZrProgressBar;

inline constexpr Vec2 ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 ANCHOR_BOTTOM{0.5f, 0};
inline constexpr Vec2 ANCHOR_LEFT{0, 0.5f};
inline constexpr Vec2 ANCHOR_RIGHT{1, 0.5f};
inline constexpr Vec2 ANCHOR_TOP_LEFT{0, 1};
inline constexpr Vec2 ANCHOR_TOP{0.5f, 1};
inline constexpr Vec2 ANCHOR_TOP_RIGHT{1, 1};

inline Vec2 winCenter()
{
    return GameLayer::winSize.center();
}

// Points of a node in its own coordinates, to place its children by.
Vec2 centerOf(const Node* node);
Vec2 bottomOf(const Node* node);
Vec2 topOf(const Node* node);
Vec2 topRightOf(const Node* node);

/// Where a node that has a parent stands on the screen.
Vec2 worldPositionOf(const Node* node);

template <std::derived_from<Node> T>
T* place(Node* parent, T* child, Vec2 position = {}, int z = 0)
{
    child->setPosition(position);
    parent->addChild(child, z);
    return child;
}

template <std::derived_from<Node> T>
T* anchored(Vec2 anchor, T* node)
{
    node->setAnchorPoint(anchor);
    return node;
}

template <std::derived_from<Node> T>
T* scaled(float scale, T* node)
{
    node->setScale(scale);
    return node;
}

template <std::derived_from<Node> T>
T* tagged(int tag, T* node)
{
    node->setTag(tag);
    return node;
}

template <std::derived_from<Node> T>
T* hidden(T* node)
{
    node->setVisible(false);
    return node;
}

/// Scales a label down if it is wider than that.
template <std::derived_from<Node> T>
T* shrunkTo(float width, T* label)
{
    if (label->getWidth() * label->getScale() > width)
        label->setScale(width / label->getWidth());
    return label;
}

/// An empty node to group others in.
Node* addNode(Node* parent, Vec2 position = {}, int z = 0);
/// A frame of a loaded sheet.
Sprite* addSprite(Node* parent, const std::string& frameName, Vec2 position, int z = 0);
/// A picture file.
Sprite* addPicture(Node* parent, const std::string& file, Vec2 position, int z = 0);

/// In the game's font.
Label* addText(Node* parent, const std::string& text, float size, Color color, Vec2 position, int z = 0);
/// The same with the usual black outline of 2 points.
Label* addStrokeText(Node* parent, const std::string& text, float size, Color color, Vec2 position, int z = 0);
/// Wrapped in a box, without an outline. A side of the box that is 0 follows the text.
Label* addTextBox(Node* parent, const std::string& text, float size, Color color, Size box, HAlign horizontal,
                  VAlign vertical, Vec2 position, int z = 0);
/// In the bitmap font.
BitmapLabel* addArtText(Node* parent, const std::string& text, float scale, Vec2 position, int z = 0);
BitmapLabel* addArtText(Node* parent, int number, float scale, Vec2 position, int z = 0);

ZrButton* addButton(Node* parent, const std::string& frameName, int touchPriority, ZrButton::TapCallback onTap,
                    Vec2 position, int z = 0);
/// At the touch priority of the ZrLayer that it calls.
ZrButton* addButton(Node* parent, const std::string& frameName, ZrButton::TapCallback onTap, Vec2 position, int z = 0);

/// A progress bar without a head or a label.
ZrProgressBar* makePlainBar(const std::string& backgroundFrame, const std::string& barFrame, double maximum);

enum class Play { Once, Loop };

/// From the skeleton cache, in its default skin, playing on track 0.
SpineModel* addSkeleton(Node* parent, const std::string& name, const std::string& animation, Play play, Vec2 position,
                        int z = 0);
/// The same for a skeleton that no loading screen caches; its data goes with the node.
SpineModel* addSkeletonFromFiles(Node* parent, const std::string& name, const std::string& animation, Play play,
                                 Vec2 position, int z = 0);

} // namespace pipwall
