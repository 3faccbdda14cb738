#pragma once

#include "Game/ScreenGameLayer/UI/popups/RewardGridPopup.h"

#include <string>

namespace pipwall {

class SpineModel;

/// A box bursts open and shows what it held. It cannot be closed before the burst.
class BoxDropLayer : public RewardGridPopup {
public:
    /// `boxKind` is a BoxKind.
    void makeContent(int boxKind);
    void onExit() override;

private:
    void showBoxAni();
    void keyFrameTrigger(SpineModel* model, const std::string& eventName);
    void aniOver(SpineModel* model, const std::string& animationName);
    void showResult();

    RefPtr<SpineModel> boxModel;
    std::string boxName;
};

} // namespace pipwall
