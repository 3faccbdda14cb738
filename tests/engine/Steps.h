#pragma once

#include "engine/scene/Director.h"

namespace pipwall {

inline void step(int count = 1)
{
    while (count-- > 0)
        Director::shared().step(false);
}

/// A new, empty scene that is already running.
inline Scene* runNewScene()
{
    Scene* scene = Scene::create();
    Director::shared().replaceScene(scene);
    step();
    return scene;
}

} // namespace pipwall
