#pragma once

#include "Game/ScreenGameLayer/UI/common/UILayer.h"

namespace pipwall {

class Scene;

/// The first scene. It draws nothing, and waits for as long as the platform takes to initialise.
class PlatformLogoLayer : public UILayer {
public:
    static Scene* scene();

    void onEnter() override;

private:
    bool Init();
    void platformInited();
    void Update();
};

} // namespace pipwall
