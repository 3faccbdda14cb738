#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/Tip.h"

namespace pipwall {

/// The rules of the two boxes.
class BoxTipsLayer : public UIPopup {
public:
    bool init() override;

private:
    void addRules(Tip rules, Vec2 position);

    RefPtr<Node> frame;
};

} // namespace pipwall
