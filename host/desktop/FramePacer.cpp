/*
 * Counts the steps that have come due and moves the time of the next one.
 */
#include "host/desktop/FramePacer.h"

namespace pipwall {

int FramePacer::takeDueSteps(Time now)
{
    if (now < _next)
        return 0;
    // At 10 ms a step and 34 ms past `_next`, 1 + 3 = 4 steps are due and `_next` moves by 40 ms.
    // Steps above the cap are dropped for good, as `_next` has passed them too.
    const auto due = 1 + (now - _next) / _interval;
    _next += due * _interval;
    return due > MAX_CATCH_UP ? MAX_CATCH_UP : static_cast<int>(due);
}

} // namespace pipwall
