#pragma once

#include <functional>

namespace pipwall {

/// Maps the fraction of the time passed to the fraction of the way gone. Empty means linear.
using Easing = std::function<float(float)>;

namespace ease {

/// Starts fast and slows down, the more so the higher the rate.
Easing out(float rate);
/// Arrives early and bounces back three times.
Easing bounceOut();

} // namespace ease
} // namespace pipwall
