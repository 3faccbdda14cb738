#pragma once

#include "Game/ScreenGameLayer/UI/common/UILayer.h"

#include <string>
#include <vector>

namespace pipwall {

class Label;
class ZrProgressBar;

/// The screen between the login and the home screen. It loads the remaining tables, then caches one skeleton a frame,
/// so that its bar keeps moving.
class GameLoadingLayer : public UILayer {
public:
    bool init() override;
    void beginLoad();

    void setProcess(float fraction);
    void setProcessVisible(bool visible);

private:
    void loadConfigs();
    void loadCommonSpine();
    void loadMainLayerSpine();
    void beginGame();

    void beginList(const std::vector<std::string>& names);
    /// Each list fills half the bar, from `startFraction` on. False when the list is used up.
    bool loadNextOfList(float startFraction);

    RefPtr<Label> _tipLabel;
    RefPtr<ZrProgressBar> _progressBar;
    std::vector<std::string> _names;
    std::size_t _loadedCount = 0;
};

} // namespace pipwall
