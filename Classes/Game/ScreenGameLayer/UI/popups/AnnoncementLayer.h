#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

namespace pipwall {

/// The announcements of the constants table, in a list.
class AnnoncementLayer : public UIPopup {
public:
    bool init() override;
};

} // namespace pipwall
