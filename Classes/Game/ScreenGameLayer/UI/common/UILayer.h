#pragma once

#include "framework/widgets/ZrLayer.h"

namespace pipwall {

inline constexpr char CLOSE_SOUND[] = "sound/closePop.wav";

/// The base of the full-screen layers that are not popups. It swallows every touch that reaches its priority.
class UILayer : public ZrLayer {
public:
    bool init() override;
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

    /// Leaves the screen stack, with the close sound.
    virtual void onClose();
};

} // namespace pipwall
