#pragma once

#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"

namespace pipwall {

/// Asks the player before the back key closes the game, in the game's own alert.
class QuitQuestion final : public MyAlertViewDelegate {
public:
    /// Asking again while the question is open withdraws it, as the back key does with a dialog.
    void ask();

    void AlertViewButtDown(MyAlertView* alert) override;

private:
    WeakRef<MyAlertView> _alert;
};

} // namespace pipwall
