#pragma once

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/GameApplication.h"
#include "Game/shell/ScreenUI.h"
#include "tools/drive/SceneDriver.h"

#include <gmock/gmock.h>

namespace pipwall {

/// The root layer in a running scene, with the real tables and an empty screen stack, and no network.
class RootFixture : public testing::Test, protected SceneDriver {
protected:
    RootFixture()
    {
        Director::shared().setDesignResolution(DESIGN_SIZE, ResolutionPolicy::ShowAll);
        root()->removeAllChildren();
        root()->addChild(ScreenUI::instance());
        GameStatic::shared()->designLoadOver();
        GameStatic::shared()->loadConfigs();

        // A screen under everything, which counts the taps that get through to it.
        ZrButton* screen = ZrButton::buttonWithSize(DESIGN_SIZE, 0, [this] { ++_screenTaps; });
        place(root(), screen, winCenter());
        Director::shared().replaceScene(GameLayer::scene());
        step();
    }

    static GameLayer* root() { return GameLayer::instance(); }
    void wait(float seconds) { step(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5f)); }

    bool touchesReachTheScreen()
    {
        const int before = _screenTaps;
        tap(Vec2{20, 20});
        return _screenTaps > before;
    }

private:
    int _screenTaps = 0;
};

} // namespace pipwall
