#pragma once

#include "Game/ScreenGameLayer/UI/common/SharedFrames.h"
#include "Game/shell/ScreenUI.h"
#include "framework/widgets/ZrLayer.h"

namespace pipwall {

class LayerColor;
class ZrButton;

/// What lies over the game behind a popup or an alert.
inline constexpr Color4 MODAL_DIM{0, 0, 0, 150};

/// The base of every popup: it dims the window, takes every touch and closes with a sound.
class UIPopup : public ZrLayer {
public:
    /// Every override calls this first.
    bool init() override;
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

    /// The popup dies in this call unless someone holds it, as a running callback or observer does.
    virtual void onClose();
    virtual void onClickBg() {}
    void onShowComplete() { showComplete = true; }

    bool getIsMute() const { return isMute; }
    void setIsMute(bool mute) { isMute = mute; }

protected:
    /// A button that calls `onClose`; by default the usual cross.
    ZrButton* addCloseButton(Node* parent, Vec2 position, const std::string& frameName = CLOSE_BUTTON);

    RefPtr<LayerColor> bgLayer;
    bool showComplete = false;
    bool isMute = false;
};

/// Makes a popup, hands the arguments to its `makeContent`, and opens it above the others:
/// `openPopup<MailDetailLayer>(mail)`. A popup whose `init` builds its content has no public `makeContent()`.
template <std::derived_from<UIPopup> Popup, class... Args>
Popup* openPopup(Args&&... args)
{
    Popup* popup = createObject<Popup>();
    if (!popup)
        return nullptr;
    if constexpr (sizeof...(Args) > 0 || requires { popup->makeContent(); })
        popup->makeContent(std::forward<Args>(args)...);
    ScreenUI::instance()->addGameLayerChild(popup, false);
    return popup;
}

} // namespace pipwall
