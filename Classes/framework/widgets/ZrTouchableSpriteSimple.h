#pragma once

#include "framework/widgets/ZrLayer.h"

#include <string>
#include <vector>

namespace pipwall {

class Sprite;

/// An area that reports taps: touches that begin and end on it without a jerk in between.
/// It ignores touches while it or an ancestor is hidden.
class ZrTouchableSpriteSimple : public ZrLayer {
public:
    using TapCallback = Callback<ZrTouchableSpriteSimple*>;

    static ZrTouchableSpriteSimple* touchableLayerWithSize(Size size, int touchPriority, TapCallback onTap);
    static ZrTouchableSpriteSimple* touchableLayerWithSpriteName(const std::string& file, int touchPriority,
                                                                 TapCallback onTap);
    static ZrTouchableSpriteSimple* touchableLayerWithSpriteFrameName(const std::string& frame, int touchPriority,
                                                                      TapCallback onTap);
    bool initWithSize(Size size, int touchPriority, TapCallback onTap);

    /// Replaces the widget's picture, and takes its size.
    void setInternalImg(Sprite* sprite);
    /// Null when the widget has no picture, or two status pictures.
    Sprite* getInternalImg() const { return _internalImage; }
    /// Shows the selected picture or the normal one, if the widget has the two.
    void setStatus(bool selected);

    /// With true, only the pixels that are fairly opaque at this moment take touches.
    void setIsAlphaTouch(bool alphaTouch);
    bool isTouchInside(const Touch& touch) const override;
    /// Keeps the touch in progress from becoming a tap.
    void cancelTap() { _pressed = false; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void describe(NodeDescription& description) const override;

protected:
    /// Adds both in the widget's centre, and shows the normal one.
    void setStatusSprites(Sprite* normal, Sprite* selected);

private:
    static ZrTouchableSpriteSimple* touchableLayerWithSprite(Sprite* sprite, int touchPriority, TapCallback onTap);
    void buildHitMask();

    TapCallback _onTap;
    bool _pressed = false;
    RefPtr<Sprite> _internalImage;
    RefPtr<Sprite> _normalSprite;
    RefPtr<Sprite> _selectedSprite;
    /// Rows of points from the bottom up; empty while the whole area takes touches.
    std::vector<std::vector<bool>> _hitMask;
};

} // namespace pipwall
