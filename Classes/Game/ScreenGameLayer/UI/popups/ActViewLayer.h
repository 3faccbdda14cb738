#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

namespace pipwall {

/// The promotion picture, with a switch that keeps it from opening by itself. Closing posts MSG_ACT_VIEW_CLOSED.
class ActViewLayer : public UIPopup {
public:
    bool init() override;
    void onClose() override;

private:
    void noMoreTipBtnDown();

    RefPtr<Node> _checkMark;
};

} // namespace pipwall
