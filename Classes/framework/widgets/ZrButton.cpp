/*
 * Builds buttons from one picture, a picture with a label on it, or a pair of status pictures, and
 * adds press feedback to the tap handling of the base class. The one-picture factories meet in
 * `buttonWithSprite`, which starts from an empty button and lets `setInternalImg` give it the
 * picture's size. A touch that begins on the button squashes the picture, and its end or
 * cancellation restores it.
 */
#include "framework/widgets/ZrButton.h"

#include "engine/render/Sprite.h"
#include "framework/audio/ZrSound.h"
#include "framework/platform/Vibration.h"

namespace pipwall {
namespace {

constexpr char CLICK_SOUND[] = "sound/buttonClick.wav";

// The label becomes a child of the background, placed in the background's own coordinates, so it
// moves and squashes along with it.
Sprite* withLabel(Sprite* background, Sprite* label)
{
    label->setPosition(background->getContentSize().center());
    background->addChild(label);
    return background;
}

Sprite* labelledFrame(const std::string& frame, const std::string& labelFrame)
{
    Sprite* background = Sprite::createWithFrameName(frame);
    return labelFrame.empty() ? background : withLabel(background, Sprite::createWithFrameName(labelFrame));
}

} // namespace

ZrButton* ZrButton::buttonWithSize(Size size, int touchPriority, TapCallback onTap, float pressScale)
{
    auto* button = makeAutoreleased<ZrButton>();
    button->initWithSize(size, touchPriority, std::move(onTap), pressScale);
    return button;
}

ZrButton* ZrButton::buttonWithSpriteFrameName(const std::string& frame, int touchPriority, TapCallback onTap,
                                              float pressScale)
{
    return buttonWithSprite(Sprite::createWithFrameName(frame), touchPriority, std::move(onTap), pressScale);
}

ZrButton* ZrButton::buttonWithSpriteName(const std::string& file, int touchPriority, TapCallback onTap,
                                         float pressScale)
{
    return buttonWithSprite(Sprite::create(file), touchPriority, std::move(onTap), pressScale);
}

ZrButton* ZrButton::buttonWith2SpriteFrameName(const std::string& frame, const std::string& labelFrame,
                                               int touchPriority, TapCallback onTap, float pressScale)
{
    return buttonWithSprite(labelledFrame(frame, labelFrame), touchPriority, std::move(onTap), pressScale);
}

ZrButton* ZrButton::buttonWith2SpriteName(const std::string& file, const std::string& labelFile, int touchPriority,
                                          TapCallback onTap, float pressScale)
{
    Sprite* picture = withLabel(Sprite::create(file), Sprite::create(labelFile));
    return buttonWithSprite(picture, touchPriority, std::move(onTap), pressScale);
}

ZrButton* ZrButton::buttonWithStatus(const std::string& normalFrame, const std::string& selectedFrame,
                                     const std::string& normalLabelFrame, const std::string& selectedLabelFrame,
                                     int touchPriority, TapCallback onTap)
{
    // The normal picture sets the button's size, which must be known before `setStatusSprites`
    // centres both pictures on it. A selected picture of another size leaves the touch area as it
    // is.
    Sprite* normal = labelledFrame(normalFrame, normalLabelFrame);
    ZrButton* button = buttonWithSize(normal->getContentSize(), touchPriority, std::move(onTap));
    button->setStatusSprites(normal, labelledFrame(selectedFrame, selectedLabelFrame));
    return button;
}

ZrButton* ZrButton::buttonWithSprite(Sprite* sprite, int touchPriority, TapCallback onTap, float pressScale)
{
    ZrButton* button = buttonWithSize({}, touchPriority, std::move(onTap), pressScale);
    button->setInternalImg(sprite);
    return button;
}

bool ZrButton::initWithSize(Size size, int touchPriority, TapCallback onTap, float pressScale)
{
    _pressScale = pressScale;
    // This comes before the base class's init, which turns touches on; the swallow flag counts
    // only from that moment.
    setIsSwallowTouch(true);
    // The lambda hands the callback a `ZrButton*`. It holds a bare `this`, so the button's own
    // callback does not keep the button alive.
    return ZrTouchableSpriteSimple::initWithSize(size, touchPriority, [this, onTap] { onTap(this); });
}

bool ZrButton::onTouchBegan(const Touch& touch)
{
    if (!ZrTouchableSpriteSimple::onTouchBegan(touch))
        return false;
    squashTo(_pressScale);
    return true;
}

void ZrButton::onTouchEnded(const Touch& touch)
{
    if (!_mute)
        ZrSound::shared()->playEffect(CLICK_SOUND);
    // The picture is back at full height before the base class runs the callback, which may change
    // the button or its picture.
    squashTo(1);
    ZrTouchableSpriteSimple::onTouchEnded(touch);
    vibrateShot();
}

void ZrButton::onTouchCancelled(const Touch&)
{
    squashTo(1);
}

void ZrButton::squashTo(float scaleY)
{
    // Status buttons have no internal picture and are skipped here. `setInternalImg` anchors the
    // picture at its lower left corner, so at 0.9 a picture 100 high loses 10 at the top, and the
    // touch area keeps its size.
    if (Sprite* picture = getInternalImg())
        picture->setScaleY(scaleY);
}

} // namespace pipwall
