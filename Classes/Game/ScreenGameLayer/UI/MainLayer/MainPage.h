#pragma once

#include "Game/ScreenGameLayer/UI/common/Widgets.h"

#include <string>

// A page of the home screen, and the short ways to fill one.
namespace pipwall {

inline constexpr float TAB_BAR_HEIGHT = 270;
inline constexpr float PULSE_SCALE = 1.3f;
inline constexpr char PLUS_BUTTON[] = "tongyong_jiahaoanniu.png";
inline constexpr char RULES_BUTTON[] = "fuli_shuominganniu.png";

/// Fills the window above the tab bar.
class MainPage : public Node {
public:
    static MainPage* create(int tab);
    static Size size();
};

/// Where a point of a node lies on the screen while the node's page is shown. It makes no difference where that page
/// is now, or whether it is in the pager yet.
Vec2 onShownPage(const Node* node, Vec2 point);
Vec2 onShownPage(const Node* node);

/// Gives a tutorial step a stand-in at the place of a page's button, with its tag and by default with its picture.
void pushTutStandIn(int step, const ZrButton* button, ZrButton::TapCallback onTap, const std::string& frame = {});

/// Red points would distract from the first part of the tutorial.
bool areRedPointsShown();
/// Hidden, and that far inside the upper right corner.
Sprite* addRedPoint(Node* parent, Vec2 inset);

/// An empty node on top of a picture, with the picture's coordinates: for what is redrawn while the picture stays.
Node* addOverlay(const Node* picture);

/// Sets the text at that scale, or at the smaller one that keeps it within the width.
template <std::derived_from<Node> T>
void setFittedText(T* label, const std::string& text, float scale, float maxWidth)
{
    label->setString(text);
    shrunkTo(maxWidth, scaled(scale, label));
}

/// Ends a heart beat wherever it is.
void stopPulsing(Node* node);

} // namespace pipwall
