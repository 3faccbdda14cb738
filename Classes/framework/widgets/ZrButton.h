#pragma once

#include "framework/widgets/ZrTouchableSpriteSimple.h"

#include <string>

namespace pipwall {

/// The game's button: anchored at its centre, it swallows its touches, squashes while pressed, and clicks and
/// vibrates when let go. The callback may take the button.
///
///     addChild(ZrButton::buttonWithSpriteFrameName("close.png", getTouchPriority(), {this, &MailLayer::onClose}));
class ZrButton : public ZrTouchableSpriteSimple {
public:
    using TapCallback = Callback<ZrButton*>;

    /// The height of a pressed button's picture, as a share of its full height.
    static constexpr float PRESS_SCALE = 0.9f;

    /// Without a picture.
    static ZrButton* buttonWithSize(Size size, int touchPriority, TapCallback onTap, float pressScale = PRESS_SCALE);
    static ZrButton* buttonWithSpriteFrameName(const std::string& frame, int touchPriority, TapCallback onTap,
                                               float pressScale = PRESS_SCALE);
    static ZrButton* buttonWithSpriteName(const std::string& file, int touchPriority, TapCallback onTap,
                                          float pressScale = PRESS_SCALE);
    /// With a second picture centred on the first.
    static ZrButton* buttonWith2SpriteFrameName(const std::string& frame, const std::string& labelFrame,
                                                int touchPriority, TapCallback onTap, float pressScale = PRESS_SCALE);
    static ZrButton* buttonWith2SpriteName(const std::string& file, const std::string& labelFile, int touchPriority,
                                           TapCallback onTap, float pressScale = PRESS_SCALE);
    /// A switch or a tab, driven by `setStatus`; it does not squash. An empty label frame stands for none.
    static ZrButton* buttonWithStatus(const std::string& normalFrame, const std::string& selectedFrame,
                                      const std::string& normalLabelFrame, const std::string& selectedLabelFrame,
                                      int touchPriority, TapCallback onTap);
    bool initWithSize(Size size, int touchPriority, TapCallback onTap, float pressScale);

    /// Turns this button's click off or on.
    void setIsMute(bool mute) { _mute = mute; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    static ZrButton* buttonWithSprite(Sprite* sprite, int touchPriority, TapCallback onTap, float pressScale);
    void squashTo(float scaleY);

    float _pressScale = PRESS_SCALE;
    bool _mute = false;
};

} // namespace pipwall
