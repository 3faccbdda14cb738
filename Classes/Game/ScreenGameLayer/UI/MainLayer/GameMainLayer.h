#pragma once

#include "framework/widgets/ZrLayer.h"

namespace pipwall {

/// The home screen.
class GameMainLayer : public ZrLayer {
public:
    static GameMainLayer* create(int /*enterMode*/) { return createObject<GameMainLayer>(); }
};

} // namespace pipwall
