#pragma once

#include "engine/core/Geometry.h"

namespace pipwall {

/// The one finger on the screen, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previousLocation; ///< at the event before this one

    Vec2 delta() const { return location - previousLocation; }
};

} // namespace pipwall
