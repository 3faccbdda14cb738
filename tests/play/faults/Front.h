#pragma once

#include "tools/drive/SceneDriver.h"

namespace pipwall {

/// The topmost screen, popup or overlay: what a player would say he is looking at.
struct Front {
    std::string className;
    /// The buttons, edit boxes and items on the screen that it does not cover, in drawing order.
    std::vector<NodeInfo> controls;
};

Front frontOf(const SceneDriver& game);

} // namespace pipwall
