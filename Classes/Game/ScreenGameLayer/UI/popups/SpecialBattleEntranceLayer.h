#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

namespace pipwall {

/// The list of special battles. It closes when one begins; the home screen then leaves for the battle.
class SpecialBattleEntranceLayer : public UIPopup {
public:
    bool init() override;
    void onEnter() override;
};

} // namespace pipwall
