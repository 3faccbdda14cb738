#pragma once

#include "Game/ScreenGameLayer/UI/common/UILayer.h"

#include <string>

namespace pipwall {

class Label;

/// Covers the game while a rewarded ad loads, and gives the ad up when the platform does not answer.
class PlatformLoadingDialog : public UILayer {
public:
    bool init() override;
    void setTips(const std::string& text);

private:
    void timeOver();

    RefPtr<Label> _tipLabel;
};

} // namespace pipwall
