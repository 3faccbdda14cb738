#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

#include <string>

namespace pipwall {

/// An alert that drops in from above with a bounce, and slides back up when it is confirmed.
class JtAlertView : public UIPopup {
public:
    /// The caller adds it with `ScreenUI::addGameLayerChild`. The text is in the bitmap font.
    static JtAlertView* create(const std::string& text);

private:
    void makeContent(const std::string& text);
    void closeBtnDown();

    RefPtr<Node> dropNode;
};

} // namespace pipwall
