/*
 * Turns touches on an area into taps, with either one picture, two status pictures or none.
 * `onTouchBegan` sets `_pressed` if the touch hits, a jerk or `cancelTap` clears it, and
 * `onTouchEnded` calls back only if it is still set and the finger is still inside. Both ends use
 * `isTouchInside`, which tests the layer's rectangle or, once `setIsAlphaTouch` has built one, a
 * mask of the opaque pixels.
 */
#include "framework/widgets/ZrTouchableSpriteSimple.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <utility>

namespace pipwall {
namespace {

/// A finger that moves further than this in one event, along either axis, is scrolling.
constexpr float MAX_TAP_STEP = 15;
constexpr int MIN_TOUCHABLE_ALPHA = 65;
constexpr int PICTURE_TAG = 101;

} // namespace

ZrTouchableSpriteSimple* ZrTouchableSpriteSimple::touchableLayerWithSize(Size size, int touchPriority,
                                                                         TapCallback onTap)
{
    auto* widget = makeAutoreleased<ZrTouchableSpriteSimple>();
    widget->initWithSize(size, touchPriority, std::move(onTap));
    return widget;
}

ZrTouchableSpriteSimple* ZrTouchableSpriteSimple::touchableLayerWithSpriteName(const std::string& file,
                                                                               int touchPriority, TapCallback onTap)
{
    return touchableLayerWithSprite(Sprite::create(file), touchPriority, std::move(onTap));
}

ZrTouchableSpriteSimple* ZrTouchableSpriteSimple::touchableLayerWithSpriteFrameName(const std::string& frame,
                                                                                    int touchPriority,
                                                                                    TapCallback onTap)
{
    return touchableLayerWithSprite(Sprite::createWithFrameName(frame), touchPriority, std::move(onTap));
}

ZrTouchableSpriteSimple* ZrTouchableSpriteSimple::touchableLayerWithSprite(Sprite* sprite, int touchPriority,
                                                                           TapCallback onTap)
{
    // The widget starts with no size, and `setInternalImg` then gives it the picture's.
    auto* widget = touchableLayerWithSize({}, touchPriority, std::move(onTap));
    sprite->setTag(PICTURE_TAG);
    widget->setInternalImg(sprite);
    return widget;
}

bool ZrTouchableSpriteSimple::initWithSize(Size size, int touchPriority, TapCallback onTap)
{
    ZrLayer::init();
    _onTap = std::move(onTap);
    setContentSize(size);
    setIgnoreAnchorForPosition(false);
    // The priority is set before touches are turned on, because it counts from the moment the
    // layer starts taking them.
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    return true;
}

void ZrTouchableSpriteSimple::setInternalImg(Sprite* sprite)
{
    if (_internalImage)
        _internalImage->removeFromParent();
    _internalImage = sprite;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({0, 0});
    addChild(sprite);
    // The widget's size is also its touch area, so a new picture changes where taps land. A hit
    // mask built earlier is not rebuilt here.
    setContentSize(sprite->getContentSize());
}

void ZrTouchableSpriteSimple::setStatusSprites(Sprite* normal, Sprite* selected)
{
    _normalSprite = normal;
    _selectedSprite = selected;
    for (Sprite* sprite : {normal, selected}) {
        // The size must be set by now, as the pictures are centred on it and do not change it.
        sprite->setPosition(getContentSize().center());
        addChild(sprite);
    }
    setStatus(false);
}

void ZrTouchableSpriteSimple::setStatus(bool selected)
{
    if (!_normalSprite || !_selectedSprite)
        return;
    _normalSprite->setVisible(!selected);
    _selectedSprite->setVisible(selected);
}

void ZrTouchableSpriteSimple::setIsAlphaTouch(bool alphaTouch)
{
    // `buildHitMask` appends rows, so the old mask goes first. Left empty, it makes the whole
    // rectangle take touches again.
    _hitMask.clear();
    if (alphaTouch)
        buildHitMask();
}

void ZrTouchableSpriteSimple::buildHitMask()
{
    const Vec2 anchor = getAnchorPoint();
    const Vec2 position = getPosition();
    // The widget is drawn from the origin so that its lower left corner falls on the picture's;
    // anchor and position are put back after the rendering.
    setAnchorPoint({0, 0});
    setPosition({0, 0});
    setVisible(true);
    RenderTexture* picture = RenderTexture::create(static_cast<int>(getWidth()), static_cast<int>(getHeight()));
    picture->render(this);
    setAnchorPoint(anchor);
    setPosition(position);

    const Image& image = picture->getImage();
    // Image rows run from the top down and node coordinates from the bottom up, so the last image
    // row becomes mask row 0. In an image 100 high, row 99 comes first.
    for (int y = image.height() - 1; y >= 0; --y) {
        std::vector<bool>& row = _hitMask.emplace_back();
        for (int x = 0; x < image.width(); ++x)
            row.push_back(image.at(x, y).a >= MIN_TOUCHABLE_ALPHA);
    }
}

bool ZrTouchableSpriteSimple::isTouchInside(const Touch& touch) const
{
    if (_hitMask.empty())
        return ZrLayer::isTouchInside(touch);
    const Vec2 point = convertToNodeSpace(touch.location);
    const Size mask(_hitMask.front().size(), _hitMask.size());
    // The lower bounds matter as much as the upper ones: -0.5 would be cut to index 0 and count as
    // a hit. A point at x = 49.7 reads column 49.
    const bool onMask = point.x >= 0 && point.x < mask.width && point.y >= 0 && point.y < mask.height;
    return meetsTouchCondition(touch) && onMask && _hitMask[static_cast<int>(point.y)][static_cast<int>(point.x)];
}

bool ZrTouchableSpriteSimple::onTouchBegan(const Touch& touch)
{
    // Set on every new touch, so nothing left over from an earlier one counts.
    _pressed = isVisibleInTree() && isTouchInside(touch);
    return _pressed;
}

void ZrTouchableSpriteSimple::onTouchMoved(const Touch& touch)
{
    // The step of a single event is measured, not the whole path: a slow drag in steps of 10 can
    // still end as a tap, while one step of 16 cannot.
    if (std::abs(touch.delta().x) > MAX_TAP_STEP || std::abs(touch.delta().y) > MAX_TAP_STEP)
        cancelTap();
}

void ZrTouchableSpriteSimple::onTouchEnded(const Touch& touch)
{
    // The flag is cleared before the callback runs, and also when the finger ends outside, so one
    // touch gives at most one tap.
    if (std::exchange(_pressed, false) && isTouchInside(touch))
        _onTap(this);
}

void ZrTouchableSpriteSimple::describe(NodeDescription& description) const
{
    ZrLayer::describe(description);
    // Names the picture on show: the selected one if visible, else the normal one, and without
    // status pictures the internal one.
    const Sprite* status = _selectedSprite && _selectedSprite->isVisible() ? _selectedSprite : _normalSprite;
    if (const Sprite* picture = status ? status : _internalImage.get())
        description.image = picture->getImageName();
}

} // namespace pipwall
