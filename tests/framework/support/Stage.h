/*
 * Sets up the director with a running scene for each test and shuts it down afterwards. Frame and
 * design sizes are equal, so positions need no scaling.
 */
#pragma once

#include "../../engine/Steps.h"

#include <gtest/gtest.h>

namespace pipwall {

/// A fixture with an empty running scene.
class Stage : public testing::Test {
protected:
    Stage()
    {
        Director::shared().setFrameSize({400, 400});
        Director::shared().setDesignResolution({400, 400}, ResolutionPolicy::ShowAll);
        runNewScene();
    }
    ~Stage() override { Director::shared().shutdown(); }

    template <class T>
    static T* show(T* node, Vec2 position = {})
    {
        node->setPosition(position);
        Director::shared().getRunningScene()->addChild(node);
        return node;
    }
};

} // namespace pipwall
