#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

namespace pipwall {

/// The picture that explains the talents.
class CommonTips : public UIPopup {
public:
    void makeContent();
};

} // namespace pipwall
