#pragma once

#include "Game/ScreenGameLayer/UI/common/UILayer.h"

namespace pipwall {

class Scene;

/// Shows the game's logo for a moment, then hands over to the root layer's scene.
class logoLayer : public UILayer {
public:
    static Scene* scene();

    bool init() override;

private:
    void enterGameLayer();
};

} // namespace pipwall
