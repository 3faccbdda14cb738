#pragma once

#include <string>

namespace pipwall {

/// A moment marked in an animation.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

} // namespace pipwall
