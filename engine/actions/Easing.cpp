#include "engine/actions/Easing.h"

#include <cmath>

namespace pipwall::ease {

Easing out(float rate)
{
    return [rate](float t) { return std::pow(t, 1 / rate); };
}

Easing bounceOut()
{
    // A dropped ball that keeps half its speed at each bounce. The unit of time is its first fall.
    return [](float t) {
        constexpr float FALLS = 2.75f;
        float time = t * FALLS; // since the top of the present arc
        float halfArc = 1;
        while (time > halfArc && halfArc > 0.2f) {
            time -= 1.5f * halfArc;
            halfArc /= 2;
        }
        return 1 - halfArc * halfArc + time * time;
    };
}

} // namespace pipwall::ease
